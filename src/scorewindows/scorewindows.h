#pragma once

#include <QString>

class Form1;

// Progress and score windows.
class ScoreWindows
{
public:
    explicit ScoreWindows(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the single-exercise score window.
    void ShowResults();
    void ResultsIcon_MouseDown();

    // Shows the exam-score window over the main window.
    void ShowExamScores() {}
    // The single-exercise score window's writer: the lesson's dictation average joins its score
    // history in the study list; it comes with the score windows.
    void wd2() {}
    // A completed test's lesson score (three digits) joins score history fk (first argument) of
    // the open lesson's study-list record through the single-test score window, shown over the
    // main window (third argument true) or only loaded; it comes with the score windows.
    void WriteLessonScore(int, const QString&, bool) {}
    // The exam score window's writer: the exam mark (three digits) joins the exam history f13 of
    // the open lesson's record; it comes with the score windows.
    void WriteExamScore(const QString&) {}
private:
    [[maybe_unused]] Form1& w;
};
