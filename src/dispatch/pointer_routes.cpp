/*
 * Routes mouse events on labels, panels and icons to the subsystem that handles them, by the
 * control's index; an index with no case is ignored. Drags and icon presses are spread over
 * several events, with a start on the press, steps on the moves and in some cases an end on the
 * release. An index that takes part in such a sequence therefore has to be listed in each handler
 * concerned. Handlers mostly pass the button on instead of testing it.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "playback/volume_window.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"
#include "video/video_form.h"

void Dispatch::Label1_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kHeadword: w.words.LookUpBrowseWord(); break;
    // Both links share one method, and the index tells it which of them was pressed.
    case kTimingEndLink: case kTimingStartLink: w.editing.TakeTimingPoint(index); break;
    // Together with the drag case in Label1_MouseMove this lets the word-sentence panel be moved
    // by its Chinese text as well as by its own surface.
    case kWordSentenceChinese: w.layout.StartPanelDrag(X, Y); break;
    default: break;
    }
}

void Dispatch::Label1_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    // Passes the panel's index, not the label's, so the whole panel moves although the pointer is
    // on the label.
    case kWordSentenceChinese: w.layout.DragPanel(kWordSentencePanel, Button, X, Y); break;
    // The index tells EdgeResize which edge is pulled. The release of either strip ends the resize
    // in Label1_MouseUp, so a new strip needs adding there too.
    case kRightResizeStrip: case kBottomResizeStrip: w.layout.EdgeResize(index, Button, X, Y); break;
    case kBrowseLevelTag: case kFillInLevelTag: w.words.ShowLevelTip(index); break;
    // These labels get the pointer in place of the tip panel under them, so they need the same
    // treatment as kEndTip in Picture7_MouseMove.
    case kEndTipText: case kEndTipLink: KeepHoverTip(); break;
    case kVideoHoverText: case kWordListFrequencyText: HideTipsOver(index); break;
    case kTranslationText: w.textview.HideTranslationPopup(); break;
    case kWordListBar: w.words.ListBar_MouseMove(); break;
    default: break;
    }
}

void Dispatch::Label1_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    if (index == kRightResizeStrip || index == kBottomResizeStrip)
        w.layout.EndGripResize();
}

void Dispatch::Picture7_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    // The same seven panels stand in Picture7_MouseMove. One listed only here would start a drag
    // that never moves, and one listed only there would be dragged without a start point of its
    // own.
    case kTimingEditor: case kNotePanel: case kNotebookTip:
    case overview::kPanel:
    case kWordSentencePanel:
    case kRenamePanel:
    case kExamCentre: w.layout.StartPanelDrag(X, Y); break;
    // This panel and the ordering pool share PanelPress and differ only in the menu they hand
    // over.
    case kListenResults: w.menus.PanelPress(Button, app().Form2().ClickSet); break;
    case kChoiceResults: w.words.ChoiceResult_MouseDown(Button); break;
    case kReverseInputArea: w.dictation.BackPanel_MouseDown(Button); break;
    case kOrderingPool: w.menus.PanelPress(Button, app().Form2().OrderSet); break;
    case kHeadwordBlock: w.words.HeadwordBlock_MouseDown(Button); break;
    case kFillInResults: w.exercises.FillInResult_MouseDown(Button); break;
    case kDictationStrip: w.dictation.DictationStrip_MouseDown(Button); break;
    default: break;
    }
}

void Dispatch::Picture7_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kTimingEditor: case kNotePanel: case kNotebookTip:
    case overview::kPanel:
    case kWordSentencePanel:
    case kRenamePanel:
    // Moves also arrive with no button held, so DragPanel is given Button to tell a drag from
    // plain hovering.
    case kExamCentre: w.layout.DragPanel(index, Button, X, Y); break;
    case kChoiceResults: w.words.ChoiceResult_MouseMove(); break;
    case kFillInResults: w.exercises.FillInResult_MouseMove(); break;
    case kDictationStrip: w.dictation.DictationStrip_MouseMove(); break;
    case kOrderingPool: w.exercises.OrderPool_MouseMove(); break;
    case kWordBrowseNewWordTag: case kFillInNewWordTag: w.words.ShowNewWordTip(index); break;
    case kEndTip: KeepHoverTip(); break;
    case kHeadwordBlock: case kBrowseReturnTip: w.words.KeepFocusUnlessEditing(); break;
    default: break;
    }
}

void Dispatch::IconImage_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kMiniSettingsIcon: w.layout.PopupMiniMenu(); break;
    // Shown modeless, so the handler returns while the window stays open. It is given the video
    // form as its second argument, whereas the daily points window below gets w.
    case kVolumeIcon: app().Form17().Show(platform::vbModeless, &app().VideoForm()); break;
    // The end of the tab strip works like a title bar: the press starts a drag,
    // IconImage_MouseMove carries it on, and a double click toggles the maximised state.
    case kTabStripEnd: w.layout.StartTabIconDrag(X, Y); break;
    case kDailyPointsIcon: app().Form23().Show(platform::vbModeless, &w); break;
    case kReadWordIcon: w.words.Speaker_MouseDown(); break;
    // The 15 is matched by -15 in IconImage_MouseUp, so the two calls add up to 0. An icon given
    // one call without the other would be left with an unbalanced offset.
    case kFillInDoneIcon: case kDictationDoneIcon: w.layout.PressIcon(index, 15); break;
    case kResultsIcon: w.scorewindows.ResultsIcon_MouseDown(); break;
    case kSpelledIcon: case kSpelledIcon2: w.sentence.TellSentenceSpelt(); break;
    case kBrowseStars: case kFillInStars: case kWordListStars: w.wordcard.skl(); break;
    default: break;
    }
}

void Dispatch::IconImage_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    // The rating stars are tested as a range with both ends included, so their indexes must stay
    // in one run. An unrelated icon numbered between them would bring up a rating tip.
    if (index == kTabStripEnd)
        w.layout.DragByTabIcon(Button, X, Y);
    else if (index >= overview::kAverageStars && index <= overview::kLastTotalStar)
        w.records.ShowRatingTip(index);
    else if (index == kBrowseStars || index == kFillInStars)
        w.wordcard.ShowFrequencyTip(index);
}

void Dispatch::IconImage_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kWordBrowseBarIcon: w.words.WordHelpIcon_MouseUp(); break;
    case kReverseRewrite: w.dictation.ClearBackBox(); break;
    case kDictationRewrite: w.dictation.ClearWriteWordBox(); break;
    case kDictationBarIcon2: w.scorewindows.ShowResults(); break;
    case kKeySentenceIcon: w.sentence.TellKeySentence(); break;
    case kWordBrowseClear: w.words.ClearBrowseTyping(); break;
    // Second half of the press begun by Speaker_MouseDown in IconImage_MouseDown.
    case kReadWordIcon: w.words.Speaker_MouseUp(); break;
    case kFillInDoneIcon: case kResultsIcon: case kDictationDoneIcon: w.layout.PressIcon(index, -15); break;
    default: break;
    }
}

void Dispatch::IconImage_DblClick(int index)
{
    if (index == kTabStripEnd)
        w.layout.ToggleMaximised();
}
