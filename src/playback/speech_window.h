#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/option_controls.h"
#include "platform/speech.h"
#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// What the English and the Chinese speech windows share: a voice of their own with the voice
// list, the rate slider, a test text with its speak button, the link to more voices and hiding,
// in the program's tool-window frame. Each load makes a new voice with the voice and rate of the
// window's two slots.
class SpeechWindow : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kTitle = 111;  // Label1 the window title

    ~SpeechWindow() override;

    void TsPause();
    void VoiceCB_Click();
    void RateSldr_Scroll();
    void Command3_Click();
    void Command4_Click();
    void ExitCommand_Click();
    void Label3_Click();

    std::unique_ptr<platform::SpVoice> Voice;
    platform::ControlArray<platform::Label> Label1{"SpeechWindow.Label1"};
    platform::ControlArray<platform::Label> Label2{"SpeechWindow.Label2"};
    platform::Label Label3;
    platform::TextBox Text1;
    platform::ComboBox VoiceCB;
    platform::Slider RateSldr;
    platform::CommandButton Command3;
    platform::CommandButton Command4;

protected:
    // The settings slots of the voice index and the rate (TM2 and TM3, or TM11 and TM12).
    virtual QString& VoiceSlot() = 0;
    virtual QString& RateSlot() = 0;
    // Whether a voice reads the window's language.
    virtual bool ReadsOwnLanguage(const platform::SpeechVoiceInfo& voice) const = 0;
    SpeechWindow() : ToolWindow("SpeechWindow.IconImage") {}
    // The title band, link and test text shared in look, at the window's own places.
    void DesignCommon(const QString& title, double titleTop, double closeLeft, const QString& link, double linkLeft,
                      double linkTop);
    void ConnectCommon();
    // The frame, then a new voice with the stored voice and rate.
    void LoadVoice();
    void ReleaseVoice();
    // The voice list's entry the stored index chooses.
    int StoredVoice(const std::vector<platform::SpeechVoiceInfo>& voices);
    int RunningState();
    void Speak(const QString& text);
};
