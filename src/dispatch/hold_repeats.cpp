#include "dispatch/dispatch.h"

#include "app/form1.h"

void Dispatch::HoldRevealSentenceJob()
{
    w.Timer25(kHoldRevealSentenceJob).SetEnabled(false);
    w.dictation.WriteCueMode();
}

// Held hint button of reverse dictation: after the hold delay, the masked words show.
void Dispatch::BackHoldRevealJob()
{
    w.Timer25(kBackHoldRevealJob).SetEnabled(false);
    w.dictation.RevealMaskedWords();
}

// Held fill button of word dictation: after the hold delay, one word per tick until the sentence
// has no word left to fill.
void Dispatch::WordNextRepeatJob(int index)
{
    if (index == kWordNextHoldJob) {
        w.Timer25(kWordNextHoldJob).SetEnabled(false);
        w.Timer25(kWordNextRepeatJob).SetEnabled(true);
        return;
    }
    if (!w.WriteCommand(5).Enabled()) {
        w.FillRepeating = false;
        w.Timer25(kWordNextRepeatJob).SetEnabled(false);
        return;
    }
    w.FillRepeating = true;
    w.WriteWordModePicture.SetFocus();
    w.dictation.WritWordNext();
}

// Held next-letter (15 after 17) and take-back (16 after 18) buttons of sentence typing.
void Dispatch::TypingRevealRepeatJob(int index)
{
    switch (index) {
    case kTypingNextHoldJob:
        w.Timer25(kTypingNextHoldJob).SetEnabled(false);
        w.Timer25(kTypingNextRepeatJob).SetEnabled(true);
        break;
    case kTypingBackHoldJob:
        w.Timer25(kTypingBackHoldJob).SetEnabled(false);
        w.Timer25(kTypingBackRepeatJob).SetEnabled(true);
        break;
    case kTypingNextRepeatJob:
        w.dictation.WriteNextText();
        w.HoldRepeated = true;
        break;
    case kTypingBackRepeatJob:
        w.dictation.WriteBackText();
        break;
    default:
        break;
    }
}

// Held answer button of word fill-in: the word goes into the answer box letter by letter.
void Dispatch::HoldRevealLettersJob(int index)
{
    if (index == kRevealLettersHoldJob) {
        w.Timer25(kRevealLettersHoldJob).SetEnabled(false);
        w.Timer25(kRevealLettersRepeatJob).SetEnabled(true);
        return;
    }
    w.HoldRepeated = true;
    w.exercises.RevealNextLetter();
}
