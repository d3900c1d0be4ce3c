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
private:
    [[maybe_unused]] Form1& w;
};
