/*
 * Lists the recorded days, one row each with date, points and rating picture. The constructor lays
 * out hidden template controls; on load the day's points are recorded first, and the record string
 * handed back is split into rows cloned from those templates. Row n is placed from row n - 1 and
 * the list panel grows along with it, so the scroller and the separator rules can be set only once
 * the rows stand. recorded_ is carried from load to unload so that the same points are not
 * recorded twice.
 */
#include "scorewindows/daily_points.h"

#include <QFileInfo>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/place_controls.h"
#include "scorewindows/daily_points_file.h"

namespace {
constexpr ListWindow::FrameSpec kFrame{
    "每日积分", 7080, 9000, 420, 150, 120, 135, 90, 540, 6885, 8370, 0, 6630, 7065, 6630, 0, 255, 8100,
    9225, 7125, 6420};

// The lowest points of each rating band, l0.jpg to l5.jpg.
constexpr double kBands[] = {0, 1000, 2000, 3000, 5000, 10000};
// The tips of the rating strip's five marks, 240 twips each.
const char* const kTips[] = {">=1000", ">=2000", ">=3000", ">=5000", ">=10000"};

// The rating picture of a day's points: its band's, or the highest band below it whose file
// exists; none for a negative value.
QString RatingPicture(double points)
{
    // Tried from the top down, since a value also passes the limits of the lower bands: 4000 fails
    // 10000 and 5000 and stops at band 3, so l3.jpg is looked for first, then l2.jpg down to
    // l0.jpg.
    for (int band = 5; band >= 0; --band) {
        if (points < kBands[band])
            continue;
        for (int k = band; k >= 0; --k) {
            const QString path = ProgramPath(QStringLiteral("\\Bitmap\\l%1.jpg").arg(k));
            if (QFileInfo::exists(path))
                return path;
        }
        // No file from this band down exists; going on with the outer loop would only ask for the
        // same files again.
        return QString();
    }
    return QString();
}
}  // namespace

Form23::Form23()
{
    DesignFrame(kFrame);
    Design();
    Image1.MouseMove = [this](int i, int b, int s, double x, double y) { Image1_MouseMove(i, b, s, x, y); };
}

void Form23::Design()
{
    Picture1.SetContainer(&Picture5);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::RGB(245, 245, 245));
    Picture1.Move(15, 0, 6600, 315);
    // The list panel shares the container Picture5 and slides up beneath this header when
    // scrolled; without the front place the rows would cover the captions.
    Picture1.ZOrder(0);
    const struct { const char* caption; double left; } captions[] = {{"日期", 690}, {"学习积分", 2715}, {"积分评级", 5070}};
    for (int i = 0; i < 3; ++i) {
        HeaderLabel.Load(i);
        platform::PlaceLabel(HeaderLabel(i), Picture1, QString::fromUtf8(captions[i].caption), captions[i].left, 60);
        HeaderLabel(i).SetForeColor(platform::RGB(38, 38, 38));
    }
    HeaderRule.SetContainer(&Picture1);
    HeaderRule.SetBackColor(platform::RGB(224, 224, 224));
    HeaderRule.Move(0, 300, 6600, 15);
    Picture4(0).SetContainer(this);
    for (int i = 0; i < 2; ++i) {
        Picture4.Load(i);
        Picture4(i).SetBorderStyle(0);
        Picture4(i).SetBackColor(platform::RGB(240, 240, 240));
        Picture4(i).Move(i == 0 ? 2160 : 4350, 538, 15, 8415);
        Picture4(i).SetVisible(true);
    }
    platform::PlaceLabel(Label1.Template(), Picture2, QStringLiteral("0"), 495, 75);
    platform::PlaceLabel(Label2.Template(), Picture2, QStringLiteral("0"), 3015, 75);
    Image1.Template().SetContainer(&Picture2);
    Image1.Template().Move(4905, 60, 1020, 180);
    Image1.Template().SetStretch(true);
    Label4.Template().SetContainer(&Picture2);
    Label4.Template().SetBackColor(platform::RGB(235, 235, 235));
    Label4.Template().Move(30, 0, 6930, 15);
    for (platform::Control* templ : std::initializer_list<platform::Control*>{&Label1.Template(), &Label2.Template(), &Image1.Template(), &Label4.Template()})
        templ->SetVisible(false);
}

void Form23::Form_Load()
{
    Form1& w = app().Form1();
    Image1.Template().LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\l0.jpg")));
    LoadListFrame(QStringLiteral("face08.jpg"));
    CentreOnScreen();
    const QString records = w.scorewindows.RecordDailyPoints();
    recorded_ = w.nhm;
    // With nhm set the load ends here, without rows; recorded_ then keeps Form_Unload from
    // recording again.
    if (w.nhm)
        return;
    BuildRows(records);
    SetScrollMode();
    PlaceBorder();
    PlaceSeparators();
}

// A window open when the program is left records the points of that moment too.
void Form23::Form_Unload(int&)
{
    // At the program's end the main window may be gone already: nothing to record then.
    Form1* w = app().Form1.IfLoaded();
    if (w && w->nhm && !recorded_)
        w->scorewindows.RecordDailyPoints();
}

void Form23::BuildRows(const QString& records)
{
    const double r = WindowDpiRatio();
    int n = 0;
    for (const DailyPointsRow& row : DailyPointsRows(records)) {
        ++n;
        Label1.Load(n);
        Label2.Load(n);
        Image1.Load(n);
        Label1(n).SetCaption(row.date);
        Label1(n).SetTop(Label1(n - 1).Top() + Label1(n - 1).Height() + 120 * r);
        Label2(n).SetCaption(row.points);
        Label2(n).SetTop(Label1(n).Top());
        Image1(n).SetTop(Label1(n).Top() - 30 * r);
        const QString picture = RatingPicture(Val(row.points));
        if (!picture.isEmpty())
            Image1(n).LoadPicture(picture);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Label1(n), &Label2(n), &Image1(n)})
            c->SetVisible(true);
        // Set anew for each row, so the height ends just under the last one; with no records the
        // design height stays.
        Picture2.SetHeight(Label1(n).Top() + Label1(n).Height() + 30 * r);
    }
}

// A history taller than the viewport opens at its end; a shorter one fills the viewport.
void Form23::SetScrollMode()
{
    // Must come first: the visibility of Command32 that it sets is the answer to whether the list
    // overflows.
    UpdateScroller();
    if (Command32.Visible()) {
        Picture2.SetTop(Picture5.Height() - Picture2.Height());
        Image33.SetTop(Command33.Top() - Image33.Height());
    } else {
        Picture2.SetHeight(Picture5.Height());
        Picture2.SetTop(0);
    }
}

void Form23::PlaceSeparators()
{
    const double r = WindowDpiRatio();
    const double rowHeight = Label1.Exists(kFirstRow) ? Label1(kFirstRow).Height() : Label1.Template().Height();
    for (int k = 1; k <= 32767; ++k) {
        Label4.Load(k);
        // The same pitch as the rows in BuildRows: the rule's height of 15 plus 105 makes the 120
        // twips left there between two labels. Rule 1 is measured from a template at 0 and row 1
        // from one at 75, so at scale 1 each rule stays 75 twips above its row's text.
        Label4(k).SetTop(Label4(k - 1).Top() + Label4(k - 1).Height() + rowHeight + 105 * r);
        Label4(k).SetVisible(true);
        if (Label4(k).Top() > Picture2.Height())
            break;
    }
}

void Form23::Image1_MouseMove(int Index, int, int, double X, double)
{
    Image1(Index).SetToolTipText(QString::fromUtf8(kTips[RatingMark(X, WindowDpiRatio())]));
}

void Form23::ExitCommand_Click()
{
    app().Form23.Unload();
}
