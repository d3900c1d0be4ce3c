#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "scorewindows/list_window.h"

// A score table window: one row per lesson of the open course with the lesson's title and one
// score history of the study list, a column per pass, the open lesson marked by an arrow and
// brought into view, a note under the list. ResultsMode names the history: the study mode whose
// exercise wrote it, or 0 for the exam. The window also hosts the writers that append a lesson
// score to a history.
class ScoreWindow : public ListWindow
{
public:
    // The score field of the study list and the note under the list for a ResultsMode; false
    // for a mode that has no score history.
    static bool HistoryOf(int resultsMode, int& field, QString& note);

    void ListLoad();

    int ResultsMode = 0;
    // The window's copy of the study list, and the open lesson's history as the last build
    // that named a history cut it.
    QString StudyListText;
    QString CurrentHistory;

    platform::PictureBox Picture3;
    platform::ControlArray<platform::Label> Label4{"ScoreWindow.Label4"};
    platform::Label Label7;
    platform::ControlArray<platform::PictureBox> Picture4{"ScoreWindow.Picture4"};
    platform::ControlArray<platform::Label> Label2{"ScoreWindow.Label2"};
    platform::ControlArray<platform::Label> Label3{"ScoreWindow.Label3"};
    platform::ControlArray<platform::Label> Label6{"ScoreWindow.Label6"};
    platform::Image Image2;
    platform::Label Label8;

protected:
    // passWord: "遍" or "次", the word of the pass columns; headerTop: the header strip's top.
    void DesignTable(const QString& passWord, double headerTop, double noteTop);
    // Appends a lesson score to history field k of the open lesson's record, saves the study list
    // and shows the new history in the open lesson's row. A lesson the list does not hold, a
    // record short of the field or a failed save changes nothing that was stored.
    void WriteScore(int k, const QString& score);

private:
    void ClearRows();
    int CreateRows(double r);
    void FillRows(int rows, bool named, int field);
    void PlaceSeparators(double r);
};

// The single-exercise score window "单项测试成绩": five tabs choose the exercise.
class Form25 : public ScoreWindow
{
public:
    static constexpr int kTabCount = 5;
    Form25();
    void Form_Load() override;
    void ExitCommand_Click() override;
    void Image3_Click(int Index);
    void Label9_Click(int Index) { Image3_Click(Index); }

    // The writers of the five exercises: sentence ordering (f5), dictation (f6, the score from
    // the main window's three-digit average), word fill-in (f7), meaning choice (f10) and
    // listen-translate (f12). Scores are three digits, 000 to 100.
    void wd1(const QString& OrderLesson) { WriteScore(5, OrderLesson); }
    void wd2();
    void wd3(const QString& NewWordLesson) { WriteScore(7, NewWordLesson); }
    void wd4(const QString& SelectLesson) { WriteScore(10, SelectLesson); }
    void wd5(const QString& ChineseLesson) { WriteScore(12, ChineseLesson); }

    platform::ControlArray<platform::Image> Image3{"Form25.Image3"};
    platform::ControlArray<platform::Label> Label9{"Form25.Label9"};

private:
    void SelectTab(int k);
};

// The exam score window "考试成绩": the exam history of every lesson.
class Form35 : public ScoreWindow
{
public:
    Form35();
    void Form_Load() override;
    void ExitCommand_Click() override;
    // The exam writer: the exam score (three digits) joins f13 of the open lesson.
    void wd5(const QString& TestNum) { WriteScore(13, TestNum); }
};
