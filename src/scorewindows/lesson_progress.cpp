/*
 * Builds the lesson list in a single timer tick after the window has opened behind a busy panel.
 * The tick creates the rows, gives them titles, recomputes the open lesson's record in the main
 * window's study list, fills the rows from a copy of that list and then uncovers the result. The
 * order matters: the title in Label2 is the key by which FillRows finds a row's record, and
 * StudyListText is set only by RewriteOpenLesson. One index k, counted from 1, ties together the
 * controls of a row across the control arrays; elements 0 are the hidden templates.
 */
#include "scorewindows/lesson_progress.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"

namespace {
constexpr ListWindow::FrameSpec kFrame{
    "课文学习进度", 12000, 9030, 420, 165, 90, 135, 105, 538, 11745, 8310, -15, 11460, 8205, 11490, 15, 270, 8060,
    7425, 10140, 11340};

// One tip for each star, in the order of the limits 1, 2, 3, 5 and 10 in StarPicture; a limit
// changed there needs its text changed here.
const char* const kStarTips[] = {"平均每句学习1次", "平均每句学习2次", "平均每句学习3次", "平均每句学习5次",
                                 "平均每句学习10次及以上"};

}  // namespace

Form3::Form3()
{
    DesignFrame(kFrame);
    Design();
    DesignRowTemplates();
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Image1.MouseMove = [this](int i, int b, int s, double x, double y) { Image1_MouseMove(i, b, s, x, y); };
    Image1.MouseUp = [this](int i, int b, int s, double x, double y) { Image1_MouseUp(i, b, s, x, y); };
}

void Form3::Design()
{
    Picture3.SetContainer(this);
    Picture3.SetBorderStyle(0);
    Picture3.SetBackColor(platform::RGB(245, 245, 245));
    Picture3.Move(105, 540, 11460, 255);
    const struct { const char* caption; double left; } captions[] = {
        {"课程名称", 960}, {"学习进度", 5600}, {"每句学习次数", 6270}};
    for (int i = 0; i < 3; ++i) {
        Label4.Load(i);
        platform::PlaceLabel(Label4(i), Picture3, QString::fromUtf8(captions[i].caption), captions[i].left, 30);
        Label4(i).SetForeColor(platform::RGB(38, 38, 38));
    }
    Label8.SetContainer(&Picture3);
    Label8.SetBackColor(platform::RGB(224, 224, 224));
    Label8.Move(0, 240, 11460, 15);
    Picture4(0).SetContainer(this);
    for (int i = 0; i < 2; ++i) {
        Picture4.Load(i);
        Picture4(i).SetBorderStyle(0);
        Picture4(i).SetBackColor(platform::RGB(240, 240, 240));
        Picture4(i).Move(i == 0 ? 3690 : 9000, 538, 15, 8310);
        Picture4(i).SetVisible(true);
    }
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::RGB(240, 247, 255));
    Picture1.Move(75, 510, 11820, 8415);
    // Element 3 of the header array is the waiting text. It sits on Picture1, not in the header,
    // and so disappears with that panel in Finish.
    Label4.Load(3);
    platform::PlaceLabel(Label4(3), Picture1, QStringLiteral("正在读取课程列表，请稍候..."), 4800, 3900);
    Label4(3).SetForeColor(platform::RGB(64, 64, 64));
    Timer1.SetInterval(10);
    Timer1.SetEnabled(false);
}

void Form3::DesignRowTemplates()
{
    Picture6(0).SetContainer(&Picture2);
    Picture6(0).SetBorderStyle(0);
    Picture6(0).SetBackColor(platform::RGB(224, 224, 224));
    Picture6(0).Move(3615, -45, 4485, 300);
    Picture6(0).SetVisible(false);
    platform::PlaceLabel(Label2(0), Picture2, QStringLiteral("0"), 255, 120);
    platform::PlaceLabel(Label6(0), Picture2, QStringLiteral("0"), 8310, 90);
    platform::PlaceLabel(Label3(0), Picture2, QStringLiteral("0"), 10245, 450);
    Image1(0).SetContainer(&Picture2);
    Image1(0).Move(9000, 450, 1020, 180);
    Image1(0).SetStretch(true);
    Image1(0).SetMousePointer(platform::vbCustom);
    Label7(0).SetContainer(&Picture2);
    Label7(0).SetBackColor(platform::RGB(235, 235, 235));
    Label7(0).Move(0, 3045, 11500, 15);
    for (platform::Control* templ : std::initializer_list<platform::Control*>{&Label2(0), &Label6(0), &Label3(0), &Image1(0), &Label7(0)})
        templ->SetVisible(false);
    Image2.SetContainer(&Picture2);
    Image2.SetStretch(true);
    Image2.Move(30, 1155, 240, 240);
}

void Form3::Form_Load()
{
    Image1(0).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\l5.jpg")));
    Image2.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadListFrame(QStringLiteral("face01.jpg"));
    CentreOnScreen();
    PlaceBorder();
    Picture1.Move(BorderShape.Left(), BorderShape.Top());
    Picture1.SetVisible(true);
    Timer1.SetEnabled(true);
}

// The list builder, once per load, after the window with its busy panel has been painted.
void Form3::Timer1_Timer()
{
    // The timer would fire again after its interval; switched off before the work, it cannot start
    // a second build over the same row indexes.
    Timer1.SetEnabled(false);
    const int rows = CreateRows();
    ReadTitles(rows);
    RewriteOpenLesson();
    FillRows(rows);
    Finish(rows);
}

int Form3::CreateRows()
{
    const Form1& w = app().Form1();
    const double r = WindowDpiRatio(), R = w.DpiRatio;
    const int n = std::clamp(int(Val(w.BookLessonCountLabel.Caption())), 0, 5000);
    for (int k = 1; k <= n; ++k) {
        Picture6.Load(k);
        Label2.Load(k);
        Label3.Load(k);
        Label6.Load(k);
        Image1.Load(k);
        // Bars are chained from the template at -45 with height 300: at scale 1 row 1 starts at
        // -45 + 300 + 30 = 285 and row 2 at 615, a pitch of 330. The other controls of the row
        // take their tops from the bar.
        Picture6(k).SetTop(Bottom(Picture6(k - 1)) + 30 * R);
        Label2(k).SetTop(Picture6(k).Top() + 30 * R);
        Label3(k).SetTop(Label2(k).Top());
        Label6(k).SetTop(Label2(k).Top());
        Image1(k).SetTop(Label2(k).Top() - 15 * r);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Label2(k), &Label3(k), &Image1(k)})
            c->SetVisible(true);
        Picture2.SetHeight(Bottom(Picture6(k)) + 15 * r);
    }
    return n;
}

// Row k takes the k-th title of the course's title list, cut on screen at 3000 twips.
void Form3::ReadTitles(int rows)
{
    const Form1& w = app().Form1();
    const FileText list = LoadRichTextFile(ProgramPath(QStringLiteral("\\setting\\booklist\\") + SafeName(w.CurrentBook) +
                                                       QStringLiteral(".dat")));
    const QStringList titles = MarkupTokens(list.status == ReadStatus::Ok ? list.text : QString());
    const double r = WindowDpiRatio();
    // Both limits are needed: the row count comes from a caption and the titles from a file, and
    // the two may differ.
    for (int k = 1; k <= rows && k <= titles.size(); ++k) {
        platform::Label& title = Label2(k);
        title.SetCaption(titles[k - 1]);
        // Only the control is narrowed. The caption keeps the whole title, which FillRows needs to
        // find the record.
        CutToWidth(title, 3000 * r);
    }
}

// The open lesson's completion and average study count, from the study counts of its sentences,
// go into its record of the study list, which is saved.
void Form3::RewriteOpenLesson()
{
    Form1& w = app().Form1();
    const int n = std::max(0, int(Val(w.SenCountLabel.Caption())));
    int studied = 0;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        // Sentences with a count below 1 are left out of both the number and the sum: counts of 2,
        // 0 and 4 give studied = 2 and sum = 6, with n = 3.
        const double v = Val(RecordField(w.BasicLabel(i).Caption(), 14));
        if (v >= 1) {
            ++studied;
            sum += v;
        }
    }
    const QString title = w.lesson.LessonTitle();
    const QString record = TitledRecord(w.StudyListData, title);
    if (n > 0 && !record.isEmpty() && NthSeparator(record, u'#', 3) > 0) {
        // The list is changed in place before the save, so the old text is kept to be put back if
        // saving fails. StudyListText is copied after that and shows whichever text was kept.
        const QString before = w.StudyListData;
        ReplaceTitledRecord(w.StudyListData, title,
                            WithCompletion(record, CompletionText(studied, n), AverageCountText(sum, studied)));
        if (!w.lesson.SaveStudyList())
            w.StudyListData = before;
    }
    StudyListText = w.StudyListData;
}

// Each row shows the record of its own title, wherever the list holds it.
void Form3::FillRows(int rows)
{
    const double R = app().Form1().DpiRatio;
    for (int k = 1; k <= rows; ++k) {
        const QString record = TitledRecord(StudyListText, Label2(k).Caption());
        if (record.isEmpty())
            continue;
        const double p = Val(StudyField(record, 1)), a = Val(StudyField(record, 2));
        Picture6(k).SetWidth(R * 5260 * p / 100);
        // Cut down, not rounded: 99.6 shows as 99%, and 0.5 as 0%, for which the bar is hidden
        // below.
        Label6(k).SetCaption(CStr(std::floor(p)) + u'%');
        Label3(k).SetCaption(CStr(a));
        const QString stars = StarPicture(a);
        if (!stars.isEmpty())
            Image1(k).LoadPicture(stars);
        Picture6(k).SetVisible(Label6(k).Caption() != QStringLiteral("0%") && p > 0);
    }
}

QString Form3::StarPicture(double a)
{
    // An average between 0 and 1, such as 0.5, or a negative one meets no test and gives an empty
    // path, so the caller loads no picture. An average of 4.2 stops at band 3.
    int band = -1;
    if (a == 0)
        band = 0;
    else if (a >= 10)
        band = 5;
    else if (a >= 5)
        band = 4;
    else if (a >= 3)
        band = 3;
    else if (a >= 2)
        band = 2;
    else if (a >= 1)
        band = 1;
    return band < 0 ? QString() : ProgramPath(QStringLiteral("\\Bitmap\\l%1.jpg").arg(band));
}

void Form3::Finish(int rows)
{
    const Form1& w = app().Form1();
    const double r = WindowDpiRatio();
    Picture1.SetVisible(false);
    UpdateScroller();
    if (rows >= 1)
        Label4(2).SetLeft(Image1(1).Left() + 250 * r);
    const int open = w.LessonIndex;
    if (open >= 1 && open <= rows) {
        Image2.SetTop(Label2(open).Top() - 30 * r);
        // How far the open lesson's title reaches below the viewport. A bottom edge at 9000 in a
        // view of 8310 gives 690, and the panel moves up by 840 at scale 1, leaving a margin of
        // 150.
        const double below = Bottom(Label2(open)) - Picture5.Height();
        if (below > 0) {
            Picture2.SetTop(Picture2.Top() - (below + 150 * r));
            PlaceThumb();
        }
    }
    Image2.SetVisible(open >= 1 && open <= rows);
    PlaceRules();
}

// One rule at the lower edge of each row's bar, down past the list's foot.
void Form3::PlaceRules()
{
    const double r = WindowDpiRatio();
    const double barHeight = Picture6.Exists(1) ? Picture6(1).Height() : Picture6(0).Height();
    Label7(0).SetTop(Bottom(Label2(0)) + 90 * r);
    int last = 0;
    for (int k = 1; k <= 32767; ++k) {
        Label7.Load(k);
        // The pitch of the bars in CreateRows: at scale 1 the rule's 15, the bar's 300 and 15 more
        // make the same 330.
        Label7(k).SetTop(Bottom(Label7(k - 1)) + barHeight + 15 * r);
        Label7(k).SetVisible(true);
        last = k;
        if (Label7(k).Top() > Picture2.Height())
            break;
    }
    // Shifted only after the loop, because each rule is measured from the one before; a shift made
    // inside it would add up from row to row.
    for (int k = 1; k <= last; ++k)
        Label7(k).SetTop(Label7(k).Top() - 137 * r);
    for (int i = 0; i < 2; ++i)
        Picture4(i).SetHeight(std::min(Label7(last).Top(), Picture5.Height()));
}

void Form3::Image1_MouseMove(int Index, int, int, double X, double)
{
    Image1(Index).SetToolTipText(QString::fromUtf8(kStarTips[RatingMark(X, WindowDpiRatio())]));
}

void Form3::Image1_MouseUp(int Index, int, int, double, double)
{
    platform::MsgBox(QStringLiteral("平均每句学习") + Label3(Index).Caption() + QStringLiteral("次（每颗星代表学习1次）"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Form3::ExitCommand_Click()
{
    app().Form3.Unload();
}
