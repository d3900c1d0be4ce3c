#include "records/overview_fixture.h"

#include "records/count_tag.h"
#include "records/overview_panel.h"

namespace {
// The inputs of the points: the figures they read, the times before the refresh's own tick, the
// keyboard counts and the study day.
struct PointsCase
{
    int sentenceStudies, newWords;
    double studyTime, spokenTime;
    double spelledSentences, spelledWords;
    int studyDate;
    const char* total;
    const char* average;
};

// Worked by hand: 5 per sentence study, 1 per word, 1 per 20 s of study, 1 per 10 s of reading,
// all under one Int, then 10 per typed sentence and 2 per typed word.
const PointsCase kTotalCases[] = {
    // 500 + 40 + 3600/20 + 1200/10 = 840; + 50 + 60 = 950; 950 / 4 = 237.5
    {100, 40, 3599, 1199, 5, 30, 4, "950", "237"},
    // 10/20 + 5/10 = 1: each time term alone is below 1
    {0, 0, 9, 4, 0, 0, 2, "1", "0"},
    // Int(29/20 + 1/10) = 1, then + 10 + 2 outside the Int
    {0, 0, 28, 0, 1, 1, 2, "13", "6"},
    // 15 + 2 + 20/20 + 10/10 = 19
    {3, 2, 19, 9, 0, 0, 3, "19", "6"},
};
}  // namespace

class StudyFaceTest : public OverviewTest
{
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        w().StudyDate = 2;
    }
};

TEST_F(StudyFaceTest, TotalAndDailyAveragePointsFollowTheFormula)
{
    for (const PointsCase& c : kTotalCases) {
        SetFigure(overview::kSentenceStudies.total, c.sentenceStudies);
        SetFigure(overview::kNewWords.total, c.newWords);
        SetFigure(overview::kWords.total, 999);    // distinct words of each day: not counted in the points
        w().StudyTime = c.studyTime;
        w().SpokenTime = c.spokenTime;
        w().WriteSenCount = c.spelledSentences;
        w().WriteWordCount = c.spelledWords;
        w().StudyDate = c.studyDate;
        w().records.StudyFace();
        EXPECT_EQ(Figure(overview::kTotalPoints), QString::fromUtf8(c.total)) << c.total;
        EXPECT_EQ(Figure(overview::kAveragePoints), QString::fromUtf8(c.average)) << c.total;
        EXPECT_EQ(w().TotalPoints, Figure(overview::kTotalPoints).toDouble());
    }
}

// Today's points count every word study of today, not the new words.
TEST_F(StudyFaceTest, TodayPointsCountTodaysStudiesTimesAndTyping)
{
    SetFigure(overview::kSentenceStudies.today, 10);     // sentence studies today
    SetFigure(overview::kWordStudies.today, 7);      // word studies today
    SetFigure(overview::kNewWords.today, 300);    // new words today: not counted
    w().TodayStudyTime = 599;
    w().TodaySpokenTime = 299;
    w().TodaySenCount = 2;
    w().TodayWordCount = 3;
    w().records.StudyFace();
    // Int(50 + 7 + 600/20 + 300/10) + 20 + 6
    EXPECT_EQ(Figure(overview::kTodayPoints), QStringLiteral("143"));
    EXPECT_EQ(w().TodayPoints, 143);
}

TEST_F(StudyFaceTest, StudiesPerSentenceAreCutAfterTheFirstDecimal)
{
    const struct { int studies, sentences; const char* shown; } cases[] = {
        {7, 3, "2.3次"}, {29, 10, "2.9次"}, {6, 3, "2次"}, {1, 3, "0.3次"}, {2, 3, "0.6次"}};
    for (const auto& c : cases) {
        SetFigure(overview::kSentenceStudies.total, c.studies);
        SetFigure(overview::kNewSentences.total, c.sentences);
        SetFigure(overview::kSentenceStudies.today, c.studies);
        SetFigure(overview::kSentences.today, c.sentences);
        w().records.StudyFace();
        EXPECT_EQ(Figure(overview::kPerSentence.total), QString::fromUtf8(c.shown)) << c.studies << "/" << c.sentences;
        EXPECT_EQ(Figure(overview::kPerSentence.average), QString::fromUtf8(c.shown));
        EXPECT_EQ(Figure(overview::kPerSentence.today), QString::fromUtf8(c.shown));
    }
}

TEST_F(StudyFaceTest, NothingEverStudiedLeavesSentenceRatiosEmptyAndWordRatiosAtZero)
{
    for (int k : {164, 167, 171, 172})
        SetFigure(k, 0);
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kPerSentence.total), QString());
    EXPECT_EQ(Figure(overview::kPerSentence.average), QString());
    EXPECT_EQ(Figure(overview::kPerWord.total), QStringLiteral("0次"));
    EXPECT_EQ(Figure(overview::kPerWord.average), QStringLiteral("0次"));
}

// Word studies counted while no new word is: no ratio can be made, so the figure is empty.
TEST_F(StudyFaceTest, WordStudiesWithoutNewWordsLeaveThePerWordTotalEmpty)
{
    SetFigure(overview::kWordStudies.total, 12);
    SetFigure(overview::kNewWords.total, 0);
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kPerWord.total), QString());
    SetFigure(overview::kNewWords.total, 5);
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kPerWord.total), QStringLiteral("2.4次"));
}

TEST_F(StudyFaceTest, TodaysRatiosWithoutStudiesToday)
{
    SetFigure(overview::kPerSentence.today, QStringLiteral("1.5次"));
    SetFigure(overview::kSentences.today, 0);
    SetFigure(overview::kWords.today, 0);
    SetFigure(overview::kWordStudies.today, 0);
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kPerSentence.today), QStringLiteral("1.5次")) << "no sentence today keeps the last text";
    EXPECT_EQ(Figure(overview::kPerWord.today), QStringLiteral("0次"));
    SetFigure(overview::kWords.today, 4);
    SetFigure(overview::kWordStudies.today, 9);
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kPerWord.today), QStringLiteral("2.2次"));
}

TEST_F(StudyFaceTest, AveragesDivideTheTotalsByTheStudyDay)
{
    w().StudyDate = 3;
    const struct { int total, average; } rows[] = {{164, 190}, {167, 191}, {279, 281}, {283, 285}, {171, 192}, {172, 193}};
    for (const auto& row : rows)
        SetFigure(row.total, 10);
    w().WriteSenCount = 11;
    w().WriteWordCount = 30;
    w().TodaySenCount = 1;
    w().TodayWordCount = 4;
    w().records.StudyFace();
    for (const auto& row : rows)
        EXPECT_EQ(Figure(row.average), QStringLiteral("3")) << row.average;
    EXPECT_EQ(Figure(overview::kSpelledSentences.total), QStringLiteral("11"));
    EXPECT_EQ(Figure(overview::kSpelledSentences.average), QStringLiteral("3"));
    EXPECT_EQ(Figure(overview::kSpelledSentences.today), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSpelledWords.total), QStringLiteral("30"));
    EXPECT_EQ(Figure(overview::kSpelledWords.average), QStringLiteral("10"));
    EXPECT_EQ(Figure(overview::kSpelledWords.today), QStringLiteral("4"));
    for (int header : {196, 288, 291})
        EXPECT_EQ(Figure(header), QStringLiteral("3天平均"));
    w().StudyDate = 12;
    w().records.StudyFace();
    for (int header : {196, 288, 291})
        EXPECT_EQ(Figure(header), QStringLiteral("12天平均"));
}

TEST_F(StudyFaceTest, TimeAveragesUseTheTimesAfterTheRefreshsTick)
{
    w().StudyTime = 7384;
    w().SpokenTime = 99;
    w().records.StudyFace();
    EXPECT_EQ(Figure(overview::kStudyTime.average), QStringLiteral("01:01:32"));
    EXPECT_EQ(Figure(overview::kReadingTime.average), QStringLiteral("00:00:50"));
    EXPECT_EQ(Figure(overview::kStudyTime.total), QStringLiteral("02:03:05"));
}

// A clock set back before the first day of use gives study day 0: no average can be taken, so
// each keeps its figure.
TEST_F(StudyFaceTest, StudyDayZeroLeavesEveryAverageAsItWas)
{
    for (int k : {190, 191, 281, 285, 192, 193, 213, 217, 188, 189, 194})
        SetFigure(k, QStringLiteral("7"));
    SetFigure(overview::kSentenceStudies.total, 40);
    w().StudyDate = 0;
    w().records.StudyFace();
    for (int k : {190, 191, 281, 285, 192, 193, 213, 217, 188, 189, 194})
        EXPECT_EQ(Figure(k), QStringLiteral("7")) << k;
    EXPECT_EQ(Figure(overview::kTotalPoints), QStringLiteral("200"));
    EXPECT_EQ(Figure(overview::kAverageHeaders[0]), QStringLiteral("0天平均"));
}

// On the first day today and the average are the totals, and the new sentences are the studied.
TEST_F(OverviewTest, FirstStudyDayShowsTheTotalsInEveryColumn)
{
    w().StudyDate = 1;
    SetFigure(overview::kSentenceStudies.total, 30);    // sentence studies, all days
    SetFigure(overview::kSentences.total, 12);    // sentences studied
    SetFigure(overview::kSentences.today, 12);
    SetFigure(overview::kNewSentences.total, 99);    // new sentences: replaced by the studied ones
    SetFigure(overview::kWordStudies.total, 25);    // word studies
    SetFigure(overview::kWords.total, 8);     // words studied
    SetFigure(overview::kNewWords.total, 9);     // new words
    w().StudyTime = 599;
    w().SpokenTime = 119;
    w().records.StudyFace();
    // Int(150 + 9 + 30 + 12) = 201
    EXPECT_EQ(Figure(overview::kTotalPoints), QStringLiteral("201"));
    EXPECT_EQ(Figure(overview::kTodayPoints), QStringLiteral("201"));
    EXPECT_EQ(Figure(overview::kAveragePoints), QStringLiteral("201"));
    for (int header : {196, 288, 291})
        EXPECT_EQ(Figure(header), QStringLiteral("平均每天"));
    EXPECT_EQ(Figure(overview::kNewSentences.today), Figure(overview::kSentences.today));
    EXPECT_EQ(Figure(overview::kNewSentences.average), Figure(overview::kSentences.average));
    EXPECT_EQ(Figure(overview::kNewSentences.total), QStringLiteral("12"));
    EXPECT_EQ(Figure(overview::kNewWords.total), QStringLiteral("8"));
    EXPECT_EQ(Figure(overview::kNewWords.today), QStringLiteral("9"))
        << "today's new words take the total before it is replaced";
    for (int k : {202, 190})
        EXPECT_EQ(Figure(k), QStringLiteral("30"));
    for (int k : {199, 193})
        EXPECT_EQ(Figure(k), QStringLiteral("25"));
    for (int k : {203, 188})
        EXPECT_EQ(Figure(k), QStringLiteral("00:10:00"));
    for (int k : {204, 189})
        EXPECT_EQ(Figure(k), QStringLiteral("00:02:00"));
    EXPECT_EQ(Figure(overview::kPerSentence.total), Figure(overview::kPerSentence.today));
    EXPECT_EQ(Figure(overview::kPerSentence.average), Figure(overview::kPerSentence.today));
}

TEST_F(StudyFaceTest, ThePanelIsCentredRightOfTheMiddleButNeverLeftOfTheSentencePanel)
{
    platform::PictureBox& panel = w().Picture7(overview::kPanel);
    w().Move(0, 0, 15001, 9001);
    ASSERT_EQ(w().Width(), 15001);
    ASSERT_EQ(w().Height(), 9001);
    // Halves of whole twips, remainders dropped: 15001 \ 2 = 7500, 9480 \ 2 = 4740.
    const double centred = 7500 - 4740 + 760 * w().DpiRatio;
    const struct { double senLeft, left; } cases[] = {{3000, centred}, {centred, centred}, {4000, 4000}};
    for (const auto& c : cases) {
        w().SenModePicture.SetLeft(c.senLeft);
        w().records.StudyFace();
        EXPECT_EQ(panel.Left(), c.left) << c.senLeft;
        EXPECT_EQ(panel.Top(), 4500 - 2647);
    }
}

// The menu item shows the refreshed panel; while it is open no time is counted, and its close
// button starts both tickers again, whether or not anything plays.
TEST_F(OverviewTest, OpeningTheOverviewStopsBothTimesAndClosingItStartsThem)
{
    w().playback.VoicePlay();
    w().StudyTime = 100;
    w().SpokenTime = 50;
    a().Form32().Show(platform::vbModeless, &w());
    w().menus.OpenWin_Click(2);
    EXPECT_TRUE(w().Picture7(overview::kPanel).Visible());
    EXPECT_FALSE(a().Form32().Visible()) << "the study-count tag would stand over the panel";
    EXPECT_EQ(w().StudyTime, 101);
    EXPECT_EQ(w().SpokenTime, 51);
    EXPECT_FALSE(w().Timer25(kStudyTickerJob).Enabled());
    EXPECT_FALSE(w().Timer25(kSpeakTickerJob).Enabled());
    const QString shown = Figure(overview::kStudyTime.total);
    Advance(5000);
    EXPECT_EQ(w().StudyTime, 101);
    EXPECT_EQ(Figure(overview::kStudyTime.total), shown);
    w().Command12(overview::kCloseButton).Click();
    EXPECT_FALSE(w().Picture7(overview::kPanel).Visible());
    Advance(2000);
    EXPECT_EQ(w().StudyTime, 103);
    EXPECT_EQ(w().SpokenTime, 53);
}
