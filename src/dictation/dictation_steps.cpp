#include "dictation/dictation.h"

#include "app/form1.h"

// Word dictation: the word the dictation box stands on becomes the current word.
void Dictation::DictationWordPickJob()
{
    w.Timer25(kDictationWordPickJob).SetEnabled(false);
    if (w.ModeIndex != WordDictationMode)
        return;
    w.HintWordIndex = w.WriteWordIndex;
    w.WordTokenIndex = w.HintWordIndex;
    w.modes.TakeCurrentWordToken();
}

void Dictation::NextSentenceJob()
{
    w.Timer25(kNextSentenceJob).SetEnabled(false);
    w.WriteCommand(4).SetVisible(false);
    w.playback.NextSentenceOrEnd();
}

// Held hint button of reverse dictation: one whole-sentence penalty, and every masked word
// becomes readable on its mask.
void Dictation::RevealMaskedWords()
{
    SetShowEnglish();
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    for (int i = 1; i <= w.SenWordCount; ++i)
        if (w.BackLabel(i).BackColor() == mask)
            w.BackLabel(i).SetForeColor(platform::vbBlack);
}
