#pragma once

#include "platform/control_array.h"
#include "platform/option_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The volume window "音量调节": automatic volumes from the course table, or the learner's own
// sentence and word volumes (TM15 to TM17) on the default engine's two players. It keeps no
// state of its own and is loaded afresh at every opening.
class Form17 : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kTitle = 111;  // Label1 "音量调节"
    static constexpr int kSentenceVolumeCaption = 0;  // Label1 "句子音量："
    static constexpr int kWordVolumeCaption = 1;  // Label1 "单词音量："

    Form17();

    void Form_Load() override;
    void Option1_MouseUp(int Button, int Shift, double X, double Y);
    void Option2_MouseUp(int Button, int Shift, double X, double Y);
    void Slider1_Scroll();
    void Slider2_Scroll();
    void ExitCommand_Click();

    platform::ControlArray<platform::Label> Label1{"Form17.Label1"};
    platform::OptionButton Option1;
    platform::OptionButton Option2;
    platform::Slider Slider1;
    platform::Slider Slider2;

private:
    void Design();
    void Connect();
    void ShowPlayerVolumes();
    void ShowStoredVolumes();
    void SetPlayerVolume(bool sentence, int volume);
    void TakeSliderVolume(bool sentence);
};
