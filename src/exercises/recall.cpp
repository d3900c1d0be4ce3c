#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/strings.h"
#include "exercises/recall_screen.h"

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
    RecallScreen(w).ShowTip(QStringLiteral("点击页面空白处可以进入下一句"));
}

void Exercises::ShowWholeRecallSentence()
{
    RecallScreen(w).ShowAllWords();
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
    w.LastClickHintWord = 0;
    if (w.ClickChineseCheck == 0) {
        w.ClickWordChineseLabel.SetVisible(false);
        w.Label1(kRecallChineseMask).SetVisible(true);
    }
    w.ModeShape(kRecallWordFrame).SetVisible(false);
}
