#include <QDate>
#include <QDir>
#include <QPointF>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"
#include "scorewindows/daily_points_file.h"
#include "support/course_fixture.h"

TEST(DailyPointsFile, BringsTheRecordsUpToToday)
{
    const QString today = QStringLiteral("2026/3/2");
    const struct { const char* stored; const char* updated; } cases[] = {
        {"", "*2026/3/2#120####*"},                                                       // missing or empty
        {"{\\rtf1 not a list}", "{\\rtf1 not a list}*2026/3/2#120####*"},                   // no record: kept
        {"*2026/3/1#50####*2026/3/2#80####*", "*2026/3/1#50####*2026/3/2#120####*"},        // today's record
        {"*2026/3/1#50####*", "*2026/3/1#50####*2026/3/2#120####*"},                        // yesterday
        {"*2026/2/27#5####*", "*2026/2/27#5####*2026/2/28#0####*2026/3/1#0####*2026/3/2#120####*"},
        {"*2026/03/01 8:00#5####*", "*2026/03/01 8:00#5####*2026/3/2#120####*"},            // leading zeros, a time
        {"*2026/3/21#7####*", "*2026/3/21#7####*2026/3/2#120####*"},                        // clock set back
        {"*abc#7####*", "*abc#7####*2026/3/2#120####*"},                                    // no date
        {"*2025/12/31#1####*2026/3/21#7####*", "*2025/12/31#1####*2026/3/21#7####*2026/3/2#120####*"},
        // A save torn inside its last record keeps every record and the torn piece, closed.
        {"*2026/2/20#120####*2026/2", "*2026/2/20#120####*2026/2*2026/3/2#120####*"},
        {"*2026/2/28#9####", "*2026/2/28#9####*2026/3/1#0####*2026/3/2#120####*"},
        {"*2026/2/28#9####*2026/3/2#8", "*2026/2/28#9####*2026/3/2#8*2026/3/2#120####*"},   // today's, cut
        {"*2026/3/2#8*2026/3/2#7####*", "*2026/3/2#8*2026/3/2#120####*"},                 // and then added
        // Doubled separators: the last record that holds a date still leads to today.
        {"**2026/2/28#5####**", "**2026/2/28#5####**2026/3/1#0####*2026/3/2#120####*"},
        {"*2026/3/1#5####**2026/3/2#6####**", "*2026/3/1#5####**2026/3/2#120####**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateDailyPoints(QString::fromUtf8(c.stored), today, QStringLiteral("120")), QString::fromUtf8(c.updated))
            << c.stored;
}

namespace {
// The program started on 2026/3/2, with the rating pictures of every band.
class DailyPointsTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        for (int band = 0; band <= 5; ++band)
            WriteProgramFile(QStringLiteral("Bitmap/l%1.jpg").arg(band), QByteArray("picture"));
        SetTodayOverride(QDate(2026, 3, 2));
        RestartApp();
        w();
    }
    void TearDown() override
    {
        CourseTest::TearDown();
        SetTodayOverride(QDate());
    }
    void WriteDays(const QString& text) { WriteProgramFile(QStringLiteral("SETTING/DateStudy.dat"), PlainTextToRtf(text)); }
    QString Days() const { return ProgramText(QStringLiteral("SETTING/DateStudy.dat")); }
    QString TodayPoints() { return w().Label1(overview::kTodayPoints).Caption(); }
};

// The menu item opens the window: the file gets today's record and every day is a row with its
// points and rating picture; the missing day between gets 0.
TEST_F(DailyPointsTest, OpeningRecordsTodayAndListsEveryDay)
{
    WriteDays(QStringLiteral("*2026/2/28#4999####*"));
    app().Form2().OpenWin(3).Click();
    Form23& window = a().Form23();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(Days(), QStringLiteral("*2026/2/28#4999####*2026/3/1#0####*2026/3/2#") + TodayPoints() + QStringLiteral("####*"));
    const char* dates[] = {"2026/2/28", "2026/3/1", "2026/3/2"};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(window.Label1(n).Caption(), QString::fromUtf8(dates[n - 1]));
    EXPECT_TRUE(window.Image1(1).PicturePath().endsWith(QStringLiteral("l3.jpg")));
    EXPECT_TRUE(window.Image1(2).PicturePath().endsWith(QStringLiteral("l0.jpg")));
    EXPECT_FALSE(window.Command32.Visible());
    EXPECT_DOUBLE_EQ(window.Picture2.Height(), window.Picture5.Height()) << "a short history fills the viewport";
}

// The study overview's icon beside today's points opens the window too.
TEST_F(DailyPointsTest, TheOverviewIconOpensTheWindow)
{
    app().Form2().OpenWin(2).Click();
    ASSERT_TRUE(w().Picture7(overview::kPanel).Visible());
    const platform::Image& icon = w().IconImage(kDailyPointsIcon);
    ASSERT_TRUE(icon.Visible());
    EXPECT_TRUE(icon.PicturePath().endsWith(QStringLiteral("DayPoints.gif")));
    Click(w(), icon);
    EXPECT_TRUE(a().Form23.Loaded() && a().Form23().Visible());
}

// At exit the day is recorded without the window showing, and also when the window is open.
TEST_F(DailyPointsTest, LeavingRecordsTheDayWindowLoadedOrNot)
{
    ASSERT_FALSE(a().Form23.Loaded());
    QString points = TodayPoints();
    Click(w(), w().ExitCommand);
    EXPECT_EQ(Days(), QStringLiteral("*2026/3/2#") + points + QStringLiteral("####*"));

    RestartApp();
    w();
    app().Form2().OpenWin(3).Click();
    ASSERT_TRUE(a().Form23.Loaded());
    QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/DateStudy.dat"));
    points = TodayPoints();
    Click(w(), w().ExitCommand);
    EXPECT_FALSE(a().Form23.Loaded());
    EXPECT_EQ(Days(), QStringLiteral("*2026/3/2#") + points + QStringLiteral("####*"));
}

// A long history opens at its end with the thumb at the foot of its track; the rating tip
// follows the pointer over the strip.
TEST_F(DailyPointsTest, ALongHistoryOpensAtItsEnd)
{
    QString days = QStringLiteral("*");
    for (QDate d(2025, 1, 1); d < QDate(2026, 3, 2); d = d.addDays(1))
        days += QStringLiteral("%1/%2/%3#%4####*").arg(d.year()).arg(d.month()).arg(d.day()).arg(d.day() * 400);
    WriteDays(days);
    app().Form2().OpenWin(3).Click();
    Form23& window = a().Form23();
    ASSERT_TRUE(window.Command32.Visible());
    EXPECT_DOUBLE_EQ(window.Picture2.Top(), window.Picture5.Height() - window.Picture2.Height());
    EXPECT_DOUBLE_EQ(window.Image33.Top(), window.Command33.Top() - window.Image33.Height());
    const struct { double x; const char* tip; } tips[] = {{100, ">=1000"}, {400, ">=2000"}, {975, ">=10000"}};
    // The last day's strip, in view at the foot of the list; the top mark lies at its right end.
    const platform::Image& strip = window.Image1(window.Image1.UBound());
    const QPointF centre = CentreOf(strip);
    for (const auto& t : tips) {
        MoveTo(window, centre.x() - strip.Width() / 2 + 30 + t.x, centre.y() - strip.Height() / 2 + 50, 0);
        EXPECT_EQ(strip.ToolTipText(), QString::fromUtf8(t.tip));
    }
}
}  // namespace

namespace {
using DamagedDailyPoints = DailyPointsTest;

// A history cut inside a record, stored as UTF-16, or with doubled separators keeps every
// record after the window records today; one whose text cannot give its bytes back (UTF-16
// without its mark) is kept beside under a dated name, told, and followed by a new file.
TEST_F(DamagedDailyPoints, EveryRecordIsKept)
{
    const QString history = QStringLiteral("*2026/2/27#120####*2026/2/28#80####*");
    const QString today = QStringLiteral("2026/3/2#%1####*");
    const struct {
        const char* what;
        QByteArray bytes;
        QString kept;        // what the file holds before today's records; empty: left as it was
    } cases[] = {
        {"cut inside a record", PlainTextToRtf(history + QStringLiteral("2026/3")), history + QStringLiteral("2026/3*")},
        {"UTF-16 text with its mark", Utf16Bytes(history, true), history + QStringLiteral("2026/3/1#0####*")},
        {"UTF-16 RTF with its mark", Utf16Bytes(QString::fromLatin1(PlainTextToRtf(history)), true),
         history + QStringLiteral("2026/3/1#0####*")},
        {"doubled separators", PlainTextToRtf(QStringLiteral("**2026/2/27#120####**2026/2/28#80####**")),
         QStringLiteral("**2026/2/27#120####**2026/2/28#80####**2026/3/1#0####*")},
        {"UTF-16 without its mark", Utf16Bytes(history, false), QString()},
    };
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("SETTING/DateStudy.dat"), c.bytes);
        platform::MsgBox::script().Clear();
        platform::BeginSaveNoticeRun();
        app().Form2().OpenWin(3).Click();
        if (c.kept.isEmpty()) {
            EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/DateStudy-损坏-2026-03-02.dat")), c.bytes) << c.what;
            EXPECT_EQ(Days(), QStringLiteral("*") + today.arg(TodayPoints())) << c.what;
            EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.what;
        } else {
            EXPECT_EQ(Days(), c.kept + today.arg(TodayPoints())) << c.what;
            EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << c.what;
        }
        a().Form23.Unload();
    }
}

// A file cut inside a record (a torn copy, a full disk) is read as far as it goes: at the close
// it is kept beside under a dated name, the learner is told once which file was kept and why,
// and a new file holds every record read whole, the days since with 0 and today's points. The
// next close records today's points in it without a box, where every close told a failed save
// and dropped the day's points.
TEST_F(DamagedDailyPoints, AFileCutInsideARecordIsKeptAndANewOneGoesOn)
{
    const QByteArray whole = PlainTextToRtf(QStringLiteral("*2026/2/26#300####*2026/2/27#120####*2026/2/28#80####*"));
    const QByteArray cut = whole.left(whole.indexOf("#80") + 2);
    WriteProgramFile(QStringLiteral("SETTING/DateStudy.dat"), cut);
    RestartApp();
    platform::MsgBox::script().Clear();
    w().Window()->close();
    const QString kept = QStringLiteral("SETTING/DateStudy-损坏-2026-03-02.dat");
    EXPECT_TRUE(ReadProgramFile(kept) == cut) << "the damaged file kept byte for byte";
    const QString days = Days();
    EXPECT_TRUE(days.startsWith(QStringLiteral("*2026/2/26#300####*2026/2/27#120####*2026/2/28#0####*2026/3/1#0####*2026/3/2#")))
        << days.toStdString();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    const QString told = platform::MsgBox::script().shown[0].prompt;
    EXPECT_TRUE(told.contains(ProgramFolder() + QStringLiteral("/SETTING/DateStudy.dat"))) << told.toStdString();
    EXPECT_TRUE(told.contains(ProgramFolder() + u'/' + kept)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("无法完整读取"))) << told.toStdString();

    RestartApp();
    platform::MsgBox::script().Clear();
    w().Window()->close();
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    EXPECT_TRUE(Days().startsWith(days.first(days.lastIndexOf(u'#', days.size() - 6) + 1))) << Days().toStdString();
    EXPECT_TRUE(ReadProgramFile(kept) == cut);
}
}  // namespace
