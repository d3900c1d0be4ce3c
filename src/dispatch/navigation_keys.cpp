#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace {
bool IsWordScreen(int mode)
{
    return mode == WordBrowseMode || mode == WordFillInMode;
}

bool IsDictation(int mode)
{
    return mode == WordDictationMode || mode == SentenceTypingMode || mode == ReverseDictationMode;
}
}  // namespace

// Space goes on from a finished dictation sentence; in test mode a sentence below the pass mark
// is done again (in reverse dictation only while it has no stored score yet).
void Dispatch::SpaceKey()
{
    const bool test = w.WriteTestMode != 0;
    const bool belowPass = Val(w.SenFractionLabel.Caption()) < w.SetFraction;
    if (w.ModeIndex == ReverseDictationMode && w.Picture7(kReverseDoneBanner).Visible()) {
        if (test && !w.Picture7(kScoredMark).Visible() && belowPass)
            w.dictation.BackToRest();
        else
            w.playback.NextSentenceOrEnd();
        w.BackText.SetText(QString());
        w.BackLetterCount = 0;
        w.Picture7(kReversePointer).SetVisible(false);
        w.dictation.SetBackNo();
    } else if (w.ModeIndex == WordDictationMode && w.Picture7(kDictationDoneBanner).Visible()) {
        if (test && belowPass) {
            w.dictation.WriteToRest();
            return;
        }
        w.playback.NextSentenceOrEnd();
        w.Timer18.SetEnabled(true);
    }
}

void Dispatch::PageUpKey()
{
    if (IsWordScreen(w.ModeIndex)) {
        if (w.Command5.Enabled())
            w.words.BackWord();
        return;
    }
    if (w.SenBackCommand.Enabled()) {
        w.playback.SenBackCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            w.WriteText.SetText(QString());
    }
    if (w.ModeIndex == SentenceTypingMode)
        TypingFocusBack();
}

void Dispatch::PageDownKey()
{
    if (IsWordScreen(w.ModeIndex)) {
        if (w.Command1.Enabled())
            w.words.NextWord();
        else if (w.Command6.Enabled())
            w.words.FirstWordOrNextLesson();
        return;
    }
    if (w.SenNextCommand.Enabled()) {
        w.playback.SenNextCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            w.WriteText.SetText(QString());
    } else {
        w.playback.SenBegainCommand_Click();
    }
    if (w.ModeIndex == SentenceTypingMode)
        TypingFocusBack();
}

void Dispatch::HomeKey()
{
    if (w.ModeIndex == WordFillInMode) {
        w.NoteReadSen = false;
        if (w.Command6.Enabled())
            w.words.WordFrist();
        return;
    }
    w.playback.SenFrist();
}

void Dispatch::LeftKey()
{
    if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0 && w.WriteCommand(6).Enabled())
        StepWordDictation(false);
    else if (w.ModeIndex == ReverseDictationMode)
        w.dictation.OrderPointBack();
    else if (w.ModeIndex == WordFillInMode)
        ClearFillInBox();
}

void Dispatch::UpKey()
{
    if (IsDictation(w.ModeIndex)) {
        if (w.SenBackCommand.Enabled())
            w.playback.SenBackCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            TypingFocusBack();
    } else if (IsWordScreen(w.ModeIndex) && w.Command5.Enabled()) {
        w.words.BackWord();
    }
}

// Right accepts the word of dictation practice; with the sentence's words all done, a held key
// stops there and only a fresh press moves on.
void Dispatch::RightKey()
{
    w.FillActionCode = 4;
    if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0) {
        if (w.WriteCommand(5).Enabled())
            StepWordDictation(true);
        else if (w.KeyReleased == 1)
            w.playback.NextSentenceOrEnd();
    } else if (w.ModeIndex == ReverseDictationMode) {
        w.dictation.OrderPointNext();
    } else if (w.ModeIndex == WordFillInMode) {
        FillInWordOrRefuse();
    }
    w.KeyReleased = 0;
}

void Dispatch::DownKey()
{
    if (IsDictation(w.ModeIndex)) {
        w.playback.NextSentenceOrEnd();
        if (w.ModeIndex == SentenceTypingMode)
            TypingFocusBack();
    } else if (IsWordScreen(w.ModeIndex)) {
        if (w.Command1.Enabled())
            w.words.NextWord();
        else if (w.Command6.Enabled())
            w.words.FirstWordOrNextLesson();
    }
}

void Dispatch::StepWordDictation(bool forward)
{
    w.WriteWordModePicture.SetFocus();
    if (forward)
        w.dictation.WritWordNext();
    else
        w.dictation.WritWordBack();
}

void Dispatch::TypingFocusBack()
{
    w.WriteModePicture.SetFocus();
    w.modes.SetFoc();
}

void Dispatch::ClearFillInBox()
{
    w.CurrentWordWriteText.SetText(QString());
    w.RevealedLetterCount = 0;
    w.Command7(2).SetEnabled(!w.CurrentWordWriteText.Text().isEmpty());
}

// Filling in the word from the keyboard is for practice; the test wants it typed.
void Dispatch::FillInWordOrRefuse()
{
    if (w.TM48 == QStringLiteral("0"))
        w.exercises.hmk();
    else
        platform::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"), platform::vbInformation, QStringLiteral("提示"));
}
