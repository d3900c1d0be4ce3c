#include "dispatch/dispatch.h"

#include "app/form1.h"

void Dispatch::Timer25_Timer(int index)
{
    if (RunReadingJob(index) || RunHoldJob(index) || RunTipJob(index))
        return;
    RunWordJob(index);
}

bool Dispatch::RunReadingJob(int index)
{
    switch (index) {
    case 6: PlayWordSoundJob(); return true;
    case 10: ReadWordJob(); return true;
    case 11: WordLoopJob(); return true;
    case 12: SentenceRepeatJob(); return true;
    case 29: WordRepeatJob(); return true;
    default: return false;
    }
}

bool Dispatch::RunHoldJob(int index)
{
    switch (index) {
    case 0: HoldRevealSentenceJob(); return true;
    case 3: BackHoldRevealJob(); return true;
    case 31: case 32: WordNextRepeatJob(index); return true;
    case 15: case 16: case 17: case 18: TypingRevealRepeatJob(index); return true;
    case 43: case 44: HoldRevealLettersJob(index); return true;
    default: return false;
    }
}

bool Dispatch::RunTipJob(int index)
{
    switch (index) {
    case 1: case 28: RecallJob(index); return true;
    case 4: HideEdgeTipJob(); return true;
    case 5: PlaceVideoJob(); return true;
    case 7: HideHoverTipJob(); return true;
    case 8: NextSentenceJob(); return true;
    case 9: DictationWordPickJob(); return true;
    case 13: SpeakerIconResetJob(); return true;
    case 14: ListHoverReadJob(); return true;
    case 20: StudyTimeTickJob(); return true;
    case 21: SpeakTimeTickJob(); return true;
    case 22: RestoreKeySenMenuJob(); return true;
    case 23: FullScreenBarJob(); return true;
    case 26: HideWordPopupJob(); return true;
    case 27: ReplaySentenceJob(); return true;
    default: return false;
    }
}

bool Dispatch::RunWordJob(int index)
{
    switch (index) {
    case 33: w.wordcard.BuildWordPopupJob(); return true;
    case 38: w.wordcard.LookupWordJob(); return true;
    case 48: case 49: case 50: case 53: w.wordcard.WordLevelTipJob(index); return true;
    case 52: w.exercises.ListenChoiceJob(); return true;
    case 45: case 51: w.exercises.WordTestDoneJob(index); return true;
    case 46: w.records.CountStudiedSentenceJob(); return true;
    case 47: w.records.StudyCountBoxJob(); return true;
    case 34: case 36: case 37: case 39: case 40: case 41: case 42: w.words.LongPressWordJob(index); return true;
    default: return false;
    }
}
