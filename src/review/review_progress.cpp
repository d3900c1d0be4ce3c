/*
 * Ages the review marks of the study list, then draws one table row per studied lesson. ListLoad
 * runs the whole pass: it saves the aged list, creates and fills the rows, marks the open lesson
 * and rules the lines. Element 0 of the row labels is a hidden template, so row k is element k and
 * shows record k of the text built by AgeStudyList. The steps must keep their order, since the
 * separators are measured against the panel after CreateRows has grown it.
 */
#include "review/review_progress.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "review/review_schedule.h"

namespace {
constexpr ListWindow::FrameSpec kFrame{
    "复习进度", 7080, 9000, 465, 165, 135, 135, 120, 570, 6795, 7980, 0, 6525, 8205, 6538, 0, 255, 7740,
    7260, 10140, 6420};

// Where each review's cell ends under the pointer, twips from the row's cells (fixed, not scaled).
constexpr double kCellBorders[] = {285, 735, 1185, 1635, 2085, 2535};

// The day numbers written here repeat the schedule in review_schedule.cpp, so a changed day must
// be changed in both places.
const char* const kReviewTips[kReviewCount] = {
    "第1次复习（初学后当天）", "第2次复习（初学后第1天）", "第3次复习（初学后第2天）", "第4次复习（初学后第4天）",
    "第5次复习（初学后第7天）", "第6次复习（初学后第15天）", "第7次复习（初学后第30天）"};


}  // namespace

Form33::Form33()
{
    DesignFrame(kFrame);
    Design();
    Label3.MouseMove = [this](int i, int b, int s, double x, double y) { Label3_MouseMove(i, b, s, x, y); };
    IconImage.Click = [this](int i) { IconImage_Click(i); };
    CloseOnSpace();
}

void Form33::Design()
{
    Picture3.SetContainer(this);
    Picture3.SetBorderStyle(0);
    Picture3.SetBackColor(platform::RGB(245, 245, 245));
    Picture3.Move(120, 570, 6525, 300);
    Picture3.ZOrder(0);
    for (int i = 1; i <= 2; ++i)
        Label4.Load(i);
    platform::PlaceLabel(Label4(0), Picture3, QStringLiteral("已学课程"), 1035, 60);
    platform::PlaceLabel(Label4(2), Picture3, QStringLiteral("复习情况（第1-7次）"), 4155, 45);
    for (int i : {0, 2})
        Label4(i).SetForeColor(platform::RGB(38, 38, 38));
    Label7.SetContainer(&Picture3);
    Label7.SetBackColor(platform::RGB(224, 224, 224));
    Label7.Move(0, 285, 7000, 15);
    Picture4(0).SetContainer(this);
    for (int i = 0; i < kReviewCount; ++i) {
        Picture4.Load(i);
        Picture4(i).SetBorderStyle(0);
        Picture4(i).SetBackColor(platform::RGB(245, 245, 245));
        // The first rule stands at 3585 twips and the seventh at 6285. The height is provisional:
        // PlaceSeparators sets the final one.
        Picture4(i).Move(120 + 3465 + 450 * i, 600, 15, 7950);
        Picture4(i).SetVisible(true);
    }
    platform::PlaceLabel(Label2(0), Picture2, QStringLiteral("0"), 270, 60);
    platform::PlaceLabel(Label3(0), Picture2, QString(), 3500, 60);
    Label3(0).SetForeColor(platform::RGB(64, 64, 64));
    Label11(0).SetContainer(&Picture2);
    Label11(0).SetCaption(QStringLiteral("0"));
    Label6(0).SetContainer(&Picture2);
    Label6(0).SetBackColor(platform::RGB(245, 245, 245));
    Label6(0).Move(0, 0, 6500, 15);
    // Row 0 stays hidden; its labels give the starting position and height from which CreateRows
    // and PlaceSeparators work.
    for (platform::Label* templ : {&Label2(0), &Label3(0), &Label11(0), &Label6(0)})
        templ->SetVisible(false);
    Image2.SetContainer(&Picture2);
    Image2.SetStretch(true);
    Image2.Move(30, 0, 240, 240);
    Image2.SetVisible(false);
    Image1.SetContainer(this);
    Image1.SetStretch(true);
    Image1.Move(75, 8655, 240, 240);
    platform::PlaceLabel(Label8, *this, QStringLiteral("□:待复习，√:已复习，×:未复习"), 390, 8685);
    Label4.Load(1);
    platform::PlaceLabel(Label4(1), *this, QStringLiteral("复习完成率："), 5265, 8685);
    platform::PlaceLabel(Label12, *this, QStringLiteral("0"), 6405, 8685);
    Label12.SetForeColor(platform::vbBlack);
    IconImage.Load(kHelpIcon);
    IconImage(kHelpIcon).Move(6660, 8640, 240, 240);
    IconImage(kHelpIcon).SetStretch(true);
    IconImage(kHelpIcon).SetMousePointer(platform::vbCustom);
    IconImage(kHelpIcon).SetVisible(true);
}

void Form33::Form_Load()
{
    IconImage(kHelpIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    Image1.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadListFrame(QStringLiteral("face08.jpg"));
    CentreOnScreen();
    ListLoad();
}

// Walks the study list: every studied lesson's passed pending reviews turn missed. Returns the
// new list; rows receives the studied lessons' aged records, "*"-closed.
QString Form33::AgeStudyList(QString& rows)
{
    const Form1& w = app().Form1();
    const QString& list = w.StudyListData;
    QString aged = QStringLiteral("*");
    rows = QStringLiteral("*");
    const int records = ListRecordCount(list);
    for (int k = 1; k <= records; ++k) {
        QString record = ListRecord(list, k);
        qint64 d = 0;
        // A lesson never opened, an unreadable date or a record with fewer than twelve "#" gets no
        // row and enters the new list unchanged.
        if (DaysSinceFirstStudy(record, w.CurrentTime, d) && NthSeparator(record, u'#', 12) > 0) {
            SetStudyField(record, 11, AgeReviewMarks(StudyField(record, 11), d));
            rows += record + u'*';
        }
        aged += record + u'*';
    }
    return aged;
}

// Row k hangs below row k - 1, so rows must be made in ascending order. The titles are made
// visible in FillRows.
int Form33::CreateRows(int n)
{
    const double r = WindowDpiRatio();
    const double gap = 105 * app().Form1().DpiRatio;
    for (int k = 1; k <= n; ++k) {
        Label2.Load(k);
        Label3.Load(k);
        Label11.Load(k);
        Label2(k).SetTop(Bottom(Label2(k - 1)) + gap);
        Label3(k).SetTop(Label2(k).Top());
        Label11(k).SetTop(Label2(k).Top());
        Label3(k).SetVisible(true);
        Picture2.SetHeight(Label2(k).Top() + 255 * r);
    }
    return n;
}

void Form33::FillRows(const QString& rows)
{
    const Form1& w = app().Form1();
    const double r = WindowDpiRatio();
    const int n = ListRecordCount(rows);
    int sum = 0;
    for (int k = 1; k <= n; ++k) {
        const QString record = ListRecord(rows, k);
        qint64 d = 0;
        // The result needs no check: each record in rows passed this same test in AgeStudyList.
        DaysSinceFirstStudy(record, w.CurrentTime, d);
        platform::Label& title = Label2(k);
        title.SetVisible(true);
        title.SetCaption(OpenField(record, 1));
        CutToWidth(title, 3100 * r);
        const QString marks = StudyField(record, 11);
        Label3(k).SetCaption(ReviewCells(marks, d));
        const int rate = ReviewRate(marks, d);
        // A first study after today gives -1: no percent is written and nothing is added to the
        // sum.
        if (rate >= 0) {
            Label11(k).SetCaption(CStr(rate) + u'%');
            sum += rate;
        }
    }
    // Whole-number division cuts the average down: rates of 100, 50 and 50 give 66%. With no rows
    // the foot keeps its "0" and a division by zero is avoided.
    if (n > 0)
        Label12.SetCaption(CStr(sum / n) + u'%');
}

// Rows are matched by their shown title and the first match wins. Without a match the marker stays
// hidden and nothing scrolls.
void Form33::MarkOpenLesson(int n)
{
    const QString open = app().Form1().Label1(kLessonTitle).Caption();
    const double r = WindowDpiRatio();
    for (int k = 1; k <= n; ++k)
        if (Label2(k).Caption() == open) {
            Image2.SetTop(Label2(k).Top() - 30 * r);
            Image2.SetVisible(true);
            BringIntoView(Bottom(Label2(k)), 45 * r);
            return;
        }
}

// One separator under each row's text, down past the list panel's foot; the column rules end at
// the last one.
void Form33::PlaceSeparators()
{
    // At a ratio of 1, with a template at 60 that is 180 high, top starts at 330. The first pass
    // moves it to 615 and puts separator 1 at 570, 45 below row 1, which spans 345 to 525.
    const double r = WindowDpiRatio();
    const double h = Label2(0).Height();
    double top = Label2(0).Top() + h + 90 * r;
    double last = top;
    for (int j = 1; j <= 4000; ++j) {
        Label6.Load(j);
        top += 15 * r + h + 90 * r;
        last = top - 45 * r;
        Label6(j).SetTop(last);
        Label6(j).SetVisible(true);
        // Runs on past the last row until the panel is covered, so a short or empty list is ruled
        // too; the limit of 4000 ends the loop in any case.
        if (top > Picture2.Height())
            break;
    }
    Label6(0).SetTop(Label2(0).Top() + h + 75 * r);
    for (int i = 0; i < kReviewCount; ++i)
        Picture4(i).SetHeight(std::min(last, Picture5.Height()));
    PlaceBorder();
    Label7.SetTop(Picture3.Height() - 15 * r);
}

void Form33::ListLoad()
{
    Form1& w = app().Form1();
    QString rows;
    const QString aged = AgeStudyList(rows);
    if (ListRecordCount(w.StudyListData) > 0) {
        const QString before = w.StudyListData;
        // SaveStudyList takes no argument, so the aged list is put in place first. If saving fails
        // the old list returns, while the window still shows the aged rows.
        w.StudyListData = aged;
        if (!w.lesson.SaveStudyList())
            w.StudyListData = before;
    }
    const int n = CreateRows(ListRecordCount(rows));
    FillRows(rows);
    UpdateScroller();
    MarkOpenLesson(n);
    PlaceSeparators();
}

void Form33::Label3_MouseMove(int Index, int, int, double X, double)
{
    const double x = X - 30 * WindowDpiRatio();
    // Counts the borders at or left of the pointer: x = 800 has passed 285 and 735, which gives
    // review 3. Six borders keep the result between 1 and 7, so the index into the tips stays in
    // range.
    const int review = 1 + int(std::count_if(std::begin(kCellBorders), std::end(kCellBorders),
                                             [x](double border) { return x >= border; }));
    Label3(Index).SetToolTipText(QString::fromUtf8(kReviewTips[review - 1]));
}

void Form33::IconImage_Click(int)
{
    platform::MsgBox(QStringLiteral("从课文初学到目前为止，需要复习课程总数与实际复习课程总数的百分比，比值越高则记忆效果越佳。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Form33::ExitCommand_Click()
{
    app().Form33.Unload();
}
