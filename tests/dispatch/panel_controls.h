#pragma once

#include "app/form1.h"

// The banners, labels and boxes of the study panels that the keys and links test, loaded as the
// panels' own designs load them.
inline void LoadPanelControls(Form1& f)
{
    for (int k : {kReverseDoneBanner, kDictationDoneBanner, kReverseContinueBanner,
                  kWordBrowseSpellBanner, kNotebookTip, kReversePointer, kTypingDoneTip, kScoredMark, kDictationContinueTip,
                  kWordSentencePanel, kDictionaryStrip})
        f.Picture7.Load(k);
    for (int k : {kFullTextLessonTitle, kLessonTitle, kDictationWrongWords, kSentenceChineseMask, kDictationChineseMask,
                  kReverseChineseLine, kReverseChineseMask, kFillInChineseLine, kFillInChineseMask,
                  kOrderingChineseLine, kOrderingChineseMask, kRecallChineseMask, kHeadwordMeaning,
                  kWordBrowseChineseMask, kReverseWrongWords, kEnglishMask, kChineseMask})
        f.Label1.Load(k);
    for (int k : {kDictationAnswerBox, kWordBrowseBox})
        f.Text1.Load(k);
    for (int k : {4, 5, 6})
        f.WriteCommand.Load(k);
}
