#pragma once

#include "platform/timer.h"
#include "playback/speech_window.h"

// The English speech window "电子语音设置": the program's English voice and its settings. It
// speaks the word card's word when it has no sound file and the untimed sentences of the
// self-built textbooks; the end of a spoken sentence counts a reading as the reading timer does.
// Once used it stays loaded, above the screen, until the program ends.
class Form7 : public SpeechWindow
{
public:
    Form7();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Speaks the word card's headword (Command1) or the current sentence (Command2).
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    platform::Timer Timer1;     // the end of a spoken word
    platform::Timer Timer2;     // the speaking flag TsRead
    platform::Timer Timer3;     // the end of a spoken sentence

protected:
    QString& VoiceSlot() override;
    QString& RateSlot() override;
    bool ReadsOwnLanguage(const platform::SpeechVoiceInfo& voice) const override { return voice.SpeaksEnglish(); }
};
