/*
 * Turns mouse clicks, presses and moves on the dictation panels into sentence steps, option menus
 * and hidden tips, and empties the two typing boxes. The strip serves both dictation modes, so its
 * handlers branch on w.ModeIndex, while the back panel's handlers don't check it.
 */
#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

namespace {
bool InDictation(int mode)
{
    return mode == ReverseDictationMode || mode == WordDictationMode;
}
}  // namespace

// The reverse-dictation panel Picture7(kReverseInputArea): a click acts as a click on the blank page, a right
// press opens the mode's options.
void Dictation::BackPanel_Click()
{
    w.WordCuePicture.SetVisible(false);
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    // Tested before HideCard below: a click while a card is up just dismisses it, and the next
    // click moves on from the finished sentence. Hiding the card first would do both at once.
    if (!w.wordcard.CardShown() && w.Picture7(kReverseDoneBanner).Visible())
        w.playback.NextSentenceOrEnd();
    w.wordcard.HideCard();
    w.modes.SetFoc();
}

void Dictation::BackPanel_MouseDown(int Button)
{
    w.menus.PanelPress(Button, app().Form2().BackSet);
    w.modes.SetFoc();
}

// The result panel Picture7(kDictationStrip) of word dictation and reverse dictation.
void Dictation::DictationStrip_Click()
{
    const bool word = w.ModeIndex == WordDictationMode;
    if (!InDictation(w.ModeIndex))
        return;
    // Reverse dictation skips this step and the card below; there a click just drops the two tips
    // and clears WordEditMode.
    if (word) {
        if (!w.wordcard.CardShown() && w.Picture7(kDictationDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        w.WordCuePicture.SetVisible(false);
    }
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    if (word) {
        if (w.WriteWordText.Visible())
            w.modes.SetFoc();
        w.wordcard.HideCard();
    }
    w.WordEditMode = false;
}

void Dictation::DictationStrip_MouseDown(int Button)
{
    if (!InDictation(w.ModeIndex))
        return;
    const bool reverse = w.ModeIndex == ReverseDictationMode;
    w.menus.PanelPress(Button, reverse ? app().Form2().BackSet : app().Form2().WriteSet);
    w.modes.SetFoc();
    if (reverse)
        w.WordCuePicture.SetVisible(false);
}

void Dictation::DictationStrip_MouseMove()
{
    if (w.ModeIndex == WordDictationMode) {
        w.ski = false;
        HideHintButtonTip();
    }
    if (InDictation(w.ModeIndex)) {
        w.sentence.HideEndTip();
        w.wordcard.ArmHiding();
    }
}

// The clear icons of the reverse-dictation box and of the word-dictation box.
void Dictation::ClearBackBox()
{
    // A change of text runs BackText_Change nested; in free input the empty text matches the first
    // hidden slot, so BackWordIndex returns there.
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
    w.Picture7(kReversePointer).SetVisible(false);
    SetBackNo();
    w.wordcard.HideCard();
}

void Dictation::ClearWriteWordBox()
{
    w.WriteWordText.SetText(QString());
    w.WriteLetterCount = 0;
    w.WriteWordDoneCount = 0;
    w.Picture7(kDictationWordDone).SetVisible(false);
}
