#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "wordcard/word_card.h"

namespace {
bool Movable(int index)
{
    return index == 20 || index == 22 || index == 23 || index == 46 || index == 49 || index == 53 || index == 84;
}
}  // namespace

// The next word: NextWord while there is one, else the first word or the next lesson.
void Dispatch::NextWord()
{
    if (w.Command1.Enabled())
        w.words.NextWord();
    else if (w.Command6.Enabled())
        w.words.FirstWordOrNextLesson();
}

// In the view "点出词义" a click first shows the meaning; once it shows, the next click goes on.
bool Dispatch::MeaningRevealed()
{
    return w.Label1(144).Caption() == app().WordPictureForm().WordChineseTextLabel.Caption() &&
           app().Form2().WordLate(1).Checked;
}

void Dispatch::Picture7_Click(int index)
{
    PanelClickActions(index);
}

// A click on a test or score panel acts as a click on the blank page.
void Dispatch::PanelClickActions(int index)
{
    switch (index) {
    case 83:
        w.Picture7(26).SetVisible(false);
        w.Picture7(43).SetVisible(false);
        if (!w.wordcard.CardShown() && !w.WordCuePicture.Visible() && w.Label1(344).Caption() != QStringLiteral("（未测试）"))
            w.playback.NextSentenceOrEnd();
        w.WordCuePicture.SetVisible(false);
        w.wordcard.HideCard();
        w.WordEditMode = false;
        break;
    case 78:
        w.ski = false;
        w.words.GoAll();
        break;
    case 72: ReturnFromFillIn(); break;
    case 35: platform::MsgBox(QStringLiteral("该句已拼写完成"), platform::vbInformation, QStringLiteral("提示")); break;
    case 3:
        w.WordCuePicture.SetVisible(false);
        w.Picture7(26).SetVisible(false);
        w.Picture7(43).SetVisible(false);
        if (!w.wordcard.CardShown() && w.Picture7(2).Visible())
            w.playback.NextSentenceOrEnd();
        w.wordcard.HideCard();
        w.modes.SetFoc();
        break;
    case 11:
        w.modes.SetFoc();
        if (MeaningRevealed())
            NextWord();
        w.words.GoAll();
        break;
    case 42:
        platform::MsgBox(QStringLiteral("该句已拼写完成"), platform::vbInformation, QStringLiteral("提示"));
        w.scorewindows.ShowResults();
        break;
    case 49: w.wordcard.HideCard(); break;
    case 55:
        w.WordEditMode = false;
        if (!w.wordcard.CardShown() && w.Picture7(1).Visible()) {
            if (w.OrderSenRes <= w.OrderRightRes)
                w.exercises.RestOrder();
            else
                w.playback.NextSentenceOrEnd();
        }
        w.wordcard.HideCard();
        break;
    case 62: w.words.GoAll(); break;
    case 27:
        if (w.ModeIndex == ReverseDictationMode) {
            w.Picture7(26).SetVisible(false);
            w.Picture7(43).SetVisible(false);
            w.WordEditMode = false;
        } else if (w.ModeIndex == WordDictationMode) {
            if (!w.wordcard.CardShown() && w.Picture7(5).Visible())
                w.playback.NextSentenceOrEnd();
            w.WordCuePicture.SetVisible(false);
            w.Picture7(26).SetVisible(false);
            w.Picture7(43).SetVisible(false);
            if (w.WriteWordText.Visible())
                w.modes.SetFoc();
            w.wordcard.HideCard();
            w.WordEditMode = false;
        }
        break;
    default: break;
    }
}

// Back from a word screen opened for a held or picked word: to ReturnMode, or into the mini
// strip when the word was taken from there.
void Dispatch::ReturnFromFillIn()
{
    if (w.Picture7(59).Visible() && !w.VideoWrite) {
        if (w.ReturnMode == MiniMode) {
            w.layout.ReenterMiniStrip();
        } else {
            w.ModeIndex = w.ReturnMode;
            w.modes.ModeSelect();
            w.modes.MoveTabMarker(w.ModeIndex);
            w.modes.sck();
            w.modes.SetFoc();
        }
    }
    w.WordEditMode = false;
    w.VideoWrite = false;
}

void Dispatch::Picture7_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    if (Movable(index)) {
        w.DragOriginX = X;
        w.DragOriginY = Y;
        return;
    }
    const bool left = Button == platform::vbLeftButton, right = Button == platform::vbRightButton;
    if (left && (index == 83 || index == 78 || index == 3 || index == 55 || index == 11 || index == 72 ||
                 (index == 27 && (w.ModeIndex == ReverseDictationMode || w.ModeIndex == WordDictationMode))))
        w.playback.VoicePause();
    Form2& menus = app().Form2();
    switch (index) {
    case 83: if (right) w.PopupMenu(menus.ClickSet); break;
    case 78:
        if (left && !w.Picture7(63).Visible() && w.Label1(329).Caption() != QStringLiteral("（未测试）"))
            NextWord();
        if (right) {
            w.Picture7(63).SetVisible(false);
            w.PopupMenu(menus.RecordSet);
        }
        w.wordcard.HideCard();
        w.modes.SetFoc();
        w.WordEditMode = false;
        break;
    case 3:
        if (right) w.PopupMenu(menus.BackSet);
        w.modes.SetFoc();
        break;
    case 55: if (right) w.PopupMenu(menus.OrderSet); break;
    case 72:
        if (right) {
            w.Picture7(59).SetVisible(false);
            w.PopupMenu(menus.CurrentWordModeSet);
        }
        w.modes.SetFoc();
        w.wordcard.HideCard();
        break;
    case 27:
        if (w.ModeIndex == ReverseDictationMode) {
            if (right) w.PopupMenu(menus.BackSet);
            w.modes.SetFoc();
            w.WordCuePicture.SetVisible(false);
        } else if (w.ModeIndex == WordDictationMode) {
            if (right) w.PopupMenu(menus.WriteSet);
            w.modes.SetFoc();
        }
        break;
    default: break;
    }
}

// Tip rule: the first-sentence tip goes when the pointer moves on, unless its own hide delay is
// still running.
void Dispatch::TipRule()
{
    if (w.Picture7(17).Visible() && !w.Timer25(7).Enabled())
        w.Picture7(17).SetVisible(false);
}

void Dispatch::ArmCardHiding()
{
    if (!w.WordEditMode)
        w.Timer25(26).SetEnabled(true);
}

void Dispatch::Picture7_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    if (Movable(index)) {
        if (Button == platform::vbLeftButton) {
            platform::PictureBox& panel = w.Picture7(index);
            panel.Move(panel.Left() - w.DragOriginX + X, panel.Top() - w.DragOriginY + Y);
        }
        return;
    }
    switch (index) {
    case 78:
        w.ski = false;
        TipRule();
        w.Picture7(60).SetVisible(false);
        if (!w.WordEditMode) {
            ArmCardHiding();
            w.modes.SetFoc();
        }
        w.Picture7(68).SetVisible(false);
        w.Picture7(74).SetVisible(false);
        break;
    case 72:
        w.ski = false;
        TipRule();
        ArmCardHiding();
        for (int k : {69, 70, 73})
            w.Picture7(k).SetVisible(false);
        break;
    case 27:
        if (w.ModeIndex == WordDictationMode) {
            w.ski = false;
            w.Picture7(32).SetVisible(false);
        }
        if (w.ModeIndex == WordDictationMode || w.ModeIndex == ReverseDictationMode) {
            TipRule();
            ArmCardHiding();
        }
        break;
    case 55:
        TipRule();
        w.ShowClickLabel(w.OrderHoverIndex).SetBackColor(w.AllWordTextPicture.BackColor());
        ArmCardHiding();
        break;
    case 48: case 47: ShowNewWordTip(index); break;
    case 17: w.Timer25(7).SetEnabled(false); break;
    case 11: case 63:
        if (!w.WordEditMode)
            w.modes.SetFoc();
        break;
    default: break;
    }
}

// The new-word tip of a word screen: 48 word browse, 47 word fill-in.
void Dispatch::ShowNewWordTip(int index)
{
    const bool browse = index == 48;
    platform::PictureBox& panel = w.Picture7(index);
    platform::PictureBox& tip = w.Picture7(browse ? 74 : 73);
    platform::Label& text = w.Label1(browse ? 304 : 301);
    tip.SetVisible(true);
    tip.SetLeft(panel.Left());
    tip.SetTop(panel.Top() + panel.Height());
    QString caption = QStringLiteral("当前单词为生词（已学习") + w.Label1(browse ? 162 : 157).Caption() + QStringLiteral("次）");
    if (w.Label1(browse ? 161 : 158).Visible())
        caption += QStringLiteral("已掌握");
    text.SetCaption(caption);
    tip.SetWidth(text.Width() + 90 * w.DpiRatio);
    w.Picture7(browse ? 68 : 70).SetVisible(false);
}
