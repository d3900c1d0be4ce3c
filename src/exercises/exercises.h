#pragma once

#include <QString>
#include <QStringList>

class Form1;

// Fill-in, ordering, listening exercises and the exam.
class Exercises
{
public:
    explicit Exercises(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The hint line of the sentence-recall screen.
    void ClickText();
    // Ordering: the marker onto the first word still to be placed.
    void OrderNextWord();
    // Ordering: the result panel for sentence f.
    void OrderRes();
    // Listening choice: masks the sentence's test words again.
    void ClickModeRest();
    // Sentence recall: the deferred reveal of the whole sentence by job `index`; it runs once.
    void RecallJob(int index);
    // Listening choice: the four Chinese choices of the sentence.
    void ChineseSelect();
    // Ordering: sorts and lays out the word pool.
    void ShowClickSet();

    // Ordering: the sentence starts again.
    void RestOrder();
    // Lays out the word fill-in screen for practice or test (TM48).
    void tzm() {}
    // The exam lock: disables the menu items that would leave the exam's settings.
    void MenuTest() {}

    // Word fill-in: writes the current word into the answer box, or takes the next word from
    // the done banner.
    void hmk() {}
    // Word fill-in: the next letter of the current word into the answer box.
    void RevealNextLetter();
    // Word fill-in keys: the answer box starts again (F12), and with the word button refreshed
    // (F7, Left); Backspace clears a finished word or takes back one revealed letter; filling in
    // the word from the keyboard (F8, F10, Right) is for practice, the test refuses it.
    void ClearFillInAnswer();
    void ClearFillInBox();
    void EraseFillInLetter();
    void FillInWordOrRefuse();
    // The result panels of listening choice, word fill-in and ordering.
    void ListenResult_Click();
    void FillInResult_MouseDown(int Button);
    void FillInResult_MouseMove();
    void OrderPool_Click();
    void OrderPool_MouseMove();
    // Back from a word screen opened for a held or picked word (a click on the fill-in result).
    void ReturnFromFillIn();
    // The exam panel's close button.
    void CloseExamPanel();
    // Word fill-in: the next hint in order for the current word.
    void TextCueOrder() {}
    // Restart a test pass of the open lesson: listen-translate, meaning choice, word fill-in,
    // dictation, ordering.
    void ChineseReturn() {}
    void SelectReturn() {}
    void WordReturn() {}
    void WriteReturn();
    void OrderToReturn() {}
    // Ends the exam lock: the menus come back and the four options of Label1(kExamMenuState) are restored.
    void MenuReturn() {}
    // The exam score TestNum joins the lesson's exam history.
    void SaveTestLesson() {}

    // The exam centre: "开始考试", leaving the exam and saving its state in the study list.
    void StartExam();
    void LeaveExam();
    void SaveExamState();

    // Listen-and-pick: the three wrong translations (Timer25 job 52).
    void ListenChoiceJob();
    // The end banner of the word fill-in test (45) and of the meaning-choice test (51).
    void WordTestDoneJob(int index);

private:
    QString ExamMenuState() const;
    QStringList ListenChoiceEntries();
    void MoveTabMarkerTo(int tab, double offset);
    void ShowWholeRecallSentence();

    Form1& w;
};
