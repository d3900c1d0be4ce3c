#pragma once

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
private:
    [[maybe_unused]] Form1& w;
};
