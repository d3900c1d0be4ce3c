#pragma once

#include <QString>

#include <array>

#include "common/text_file.h"

class Form1;

// Points, stars and study counters: the study key sets and the counting of sentence studies, the
// study-count tag, the study passes, the study and reading time counters, the study overview with
// its points and the star ratings.
class Records
{
public:
    explicit Records(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // --- Study key sets and sentence study counting (key_sets.cpp) ---
    // Reads the study key sets and counts their keys into the study overview.
    void OpenData();
    // Counts one study of the shown sentence.
    void SenStudyAdd();
    // The deferred count of a sentence step (Timer25 job 46).
    void CountStudiedSentenceJob();
    // Writes the study key sets and today's points at exit.
    void SaveWordLib();
    // Writes the study key sets that changed since their last write; false when one failed.
    bool SaveKeySets();

    // --- Study-count tag (count_tag.cpp) ---
    // Fills the tag from a sentence record, leaving its place and visibility alone.
    void RefreshStudyCountTag(const QString& record);
    // Places the study-count tag beside the current sentence, or hides it.
    void SetNumForm();
    // The tag's study count in a message box, after a double click on a speaker icon.
    void StudyCountBoxJob();

    // --- Study passes (study_passes.cpp) ---
    // Marks sentence f studied in the current study pass and saves the lesson.
    void StudySave();
    // Counts the lesson's studied sentences into the study-pass holder.
    void StudyWin();

    // --- Study and reading time (time_counters.cpp) ---
    // One second more of study time, today and in all.
    void mbw();
    // One second more of reading time, today and in all.
    void mbl();

    // --- Study overview and points (overview.cpp) ---
    // Refreshes every figure of the study overview and its points.
    void StudyFace();
    // The overview's close and "计分标准" buttons.
    void CloseStudyOverview();
    void ShowScoringRules();

    // --- Star ratings (stars.cpp) ---
    // Sets the fifteen star pictures from the three points figures.
    void StudyStar();
    // The tip under star IconImage(index) (39 to 53) with the points the star stands for.
    void ShowRatingTip(int index);

private:
    Form1& w;
    std::array<WrittenFile, 4> writtenSets_;    // the key sets in their file order

    // Helpers of the key sets, the tag and the study passes.
    void CountSentenceStudy();
    void RaiseSentenceCount();
    // Overview figure Label1(k) read as a number, plus 1, written back as text.
    void RaiseFigure(int k);
    void ClosePass(const QString& title);
    int FullLessonElement() const;

    // Helpers of the time counters, the overview and the stars.
    // Gives the main window's focus events, the rating frame and the overview's figures their
    // handlers.
    void WireOverview();
    // The main window itself gaining and losing the focus: the study time runs while it has it,
    // and in mini mode also without it.
    void Form_GotFocus();
    void Form_LostFocus();
    // The pointer on the rating frame's own surface, off its stars, hides the star tip.
    void Frame1_MouseMove(int Index);
    // Seconds as hh:mm:ss, the hours never wrapped.
    static QString TimeText(double seconds);
    // Steps of the overview refresh: the panel's place, today's per-item figures, the first day.
    void PlaceOverview();
    void TodayRatios();
    void FirstDayCopies();
};
