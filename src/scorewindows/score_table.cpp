/*
 * Builds and refreshes the table that both score windows show. DesignTable runs once from a
 * window's constructor and sets up the header, the column lines and the hidden row templates,
 * element 0 of the label arrays. ListLoad then rebuilds the rows for the current ResultsMode: it
 * hides the old ones, copies the main window's study list, creates and fills rows, and last places
 * the scroller, arrow and separators. These later steps measure what the earlier ones set, so the
 * order matters.
 */
#include "scorewindows/score_windows.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "platform/place_controls.h"
#include "scorewindows/score_history.h"

namespace {
// The score field and the note of each history a table shows.
struct History
{
    int mode, field;
    const char* note;
};
// Modes 4 and 11 share field 6 and so show the same history; mode 0, the exam, is an ordinary
// entry and not a missing value.
constexpr History kHistories[] = {
    {10, 5, "列表中的分数为该课排序完成后句子平均正确率"},
    {4, 6, "列表中的分数为该课听写完成后句子平均得分"},
    {11, 6, "列表中的分数为该课听写完成后句子平均得分"},
    {9, 7, "列表中的分数为该课生词拼写正确率"},
    {6, 10, "列表中的分数为该课词义选择正确率"},
    {8, 12, "列表中的分数为该课词义选择正确率"},
    {0, 13, "列表中的分数为该课每次考试完成后的得分（0-100分）"},
};

}  // namespace

// On false, field and note keep what the caller put in them.
bool ScoreWindow::HistoryOf(int resultsMode, int& field, QString& note)
{
    for (const History& h : kHistories)
        if (h.mode == resultsMode) {
            field = h.field;
            note = QString::fromUtf8(h.note);
            return true;
        }
    return false;
}

void ScoreWindow::DesignTable(const QString& passWord, double headerTop, double noteTop)
{
    const platform::VbColor captionColour = passWord == QStringLiteral("遍") ? platform::RGB(64, 64, 64)
                                                                            : platform::RGB(38, 38, 38);
    Picture3.SetContainer(this);
    Picture3.SetBorderStyle(0);
    Picture3.SetBackColor(platform::RGB(245, 245, 245));
    Picture3.Move(120, headerTop, 6525, 300);
    platform::PlaceLabel(Label4(0), Picture3, QStringLiteral("课程名称"), 1035, 60);
    for (int i = 1; i <= 5; ++i) {
        Label4.Load(i);
        // The step of 630 twips is seven character cells of 90, one pass in ScoreHistoryDisplay,
        // so headings and scores keep pace: the third heading stands at 3435 + 2 * 630 = 4695.
        platform::PlaceLabel(Label4(i), Picture3, QStringLiteral("第%1").arg(i) + passWord, 3435 + 630 * (i - 1), 60);
    }
    for (int i = 0; i <= 5; ++i)
        Label4(i).SetForeColor(captionColour);
    Label7.SetContainer(&Picture3);
    Label7.SetBackColor(platform::RGB(224, 224, 224));
    Label7.Move(0, 285, 7000, 15);
    const double lines[] = {3435, 4065, passWord == QStringLiteral("遍") ? 4695.0 : 4710.0, 5325, 5955};
    Picture4(0).SetContainer(this);
    for (int i = 0; i < 5; ++i) {
        Picture4.Load(i);
        Picture4(i).SetBorderStyle(0);
        Picture4(i).SetBackColor(platform::RGB(240, 240, 240));
        Picture4(i).Move(lines[i], headerTop, 15, 7950);
        Picture4(i).SetVisible(true);
    }
    platform::PlaceLabel(Label2(0), Picture2, QStringLiteral("0"), 270, 60);
    // "$085$" is shown as five blank cells and then 85, so its digits start 3030 + 5 * 90 = 3480
    // twips into the list panel.
    platform::PlaceLabel(Label3(0), Picture2, QStringLiteral("0"), 3030, 375);
    Label3(0).SetForeColor(platform::RGB(64, 64, 64));
    Label6(0).SetContainer(&Picture2);
    Label6(0).SetBackColor(platform::RGB(235, 235, 235));
    Label6(0).Move(0, 4200, 6500, 15);
    for (platform::Label* templ : {&Label2(0), &Label3(0), &Label6(0)})
        templ->SetVisible(false);
    Image2.SetContainer(&Picture2);
    Image2.SetStretch(true);
    Image2.Move(30, 0, 240, 240);
    Image2.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    platform::PlaceLabel(Label8, *this, QStringLiteral("按空格关闭"), 435, noteTop);
}

// Rows of an earlier build are hidden and given back their template text; the next build takes
// them again, as a control array's elements stay once loaded.
void ScoreWindow::ClearRows()
{
    // CreateRows loads Label2 and Label3 in pairs, so one bound serves both. Element 0 is left out
    // because the rows take their text and starting place from it.
    for (int k = 1; k <= Label2.UBound(); ++k) {
        Label2(k).SetVisible(false);
        Label3(k).SetVisible(false);
        Label3(k).SetCaption(Label3(0).Caption());
    }
    for (int j = 1; j <= Label6.UBound(); ++j)
        Label6(j).SetVisible(false);
}

// A score text's columns are character cells of 90 twips (scaled), seven to a pass, the distance
// between the column lines: each character stands in its cell, since the face drawn for 新宋体 is
// wider than the cells.
int ScoreWindow::CreateRows(double r)
{
    const Form1& w = app().Form1();
    const int n = std::clamp(int(Val(w.BookLessonCountLabel.Caption())), 0, 3000);
    Label3(0).SetCharacterCell(90 * r);
    for (int k = 1; k <= n; ++k) {
        Label2.Load(k);
        Label3.Load(k);
        Label3(k).SetCharacterCell(Label3(0).CharacterCell());
        // CutToWidth may have stopped this label sizing itself in an earlier build, so that is
        // undone before the new text goes in.
        Label2(k).SetAutoSize(true);
        Label2(k).SetCaption(Label2(0).Caption());
        // Each row hangs from the foot of the one before, with the hidden template as row 0, so
        // rows must be placed in ascending order.
        Label2(k).SetTop(Bottom(Label2(k - 1)) + 105 * w.DpiRatio);
        Label3(k).SetTop(Label2(k).Top());
        Label3(k).SetVisible(true);
        Picture2.SetHeight(Label2(k).Top() + 255 * r);
    }
    return n;
}

void ScoreWindow::FillRows(int rows, bool named, int field)
{
    const double r = WindowDpiRatio();
    // Row k shows record k; rows beyond the last record get no title.
    const int records = std::min(ListRecordCount(StudyListText), rows);
    for (int k = 1; k <= records; ++k) {
        const QString record = ListRecord(StudyListText, k);
        platform::Label& title = Label2(k);
        title.SetVisible(true);
        title.SetCaption(OpenField(record, 1));
        CutToWidth(title, 3100 * r);
        if (named)
            Label3(k).SetCaption(ScoreHistoryDisplay(StudyField(record, field)));
    }
}

// One line under each row, down past the list panel's foot.
void ScoreWindow::PlaceSeparators(double r)
{
    // The step repeats the row pitch, label height plus 105 twips, which puts line j 45 twips
    // under row j. With labels 180 high at ratio 1, row 1 ends at 525, its line is at 570 and row
    // 2 starts at 630.
    const double rowHeight = Label2.Exists(1) ? Label2(1).Height() : Label2(0).Height();
    double top = Bottom(Label2(0)) + 90 * r;
    double last = top;
    for (int j = 1; j <= 4000; ++j) {
        Label6.Load(j);
        top = top + 15 * r + rowHeight + 90 * r;
        Label6(j).SetTop(top - 45 * r);
        Label6(j).SetVisible(true);
        last = top - 45 * r;
        if (top > Picture2.Height())
            break;
    }
    // The column lines end at the last separator when the list is short, and at the viewport's
    // height when it is longer.
    for (int i = 0; i < 5; ++i)
        Picture4(i).SetHeight(std::min(last, Picture5.Height()));
}

void ScoreWindow::ListLoad()
{
    Form1& w = app().Form1();
    const double r = WindowDpiRatio();
    ClearRows();
    StudyListText = w.StudyListData;
    int field = 0;
    QString note;
    const bool named = HistoryOf(ResultsMode, field, note);
    if (named) {
        // The open lesson's history is found by its title, while FillRows goes by position; its
        // row is therefore written again after FillRows.
        CurrentHistory = StudyField(TitledRecord(StudyListText, w.Label1(kLessonTitle).Caption()), field);
        Label8.SetCaption(note);
    }
    const int rows = CreateRows(r);
    FillRows(rows, named, field);
    const int open = w.LessonIndex;
    if (open >= 1 && open <= rows)
        Label3(open).SetCaption(ScoreHistoryDisplay(CurrentHistory));
    UpdateScroller();
    // The arrow is always shown; an open lesson without a row leaves it where it stood.
    if (open >= 1 && open <= rows) {
        Image2.SetTop(Label2(open).Top() - 30 * r);
        // The margin is the distance at which PlaceSeparators draws the line under a row.
        BringIntoView(Bottom(Label2(open)), 45 * r);
    }
    PlaceSeparators(r);
    PlaceBorder();
    Label7.SetTop(Picture3.Height() - 15 * r);
}
