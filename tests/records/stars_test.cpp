#include <QFile>

#include "records/overview_fixture.h"
#include "records/overview_panel.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// The rating rows: the value label and the first of its five stars.
struct Row
{
    int value, firstStar;
};
constexpr Row kAverage{194, 39}, kToday{198, 44}, kTotal{173, 49};

struct RatingCase
{
    Row row;
    long long value;
    const char* stars;
};

// At and just below every threshold of both scales.
const RatingCase kRatingCases[] = {
    {kToday, 999, "....."},        {kToday, 1000, "*...."},      {kToday, 1999, "*...."},
    {kToday, 2000, "**..."},       {kToday, 2999, "**..."},      {kToday, 3000, "***.."},
    {kToday, 4999, "***.."},       {kToday, 5000, "****."},      {kToday, 9999, "****."},
    {kToday, 10000, "*****"},      {kToday, 250000, "*****"},    {kAverage, 4999, "***.."},
    {kAverage, 10000, "*****"},    {kAverage, 0, "....."},       {kTotal, 9999, "....."},
    {kTotal, 10000, "*...."},      {kTotal, 49999, "*...."},     {kTotal, 50000, "**..."},
    {kTotal, 99999, "**..."},      {kTotal, 100000, "***.."},    {kTotal, 499999, "***.."},
    {kTotal, 500000, "****."},     {kTotal, 999999, "****."},    {kTotal, 1000000, "*****"},
    {kTotal, 5000000, "*****"},
};

// The stored study time (before the refresh's own tick) that makes the total points p: one point
// per 20 seconds, the tick's second and the reading time's tenth of a point under the Int.
QString StudyTimeFor(long long points)
{
    return QString::number(20 * points - 1);
}
}  // namespace

// The star pictures in the program folder; each case a start on what a previous run stored and
// the overview shown by its menu item.
class StarsTest : public OverviewTest
{
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        WriteStarPictures();
    }
    // A start whose refresh gives the row the value: today's points from today's word studies, the
    // total from the study time, the average as half the total on study day 2.
    void StartWith(const Row& row, long long value)
    {
        if (row.value == kToday.value)
            StartOn(2, {{stored::kWordStudiesToday, QString::number(value)}});
        else if (row.value == kTotal.value)
            StartOn(2, {{stored::kStudyTime, StudyTimeFor(value)}});
        else
            StartOn(2, {{stored::kStudyTime, StudyTimeFor(2 * value)}});
    }
};

TEST_F(StarsTest, EachRowLightsOneStarPerThresholdReached)
{
    for (const RatingCase& c : kRatingCases) {
        StartWith(c.row, c.value);
        ShowOverview();
        ASSERT_EQ(Figure(c.row.value), QString::number(c.value)) << c.value << " row " << c.row.value;
        EXPECT_EQ(StarRow(c.row.firstStar), QString::fromUtf8(c.stars)) << c.value << " row " << c.row.value;
    }
}

// Points below 0, from a settings file whose counter went negative, leave their row as it was:
// without a picture before the first refresh; the other rows are rated.
TEST_F(StarsTest, ANegativeValueLeavesItsRowAsItWas)
{
    StartOn(2, {{stored::kWordStudiesToday, QStringLiteral("-5")}, {stored::kStudyTime, StudyTimeFor(60000)}});
    ShowOverview();
    ASSERT_EQ(Figure(kToday.value), QStringLiteral("-5"));
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("     "));
    EXPECT_EQ(StarRow(kTotal.firstStar), QStringLiteral("**..."));
    EXPECT_EQ(StarRow(kAverage.firstStar), QStringLiteral("*****"));
}

// A value label whose caption is not a number rates as its leading number, 0 when it has none.
// No refresh writes such a caption (the point figures are always numbers), so these captions are
// put in by hand and the star refresh is called on them.
TEST_F(StarsTest, ACaptionThatIsNoNumberRatesItsLeadingNumber)
{
    const struct { Row row; const char* value; const char* stars; } cases[] = {
        {kAverage, "", "....."}, {kAverage, "abc", "....."}, {kTotal, "20000分", "*...."}};
    for (const auto& c : cases) {
        SetFigure(c.row.value, QString::fromUtf8(c.value));
        w().records.StudyStar();
        EXPECT_EQ(StarRow(c.row.firstStar), QString::fromUtf8(c.stars)) << c.value;
    }
}

TEST_F(StarsTest, StarsAreEmptyUntilTheFirstRefresh)
{
    for (const Row& row : {kAverage, kToday, kTotal})
        EXPECT_EQ(StarRow(row.firstStar), QStringLiteral("     "));
}

// With 12000 points on the first study day, today and the average show the total too: five
// stars on the day scale, one on the total scale.
TEST_F(StarsTest, FirstStudyDayRatesTheTotalOnBothScales)
{
    StartOn(1, {{stored::kSentenceStudies, QStringLiteral("2400")}});
    ShowOverview();
    EXPECT_EQ(Figure(overview::kTotalPoints), QStringLiteral("12000"));
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("*****"));
    EXPECT_EQ(StarRow(kAverage.firstStar), QStringLiteral("*****"));
    EXPECT_EQ(StarRow(kTotal.firstStar), QStringLiteral("*...."));
}

TEST_F(StarsTest, WithoutTheUnlitPictureNoStarChanges)
{
    StartOn(1, {{stored::kStudyTime, StudyTimeFor(20000)}});
    QFile::remove(ProgramFolder() + QStringLiteral("/Bitmap/Star_0.jpg"));
    ShowOverview();
    for (const Row& row : {kAverage, kToday, kTotal}) {
        ASSERT_EQ(Figure(row.value), QStringLiteral("20000"));
        EXPECT_EQ(StarRow(row.firstStar), QStringLiteral("     "));
    }
}

// The rows are dimmed in the order average, today, total; the first row that earns a star stops
// the refresh at its first lit star, and the rows after it keep what they showed. The average of
// 20000 points over 40 days is 500.
TEST_F(StarsTest, WithoutTheLitPictureTheRefreshStopsAtTheFirstEarnedStar)
{
    StartOn(40, {{stored::kStudyTime, StudyTimeFor(20000)}, {stored::kWordStudiesToday, QStringLiteral("2000")}});
    QFile::remove(ProgramFolder() + QStringLiteral("/Bitmap/Star_1.jpg"));
    ShowOverview();
    ASSERT_EQ(Figure(kAverage.value), QStringLiteral("500"));
    ASSERT_EQ(Figure(kToday.value), QStringLiteral("2000"));
    ASSERT_EQ(Figure(kTotal.value), QStringLiteral("20000"));
    EXPECT_EQ(StarRow(kAverage.firstStar), QStringLiteral("....."));
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("....."));
    EXPECT_EQ(StarRow(kTotal.firstStar), QStringLiteral("     "));
}

// The overview shown again after its close button, the unlit picture replaced meanwhile.
TEST_F(StarsTest, ARefreshShowsAPictureReplacedMeanwhile)
{
    ShowOverview();
    ClickControl(w(), w().Command12(overview::kCloseButton));
    WritePicture(QStringLiteral("Bitmap/Star_0.jpg"), Qt::blue);
    ShowOverview();
    const QColor shown = w().IconImage(kToday.firstStar).Picture().toImage().pixelColor(5, 5);
    EXPECT_GT(shown.blue(), 200);
    EXPECT_LT(shown.red(), 60);
}

// A program folder without star pictures: the star refresh ends, the overview still pauses the
// sentence that 朗读 plays in sentence study.
class StarsInLessonTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(1);
        OpenCourseLessonIn(1, SentenceStudyMode);
    }
    // The pointer moved onto a point of the main window, twips.
    void Hover(const QPointF& at) { MoveTo(w(), at.x(), at.y(), 0); }
};

TEST_F(StarsInLessonTest, TheOverviewGoesOnWhenTheStarsCannotBeShown)
{
    ASSERT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("/Bitmap/Star_0.jpg")));
    ClickControl(w(), w().SenPlayCommand);
    ASSERT_TRUE(w().ABReadCommand.Enabled());
    a().Form2().OpenWin(2).Click();
    ASSERT_TRUE(w().Picture7(overview::kPanel).Visible());
    EXPECT_FALSE(w().ABReadCommand.Enabled()) << "the reading was paused";
    EXPECT_TRUE(w().IconImage(kToday.firstStar).Picture().isNull());
}

// The tip names the threshold of the star under the pointer, moves from star to star, and goes
// once the pointer is on the rating frame's own surface, not on another frame.
TEST_F(StarsInLessonTest, TheStarTipNamesTheThresholdAndHidesOnTheFrame)
{
    a().Form2().OpenWin(2).Click();
    ASSERT_TRUE(w().Picture7(overview::kPanel).Visible());
    platform::PictureBox& tip = w().Picture7(overview::kStarTip);
    const struct { int star; const char* text; } cases[] = {
        {39, ">=1000分"}, {44, ">=1000分"}, {48, ">=10000分"}, {43, ">=10000分"},
        {49, ">=10000分"}, {50, ">=50000分"}, {53, ">=1000000分"}};
    for (const auto& c : cases) {
        Hover(CentreOf(w().IconImage(c.star)));
        EXPECT_TRUE(tip.Visible()) << c.star;
        EXPECT_EQ(w().Label1(overview::kStarTipText).Caption(), QString::fromUtf8(c.text)) << c.star;
        const platform::Image& star = w().IconImage(c.star);
        EXPECT_EQ(tip.Left(), w().Frame1(overview::kRatingFrame).Left() + star.Left() + 150);
        EXPECT_EQ(tip.Top(), w().Frame1(overview::kRatingFrame).Top() + star.Top() + star.Height() + 30);
    }
    // The frames' own surfaces: a corner of the statistics frame 句子统计, then of the rating frame.
    const auto corner = [this](int frame) {
        const platform::Frame& f = w().Frame1(frame);
        const QPointF centre = CentreOf(f);
        return QPointF(centre.x() - f.Width() / 2 + 60, centre.y() + f.Height() / 2 - 60);
    };
    Hover(corner(3));
    EXPECT_TRUE(tip.Visible()) << "another frame has no tip to hide";
    Hover(corner(overview::kRatingFrame));
    EXPECT_FALSE(tip.Visible());
}
