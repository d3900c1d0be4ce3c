/*
 * Sends each tick of the Timer25 array to the job for its index. The groups are asked in turn, and
 * the first that knows the index runs its job and answers true, which ends the search. Nothing
 * here stops a timer: a job meant to run once has to disable its own, or it comes back at the next
 * interval.
 */
#include "dispatch/dispatch.h"

#include "app/form1.h"

void Dispatch::Timer25_Timer(int index)
{
    // The short-circuit allows at most one job per tick. An index listed in two groups would reach
    // only the earlier one.
    if (RunReadingJob(index) || RunHoldJob(index) || RunTipJob(index))
        return;
    // The result is dropped, so a tick whose index no group knows passes without effect.
    RunWordJob(index);
}

bool Dispatch::RunReadingJob(int index)
{
    // True means that the index belongs to this group, not that the job did anything: WordLoopJob,
    // for one, can return early.
    switch (index) {
    case kPlayWordSoundJob: PlayWordSoundJob(); return true;
    case kReadWordJob: ReadWordJob(); return true;
    case kWordLoopJob: WordLoopJob(); return true;
    case kSentenceRepeatJob: SentenceRepeatJob(); return true;
    case kWordRepeatJob: WordRepeatJob(); return true;
    default: return false;
    }
}

bool Dispatch::RunHoldJob(int index)
{
    switch (index) {
    case kHoldRevealSentenceJob: HoldRevealSentenceJob(); return true;
    case kBackHoldRevealJob: BackHoldRevealJob(); return true;
    // Two timers share this job, and the index lets it tell which of them fired.
    case kWordNextHoldJob: case kWordNextRepeatJob: WordNextRepeatJob(index); return true;
    case kTypingNextRepeatJob: case kTypingBackRepeatJob: case kTypingNextHoldJob: case kTypingBackHoldJob:
        TypingRevealRepeatJob(index); return true;
    case kRevealLettersHoldJob: case kRevealLettersRepeatJob: HoldRevealLettersJob(index); return true;
    default: return false;
    }
}

bool Dispatch::RunTipJob(int index)
{
    switch (index) {
    // RecallJob needs the index to stop the right one of its two timers.
    case kRecallDoubleClickJob: case kRecallHoldJob: RecallJob(index); return true;
    case kHideEdgeTipJob: HideEdgeTipJob(); return true;
    case kPlaceVideoJob: PlaceVideoJob(); return true;
    case kHideHoverTipJob: HideHoverTipJob(); return true;
    case kNextSentenceJob: NextSentenceJob(); return true;
    case kDictationWordPickJob: DictationWordPickJob(); return true;
    case kSpeakerIconResetJob: SpeakerIconResetJob(); return true;
    case kListHoverReadJob: ListHoverReadJob(); return true;
    // This job and the speaking ticker below leave their timers enabled, so they run again at each
    // interval.
    case kStudyTickerJob: StudyTimeTickJob(); return true;
    case kSpeakTickerJob: SpeakTimeTickJob(); return true;
    case kRestoreKeySenMenuJob: RestoreKeySenMenuJob(); return true;
    case kFullScreenBarJob: FullScreenBarJob(); return true;
    case kHideWordPopupJob: HideWordPopupJob(); return true;
    case kReplaySentenceJob: ReplaySentenceJob(); return true;
    default: return false;
    }
}

bool Dispatch::RunWordJob(int index)
{
    switch (index) {
    case kBuildWordPopupJob: w.wordcard.BuildWordPopupJob(); return true;
    case kLookupWordJob: w.wordcard.LookupWordJob(); return true;
    // Four timers lead to one job, which decides by the index whether to show or hide the tip.
    case kDictationLevelTipJob: case kReverseLevelTipJob: case kHideLevelTipJob: case kHideLevelTipJob2:
        w.wordcard.WordLevelTipJob(index); return true;
    case kListenChoiceJob: w.exercises.ListenChoiceJob(); return true;
    case kFillInTestDoneJob: case kChoiceTestDoneJob: w.exercises.WordTestDoneJob(index); return true;
    case kCountStudiedSentenceJob: w.records.CountStudiedSentenceJob(); return true;
    case kStudyCountBoxJob: w.records.StudyCountBoxJob(); return true;
    // All seven long-press timers end in one method. A further long-press source needs its index
    // here, or its tick goes unanswered.
    case kLongPressFillInJob: case kListLongPressFillInJob: case kSentenceLongPressFillInJob: case kLongPressBrowseJob:
    case kListLongPressBrowseJob: case kCardLongPressBrowseJob: case kSentenceLongPressBrowseJob:
        w.words.LongPressWordJob(index); return true;
    default: return false;
    }
}
