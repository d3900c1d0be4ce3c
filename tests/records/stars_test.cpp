#include "records/overview_fixture.h"
#include "records/overview_panel.h"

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
    const char* value;
    const char* stars;
};

// At and just below every threshold of both scales; a value that is not a number rates 0.
const RatingCase kRatingCases[] = {
    {kToday, "999", "....."},        {kToday, "1000", "*...."},      {kToday, "1999", "*...."},
    {kToday, "2000", "**..."},       {kToday, "2999", "**..."},      {kToday, "3000", "***.."},
    {kToday, "4999", "***.."},       {kToday, "5000", "****."},      {kToday, "9999", "****."},
    {kToday, "10000", "*****"},      {kToday, "250000", "*****"},    {kAverage, "4999", "***.."},
    {kAverage, "10000", "*****"},    {kAverage, "0", "....."},       {kAverage, "", "....."},
    {kAverage, "abc", "....."},      {kTotal, "9999", "....."},      {kTotal, "10000", "*...."},
    {kTotal, "49999", "*...."},      {kTotal, "50000", "**..."},     {kTotal, "99999", "**..."},
    {kTotal, "100000", "***.."},     {kTotal, "499999", "***.."},    {kTotal, "500000", "****."},
    {kTotal, "999999", "****."},     {kTotal, "1000000", "*****"},   {kTotal, "5000000", "*****"},
    {kTotal, "20000分", "*...."},
};
}  // namespace

class StarsTest : public OverviewTest
{
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        WriteStarPictures();
    }
};

TEST_F(StarsTest, EachRowLightsOneStarPerThresholdReached)
{
    for (const RatingCase& c : kRatingCases) {
        SetFigure(c.row.value, QString::fromUtf8(c.value));
        w().records.StudyStar();
        EXPECT_EQ(StarRow(c.row.firstStar), QString::fromUtf8(c.stars)) << c.value << " row " << c.row.value;
    }
}

TEST_F(StarsTest, ANegativeValueLeavesItsRowAsItWas)
{
    SetFigure(kToday.value, QStringLiteral("5000"));
    w().records.StudyStar();
    SetFigure(kToday.value, QStringLiteral("-5"));
    w().records.StudyStar();
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("****."));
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
    w().StudyDate = 1;
    SetFigure(overview::kSentenceStudies.total, 2400);
    for (int k : {171, 172, 202, 199})
        SetFigure(k, 0);
    w().StudyTime = 0;
    w().SpokenTime = 0;
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kTotalPoints), QStringLiteral("12000"));
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("*****"));
    EXPECT_EQ(StarRow(kAverage.firstStar), QStringLiteral("*****"));
    EXPECT_EQ(StarRow(kTotal.firstStar), QStringLiteral("*...."));
}

TEST_F(StarsTest, WithoutTheUnlitPictureNoStarChanges)
{
    QFile::remove(ProgramFolder() + QStringLiteral("/Bitmap/Star_0.jpg"));
    for (const Row& row : {kAverage, kToday, kTotal})
        SetFigure(row.value, QStringLiteral("20000"));
    w().records.StudyStar();
    for (const Row& row : {kAverage, kToday, kTotal})
        EXPECT_EQ(StarRow(row.firstStar), QStringLiteral("     "));
}

// The rows are dimmed in the order average, today, total; the first row that earns a star stops
// the refresh at its first lit star, and the rows after it keep what they showed.
TEST_F(StarsTest, WithoutTheLitPictureTheRefreshStopsAtTheFirstEarnedStar)
{
    SetFigure(kAverage.value, QStringLiteral("500"));
    SetFigure(kToday.value, QStringLiteral("2000"));
    SetFigure(kTotal.value, QStringLiteral("20000"));
    QFile::remove(ProgramFolder() + QStringLiteral("/Bitmap/Star_1.jpg"));
    w().records.StudyStar();
    EXPECT_EQ(StarRow(kAverage.firstStar), QStringLiteral("....."));
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("....."));
    EXPECT_EQ(StarRow(kTotal.firstStar), QStringLiteral("     "));
}

// A failing star picture ends the star refresh only; the overview still pauses the reading.
TEST_F(StarsTest, TheOverviewGoesOnWhenTheStarsCannotBeShown)
{
    QFile::remove(ProgramFolder() + QStringLiteral("/Bitmap/Star_0.jpg"));
    w().playback.VoicePlay();
    ASSERT_TRUE(w().ABReadCommand.Enabled());
    w().records.StudyFace();
    EXPECT_FALSE(w().ABReadCommand.Enabled()) << "the reading was paused";
    EXPECT_EQ(StarRow(kToday.firstStar), QStringLiteral("     "));
}

TEST_F(StarsTest, ARefreshShowsAPictureReplacedMeanwhile)
{
    SetFigure(kToday.value, QStringLiteral("0"));
    w().records.StudyStar();
    WritePicture(QStringLiteral("Bitmap/Star_0.jpg"), Qt::blue);
    w().records.StudyStar();
    const QColor shown = w().IconImage(kToday.firstStar).Picture().toImage().pixelColor(5, 5);
    EXPECT_GT(shown.blue(), 200);
    EXPECT_LT(shown.red(), 60);
}

// The tip names the threshold of the star under the pointer, moves from star to star, and goes
// once the pointer is on the rating frame's own surface.
TEST_F(StarsTest, TheStarTipNamesTheThresholdAndHidesOnTheFrame)
{
    platform::PictureBox& tip = w().Picture7(overview::kStarTip);
    const struct { int star; const char* text; } cases[] = {
        {39, ">=1000分"}, {44, ">=1000分"}, {48, ">=10000分"}, {43, ">=10000分"},
        {49, ">=10000分"}, {50, ">=50000分"}, {53, ">=1000000分"}};
    for (const auto& c : cases) {
        w().IconImage.MouseMove(c.star, 0, 0, 30, 30);
        EXPECT_TRUE(tip.Visible()) << c.star;
        EXPECT_EQ(w().Label1(overview::kStarTipText).Caption(), QString::fromUtf8(c.text)) << c.star;
        const platform::Image& star = w().IconImage(c.star);
        EXPECT_EQ(tip.Left(), w().Frame1(overview::kRatingFrame).Left() + star.Left() + 150);
        EXPECT_EQ(tip.Top(), w().Frame1(overview::kRatingFrame).Top() + star.Top() + star.Height() + 30);
    }
    w().Frame1.MouseMove(3, 0, 0, 30, 30);
    EXPECT_TRUE(tip.Visible()) << "another frame has no tip to hide";
    w().Frame1.MouseMove(2, 0, 0, 30, 30);
    EXPECT_FALSE(tip.Visible());
}
