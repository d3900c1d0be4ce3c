#include "dictation/screen_handlers.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"
#include "dispatch/controls.h"
#include "lesson/panel_elements.h"
#include "menus/menu_holder.h"
#include "notebook/notebook.h"
#include "notebook/notebook_course.h"
#include "platform/vb.h"
#include "wordcard/controls.h"
#include "wordcard/word_card.h"

namespace {
bool Hidden(Form1& w, int k)
{
    return w.BackLabel(k).BackColor() == w.Label1(kEnglishMask).BackColor();
}

bool BeginsWithLetter(const QString& text)
{
    if (text.isEmpty())
        return false;
    const char16_t c = text[0].toLower().unicode();
    return c >= u'a' && c <= u'z';
}

// The hint panel for the pointed word from its first step, under the clicked slot or under the
// input box.
void OpenBackHintPanel(Form1& w, bool underBox)
{
    const double r = w.DpiRatio;
    w.CueWordIndex = w.BackWordIndex;
    w.CueStep = 0;
    w.wnt = 0;
    platform::PictureBox& panel = w.WordCuePicture;
    panel.SetWidth(1935 * r);
    w.dictation.SetOrderWidth();
    w.Shape1.SetWidth(panel.Width());
    w.ModeShape(kCueFrame).SetWidth(panel.Width() - 45 * r);
    w.dictation.SetCueStart();
    if (underBox) {
        panel.SetLeft(w.BackText.Left() + w.Picture7(kReverseInputArea).Left() + w.BackModePicture.Left() - 15);
        panel.SetTop(w.Picture7(kReverseInputArea).Top() + 2160 * r);
    } else {
        const platform::Label& slot = w.BackLabel(w.BackWordIndex);
        panel.SetLeft(w.BackModePicture.Left() + slot.Left());
        panel.SetTop(slot.Top() + slot.Height() + 1760 * r);
    }
    wordbox::KeepHintPanelInside(w);
    panel.SetVisible(true);
}

// A left click on a hidden slot points at it and opens its hints; the same slot clicked again
// with the panel open gives the next hint step.
void PointAtSlot(Form1& w, int k)
{
    const double r = w.DpiRatio;
    const bool again = k == w.BackLastClickIndex && w.WordCuePicture.Visible();
    w.BackPointMode = true;
    w.dictation.BackCaption();
    w.BackWordIndex = k;
    const platform::Label& slot = w.BackLabel(k);
    platform::PictureBox& marker = w.Picture7(kReversePointer);
    marker.Move(slot.Left() + slot.Width() / 2 - 30 * r, slot.Top() + slot.Height() + 15 * r, marker.Width(),
                marker.Height());
    w.dictation.SetBackXY();
    marker.SetVisible(true);
    w.dictation.SetBackLevel();
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
    if (w.Picture7(kReverseDoneBanner).Visible())
        return;
    if (again) {
        w.CueWordIndex = w.BackWordIndex;
        w.dictation.SetBackLabel();
    } else {
        OpenBackHintPanel(w, false);
    }
}

// A left click on a shown word reads it and opens its word card; with Shift the sentence goes
// into the notebook.
void ReadShownWord(Form1& w, int k)
{
    w.SenCurrentWord = k;
    if (w.SenWordLabel(k).MousePointer() != platform::vbCustom)
        return;
    w.WordTokenIndex = k;
    w.words.GetWordToken();
    w.notebook.SetAllKeySen();
    if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
        w.notebook.SetNote();
    wordbox::TakeWordForCard(w, k);
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

// A right click hides a letter word again; its stored score stays.
void HideSlotAgain(Form1& w, int k)
{
    platform::Label& slot = w.BackLabel(k);
    if (!BeginsWithLetter(slot.Caption()))
        return;
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    slot.SetForeColor(mask);
    slot.SetBackColor(mask);
    slot.SetMousePointer(platform::vbCustom);
    w.wordcard.HideCard();
    w.WordCuePicture.SetVisible(false);
    w.Picture7(kReverseDoneBanner).SetVisible(false);
}

void BackLabel_MouseUp(Form1& w, int k, int Button)
{
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    if (Button == platform::vbLeftButton) {
        w.wordcard.HideCard();
        if (w.BackLabel(k).MousePointer() == platform::vbCustom) {
            w.FillActionCode = 7;
            w.BackCueAtBox = 0;
            w.BackClickIndex = k;
            if (Hidden(w, k))
                PointAtSlot(w, k);
            w.BackLastClickIndex = k;
        } else {
            ReadShownWord(w, k);
        }
    } else if (Button == platform::vbRightButton) {
        HideSlotAgain(w, k);
    }
}

void BackLabel_MouseMove(Form1& w, int k)
{
    dictation::HideSpentEndTip(w);
    if (!w.WordEditMode && k != w.HoverWordIndex && BeginsWithLetter(w.BackLabel(k).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.HoverWordIndex = k;
}

// The hint button: on a complete sentence it goes on, else the next hint of the pointed word
// under the input box. The step charges what it gives, as F6 does: one request, one charge.
void BackHintButton(Form1& w)
{
    w.BackCueAtBox = 1;
    w.Timer25(kBackHoldRevealJob).SetEnabled(false);
    if (w.Picture7(kReverseDoneBanner).Visible()) {
        w.playback.NextSentenceOrEnd();
    } else {
        w.BackPointMode = true;
        w.dictation.BackCaption();
        w.CueWordIndex = w.BackWordIndex;
        w.dictation.SetBackLabel();
    }
    if (w.BackText.Visible() && w.ModeIndex == ReverseDictationMode)
        w.modes.SetFoc();
}

// The fill button fills only with the left button; the right one only prepares, as any button does.
void BackModeCommand_MouseUp(Form1& w, int Index, int Button)
{
    w.modes.SetFoc();
    dictation::HideSpentEndTip(w);
    switch (Index) {
    case 0:
        if (w.SenBegainCommand.Enabled())
            w.playback.SenBegainCommand_Click();
        break;
    case 1:
        if (w.SenBackCommand.Enabled())
            w.playback.SenBackCommand_Click();
        break;
    case 2:
        if (w.SenNextCommand.Enabled())
            w.playback.SenNextCommand_Click();
        break;
    case 3: w.playback.SenPlayCommand_Click(); break;
    case 4: BackHintButton(w); break;
    case 5: w.dictation.BackToRest(); break;
    case 6: w.dictation.SetFristCue(); break;
    case 7:
        if (Button == platform::vbLeftButton)
            wordbox::FillPointedWord(w, true, 1);
        else
            wordbox::BeginFill(w, 1);
        break;
    default: break;
    }
}

void BackModeCommand_MouseDown(Form1& w, int Index, int Button)
{
    if (Index == 3 && Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
    if (Index == 4) {
        w.wordcard.HideCard();
        w.FillActionCode = 3;
        w.Timer25(kBackHoldRevealJob).SetEnabled(true);
    }
}

void BackModeCommand_MouseMove(Form1& w, int Index)
{
    if (Index != 0)
        return;
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

// A left click into the input box puts one more letter of the pointed word; a right one gives
// the next hint of the pointed word (or goes on from a complete sentence).
void BackText_MouseUp(Form1& w, int Button)
{
    if (Button != platform::vbRightButton) {
        wordbox::FillPointedWord(w, false, 6);
        return;
    }
    wordbox::BeginFill(w, 6);
    w.BackCueAtBox = 1;
    if (w.Picture7(kReverseDoneBanner).Visible()) {
        w.playback.NextSentenceOrEnd();
        return;
    }
    w.Picture7(kReversePointer).SetVisible(true);
    w.dictation.SetBackLevel();
    if (w.WordCuePicture.Visible()) {
        w.CueWordIndex = w.BackWordIndex;
        w.dictation.SetBackLabel();
    } else {
        OpenBackHintPanel(w, true);
    }
}

void BackModePicture_MouseDown(Form1& w, int Button)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    if (Button == platform::vbRightButton)
        w.PopupMenu(app().Form2().BackSet);
    w.modes.SetFoc();
    w.WordCuePicture.SetVisible(false);
}

void BackModePicture_MouseMove(Form1& w)
{
    dictation::HideSpentEndTip(w);
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

void BackModePicture_MouseUp(Form1& w, int Button)
{
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    if (Button == platform::vbLeftButton) {
        if (!w.wordcard.CardShown() && w.Picture7(kReverseDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        w.wordcard.HideCard();
    }
    w.WordEditMode = false;
}
}  // namespace

void ConnectReverseMouse(Form1& w)
{
    w.BackLabel.MouseUp = [&w](int k, int Button, int, double, double) { BackLabel_MouseUp(w, k, Button); };
    w.BackLabel.MouseMove = [&w](int k, int, int, double, double) { BackLabel_MouseMove(w, k); };
    w.BackModeCommand.MouseUp = [&w](int i, int Button, int, double, double) { BackModeCommand_MouseUp(w, i, Button); };
    w.BackModeCommand.MouseDown = [&w](int i, int Button, int, double, double) {
        BackModeCommand_MouseDown(w, i, Button);
    };
    w.BackModeCommand.MouseMove = [&w](int i, int, int, double, double) { BackModeCommand_MouseMove(w, i); };
    w.BackText.MouseUp = [&w](int Button, int, double, double) { BackText_MouseUp(w, Button); };
    w.BackModePicture.MouseDown = [&w](int Button, int, double, double) { BackModePicture_MouseDown(w, Button); };
    w.BackModePicture.MouseMove = [&w](int, int, double, double) { BackModePicture_MouseMove(w); };
    w.BackModePicture.MouseUp = [&w](int Button, int, double, double) { BackModePicture_MouseUp(w, Button); };
}
