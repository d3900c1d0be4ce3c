#pragma once

#include <QString>
#include <QStringList>

#include <random>
#include <vector>

class Form1;

// Fill-in, ordering, listening exercises and the exam.
class Exercises
{
public:
    explicit Exercises(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The hint line of the sentence-recall screen.
    void ClickText();
    // The sub-mode items of "句子回想设置": 0 listen and uncover, 1 uncover with hints, 2
    // listen-and-choose.
    void ClickModeNum_Click(int Index);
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
    // Word fill-in's button bar for the panel's width.
    void LayFillInBar();

    // Word fill-in test: the current word's result into its token, counted on the results panel;
    // the last result scores the lesson.
    void CurrentWordSave();

    // Ordering: the sentence starts again.
    void RestOrder();
    // Ordering: the pool words (press, hover, release), the sentence words, the page and the
    // buttons; the sort order of the pool from the menu.
    void ShowClickLabel_MouseDown(int Index);
    void ShowClickLabel_MouseMove(int Index);
    void ShowClickLabel_MouseUp(int Index, int Button);
    void OrderLabel_Click(int Index);
    void OrderLabel_MouseMove(int Index);
    void OrderModePicture_MouseMove();
    void OrderModeCommand_Click(int Index);
    void OrderModeCommand_MouseDown(int Index, int Button);
    void OrderModeCommand_MouseMove(int Index);
    void OrderHint();
    // Lays out the word fill-in screen for practice or test (TM48).
    void tzm();
    // The fill-in screen's bar buttons, sentence words and page.
    void Command7_MouseUp(int Index, int Button);
    void CurrentWordSenLabel_MouseUp(int Index);
    void CurrentWordModePicture_MouseUp();
    // The exam lock: disables the menu items that would leave the exam's settings; the options
    // kept at the exam's start come back from TM56 into Label1(kExamMenuState).
    void MenuTest();

    // Word fill-in: writes the current word into the answer box, or takes the next word from
    // the done banner; hmc writes one more letter, sbl does so for a pointer action.
    void hmk();
    void hmc();
    void sbl();
    // Word fill-in's answer box: the check run on every change, its keys and its clicks.
    void CurrentWordWriteText_Change();
    void CurrentWordWriteText_KeyPress(int& KeyAscii);
    void CurrentWordWriteText_MouseUp(int Button);
    // The fill button "填写": held in letter mode it reveals letters, released it fills.
    void Command9_MouseDown();
    void Command9_MouseUp();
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
    // Word fill-in: the next hint in order for the current word, and the hint of kind pmk
    // (0 meaning, 1 first letters, 2 reading, 3 phonetic, 4 word) asked for in the hint menu.
    void TextCueOrder();
    void TextWordMenu();
    // A click on a hint row: the word card for the current word, read aloud.
    void CurrentWordTextLabel_Click();
    // The items of the hint menu "填空提示": 0 "词义(F1)" to 4 "单词(F5)".
    void WordCueMenuSet_Click(int Index);
    // Restart a test pass of the open lesson: listen-translate, meaning choice, word fill-in,
    // dictation, ordering; ClearToOrder empties the ordering accuracies and saves the lesson.
    void ChineseReturn();
    void SelectReturn();
    void WordReturn();
    void WriteReturn();
    void OrderToReturn();
    void ClearToOrder();
    // Ends the exam lock: the menus come back and the four options kept at the exam's start (TM56,
    // copied into Label1(kExamMenuState)) are restored.
    void MenuReturn();
    // The exam score TestNum joins the lesson's exam history.
    void SaveTestLesson();

    // Meaning choice: an option (1 to 4) clicked or hovered, the answer judged and stored.
    void ChoiceOption_Click(int Index);
    void ChoiceOption_MouseMove(int Index);
    void SelectClick();
    void CurrentSelectSave();
    // Listen-and-choose: an option (1 to 4) clicked or hovered, the answer judged and stored, and
    // the panel's page clicked, pressed and hovered.
    void ListenOption_Click(int Index);
    void ListenOption_MouseMove(int Index);
    void wcd();
    void SoundChineseModePicture_Click();
    void SoundChineseModePicture_MouseDown(int Button);
    void SoundChineseModePicture_MouseMove();
    // The current sentence's result on the listen-and-choose tally: its tick follows it on its row,
    // shown for a right answer only.
    void ShowListenTick(bool right);
    // The row of listen-and-choose's right translation is drawn from this seed on; start-up seeds
    // it from the clock.
    void SeedListenDraw(unsigned seed) { listenDraw_.seed(seed); }

    // The exam centre: "开始考试", leaving the exam and saving its state in the study list.
    void StartExam();
    void LeaveExam();
    void SaveExamState();

    // Listen-and-pick: the three wrong translations (Timer25 job 52).
    void ListenChoiceJob();
    // The end banner of the word fill-in test (45) and of the meaning-choice test (51).
    void WordTestDoneJob(int index);

private:
    // Word fill-in: the word as the sentence shows it, the current word read again, the box's
    // width, a wrong answer's wrong part, a finished word and its banner text.
    void ConnectOrdering();
    // True while the exam banner shows.
    bool ExamRunning() const;
    QString ShownFillInWord() const;
    void ReadFillInToken();
    void ReReadFillInWord();
    void FitFillInBox(const QString& text);
    void ShowWrongPart(const QString& text, const QString& base);
    void FinishFillInWord();
    void CountTypedWord();
    QString FillInDoneMessage();
    void PopUpHintMenu();
    void ShowHintRow(int row);

    // Ordering: a right or wrong pick, the sentence scored, its banner, the lesson completed,
    // a word looked up by its text.
    void PlacePoolWord(int k);
    void MissPoolWord(int k);
    void ScoreOrderedSentence();
    void ShowOrderingBanner();
    void CompleteOrderingLesson();
    void LookUpOrderWord(int i, bool keySentence);
    int FirstSentenceWord(const QString& text) const;
    void HideStaleHoverTip();
    bool OrderPasses(double accuracy) const;
    struct OrderingValueOf;
    const OrderingValueOf& OrderingValue(int i, const QString& record);
    void FillOrderingCounts();
    void LayOrderingRows();

    // Retests: the marks of a test removed from every record, the pass label from field fk.
    void ClearTestMarks(const QString& right, const QString& wrong);
    void ShowPassLabel(int k, int passLabel, int icon);
    // The exam: the nine items it locks, and the set-up of the step it enters.
    void SetExamLockedItems(bool enabled);
    void EnterExamStep(int step);
    void RestoreExamOptions(const QString& state);
    // Meaning choice: the message strip shown at a height of its results panel.
    void ShowChoiceStrip(double top);
    // Listen-and-choose: the result marked beside the clicked option, the message strip placed.
    void ShowListenResult(bool right, int k);
    void PlaceListenMessage();

    // One more answer on the results panel of a test (0 word fill-in, 1 meaning choice, 2
    // listen-and-choose): the counts, percent, progress, bar, pass label and done mark; true when
    // the test is now complete, with its done mark and "再次测试" shown and its score computed.
    bool CountTestAnswer(int test, bool right, QString& score);
    // A completed test's lesson score joins its history, field fk of the lesson's study-list
    // record, through the score window (shown, or only loaded during an exam).
    void StoreLessonScore(int k, const QString& score);
    // The exam's hand-over after step `step` scored `score` (three digits).
    void ExamStepHandOver(int step, const QString& score);

    QString ExamMenuState() const;
    QStringList ListenChoiceEntries();
    void ShowWholeRecallSentence();

    Form1& w;
    std::minstd_rand listenDraw_;
    // Each sentence's ordering value with the record it was read from: the counts are made again
    // at every sentence shown, and a record's value changes only with its text.
    // scored is false for a sentence without letter words, which has no accuracy.
    struct OrderingValueOf {
        QString record;
        double value = 0;
        bool scored = false;
        bool known = false;
    };
    std::vector<OrderingValueOf> orderingValues_;
};

// A lesson score: right of tested in whole percent, divided first and cut, as three digits
// ("075"); "000" when nothing was tested.
QString LessonScoreText(double right, double tested);
// A whole score with leading zeros to three characters (7 -> "007").
QString ThreeDigitScore(double score);

// The exercise screens' design: word fill-in and ordering with their bars, boxes, banners, tips
// and results panels; it runs after the lesson's result panels are loaded.
void DesignExercisePanels(Form1& f);
