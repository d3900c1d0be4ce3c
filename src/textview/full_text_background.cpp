/*
 * Handles the mouse on the full-text view: its speaker icons, its page, the viewport and panel
 * around that page, and the Chinese lines. Moves arm a timer that hides the word card later, while
 * clicks hide it at once and end word editing. Releasing a speaker icon makes its sentence the
 * current one and starts the voice. The handlers share state through the form's fields, chiefly
 * WordEditMode, MenuWordSen and f, and many of them end by handing the focus back to the view.
 */
#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/sounds.h"

namespace {

// The first four pointer moves over the view after the pointer left the course tree give the
// keyboard focus back to the view.
void CountMoveAndFocus(Form1& w)
{
    // The count rises before the test, so values 1 to 4 move the focus and from 5 on it stays
    // where it is.
    ++w.AllMoveCount;
    if (w.AllMoveCount < 5)
        w.modes.SetFoc();
}

// While WordEditMode is set the hide job is not armed, so moving the pointer away does not close a
// card being edited; a background click clears the flag.
void ArmCardHide(Form1& w)
{
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// Moves over the content and the viewport close the hover tips and the word card; the translation
// popup survives them only while continuous play is on.
void BackgroundMove(Form1& w, bool content)
{
    w.ViewMode = 1;
    w.ListHoverWord = 0;
    // A sentence panel held by MenuWordSen survives pointer moves; a click on the page or the
    // viewport clears the flag and hides it.
    if (!w.MenuWordSen)
        w.Picture7(kWordSentencePanel).SetVisible(false);
    if (content) {
        w.Picture7(kDoubleClickTip).SetVisible(false);
        CountMoveAndFocus(w);
    }
    w.words.LeaveListRows();
    ArmCardHide(w);
    if (w.TM24 == QStringLiteral("0"))
        w.Picture7(kTranslationTip).SetVisible(false);
    if (content)
        w.ModeShape(kWordListRowMarker).SetVisible(false);
}
}  // namespace

void TextView::PlaySound(const char* name)
{
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

// A pressed speaker icon sits 15 twips right and down until it is released.
void TextView::AllVoiceImage_MouseDown(int Index, int, int, double, double)
{
    platform::Image& icon = w.AllVoiceImage(Index);
    icon.Move(icon.Left() + 15, icon.Top() + 15);
    PlaySound("MouDown.wav");
}

void TextView::AllVoiceImage_MouseUp(int Index, int Button, int, double, double)
{
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
    w.ViewMode = 1;
    w.SeeMode = 1;
    w.ListHoverWord = 0;
    ++w.AllVoiceClickCount;
    platform::Image& icon = w.AllVoiceImage(Index);
    // Undoes the shift of the press by the same 15 twips; the tip placed further down relies on
    // the icon being back at its resting top.
    icon.Move(icon.Left() - 15, icon.Top() - 15);
    PlaySound("MouUp.wav");
    // The calls that follow take no sentence number, so f must hold the pressed icon's index
    // before them.
    w.f = Index;
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
    w.playback.VoiceSetPosition();
    w.playback.VoicePlay();
    w.ReadTimer.SetEnabled(true);
    w.playback.CloseTimer();
    if (!w.Option3.Value()) {
        platform::PictureBox& tip = w.Picture7(kEngineTip);
        // The count was raised above, so releases 1 to 3 show the tip when UseNum is 1, and the
        // fourth hides it.
        tip.SetVisible(w.AllVoiceClickCount <= 3 && w.UseNum == 1);
        if (tip.Visible())
            tip.SetTop(icon.Top() + 330 * w.DpiRatio);
        if (Button == platform::vbRightButton)
            w.PopupMenu(app().Form2().RightMenu);
    }
    w.modes.SetFoc();
}

void TextView::AllVoiceImage_MouseMove(int Index, int, int, double, double)
{
    w.AllVoiceImage(Index).SetToolTipText(QStringLiteral("本课共有") + w.SenCountLabel.Caption()
                                          + QStringLiteral("句，当前是第") + CStr(Index) + QStringLiteral("句"));
}

void TextView::AllWordMainPicture_MouseDown(int Button, int, double, double)
{
    w.SeeMode = 1;
    if (Button == platform::vbRightButton)
        OpenFullTextMenu();
    w.modes.SetFoc();
}

void TextView::AllWordTextPicture_MouseDown(int Button, int, double, double)
{
    w.SeeMode = 1;
    if (Button == platform::vbRightButton)
        OpenFullTextMenu();
    w.Picture7(kTranslationTip).SetVisible(false);
    w.modes.SetFoc();
}

void TextView::AllChineseLabel_MouseDown(int, int Button, int, double, double)
{
    w.SeeMode = 1;
    if (Button == platform::vbRightButton)
        OpenFullTextMenu();
}

void TextView::AllWordMainPicture_Click()
{
    w.wordcard.HideCard();
    for (int panel : {kDoubleClickTip, kRightClickTip, kEngineTip, kTranslationTip, kWordSentencePanel})
        w.Picture7(panel).SetVisible(false);
    w.MenuWordSen = false;
    w.NoteReadSen = true;
    w.playback.VoicePause();
    w.WordEditMode = false;
    w.modes.SetFoc();
}

void TextView::AllWordTextPicture_Click()
{
    w.wordcard.HideCard();
    // The double-click tip is left out here, just as moves over the viewport leave it alone; the
    // page's own click and moves close it.
    for (int panel : {kRightClickTip, kEngineTip, kTranslationTip, kWordSentencePanel})
        w.Picture7(panel).SetVisible(false);
    w.MenuWordSen = false;
    w.NoteReadSen = true;
    w.playback.VoicePause();
    w.modes.SetFoc();
    w.WordEditMode = false;
}

void TextView::AllWordModePicture_Click()
{
    w.wordcard.HideCard();
    w.Picture7(kWordSentencePanel).SetVisible(false);
    w.modes.SetFoc();
    w.WordEditMode = false;
}

void TextView::AllChineseLabel_Click(int)
{
    w.wordcard.HideCard();
    w.Picture7(kWordSentencePanel).SetVisible(false);
    // The card is already hidden, so the hide job armed by moving over this line is cancelled.
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

void TextView::AllWordMainPicture_MouseMove(int, int, double, double)
{
    BackgroundMove(w, true);
}

void TextView::AllWordTextPicture_MouseMove(int, int, double, double)
{
    BackgroundMove(w, false);
}

void TextView::AllWordModePicture_MouseMove(int, int, double, double)
{
    CountMoveAndFocus(w);
    if (w.WordStudyIndex == 3)
        w.Timer25(kListHoverReadJob).SetEnabled(false);
    ArmCardHide(w);
}

void TextView::AllChineseLabel_MouseMove(int, int, int, double, double)
{
    w.ViewMode = 1;
    w.ListHoverWord = 0;
    ArmCardHide(w);
}

// A right press on the text's background or on a Chinese line opens the full-text settings, with
// the key-sentence item named for the current sentence.
void TextView::OpenFullTextMenu()
{
    // The sentence's first label stands for the whole sentence: with SenTokenBase at 12, label 13
    // is read, and an opaque background means the menu offers to remove the key mark instead of
    // setting it.
    const bool key = w.AllWordTextLabel(w.SenTokenBase + 1).BackStyle() == platform::vbOpaque;
    Form2& menus = app().Form2();
    menus.SetKeySen.Caption = key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句");
    w.PopupMenu(menus.AllModeSet);
}
