#pragma once

#include <QString>

class Form1;

// Progress and score windows.
class ScoreWindows
{
public:
    explicit ScoreWindows(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the single-exercise score window over the main window.
    void ShowResults();
    // The single-exercise window at the completion of a lesson's test, before the test's writer
    // stores the score: while an exam runs only loaded, for the exam's step to take the score;
    // otherwise shown over the main window with the keys, so that the key after the completion
    // reaches it and not the screen behind. Its title says that Space closes it.
    void ShowCompletionResults();
    void ResultsIcon_MouseDown();
    // Shows the exam-score window over the main window.
    void ShowExamScores();
    // Shows the lesson progress window "课文学习进度".
    void ShowLessonProgress();

    // The score writers of a finished test of the open lesson, each on the single-exercise
    // window (loaded hidden first when it is not): ordering, dictation (its three-digit average
    // from the main window), word fill-in, meaning choice, listen-translate. A score is three
    // digits, 000 to 100.
    void wd1(const QString& OrderLesson);
    void wd2();
    void wd3(const QString& NewWordLesson);
    void wd4(const QString& SelectLesson);
    void wd5(const QString& ChineseLesson);
    // The exam writer of the exam-score window, loaded hidden first when it is not.
    void ExamWd5(const QString& TestNum);

    // Brings the daily points file up to date with today's points, fresh from the study
    // overview, and saves it; the daily points window runs it at each load and at exit. Returns
    // the updated record string.
    QString RecordDailyPoints();

private:
    Form1& w;
};
