#include "exercises/exercises.h"

#include "app/form1.h"

// "再次测试" of dictation: a new pass of the lesson's dictation test. The tally is emptied, every
// score of the lesson cleared, and the first sentence starts again on the dictation screen
// shown; the pass label counts the passes recorded in the study list and this one.
void Exercises::WriteReturn()
{
    w.WriteTotal = 0;
    w.Label1(kDictationAverageDigits).SetCaption(QString());
    w.Label1(kDictationTotal).SetCaption(QString());
    w.Label1(kDictationAverage).SetCaption(QStringLiteral("0"));
    w.IconImage(kDictationDoneIcon).SetVisible(false);
    w.dictation.ClearToResults();
    w.playback.SenFrist();
    if (w.ModeIndex == ReverseDictationMode)
        w.dictation.BackToRest();
    else
        w.dictation.WriteToRest();
    ShowPassLabel(6, kDictationPass, kDictationDoneIcon);
}
