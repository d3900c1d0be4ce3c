#pragma once

#include <QString>

#include <vector>

class Form1;
class Form15;
namespace platform {
class Windowless;
}

// Sentence presentation: makes sentence f current in every study panel, visible or not, lays out
// the sentence's word labels and answers the sentence-study panel's mouse.
class Sentence
{
public:
    explicit Sentence(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Makes sentence f the current sentence on every screen; an f outside the lesson shows
    // sentence 1. It does not play the sentence.
    void ShowCurrentSen();
    // Which way a navigation button moves through the lesson.
    enum class Step { Back, Next };
    // The back or the next buttons of the sentence-study, sentence-typing, word and dictation bars,
    // which change together; SetNavigation copies their state to the other bars.
    void EnableStepButtons(Step step, bool enabled);
    // The current sentence's word labels in every practice panel and in the subtitle bar.
    void LoadSenWords();
    // The word rows laid out again for new panel widths, texts and colours untouched.
    void SetSenWordPos();
    // The plain and masked Chinese lines of the practice panels placed by their reference lines.
    void SetChineseLabel();
    // S1 and S2 from the current sentence's record in the engine's unit: seconds as stored for the
    // default engine, milliseconds for the backup engine. A time that is not a number leaves its
    // value as it was with the backup engine, which needs numbers; a lesson without sentences
    // gives the default engine empty times.
    void TakeSentenceTimes();

    // The sentence-study panel.
    void SenBegainCommand_MouseMove(int Button, int Shift, double X, double Y);
    // The end-of-lesson tip the first-sentence button shows on hover goes once the pointer moves on.
    void HideEndTip();
    void SenModePicture_MouseDown(int Button, int Shift, double X, double Y);
    void SenModePicture_MouseMove(int Button, int Shift, double X, double Y);
    void SenWordLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void SenWordLabel_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void SenWordLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void SenChineseLabel_Click();
    // A panel's Chinese placeholder Label1(index) or the line it stands for swaps with the other.
    void RevealChineseLine(int index);
    // The end-of-lesson tip's text and link: back to the first sentence (or the first new word).
    void EndTipLink_Click();
    // The spelt and key-sentence badges explain themselves when clicked.
    void TellSentenceSpelt();
    void SpeltBadge_Click();
    void TellKeySentence();

    // Lays the ordering pool out in its present order, rows starting under the first token.
    void ReflowPool();
    // The notebook sentence's source recording is missing or could not be opened: an MP3 is told.
    void TellSourceVoiceMissing();

private:
    // The presentation sequence, in its order.
    void ResetForShowing();
    void PaintTimeline();
    void ShowNotebookSource();
    void ShowListenTranslateResult(const QString& record);
    void TakeSentenceFields(const QString& record);
    void ResetDictationHints();
    void ShowDoneMarks();

    // Texts of the study panels.
    void SetSentenceTexts();
    void CopySentenceTexts();
    void WrapEnglishLines();
    void PlaceChineseLines();
    void ShowProgressAndCounters();
    void UnderlineSentence();
    void SizeVideoArea();
    void PlaceProgressLabels();
    void PlaceEnglishCheck();
    void SizeTypingBoxAndTimes();

    // Navigation and the per-mode restarts.
    void PlaceWordLevelPopup();
    void FocusAndScroll();
    void SetNavigation();
    void CopyNavigationToOtherBars();
    void PlaceVideoWindow();
    void RestartModes();
    void RestartOrderingAndDictation();
    void ShowFirstOrLastButtons();
    void HidePreviousTips();
    void SetLastSentenceTips();
    void ResetTypingCheck();

    // The word labels of the sentence.
    void HideSentenceWords(Form15& bar);
    void FillSentenceWord(int n, const QString& token);
    void FillPanelWords(int n, Form15& bar, std::vector<platform::Windowless*>& raised);
    void FillPanelLines(int n, std::vector<platform::Windowless*>& raised);
    void MarkWordOrSeparator(int n);
    void FinishSentenceWords(int n);
    void ReplaceDictationHelpers();

    // Chinese lines, pauses, merges and the study hooks.
    void SetChineseLines();
    void SetPauses();
    void SetReadInterval();
    void PrepareEditorAndTips();
    void PrepareMerges();
    void ResetExerciseState();
    void HandToStudyCounters();

    int SentenceCount() const;
    QString CurrentRecord() const;
    bool BackupEngine() const;
    void StopLongPress();

    Form1& w;
};
