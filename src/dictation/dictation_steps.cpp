#include "dictation/dictation.h"

#include "app/form1.h"
#include "common/strings.h"

// Word dictation: the word the dictation box stands on becomes the current word.
void Dictation::DictationWordPickJob()
{
    w.Timer25(kDictationWordPickJob).SetEnabled(false);
    if (w.ModeIndex != WordDictationMode)
        return;
    w.HintWordIndex = w.WriteWordIndex;
    w.WordTokenIndex = w.HintWordIndex;
    w.modes.TakeCurrentWordToken();
}

void Dictation::NextSentenceJob()
{
    w.Timer25(kNextSentenceJob).SetEnabled(false);
    w.WriteCommand(4).SetVisible(false);
    w.playback.NextSentenceOrEnd();
}

// Held hint button of reverse dictation: one whole-sentence penalty, and every masked word
// becomes readable on its mask.
void Dictation::RevealMaskedWords()
{
    SetShowEnglish();
    ReadableMaskedWords();
}

// F10 makes the masked words readable before the English shows.
void Dictation::ShowReverseEnglish()
{
    ReadableMaskedWords();
    SetShowEnglish();
}

void Dictation::ReadableMaskedWords()
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    for (int i = 1; i <= w.SenWordCount; ++i)
        if (w.BackLabel(i).BackColor() == mask)
            w.BackLabel(i).SetForeColor(platform::vbBlack);
}

void Dictation::StepWord(bool forward)
{
    w.WriteWordModePicture.SetFocus();
    if (forward)
        WritWordNext();
    else
        WritWordBack();
}

void Dictation::CueWordInHand()
{
    if (w.ModeIndex == WordDictationMode) {
        if (!w.Picture7(kDictationDoneBanner).Visible()) {
            w.CueWordIndex = w.WriteWordIndex;
            SetClickLabel();
        } else if (w.WriteTestMode == 0) {
            w.playback.NextSentenceOrEnd();
        }
    } else if (w.ModeIndex == ReverseDictationMode) {
        if (!w.Picture7(kReverseDoneBanner).Visible()) {
            w.CueWordIndex = w.BackWordIndex;
            SetBackLabel();
        } else {
            w.playback.NextSentenceOrEnd();
        }
    }
}

void Dictation::EraseLetter()
{
    switch (w.ModeIndex) {
    case ReverseDictationMode: EraseReverseLetter(); break;
    case WordDictationMode: EraseWordLetter(); break;
    case SentenceTypingMode: w.Picture7(kTypingDoneTip).SetVisible(false); break;
    default: break;
    }
}

// In reverse dictation a finished word is cleared; otherwise the correction costs a point and,
// on a box as long as the word, counts a mistake of the word.
void Dictation::EraseReverseLetter()
{
    if (w.Picture7(kReverseContinueBanner).Visible()) {
        ClearBackBox();
        return;
    }
    ChargeScore(1);
    MarkPointedWordWrong();
    if (Len(w.BackText.Text()) >= Len(w.BackLabel(w.BackWordIndex).Caption()))
        RecordPointedWordWrong();
    w.BackLetterCount = qMax(0, w.BackLetterCount - 1);
}

// In word dictation a complete word is typed again; an empty box goes back one word.
void Dictation::EraseWordLetter()
{
    if (w.Picture7(kDictationContinueTip).Visible()) {
        w.WriteWordText.SetText(QString());
        w.WriteLetterCount = 0;
        w.WriteWordDoneCount = 0;
    } else if (!w.WriteWordText.Text().isEmpty()) {
        w.WriteLetterCount = qMax(0, w.WriteLetterCount - 1);
    } else if (w.WriteCommand(6).Enabled()) {
        StepWord(false);
    }
}

// Space on a finished sentence; in test mode one below the pass mark is done again (in reverse
// dictation only while it has no stored score yet).
void Dictation::GoOnFromDoneSentence()
{
    const bool test = w.WriteTestMode != 0;
    const bool belowPass = Val(w.SenFractionLabel.Caption()) < w.SetFraction;
    if (w.ModeIndex == ReverseDictationMode && w.Picture7(kReverseDoneBanner).Visible()) {
        if (test && !w.Picture7(kScoredMark).Visible() && belowPass)
            BackToRest();
        else
            w.playback.NextSentenceOrEnd();
        ClearBackBox();
    } else if (w.ModeIndex == WordDictationMode && w.Picture7(kDictationDoneBanner).Visible()) {
        if (test && belowPass) {
            WriteToRest();
            return;
        }
        w.playback.NextSentenceOrEnd();
        w.Timer18.SetEnabled(true);
    }
}

void Dictation::ClearTypingBox()
{
    w.WriteText.SetText(QString());
    w.Picture7(kTypingDoneTip).SetVisible(false);
}

void Dictation::RefocusTyping()
{
    w.WriteModePicture.SetFocus();
    w.modes.SetFoc();
}
