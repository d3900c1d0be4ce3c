#include "playback/playback.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"

void Playback::SenPlayCommand_Click()
{
    if (ABSectionSet()) {
        w.sentence.TakeSentenceTimes();
        ClearABSection();
    }
    w.CurrentReadCount = 0;
    StartReading();
}

bool Playback::ModeReadsShownSentence() const
{
    switch (w.ModeIndex) {
    case TextRecallMode:
    case VideoMode: return true;
    case WordFillInMode: return false;
    default: return ModeReadCount(w.ModeIndex) > 0;
    }
}

void Playback::SenPlaySound()
{
    w.CurrentReadCount = 0;
    if (ModeReadsShownSentence())
        StartReading(false);
    CloseTimer();
}

void Playback::ArmCountStudied()
{
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
}

void Playback::SenNextCommand_Click()
{
    const int count = int(Val(w.SenCountLabel.Caption()));
    w.f = w.f + 1;
    if (w.f > count)
        w.f = count;
    if (w.f == count)
        w.sentence.EnableStepButtons(Sentence::Step::Next, false);
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
    SenPlaySound();
    ArmCountStudied();
}

// The move-on step of the study screens: the next sentence while the next button is enabled,
// else the end-of-lesson step.
void Playback::NextSentenceOrEnd()
{
    if (w.SenNextCommand.Enabled())
        SenNextCommand_Click();
    else
        SenBegainCommand_Click();
}

void Playback::SenBackCommand_Click()
{
    w.f = w.f - 1;
    if (w.f < 1)
        w.f = 1;
    if (w.f == 1)
        w.sentence.EnableStepButtons(Sentence::Step::Back, false);
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
    SenPlaySound();
    w.sentence.EnableStepButtons(Sentence::Step::Next, true);
    ArmCountStudied();
}

// The video window of a video course comes back after the results of a dictation test.
void Playback::ReturnToVideoWindow()
{
    if (w.WriteTestMode == 1 && w.ModeIndex == WordDictationMode && w.ResultsPicture.Visible())
        w.video.imk();
}

void Playback::SenBegainCommand_Click()
{
    ReturnToVideoWindow();
    if (app().Form2().AutoNextLesson.Checked)
        w.catalog.IntoNextLesson();
    else
        SenFrist();
    ArmCountStudied();
}

void Playback::SenFrist()
{
    ReturnToVideoWindow();
    w.f = 1;
    w.sentence.EnableStepButtons(Sentence::Step::Back, false);
    w.sentence.EnableStepButtons(Sentence::Step::Next, true);
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
    w.Timer25(kReplaySentenceJob).SetEnabled(true);
    if (w.ModeIndex == SentenceTypingMode)
        w.dictation.RefocusTyping();
}

void Playback::AllReadCom()
{
    w.CurrentReadCount = 0;
    StartReading();
}

void Playback::CloseTimer()
{
    for (platform::Timer* t : {&w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.Timer9, &w.Timer10, &w.Timer12})
        t->SetEnabled(false);
    w.Timer25(kWordLoopJob).SetEnabled(false);
    w.Timer25(kSentenceRepeatJob).SetEnabled(false);
    w.CompareWithRecording = false;
}

// A second after a lesson opened in the modes that must not read it, the voice pauses.
void Playback::Timer11_Timer()
{
    w.Timer11.SetEnabled(false);
    VoicePause();
}

// The silent cue of the word modes: the player stands paused at the sentence's start.
void Playback::Timer19_Timer()
{
    w.Timer19.SetEnabled(false);
    SenPlayCommand_Click();
    w.ReadTimer.SetEnabled(false);
    VoicePause();
}

void Playback::ReplaySentenceJob()
{
    w.Timer25(kReplaySentenceJob).SetEnabled(false);
    SenPlayCommand_Click();
}
