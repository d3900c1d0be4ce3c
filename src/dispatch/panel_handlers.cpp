/*
 * Turns clicks, presses and pointer moves on the Picture7 panels into actions chosen by panel
 * index. A press on a movable panel stores the grab point in DragOriginX and DragOriginY, and the
 * move handler shifts the panel from there; on the others a press can pause the voice, open a menu
 * or go on to the next word. A click moves to the next sentence only while no word card is shown,
 * so one click closes the card and another goes on. WordEditMode is the shared flag that keeps
 * pointer moves from starting the card's hide timer.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "records/overview_panel.h"
#include "wordcard/word_card.h"

namespace {
// Panels that can be dragged by their surface. Both mouse handlers test this first and return, so
// a panel added here no longer reaches its case in their switches.
bool Movable(int index)
{
    return index == kTimingEditor || index == kNotePanel || index == kNotebookTip || index == overview::kPanel ||
           index == kWordSentencePanel || index == kRenamePanel || index == kExamCentre;
}
}  // namespace

// The next word: NextWord while there is one, else the first word or the next lesson.
void Dispatch::NextWord()
{
    // With Command1 and Command6 both disabled nothing happens.
    if (w.Command1.Enabled())
        w.words.NextWord();
    else if (w.Command6.Enabled())
        w.words.FirstWordOrNextLesson();
}

// In the view "点出词义" a click first shows the meaning; once it shows, the next click goes on.
bool Dispatch::MeaningRevealed()
{
    // Compares the caption on screen with the word form's meaning text, so the revealed caption
    // has to be exactly that text. With WordLate(1) unticked the answer is false whatever is
    // shown.
    return w.Label1(kHeadwordMeaning).Caption() == app().WordPictureForm().WordChineseTextLabel.Caption() &&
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
    case kListenResults:
        w.Picture7(kFillInAgainTip).SetVisible(false);
        w.Picture7(kPhraseTip).SetVisible(false);
        // Tested before the cue picture and the card are hidden below. In the other order, the
        // click that closes them would also jump to the next sentence. An untested sentence,
        // caption “（未测试）”, is not left by a click either.
        if (!w.wordcard.CardShown() && !w.WordCuePicture.Visible() &&
            w.Label1(kListenResult).Caption() != QStringLiteral("（未测试）"))
            w.playback.NextSentenceOrEnd();
        w.WordCuePicture.SetVisible(false);
        w.wordcard.HideCard();
        w.WordEditMode = false;
        break;
    case kChoiceResults:
        w.ski = false;
        w.words.GoAll();
        break;
    case kFillInResults: ReturnFromFillIn(); break;
    case kScoredMark: platform::MsgBox(QStringLiteral("该句已拼写完成"), platform::vbInformation, QStringLiteral("提示")); break;
    case kReverseInputArea:
        w.WordCuePicture.SetVisible(false);
        w.Picture7(kFillInAgainTip).SetVisible(false);
        w.Picture7(kPhraseTip).SetVisible(false);
        // The cue picture is already hidden by now and isn't part of the test, so unlike on the
        // listening panel an open cue doesn't hold back the move.
        if (!w.wordcard.CardShown() && w.Picture7(kReverseDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        w.wordcard.HideCard();
        w.modes.SetFoc();
        break;
    case kHeadwordBlock:
        w.modes.SetFoc();
        if (MeaningRevealed())
            NextWord();
        w.words.GoAll();
        break;
    case kReverseScoreBadge:
        platform::MsgBox(QStringLiteral("该句已拼写完成"), platform::vbInformation, QStringLiteral("提示"));
        w.scorewindows.ShowResults();
        break;
    case kWordSentencePanel: w.wordcard.HideCard(); break;
    case kOrderingPool:
        w.WordEditMode = false;
        if (!w.wordcard.CardShown() && w.Picture7(kOrderingDoneBanner).Visible()) {
            // With OrderRightRes at 5, an OrderSenRes of 5 runs RestOrder and one of 6 goes to the
            // next sentence.
            if (w.OrderSenRes <= w.OrderRightRes)
                w.exercises.RestOrder();
            else
                w.playback.NextSentenceOrEnd();
        }
        w.wordcard.HideCard();
        break;
    case kDictionaryStrip: w.words.GoAll(); break;
    case kDictationStrip:
        // The strip serves two modes. In reverse dictation a click just clears the tips and the
        // edit flag; in word dictation it can also move on, once the done banner is visible. In
        // other modes it does nothing.
        if (w.ModeIndex == ReverseDictationMode) {
            w.Picture7(kFillInAgainTip).SetVisible(false);
            w.Picture7(kPhraseTip).SetVisible(false);
            w.WordEditMode = false;
        } else if (w.ModeIndex == WordDictationMode) {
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
        break;
    default: break;
    }
}

// Back from a word screen opened for a held or picked word: to ReturnMode, or into the mini
// strip when the word was taken from there.
void Dispatch::ReturnFromFillIn()
{
    // The visible return tip is the sign that there is a place to go back to. Without it, or with
    // VideoWrite set, the mode stays as it is and just the two flags below are cleared.
    if (w.Picture7(kFillInReturnTip).Visible() && !w.VideoWrite) {
        if (w.ReturnMode == MiniMode) {
            w.layout.ReenterMiniStrip();
        } else {
            // Set before the calls below: ModeSelect takes no argument, and MoveTabMarker is
            // handed the new value.
            w.ModeIndex = w.ReturnMode;
            w.modes.ModeSelect();
            w.modes.MoveTabMarker(w.ModeIndex);
            w.modes.sck();
            w.modes.SetFoc();
        }
    }
    w.WordEditMode = false;
    // Cleared after the test above, so VideoWrite holds back one return: the next click with the
    // tip still visible does go back.
    w.VideoWrite = false;
}

void Dispatch::Picture7_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    // The grab point is kept for Picture7_MouseMove. The button isn't tested here, but the move
    // handler drags with the left one only.
    if (Movable(index)) {
        w.DragOriginX = X;
        w.DragOriginY = Y;
        return;
    }
    const bool left = Button == platform::vbLeftButton, right = Button == platform::vbRightButton;
    // On the dictation strip a left press pauses the voice in the two dictation modes only; in
    // other modes playback goes on.
    if (left &&
        (index == kListenResults || index == kChoiceResults || index == kReverseInputArea || index == kOrderingPool ||
         index == kHeadwordBlock || index == kFillInResults ||
         (index == kDictationStrip && (w.ModeIndex == ReverseDictationMode || w.ModeIndex == WordDictationMode))))
        w.playback.VoicePause();
    Form2& menus = app().Form2();
    switch (index) {
    case kListenResults: if (right) w.PopupMenu(menus.ClickSet); break;
    case kChoiceResults:
        // A left press goes on only when the word has a result, its caption no longer being
        // “（未测试）”, and the return tip is hidden.
        if (left && !w.Picture7(kBrowseReturnTip).Visible() &&
            w.Label1(kChoiceResult).Caption() != QStringLiteral("（未测试）"))
            NextWord();
        if (right) {
            // Besides clearing the view for the menu, this lifts the block in the test above: left
            // presses go on again until the tip is shown anew.
            w.Picture7(kBrowseReturnTip).SetVisible(false);
            w.PopupMenu(menus.RecordSet);
        }
        w.wordcard.HideCard();
        w.modes.SetFoc();
        w.WordEditMode = false;
        break;
    case kReverseInputArea:
        if (right) w.PopupMenu(menus.BackSet);
        w.modes.SetFoc();
        break;
    case kOrderingPool: if (right) w.PopupMenu(menus.OrderSet); break;
    case kFillInResults:
        if (right) {
            // Hiding this tip also ends the way back, since ReturnFromFillIn changes the mode only
            // while the tip is visible.
            w.Picture7(kFillInReturnTip).SetVisible(false);
            w.PopupMenu(menus.CurrentWordModeSet);
        }
        w.modes.SetFoc();
        w.wordcard.HideCard();
        break;
    case kDictationStrip:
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
    // While the timer is enabled, HideHoverTipJob will take the tip down. Hovering over the tip
    // itself stops that timer, so after that this check is what removes it.
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
}

void Dispatch::ArmCardHiding()
{
    // In edit mode the timer is left alone, not stopped: one already running still fires, and
    // HideWordPopupJob then tests the flag again before it hides the card.
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

void Dispatch::Picture7_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    if (Movable(index)) {
        if (Button == platform::vbLeftButton) {
            platform::PictureBox& panel = w.Picture7(index);
            // X and Y are measured from the panel's own corner, so the panel moves by the
            // pointer's distance from the grab point: Left 1000, grabbed at 200, pointer at 260
            // gives 1060. The origin needs no update, as the move brings the grab point back under
            // the pointer.
            panel.Move(panel.Left() - w.DragOriginX + X, panel.Top() - w.DragOriginY + Y);
        }
        return;
    }
    switch (index) {
    case kChoiceResults:
        w.ski = false;
        TipRule();
        w.Picture7(kBrowseFrequencyTip).SetVisible(false);
        // ArmCardHiding makes this test itself; the outer one is there for SetFoc, which would
        // take the focus away from an edit.
        if (!w.WordEditMode) {
            ArmCardHiding();
            w.modes.SetFoc();
        }
        w.Picture7(kBrowseLevelTip).SetVisible(false);
        w.Picture7(kBrowseNewWordTip).SetVisible(false);
        break;
    case kFillInResults:
        w.ski = false;
        TipRule();
        ArmCardHiding();
        for (int k : {kFillInFrequencyTip, kFillInLevelTip, kFillInNewWordTip})
            w.Picture7(k).SetVisible(false);
        break;
    case kDictationStrip:
        if (w.ModeIndex == WordDictationMode) {
            w.ski = false;
            w.Picture7(kDictationOrderTip).SetVisible(false);
        }
        if (w.ModeIndex == WordDictationMode || w.ModeIndex == ReverseDictationMode) {
            TipRule();
            ArmCardHiding();
        }
        break;
    case kOrderingPool:
        TipRule();
        // Gives the label at OrderHoverIndex the page's background again, so a highlight doesn't
        // stay once the pointer has left the word for the pool.
        w.ShowClickLabel(w.OrderHoverIndex).SetBackColor(w.AllWordTextPicture.BackColor());
        ArmCardHiding();
        break;
    case kWordBrowseNewWordTag: case kFillInNewWordTag: ShowNewWordTip(index); break;
    case kEndTip: w.Timer25(kHideHoverTipJob).SetEnabled(false); break;
    case kHeadwordBlock: case kBrowseReturnTip:
        if (!w.WordEditMode)
            w.modes.SetFoc();
        break;
    default: break;
    }
}

// The new-word tip of a word screen: 48 word browse, 47 word fill-in.
void Dispatch::ShowNewWordTip(int index)
{
    // The tag's index picks a whole set of controls: tip, text, study count, mastered tick and
    // level tip. Every choice below has to follow this one flag, or the two word screens would
    // mix.
    const bool browse = index == kWordBrowseNewWordTag;
    platform::PictureBox& panel = w.Picture7(index);
    platform::PictureBox& tip = w.Picture7(browse ? kBrowseNewWordTip : kFillInNewWordTip);
    platform::Label& text = w.Label1(browse ? kBrowseNewWordTipText : kFillInNewWordTipText);
    tip.SetVisible(true);
    tip.SetLeft(panel.Left());
    tip.SetTop(panel.Top() + panel.Height());
    QString caption = QStringLiteral("当前单词为生词（已学习") +
                      w.Label1(browse ? kBrowseStudyCount : kFillInStudyCount).Caption() + QStringLiteral("次）");
    // The visible tick is the source here for whether the word counts as mastered.
    if (w.Label1(browse ? kBrowseMasteredTick : kFillInMasteredTick).Visible())
        caption += QStringLiteral("已掌握");
    text.SetCaption(caption);
    // Measured after SetCaption, so the width belongs to the new text. Text 2000 wide at a
    // DpiRatio of 1 gives a tip of 2090.
    tip.SetWidth(text.Width() + 90 * w.DpiRatio);
    w.Picture7(browse ? kBrowseLevelTip : kFillInLevelTip).SetVisible(false);
}
