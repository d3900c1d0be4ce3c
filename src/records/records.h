#pragma once

class Form1;

// Points, stars and study counters.
class Records
{
public:
    explicit Records(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Marks sentence f studied in the current study pass and saves the lesson.
    void StudySave();
    // Counts the lesson's studied sentences into the study-pass holder.
    void StudyWin();
    // Places the study-count tag beside the current sentence, or hides it.
    void SetNumForm();
    // Counts one study of the shown sentence.
    void SenStudyAdd();

    // One second more of study time, today and in all.
    void mbw();
    // One second more of reading time, today and in all.
    void mbl();
    // Writes the study data files and today's points.
    void SaveWordLib();
    // Reads the study key sets and counts their keys into the study overview; it comes with the
    // study counters.
    void OpenData() {}

private:
    [[maybe_unused]] Form1& w;
};
