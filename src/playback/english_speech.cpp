/*
 * Speaks a word or a sentence and polls the voice to learn when it has finished. Command1_Click
 * and Command2_Click each start one polling timer and stop the other, so a finished speech is
 * taken either as a word or as a sentence, not both. Each poll switches itself off on SRSEDone and
 * hands control back to the main window's playback.
 */
#include "playback/english_speech.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "platform/place_controls.h"
#include "wordcard/word_card.h"

Form7::Form7()
{
    // The top at -8895 plus the height of 3990 puts the bottom edge at -4905, so the whole window
    // lies above the screen.
    Move(0, -8895, 6450, 3990);
    DesignCommon(QStringLiteral("电子语音设置"), 180, 5805, QStringLiteral("下载高清电子语音引擎>>"), 240, 3555);
    Label2.Load(1);
    Label2.Load(2);
    PlaceLabel(Label2(2), *this, QStringLiteral("朗读测试文本："), 225, 585);
    PlaceLabel(Label2(0), *this, QStringLiteral("选择电子语音引擎："), 240, 1905);
    PlaceLabel(Label2(1), *this, QStringLiteral("朗读速度："), 240, 2775);
    Text1.SetFontName(QStringLiteral("Arial"));
    Text1.SetFontSize(10.5f);
    Text1.SetText(QStringLiteral("please input words here"));
    Text1.Move(210, 900, 5955, 900);
    VoiceCB.Move(225, 2220, 5910, 300);
    RateSldr.Move(210, 3015, 5970, 375);
    PlaceButton(Command3, *this, QStringLiteral("朗读"), 3390, 3480, 1365, 390);
    PlaceButton(Command4, *this, QStringLiteral("确定"), 4800, 3480, 1380, 390);
    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3})
        t->SetInterval(100);
    Timer1.SetEnabled(false);
    Timer3.SetEnabled(false);
    ConnectCommon();
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Timer2.Timer_ = [this] { Timer2_Timer(); };
    Timer3.Timer_ = [this] { Timer3_Timer(); };
}

QString& Form7::VoiceSlot()
{
    return app().Form1().TM2;
}

QString& Form7::RateSlot()
{
    return app().Form1().TM3;
}

void Form7::Form_Load()
{
    LoadVoice();
}

void Form7::Form_Unload(int&)
{
    // The polls stop before the voice is released, as each of them asks for its running state.
    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3})
        t->SetEnabled(false);
    ReleaseVoice();
}

void Form7::Command1_Click()
{
    Speak(app().WordPictureForm().WordEnglishTextLabel.Caption());
    Timer1.SetEnabled(true);
    Timer3.SetEnabled(false);
}

// While the main window is minimised nothing is spoken, but the reading is counted all the same.
void Form7::Command2_Click()
{
    Form1& w = app().Form1();
    if (w.WindowState() != platform::vbMinimized)
        Speak(w.SenEnglishTextLabel.Caption());
    // Armed even when nothing was spoken: the poll that finds the voice done is what counts the
    // reading.
    Timer3.SetEnabled(true);
    Timer1.SetEnabled(false);
}

void Form7::Timer2_Timer()
{
    app().Form1().TsRead = RunningState() == platform::SpVoice::SRSEIsSpeaking ? 1 : 0;
}

// The end of a spoken word: the word loops go on as after a word's sound file.
void Form7::Timer1_Timer()
{
    if (RunningState() != platform::SpVoice::SRSEDone)
        return;
    // Stopped before WordEnded, so that a word spoken again from there would keep the poll
    // Command1_Click starts.
    Timer1.SetEnabled(false);
    Timer3.SetEnabled(false);
    using Rule = Playback::WordEndRule;
    app().Form1().playback.WordEnded({Rule::WordBrowseAnyView, Rule::SentenceAfterWord, Rule::RepeatHovered, Rule::StudyCount});
}

// The end of a spoken sentence counts a reading and hands over to the mode's repeat timer.
void Form7::Timer3_Timer()
{
    if (RunningState() != platform::SpVoice::SRSEDone)
        return;
    Timer3.SetEnabled(false);
    Timer1.SetEnabled(false);
    Form1& w = app().Form1();
    // The flag is read and cleared in one step, so the recording is played after one sentence
    // only; that reading is not counted and starts no repeat timer.
    if (std::exchange(w.CompareWithRecording, false)) {
        w.playback.UserVoiceCommand_Click();
        return;
    }
    w.CurrentReadCount = w.CurrentReadCount + 1;
    // A mode without a repeat timer gives null; its reading is still counted.
    if (platform::Timer* repeat = w.playback.RepeatTimer(w.ModeIndex))
        repeat->SetEnabled(true);
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
}
