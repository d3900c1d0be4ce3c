#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/strings.h"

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

// The sentence covered again: every letter word hidden under the mask with its underline, the
// other tokens shown, the hint state and the tip box cleared, the Chinese line behind its
// placeholder when it starts hidden.
void Exercises::ClickModeRest()
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    w.Picture7(kRecallTip).SetVisible(false);
    for (int i = 1; i <= w.SenWordCount; ++i) {
        const bool letter = BeginsWithLetter(w.SenWordLabel(i).Caption());
        platform::Label& word = w.ClickWordLabel(i);
        word.SetForeColor(letter ? mask : platform::vbBlack);
        word.SetBackColor(letter ? mask : page);
        w.ClickWordLine(i).SetVisible(letter);
    }
    w.CueStep = 0;
    w.LastWord.clear();
    w.WordCuePicture.SetVisible(false);
    if (w.ClickChineseCheck == 0) {
        w.ClickWordChineseLabel.SetVisible(false);
        w.Label1(kRecallChineseMask).SetVisible(true);
    }
    w.ModeShape(kRecallWordFrame).SetVisible(false);
}
