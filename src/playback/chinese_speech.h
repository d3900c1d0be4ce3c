#pragma once

#include "platform/option_controls.h"
#include "platform/timer.h"
#include "playback/speech_window.h"

// The Chinese speech window "中文朗读设置": after a sentence's last English reading it speaks the
// sentence's Chinese TM13 times, a second apart, and then lets the self-advancing modes move on.
// It also holds the Chinese voice's settings. Loaded once, it stays loaded and hidden.
class Form16 : public SpeechWindow
{
public:
    Form16();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Speaks the current sentence's Chinese and counts its readings.
    void Command1_Click();
    void Combo1_Click();
    void Check1_MouseUp(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void Timer4_Timer();
    // Drops the readings still to come and the advance after them, while the Chinese reading is
    // on (TM14 not "0"); a speech under way goes on.
    void DropPendingReading();

    // Chinese readings of the current hand-over.
    int ChineseReadCount = 0;
    platform::CheckBox Check1;
    platform::ComboBox Combo1;
    platform::Timer Timer1;     // the end of each Chinese reading
    platform::Timer Timer4;     // the second between readings, and before the advance

protected:
    QString& VoiceSlot() override;
    QString& RateSlot() override;
    bool ReadsOwnLanguage(const platform::SpeechVoiceInfo& voice) const override { return voice.SpeaksMandarin(); }

private:
    void Advance();
};
