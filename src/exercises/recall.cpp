#include "exercises/exercises.h"

#include "app/form1.h"

// Sentence recall: a double click (sub-mode "1") or a held press (sub-mode "0") shows the whole
// sentence, or masks it again once everything is shown.
void Exercises::RecallJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    if (w.ModeIndex != SentenceRecallMode)
        return;
    if (w.RecallAllShown) {
        ClickModeRest();
        return;
    }
    ShowWholeRecallSentence();
    const double r = w.DpiRatio;
    w.Picture7(kRecallTip).SetVisible(true);
    w.Label1(kRecallTipText).SetCaption(QStringLiteral("点击页面空白处可以进入下一句"));
    w.Picture7(kRecallTip).SetWidth(w.Label1(kRecallTipText).Width() + 150 * r);
    w.ModeShape(kRecallTipFrame).SetWidth(w.Picture7(kRecallTip).Width());
}

void Exercises::ShowWholeRecallSentence()
{
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    for (int i = 1; i <= w.SenWordCount; ++i) {
        w.ClickWordLabel(i).SetBackColor(page);
        w.ClickWordLabel(i).SetForeColor(platform::vbBlack);
        w.ClickWordLine(i).SetVisible(false);
        w.ModeShape(kRecallWordFrame).SetVisible(false);
    }
}
