/*
 * Turns the index of a clicked or edited control into one call on the part of the main window that
 * does the work. The label, panel and button handlers are flat switches over element constants:
 * several elements may share an action, and an index that is not listed does nothing. The settings
 * icons differ, since an index other than the full text's is handed on to the menus. No state is
 * kept here, so the index alone decides the route.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"

// The label links of the main window; any other label does nothing on a click.
void Dispatch::Label1_Click(int index)
{
    // Each case makes a single call, so a new link needs its constant here and its work in the
    // owner. An index may stand in one case only, as a repeated value would not compile.
    switch (index) {
    case kExamLeaveLink: w.exercises.LeaveExam(); break;
    case kExamScoresLink: w.scorewindows.ShowExamScores(); break;
    case kExamSaveLink: w.exercises.SaveExamState(); break;
    case kExamSaveToListLink: w.exercises.SaveTestLesson(); break;
    // The pass labels of the five exercises lead to the same results window, while the retest
    // labels below each need their own exercise's return.
    case kListenPass: case kChoicePass: case kFillInPass: case kDictationPass: case kOrderingPass:
        w.scorewindows.ShowResults(); break;
    case kListenRetest: w.exercises.ChineseReturn(); break;
    case kChoiceRetest: w.exercises.SelectReturn(); break;
    case kFillInRetest: w.exercises.WordReturn(); break;
    case kDictationRetest: w.exercises.WriteReturn(); break;
    case kOrderingRetest: w.exercises.OrderToReturn(); break;
    // The clicked label's own caption is the argument, so the explanation follows whatever level
    // the tag shows at that moment.
    case kBrowseLevelTag: case kFillInLevelTag: w.words.ExplainWordLevel(w.Label1(index).Caption()); break;
    case kFullTextKeyHelp: case kDictationKeyHelp: case kFillInKeyHelp: case kReverseKeyHelp: case kTypingKeyHelp:
        ShowKeyHelp(index); break;
    case kEngineTipText: case kEngineTipLink: w.playback.ChooseBackupEngine(); break;
    // The index is passed on because one routine serves the masks and the Chinese lines of several
    // panels and has to know which was clicked.
    case kSentenceChineseMask: case kDictationChineseMask: case kRecallChineseMask: case kWordBrowseChineseMask:
    case kReverseChineseMask: case kFillInChineseMask: case kOrderingChineseMask:
    case kReverseChineseLine: case kFillInChineseLine: case kOrderingChineseLine:
        w.sentence.RevealChineseLine(index); break;
    case kEndTipText: case kEndTipLink: w.sentence.EndTipLink_Click(); break;
    case kHeadwordPhonetic: w.reference.ShowPhoneticChart(); break;
    case kHeadwordMeaning: w.words.ToggleMeaning(); break;
    case kUserChosenCaption: w.words.WordHelp(); break;
    case kWordListReset: w.words.ListModeLink_Click(); break;
    case kWordSentenceChinese: w.wordcard.HideCard(); break;
    case kWordListBar: w.words.ListBar_Click(); break;
    case kTimingBatchLink: w.editing.ShowBatchRow(); break;
    case kVideoTabCaption: w.modes.TabImage_Click(VideoMode); break;
    default: break;
    }
}

// A click on a test or score panel acts as a click on the blank page of its mode.
void Dispatch::Picture7_Click(int index)
{
    // Exercise panels, badges and strips share this array, so a panel that should react to a click
    // needs a case of its own here.
    switch (index) {
    case kListenResults: w.exercises.ListenResult_Click(); break;
    case kChoiceResults: w.words.ChoiceResult_Click(); break;
    case kFillInResults: w.exercises.ReturnFromFillIn(); break;
    case kScoredMark: w.sentence.TellSentenceSpelt(); break;
    case kReverseInputArea: w.dictation.BackPanel_Click(); break;
    case kHeadwordBlock: w.words.HeadwordBlock_Click(); break;
    case kReverseScoreBadge: w.sentence.SpeltBadge_Click(); break;
    case kWordSentencePanel: w.wordcard.HideCard(); break;
    case kOrderingPool: w.exercises.OrderPool_Click(); break;
    case kDictionaryStrip: w.words.GoAll(); break;
    case kDictationStrip: w.dictation.DictationStrip_Click(); break;
    default: break;
    }
}

// The shared buttons of the floating panels, the mini strip and the full-text panel.
void Dispatch::Command12_Click(int index)
{
    // A close button and its icon can share a case, as the notebook tip's pair does, so that both
    // end the same way.
    switch (index) {
    case kHintPanelClose: w.video.CloseEnginePanel(); break;
    case kMiniCloseButton: w.layout.LeaveMiniStrip(); break;
    case kMiniMinimiseButton: w.layout.MinimiseFromMiniStrip(); break;
    case kEngineChoiceClose: w.playback.CloseEngineChoice(); break;
    case kNotebookTipClose: case kNotebookTipCloseIcon: w.notebook.CloseNoteAdded(); break;
    case kOpenNotebookButton: w.notebook.OpenNotebook(); break;
    case kNoteCloseButton: w.notebook.CloseSentenceNote(); break;
    case kTimingBatchButton: w.editing.ShiftLaterTimings(); break;
    // The first argument picks the box, 0 for the start and 1 for the end; the sign of the second
    // gives the direction, in steps of 0.1.
    case kTimingStartDown: w.editing.StepTimingBox(0, -0.1); break;
    case kTimingStartUp: w.editing.StepTimingBox(0, 0.1); break;
    case kTimingEndDown: w.editing.StepTimingBox(1, -0.1); break;
    case kTimingEndUp: w.editing.StepTimingBox(1, 0.1); break;
    case kTimingPlayButton: w.editing.PlayEditedTiming(); break;
    case kTimingSaveButton: w.editing.SaveEditedTiming(); break;
    case kTimingCloseButton: w.editing.CloseTimingEditor(); break;
    case kPreviousLessonButton: w.catalog.IntoBackLesson(); break;
    case kNextLessonButton: w.catalog.IntoNextLesson(); break;
    case overview::kDailyPointsButton: app().Form23().Show(0, &w); break;
    case overview::kCloseButton: w.records.CloseStudyOverview(); break;
    case overview::kScoringRulesButton: w.records.ShowScoringRules(); break;
    case kRenameOkButton: w.notebook.RenameNotebook(); break;
    case kRenameCancelButton: case kRenameCloseButton: w.notebook.CloseRenamePanel(); break;
    case kExamCentreClose: w.exercises.CloseExamPanel(); break;
    case kExamStartButton: w.exercises.StartExam(); break;
    case kExamScoresButton: w.scorewindows.ShowExamScores(); break;
    default: break;
    }
}

// The settings icon of a mode panel.
void Dispatch::Image10_Click(int index)
{
    // The full text has a menu routine of its own. Other icons pass their index, by which the
    // menus tell the mode panels apart.
    if (index == kFullTextSettingsIcon)
        w.textview.OpenFullTextMenu();
    else
        w.menus.PopupModeSettings(index);
}

void Dispatch::Text1_Change(int index)
{
    // The test on the index keeps changes in the other boxes of the array away from the spelling
    // check of word browse.
    if (index == kWordBrowseBox)
        w.words.SpellingBox_Change();
}

void Dispatch::Text1_KeyPress(int index, int& KeyAscii)
{
    // KeyAscii is passed on by reference, so a change made to it by the spelling box reaches the
    // caller of this handler.
    if (index == kWordBrowseBox)
        w.words.SpellingBox_KeyPress(KeyAscii);
}

void Dispatch::Text1_MouseUp(int index, int, int, double, double)
{
    // Button, shift state and position are left unnamed because the spelling box is told only that
    // the mouse was released.
    if (index == kWordBrowseBox)
        w.words.SpellingBox_MouseUp();
}
