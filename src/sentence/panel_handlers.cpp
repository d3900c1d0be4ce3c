#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "sentence/word_layout.h"

void Sentence::connect()
{
    w.SenBegainCommand.MouseMove = [this](int b, int s, double x, double y) { SenBegainCommand_MouseMove(b, s, x, y); };
    w.SenModePicture.MouseDown = [this](int b, int s, double x, double y) { SenModePicture_MouseDown(b, s, x, y); };
    w.SenModePicture.MouseMove = [this](int b, int s, double x, double y) { SenModePicture_MouseMove(b, s, x, y); };
    w.SenWordLabel.MouseDown = [this](int i, int b, int s, double x, double y) { SenWordLabel_MouseDown(i, b, s, x, y); };
    w.SenWordLabel.MouseMove = [this](int i, int b, int s, double x, double y) { SenWordLabel_MouseMove(i, b, s, x, y); };
    w.SenWordLabel.MouseUp = [this](int i, int b, int s, double x, double y) { SenWordLabel_MouseUp(i, b, s, x, y); };
    w.SenChineseLabel.Click = [this] { SenChineseLabel_Click(); };
}

void Sentence::SenBegainCommand_MouseMove(int Button, int Shift, double X, double Y)
{
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

// The end-of-lesson tip goes when the pointer moves on, unless its own hide delay is still
// running.
void Sentence::HideEndTip()
{
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
}

void Sentence::SenModePicture_MouseDown(int Button, int Shift, double X, double Y)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    else if (Button == platform::vbRightButton)
        w.PopupMenu(app().Form2().SenModeSet);
}

void Sentence::SenModePicture_MouseMove(int Button, int Shift, double X, double Y)
{
    if (w.Picture7(kABTip).Visible())
        w.Picture7(kABTip).SetVisible(false);
    HideEndTip();
    w.wordcard.ArmHiding();
}

// A press arms the long-press path to the word screens; on a word it also looks the word up,
// reads it and shows its card, with the marking shortcuts of the held keys.
void Sentence::SenWordLabel_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    w.Timer25(w.AllMiniWord ? kSentenceLongPressFillInJob : kSentenceLongPressBrowseJob).SetEnabled(true);
    w.SenCurrentWord = Index;
    if (w.SenWordLabel(Index).MousePointer() == platform::vbCustom) {
        w.WordTokenIndex = Index;
        w.words.GetWordToken();
        if (Button == platform::vbRightButton) {
            w.CurrentWriteIndex = Index;
            w.words.SetSenKeyWord();
        } else {
            w.notebook.SetAllKeySen();
            if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
                w.notebook.SetNote();
        }
        w.words.ChooseSenWord(Index);
        w.wordcard.LookUpWord(w.WordTokenBase);
    }
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

// Moving onto another word arms the hiding of the word card; moving within one word does not.
void Sentence::SenWordLabel_MouseMove(int Index, int Button, int Shift, double X, double Y)
{
    HideEndTip();
    if (!w.WordEditMode && Index != w.LastHoverWordIndex && BeginsWithLetter(w.SenWordLabel(Index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.LastHoverWordIndex = Index;
}

// A press shorter than the long-press wait opens no word screen.
void Sentence::SenWordLabel_MouseUp(int Index, int Button, int Shift, double X, double Y)
{
    StopLongPress();
}

void Sentence::StopLongPress()
{
    w.Timer25(kSentenceLongPressFillInJob).SetEnabled(false);
    w.Timer25(kSentenceLongPressBrowseJob).SetEnabled(false);
}

// The Chinese line hides until the next sentence; the option itself is not changed.
void Sentence::SenChineseLabel_Click()
{
    w.wordcard.HideCard();
    w.SenChineseLabel.SetVisible(false);
    w.Label1(kSentenceChineseMask).SetVisible(true);
    w.NoneNotePicture.SetVisible(false);
    w.SenNoteText.SetVisible(false);
}
