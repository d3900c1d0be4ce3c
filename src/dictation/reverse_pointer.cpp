#include "dictation/dictation.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"
#include "sentence/controls.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"

using namespace wordbox;

bool Dictation::IsHiddenSlot(int k) const
{
    return w.BackLabel(k).BackColor() == w.Label1(kEnglishMask).BackColor();
}

// The first hidden slot from slot 1, or one past the last slot when every slot is filled.
int Dictation::FirstHiddenSlot() const
{
    for (int k = 1; k <= w.SenWordCount; ++k)
        if (IsHiddenSlot(k))
            return k;
    return w.SenWordCount + 1;
}

// The marker stands centred under the pointed slot, and the level tag above it; a pointer past
// the slots leaves them.
void Dictation::PlaceBackPointer()
{
    const int k = w.BackWordIndex;
    if (k < 1 || k > w.SenWordCount)
        return;
    const platform::Label& slot = w.BackLabel(k);
    const double r = w.DpiRatio;
    platform::PictureBox& marker = w.Picture7(kReversePointer);
    marker.Move(slot.Left() + slot.Width() / 2 - 30 * r, slot.Top() + slot.Height() + 15 * r, marker.Width(),
                marker.Height());
    SetBackXY();
}

// The pointer onto the first hidden slot of the sentence; with none left the sentence is
// complete. Either way the box starts empty for the next word with the hints afresh.
void Dictation::FindNextBack()
{
    w.BackWordIndex = FirstHiddenSlot();
    PlaceBackPointer();
    if (w.BackWordIndex > w.SenWordCount)
        CompleteReverseSentence();
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
    w.LastBack.clear();
    w.wnt = 0;
    w.BackPointMode = false;
    BackCaption();
    w.Picture7(kReverseContinueBanner).SetVisible(false);
    w.WordEditMode = false;
    w.Picture7(kReversePointer).SetVisible(false);
    SetBackNo();
    w.WordCuePicture.SetVisible(false);
    SetCueStart();
}

// The completion prompt worded after the key or button used last, the rewrite note when words
// went wrong, and the score of a test sentence.
void Dictation::CompleteReverseSentence()
{
    const double r = w.DpiRatio;
    const platform::PictureBox& area = w.Picture7(kReverseInputArea);
    platform::PictureBox& prompt = w.Picture7(kReverseDoneBanner);
    // Under the typing area, which follows the Chinese line and would cover it otherwise.
    prompt.SetTop(area.Top() + area.Height() + 45 * r);
    prompt.SetVisible(true);
    const bool wrong = w.Label1(kReverseWrongWords).Caption() != QStringLiteral("*");
    const QString rewrite = wrong ? QStringLiteral("，按W键重写错词") : QString();
    w.Label1(kReverseRewriteNote).SetCaption(rewrite);
    w.Label1(kReverseDoneText).SetCaption(CompletionText(w, true) + rewrite);
    if (w.ModeIndex == ReverseDictationMode)
        BackResults();           // a sentence shown on another screen is not dictated
    prompt.SetWidth(w.Label1(kReverseDoneText).Width() + 260 * r);
    w.ModeShape(kReverseDoneFrame).SetWidth(prompt.Width());
    PlaceStripUnderReversePrompt();
}

void Dictation::PlaceStripUnderReversePrompt()
{
    const platform::PictureBox& prompt = w.Picture7(kReverseDoneBanner);
    w.Picture7(kDictationStrip).SetTop(w.SenModePicture.Top() + prompt.Top() + prompt.Height() + 90 * w.DpiRatio);
}

// The two prompts of the input box by how the word to type is chosen: any heard word, or the
// word under the pointer.
void Dictation::BackCaption()
{
    const bool pointed = w.BackPointMode;
    w.Label1(kReverseBoxCaption)
        .SetCaption(pointed ? QStringLiteral("在此输入指定的单词：") : QStringLiteral("在此输入听到的单词："));
    platform::Label& help = w.Label1(kReverseHint);
    help.SetCaption(pointed ? QStringLiteral("请输入指定的单词，F6提示，F9复读，左右方向键选词")
                            : QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
    // The link follows the hint, measured when the reverse panel first needs it.
    platform::Label& link = w.Label1(kReverseKeyHelp);
    const double gap = 30 * w.DpiRatio;
    platform::Control::ArrangeWhenNeeded({&link, &help}, [&link, &help, gap] {
        link.SetLeft(help.Left() + help.Width() + gap);
    });
}

// The arrow keys point at a word: the hints start afresh, the box empties and only the pointed
// word can be typed.
void Dictation::StartPointing()
{
    w.CueStep = 0;
    w.wnt = 0;
    ResetHintPanel();
    w.BackPointMode = true;
    BackCaption();
    w.WordCuePicture.SetVisible(false);
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
}

// The pointer to the nearest hidden slot on its left, or, with none there, the first hidden
// slot. A hidden marker is only shown where the pointer is.
void Dictation::OrderPointBack()
{
    StartPointing();
    if (w.Picture7(kReversePointer).Visible()) {
        if (w.BackWordIndex <= 1)
            return;
        int k = w.BackWordIndex - 1;
        while (k >= 1 && !IsHiddenSlot(k))
            --k;
        w.BackWordIndex = k >= 1 ? k : FirstHiddenSlot();
        PlaceBackPointer();
    }
    w.Picture7(kReversePointer).SetVisible(true);
    SetBackLevel();
}

// The pointer to the nearest hidden slot on its right, or, with none there, the last hidden
// slot. From the second-to-last word on it stays.
void Dictation::OrderPointNext()
{
    StartPointing();
    if (w.Picture7(kReversePointer).Visible()) {
        if (w.BackWordIndex >= w.SenWordCount - 1)
            return;
        int k = w.BackWordIndex + 1;
        while (k <= w.SenWordCount && !IsHiddenSlot(k))
            ++k;
        if (k > w.SenWordCount)
            for (k = w.SenWordCount; k >= 1 && !IsHiddenSlot(k);)
                --k;
        if (k >= 1) {
            w.BackWordIndex = k;
            PlaceBackPointer();
        }
    }
    w.Picture7(kReversePointer).SetVisible(true);
    SetBackLevel();
}

// Every letter word hidden again and every other token shown, with the word card and both
// prompts down and the box empty.
void Dictation::HideReverseWords()
{
    w.wordcard.HideCard();
    w.LastBack.clear();
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    for (int k = 1; k <= w.SenWordCount; ++k) {
        platform::Label& slot = w.BackLabel(k);
        const bool word = IsLetterWord(w, k);
        slot.SetForeColor(word ? mask : platform::vbBlack);
        slot.SetBackColor(word ? mask : page);
        slot.SetMousePointer(word ? w.BackLabel(0).MousePointer() : platform::vbArrow);
    }
    w.Picture7(kReverseDoneBanner).SetVisible(false);
    w.Picture7(kReverseContinueBanner).SetVisible(false);
    w.WordEditMode = false;
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
}

// The sentence starts again at the score 100; its wrong-word marks and a stored score stay.
void Dictation::BackToRest()
{
    w.CurrentWriteCount = 0;
    HideReverseWords();
    FindNextBack();
    for (platform::Label* counter : {&w.WrongCountLabel, &w.NextCueCountLabel, &w.WordCueCountLabel})
        counter->SetCaption(QStringLiteral("0"));
    w.SenFractionLabel.SetCaption(QStringLiteral("100"));
}

// The word-level tag floats just above the pointed slot, in screen twips. Above a word of the
// first row there is no room under the bar's buttons, the hint button among them, and the tag
// stands clear of the sentence's text instead, as in word dictation.
void Dictation::SetBackXY()
{
    const int k = w.BackWordIndex;
    if (w.ModeIndex != ReverseDictationMode || k < 1 || k > w.SenWordCount)
        return;
    const platform::Label& slot = w.BackLabel(k);
    Form26& tag = app().Form26();
    const platform::CommandButton& bar = w.BackModeCommand(kReverseHintButton);
    const double barBottom = w.Top() + w.BackModePicture.Top() + bar.Top() + bar.Height();
    const double left = w.Left() + w.SenModePicture.Left(), top = w.Top() + w.SenModePicture.Top();
    const double above = top + w.Picture7(kReversePointer).Top() - slot.Height() - tag.Height();
    if (above >= barBottom) {
        tag.Move(left + slot.Left() + slot.Width() / 2 - tag.Width() / 2, above);
        return;
    }
    w.layout.PlaceLevelTipClear(QRectF(left + slot.Left(), top + slot.Top(), slot.Width(), slot.Height()), w.BackLabel,
                                w.Label1(kReverseChineseLine), w.BackModePicture.Width());
}

// The tag shows for the pointed slot; the level job fills it for the pointed word 10 ms later.
void Dictation::SetBackLevel()
{
    Form26& tag = app().Form26();
    tag.SetVisible(false);
    w.Timer25(kReverseLevelTipJob).SetEnabled(true);
    SetBackXY();
    if (w.TM51 == QStringLiteral("1"))
        tag.SetVisible(true);
    w.modes.SetFoc();
}

// The tag of reverse dictation goes, and goes again 30 ms later should a pending tag job have
// shown it meanwhile; the same window serves word dictation as its level tip, which every
// sentence shown there puts up, so other screens keep it.
void Dictation::SetBackNo()
{
    if (w.ModeIndex != ReverseDictationMode)
        return;
    app().Form26().SetVisible(false);
    w.Timer25(kHideLevelTipJob).SetEnabled(true);
}
