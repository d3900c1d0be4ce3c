#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/vb.h"

using namespace wordbox;

namespace {
// The bar of word dictation: the buttons that act on the sentence and the word at the box.
enum WriteButton { kLastSentence = 0, kBack = 1, kNext = 2, kPlay = 3, kNextSentence = 4, kFill = 5, kDelete = 6,
                   kHint = 7, kRestart = 8, kFirstSentence = 9 };

void FocusBoxInMode(Form1& w)
{
    if (w.WriteWordText.Visible() && w.ModeIndex == WordDictationMode)
        w.modes.SetFoc();
}

// The hint-button tip for the first uses of the program.
void ShowHintButtonTip(Form1& w)
{
    if (w.UseNum >= 5 || w.HintRoundCount >= 3)
        return;
    platform::Label& text = w.Label1(kHintButtonTipText);
    text.SetCaption(w.WriteTestMode == 0 ? QStringLiteral("连续点击顺序提示，提示完成后进入下一词")
                                         : QStringLiteral("连续点击顺序提示"));
    platform::PictureBox& tip = w.Picture7(kDictationOrderTip);
    tip.SetWidth(180 * w.DpiRatio + text.Width());
    tip.SetLeft(w.WriteCommand(kHint).Left());
    tip.SetVisible(true);
    w.records.SetNumForm();
}

// The hint panel under the hint button, with the hints given so far.
void ShowHintPanelUnderButton(Form1& w)
{
    platform::PictureBox& panel = w.WordCuePicture;
    const platform::CommandButton& hint = w.WriteCommand(kHint);
    panel.SetLeft(w.WriteModePicture.Left() + hint.Left());
    panel.SetTop(w.WriteModePicture.Top() + hint.Top() + hint.Height() + 30 * w.DpiRatio);
    const double margin = 180 * w.DpiRatio;
    if (panel.Left() + panel.Width() > w.Width() - margin)
        panel.SetLeft(w.Width() - panel.Width() - margin);
    panel.SetVisible(true);
}

// The fill by the fill mode: one letter, the whole word, or on to the next word.
void FillButtonUp(Form1& w, Dictation& d)
{
    w.WriteCommand(kDelete).SetEnabled(true);
    w.Picture7(kDictationHintTip).SetVisible(true);
    switch (w.FillModeIndex) {
    case 0: d.LetterFill(); break;
    case 1: d.WordFill(); break;
    default: d.WritWordNext(); break;
    }
    w.Timer25(kWordNextHoldJob).SetEnabled(false);
    w.Timer25(kWordNextRepeatJob).SetEnabled(false);
}

// A release within 300 ms gives the next hint (the left button) or shows the panel with the
// hints so far (the right); a finished sentence goes on in practice.
void HintButtonUp(Form1& w, Dictation& d, int Button)
{
    w.Timer25(kHoldRevealSentenceJob).SetEnabled(false);
    if (Button == platform::vbRightButton) {
        ShowHintPanelUnderButton(w);
        return;
    }
    if (Button != platform::vbLeftButton)
        return;
    ShowHintButtonTip(w);
    if (w.Picture7(kDictationDoneBanner).Visible()) {
        if (w.WriteTestMode == 0)
            w.playback.NextSentenceOrEnd();
    } else {
        w.CueWordIndex = w.WriteWordIndex;
        d.SetClickLabel();      // the hint's charge is the step's own: one request, one charge
    }
    FocusBoxInMode(w);
}

void HideEndTipUnlessTiming(Form1& w)
{
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
}
}  // namespace

void Dictation::ConnectWordBar()
{
    w.WriteCommand.MouseDown = [this](int i, int Button, int, double, double) { WriteCommand_MouseDown(i, Button); };
    w.WriteCommand.MouseMove = [this](int i, int, int, double, double) { WriteCommand_MouseMove(i); };
    w.WriteCommand.MouseUp = [this](int i, int Button, int, double, double) { WriteCommand_MouseUp(i, Button); };
    w.Timer16.SetEnabled(false);
    w.Timer16.SetInterval(300);
    w.Timer16.Timer_ = [this] { Timer16_Timer(); };
    w.Timer17.SetEnabled(false);
    w.Timer17.SetInterval(50);
    w.Timer17.Timer_ = [this] { Timer17_Timer(); };
    w.WriteWordLabel.MouseMove = [this](int i, int, int, double, double) { WriteWordLabel_MouseMove(i); };
    w.WriteWordLabel.MouseUp = [this](int i, int Button, int, double, double) { WriteWordLabel_MouseUp(i, Button); };
    w.WriteWordModePicture.Click = [this] { WriteWordModePicture_Click(); };
    w.WriteWordModePicture.MouseDown = [this](int Button, int, double, double) {
        WriteWordModePicture_MouseDown(Button);
    };
    w.WriteWordModePicture.MouseMove = [this](int, int, double, double) { WriteWordModePicture_MouseMove(); };
    w.WriteWordChineseLabel.Click = [this] { WriteWordChineseLabel_Click(); };
}

// A press arms the held repeats: fill and delete repeat after 300 ms, the hint reveals the
// whole sentence; the play button's right press offers the speeds.
void Dictation::WriteCommand_MouseDown(int Index, int Button)
{
    w.wordcard.HideCard();
    w.FillRepeating = false;
    switch (Index) {
    case kPlay:
        if (Button == platform::vbRightButton && !w.Option3.Value())
            w.PopupMenu(app().Form2().RightMenu);
        break;
    case kFill:
        w.Timer25(kWordNextHoldJob).SetEnabled(true);
        w.FillActionCode = 1;
        break;
    case kDelete: w.Timer16.SetEnabled(true); break;
    case kNextSentence: w.Timer25(kNextSentenceJob).SetEnabled(true); break;
    case kHint:
        w.Timer25(kHoldRevealSentenceJob).SetEnabled(true);
        w.FillActionCode = 3;
        break;
    default: break;
    }
}

void Dictation::WriteCommand_MouseMove(int Index)
{
    if (Index != kLastSentence)
        return;
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

void Dictation::WriteCommand_MouseUp(int Index, int Button)
{
    if (w.Text1(kDictationAnswerBox).Visible())
        ReturnWrite();
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    w.FillRepeating = false;
    switch (Index) {
    case kLastSentence: w.playback.SenBegainCommand_Click(); break;
    case kBack:
        if (w.SenBackCommand.Enabled())
            w.playback.SenBackCommand_Click();
        break;
    case kNext:
        if (w.SenNextCommand.Enabled())
            w.playback.SenNextCommand_Click();
        break;
    case kPlay: w.playback.SenPlayCommand_Click(); break;
    case kFill: FillButtonUp(w, *this); return;
    case kDelete:
        w.Picture7(kDictationHintTip).SetVisible(true);
        WritWordBack();
        w.Timer16.SetEnabled(false);
        w.Timer17.SetEnabled(false);
        return;
    case kHint: HintButtonUp(w, *this, Button); return;
    case kRestart: WriteToRest(); return;
    case kFirstSentence:
        SetFristCue();
        w.modes.SetFoc();
        return;
    default: return;
    }
    FocusBoxInMode(w);
}

// The held delete button: after 300 ms it steps back every 50 ms until the first letter word,
// where the automatic hint takes the word reached.
void Dictation::Timer16_Timer()
{
    w.Timer16.SetEnabled(false);
    w.Timer17.SetEnabled(true);
}

void Dictation::Timer17_Timer()
{
    if (w.WriteCommand(kDelete).Enabled()) {
        w.FillRepeating = true;
        WritWordBack();
        return;
    }
    w.FillRepeating = false;
    w.Timer17.SetEnabled(false);
    w.Timer20.SetEnabled(true);
    w.wnt = 0;
}

void Dictation::WriteWordLabel_MouseMove(int Index)
{
    HideEndTipUnlessTiming(w);
    if (!w.WordEditMode && Index != w.HoverWordIndex && BeginsWithLetter(w.WriteWordLabel(Index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.HoverWordIndex = Index;
}

// A finished letter word is read and its card shown; the right button toggles its new-word
// mark, the left its sentence's key mark or, with Shift, takes the sentence into the notebook.
void Dictation::WriteWordLabel_MouseUp(int Index, int Button)
{
    w.SenCurrentWord = Index;
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    if (IsLetterWord(w, Index) && !w.WriteWordLine(Index).Visible()) {
        w.WordTokenIndex = Index;
        w.words.GetWordToken();
        if (Button == platform::vbRightButton) {
            w.words.SetSenKeyWord();
        } else {
            w.notebook.SetAllKeySen();
            if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
                w.notebook.SetNote();
        }
        TakeWordForCard(w, Index);
        w.wordcard.ShowWordPicture();
        w.words.SetWordCommand();
    }
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

// A click on the page goes on from a finished sentence, unless it only closes the word card.
void Dictation::WriteWordModePicture_Click()
{
    if (!w.wordcard.CardShown() && w.Picture7(kDictationDoneBanner).Visible())
        w.playback.NextSentenceOrEnd();
    w.WordCuePicture.SetVisible(false);
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    if (w.WriteWordText.Visible())
        w.modes.SetFoc();
    w.wordcard.HideCard();
    w.WordEditMode = false;
}

void Dictation::WriteWordModePicture_MouseDown(int Button)
{
    w.menus.PanelPress(Button, app().Form2().WriteSet);
    w.modes.SetFoc();
}

void Dictation::WriteWordModePicture_MouseMove()
{
    w.ski = false;
    HideHintButtonTip();
    HideEndTipUnlessTiming(w);
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// The translation gives way to the line that says how the mouse helps.
void Dictation::WriteWordChineseLabel_Click()
{
    w.WriteWordChineseLabel.SetVisible(false);
    w.Label1(kDictationChineseMask).SetVisible(true);
}

bool Dictation::HintButtonTipShown() const
{
    return w.ModeIndex == WordDictationMode && w.WriteWordModePicture.Visible() &&
           w.Picture7(kDictationOrderTip).Visible();
}

void Dictation::HideHintButtonTip()
{
    if (!w.Picture7(kDictationOrderTip).Visible())
        return;
    const bool shown = HintButtonTipShown();
    w.Picture7(kDictationOrderTip).SetVisible(false);
    if (shown)
        w.records.SetNumForm();
}

// The beginner tips of word dictation stand in view only during the program's first uses: the
// wrong-spelling tip under the Chinese line; the hint-click tip never.
void Dictation::SetUseNum()
{
    const double r = w.DpiRatio;
    platform::PictureBox& wrong = w.Picture7(kDictationWrongTip);
    if (w.WrongLetterCount < 3 && w.UseNum < 5)
        wrong.SetTop(w.WriteWordChineseLabel.Top() + w.WriteWordChineseLabel.Height() + 90 * r);
    else
        wrong.SetTop(-880 * r);
    w.Picture7(kDictationHintTip).SetTop(-880 * r);
}
