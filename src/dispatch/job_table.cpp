/*
 * Finds the job for a timer tick by the timer's index and runs it. Three switches are tried in
 * turn, and each tells by its result whether it knew the index, so the search ends at the first
 * match. Most of the work lies in the window's parts, while the held-button jobs are methods of
 * Dispatch itself. A new timer needs a case in one of the switches, or its ticks do nothing.
 */
#include "dispatch/dispatch.h"

#include "app/form1.h"

// The one handler of the deferred-action timers: each job runs in its owner. A job that runs once
// stops its own timer.
void Dispatch::Timer25_Timer(int index)
{
    // The second table is asked only when the first returns false, so an index listed in both
    // would run just the panel job.
    if (RunPanelJob(index) || RunHoldJob(index))
        return;
    // The result is dropped because no table follows; an index unknown here too is ignored.
    RunWordJob(index);
}

bool Dispatch::RunPanelJob(int index)
{
    switch (index) {
    case kRecallDoubleClickJob: case kRecallHoldJob: w.exercises.RecallJob(index); return true;
    case kHideEdgeTipJob: HideEdgeTipJob(); return true;
    case kPlaceVideoJob: w.video.PlaceVideoJob(); return true;
    case kPlayWordSoundJob: w.playback.PlayWordSoundJob(); return true;
    // Moving over the end tip's text stops this timer in Label1_MouseMove, which keeps the job
    // from running while the pointer rests there.
    case kHideHoverTipJob: HideHoverTipJob(); return true;
    case kNextSentenceJob: w.dictation.NextSentenceJob(); return true;
    case kDictationWordPickJob: w.dictation.DictationWordPickJob(); return true;
    case kReadWordJob: case kWordRepeatJob: w.words.ReadWordJob(index); return true;
    case kWordLoopJob: w.words.WordLoopJob(); return true;
    case kSentenceRepeatJob: w.words.SentenceRepeatJob(); return true;
    case kSpeakerIconResetJob: w.words.SpeakerIconResetJob(); return true;
    case kListHoverReadJob: w.words.ListHoverReadJob(); return true;
    case kStudyTickerJob: w.records.mbw(); return true;
    case kSpeakTickerJob: w.records.mbl(); return true;
    case kRestoreKeySenMenuJob: w.textview.RestoreKeySenMenuJob(); return true;
    case kFullScreenBarJob: w.video.FullScreenBarJob(); return true;
    // LookUpBrowseWord stops this timer before it opens a card, so that a pending hide does not
    // close the new one.
    case kHideWordPopupJob: w.wordcard.HideWordPopupJob(); return true;
    case kReplaySentenceJob: w.playback.ReplaySentenceJob(); return true;
    default: return false;
    }
}

bool Dispatch::RunHoldJob(int index)
{
    switch (index) {
    case kHoldRevealSentenceJob: HoldRevealSentenceJob(); return true;
    case kBackHoldRevealJob: BackHoldRevealJob(); return true;
    // Both timers of a pair lead to one method, which needs the index: the hold tick stops its own
    // timer and starts the repeat timer, whose ticks then do the work.
    case kWordNextHoldJob: case kWordNextRepeatJob: WordNextRepeatJob(index); return true;
    case kTypingNextRepeatJob: case kTypingBackRepeatJob: case kTypingNextHoldJob: case kTypingBackHoldJob:
        TypingRevealRepeatJob(index); return true;
    case kRevealLettersHoldJob: case kRevealLettersRepeatJob: HoldRevealLettersJob(index); return true;
    default: return false;
    }
}

bool Dispatch::RunWordJob(int index)
{
    switch (index) {
    case kBuildWordPopupJob: w.wordcard.BuildWordPopupJob(); return true;
    case kLookupWordJob: w.wordcard.LookupWordJob(); return true;
    // One method serves these four timers and tells them apart by the index passed on.
    case kDictationLevelTipJob: case kReverseLevelTipJob: case kHideLevelTipJob: case kHideLevelTipJob2:
        w.wordcard.WordLevelTipJob(index); return true;
    case kListenChoiceJob: w.exercises.ListenChoiceJob(); return true;
    case kFillInTestDoneJob: case kChoiceTestDoneJob: w.exercises.WordTestDoneJob(index); return true;
    case kCountStudiedSentenceJob: w.records.CountStudiedSentenceJob(); return true;
    case kStudyCountBoxJob: w.records.StudyCountBoxJob(); return true;
    case kLongPressFillInJob: case kListLongPressFillInJob: case kSentenceLongPressFillInJob: case kLongPressBrowseJob:
    case kListLongPressBrowseJob: case kCardLongPressBrowseJob: case kSentenceLongPressBrowseJob:
        w.words.LongPressWordJob(index); return true;
    default: return false;
    }
}
