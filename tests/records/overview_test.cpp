#include "records/overview_fixture.h"

#include <algorithm>

#include "platform/screen.h"
#include "records/count_tag.h"
#include "records/overview_panel.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// What the points are made of, as a previous run stored it: the sentence studies and the words
// ever studied, the times before the refresh's own tick, the keyboard counts, and the study day.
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

QString Num(double value)
{
    return QString::number(value);
}
}  // namespace

TEST_F(OverviewTest, TotalAndDailyAveragePointsFollowTheFormula)
{
    for (const PointsCase& c : kTotalCases) {
        StartOn(c.studyDate,
                {{stored::kSentenceStudies, Num(c.sentenceStudies)},
                 {stored::kWords, QStringLiteral("999")},    // distinct words of each day: not counted in the points
                 {stored::kStudyTime, Num(c.studyTime)},
                 {stored::kSpokenTime, Num(c.spokenTime)},
                 {stored::kSpelledSentences, Num(c.spelledSentences)},
                 {stored::kSpelledWords, Num(c.spelledWords)}},
                {.words = c.newWords});
        ShowOverview();
        EXPECT_EQ(Figure(overview::kTotalPoints), QString::fromUtf8(c.total)) << c.total;
        EXPECT_EQ(Figure(overview::kAveragePoints), QString::fromUtf8(c.average)) << c.total;
        EXPECT_EQ(w().TotalPoints, Figure(overview::kTotalPoints).toDouble());
    }
}

// Today's points count every word study of today, not the new words.
TEST_F(OverviewTest, TodayPointsCountTodaysStudiesTimesAndTyping)
{
    StartOn(2, {{stored::kSentenceStudiesToday, QStringLiteral("10")},
                {stored::kWordStudiesToday, QStringLiteral("7")},
                {stored::kNewWordsToday, QStringLiteral("300")},    // new words today: not counted
                {stored::kTodayStudyTime, QStringLiteral("599")},
                {stored::kTodaySpokenTime, QStringLiteral("299")},
                {stored::kTodaySpelledSentences, QStringLiteral("2")},
                {stored::kTodaySpelledWords, QStringLiteral("3")}});
    ShowOverview();
    // Int(50 + 7 + 600/20 + 300/10) + 20 + 6
    EXPECT_EQ(Figure(overview::kTodayPoints), QStringLiteral("143"));
    EXPECT_EQ(w().TodayPoints, 143);
}

TEST_F(OverviewTest, StudiesPerSentenceAreCutAfterTheFirstDecimal)
{
    const struct { int studies, sentences; const char* shown; } cases[] = {
        {7, 3, "2.3次"}, {29, 10, "2.9次"}, {6, 3, "2次"}, {1, 3, "0.3次"}, {2, 3, "0.6次"}};
    for (const auto& c : cases) {
        StartOn(2, {{stored::kSentenceStudies, Num(c.studies)}, {stored::kSentenceStudiesToday, Num(c.studies)}},
                {.sentences = c.sentences, .todaysSentences = c.sentences});
        ShowOverview();
        EXPECT_EQ(Figure(overview::kPerSentence.total), QString::fromUtf8(c.shown)) << c.studies << "/" << c.sentences;
        EXPECT_EQ(Figure(overview::kPerSentence.average), QString::fromUtf8(c.shown));
        EXPECT_EQ(Figure(overview::kPerSentence.today), QString::fromUtf8(c.shown));
    }
}

TEST_F(OverviewTest, NothingEverStudiedLeavesSentenceRatiosEmptyAndWordRatiosAtZero)
{
    StartOn(2, {});
    for (int k : {164, 167, 171, 172})
        ASSERT_EQ(Figure(k), QStringLiteral("0")) << k;
    ShowOverview();
    EXPECT_EQ(Figure(overview::kPerSentence.total), QString());
    EXPECT_EQ(Figure(overview::kPerSentence.average), QString());
    EXPECT_EQ(Figure(overview::kPerWord.total), QStringLiteral("0次"));
    EXPECT_EQ(Figure(overview::kPerWord.average), QStringLiteral("0次"));
}

// Word studies counted while no new word is: no ratio can be made, so the figure is empty.
TEST_F(OverviewTest, WordStudiesWithoutNewWordsLeaveThePerWordTotalEmpty)
{
    StartOn(2, {{stored::kWordStudies, QStringLiteral("12")}});
    ShowOverview();
    EXPECT_EQ(Figure(overview::kPerWord.total), QString());
    StartOn(2, {{stored::kWordStudies, QStringLiteral("12")}}, {.words = 5});
    ShowOverview();
    EXPECT_EQ(Figure(overview::kPerWord.total), QStringLiteral("2.4次"));
}

// No sentence today keeps the per-sentence figure's text, though sentence studies are counted;
// no word or no word study today reads "0次".
TEST_F(OverviewTest, TodaysRatiosWithoutStudiesToday)
{
    StartOn(2, {{stored::kSentenceStudiesToday, QStringLiteral("3")}});
    ShowOverview();
    EXPECT_EQ(Figure(overview::kPerSentence.today), QStringLiteral("0")) << "no sentence today keeps the last text";
    EXPECT_EQ(Figure(overview::kPerWord.today), QStringLiteral("0次"));
    const struct { int words; const char* studies; const char* shown; } cases[] = {
        {4, "9", "2.2次"}, {4, "0", "0次"}};
    for (const auto& c : cases) {
        StartOn(2, {{stored::kWordStudiesToday, QString::fromUtf8(c.studies)}}, {.todaysWords = c.words});
        ShowOverview();
        EXPECT_EQ(Figure(overview::kPerWord.today), QString::fromUtf8(c.shown)) << c.studies;
    }
}

TEST_F(OverviewTest, AveragesDivideTheTotalsByTheStudyDay)
{
    const std::map<int, QString> fields = {{stored::kSentenceStudies, QStringLiteral("10")},
                                           {stored::kSentences, QStringLiteral("10")},
                                           {stored::kWords, QStringLiteral("10")},
                                           {stored::kWordStudies, QStringLiteral("10")},
                                           {stored::kSpelledSentences, QStringLiteral("11")},
                                           {stored::kSpelledWords, QStringLiteral("30")},
                                           {stored::kTodaySpelledSentences, QStringLiteral("1")},
                                           {stored::kTodaySpelledWords, QStringLiteral("4")}};
    StartOn(3, fields, {.sentences = 10, .words = 10});
    ShowOverview();
    const struct { int total, average; } rows[] = {{164, 190}, {167, 191}, {279, 281}, {283, 285}, {171, 192}, {172, 193}};
    for (const auto& row : rows) {
        EXPECT_EQ(Figure(row.total), QStringLiteral("10")) << row.total;
        EXPECT_EQ(Figure(row.average), QStringLiteral("3")) << row.average;
    }
    EXPECT_EQ(Figure(overview::kSpelledSentences.total), QStringLiteral("11"));
    EXPECT_EQ(Figure(overview::kSpelledSentences.average), QStringLiteral("3"));
    EXPECT_EQ(Figure(overview::kSpelledSentences.today), QStringLiteral("1"));
    EXPECT_EQ(Figure(overview::kSpelledWords.total), QStringLiteral("30"));
    EXPECT_EQ(Figure(overview::kSpelledWords.average), QStringLiteral("10"));
    EXPECT_EQ(Figure(overview::kSpelledWords.today), QStringLiteral("4"));
    for (int header : {196, 288, 291})
        EXPECT_EQ(Figure(header), QStringLiteral("3天平均"));
    StartOn(12, fields, {.sentences = 10, .words = 10});
    ShowOverview();
    for (int header : {196, 288, 291})
        EXPECT_EQ(Figure(header), QStringLiteral("12天平均"));
}

TEST_F(OverviewTest, TimeAveragesUseTheTimesAfterTheRefreshsTick)
{
    StartOn(2, {{stored::kStudyTime, QStringLiteral("7384")}, {stored::kSpokenTime, QStringLiteral("99")}});
    ShowOverview();
    EXPECT_EQ(Figure(overview::kStudyTime.average), QStringLiteral("01:01:32"));
    EXPECT_EQ(Figure(overview::kReadingTime.average), QStringLiteral("00:00:50"));
    EXPECT_EQ(Figure(overview::kStudyTime.total), QStringLiteral("02:03:05"));
}

// A clock set back before the first day of use gives study day 0: no average can be taken, so
// each keeps the text it had, though every total has something to share out.
TEST_F(OverviewTest, StudyDayZeroLeavesEveryAverageAsItWas)
{
    StartOn(0, {{stored::kSentenceStudies, QStringLiteral("40")},
                {stored::kSentences, QStringLiteral("40")},
                {stored::kWords, QStringLiteral("40")},
                {stored::kWordStudies, QStringLiteral("40")},
                {stored::kSpelledSentences, QStringLiteral("4")},
                {stored::kSpelledWords, QStringLiteral("5")},
                {stored::kStudyTime, QStringLiteral("3999")},
                {stored::kSpokenTime, QStringLiteral("999")}},
            {.sentences = 40, .words = 40});
    ASSERT_EQ(w().StudyDate, 0);
    const int averages[] = {190, 191, 281, 285, 192, 193, 213, 217, 188, 189, 194};
    std::map<int, QString> before;
    for (int k : averages)
        before[k] = Figure(k);
    ShowOverview();
    for (int k : averages)
        EXPECT_EQ(Figure(k), before[k]) << k;
    // Int(200 + 40 + 4000/20 + 1000/10) + 40 + 10
    EXPECT_EQ(Figure(overview::kTotalPoints), QStringLiteral("590"));
    EXPECT_EQ(Figure(overview::kAverageHeaders[0]), QStringLiteral("0天平均"));
}

// On the first day today and the average are the totals, and the new sentences are the studied.
TEST_F(OverviewTest, FirstStudyDayShowsTheTotalsInEveryColumn)
{
    StartOn(1,
            {{stored::kSentenceStudies, QStringLiteral("30")},    // sentence studies, all days
             {stored::kSentences, QStringLiteral("12")},           // sentences studied
             {stored::kWordStudies, QStringLiteral("25")},         // word studies
             {stored::kWords, QStringLiteral("8")},                // words studied
             {stored::kStudyTime, QStringLiteral("599")},
             {stored::kSpokenTime, QStringLiteral("119")}},
            {.sentences = 99, .todaysSentences = 12, .words = 9});   // new sentences: replaced by the studied ones
    ASSERT_EQ(w().StudyDate, 1);
    ShowOverview();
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

// The panel stands 760 twips right of the window's centre, each half taken of whole twips with
// the remainder dropped, but never left of the sentence-study panel; its top is centred. The
// window maximised by its button or restored to its first size: maximised on a screen of 1280
// pixels the centred place lies right of the sentence panel, on one of 1014 pixels (15210 twips)
// the two meet, and the restored window (14700 twips) puts it left of the sentence panel.
TEST_F(OverviewTest, ThePanelIsCentredRightOfTheMiddleButNeverLeftOfTheSentencePanel)
{
    enum Place { kCentred, kAtTheSentencePanel, kBoth };
    const struct { int width; bool maximised; Place place; } cases[] = {
        {1280, true, kCentred}, {1014, true, kBoth}, {1280, false, kAtTheSentencePanel}};
    for (const auto& c : cases) {
        platform::Screen::SetTestScreen(QRectF(0, 0, c.width, 800), QRectF(0, 0, c.width, 760));
        RestartApp();
        platform::CommandButton& button = c.maximised ? w().MaxCommand : w().NormalCommand;
        if (button.Visible())
            ClickControl(w(), button);
        ASSERT_EQ(w().WindowsMode, c.maximised ? QStringLiteral("1") : QStringLiteral("0"));
        ShowOverview();
        const platform::PictureBox& panel = w().Picture7(overview::kPanel);
        const qint64 W = qint64(w().Width()), H = qint64(w().Height());
        const qint64 pw = qint64(panel.Width()), ph = qint64(panel.Height());
        const double centred = double(W / 2 - pw / 2) + 760 * w().DpiRatio;
        const double sentence = w().SenModePicture.Left();
        EXPECT_EQ(centred > sentence, c.place == kCentred) << c.width << ": " << centred << " / " << sentence;
        EXPECT_EQ(centred == sentence, c.place == kBoth) << c.width << ": " << centred << " / " << sentence;
        EXPECT_EQ(panel.Left(), std::max(centred, sentence)) << c.width;
        EXPECT_EQ(panel.Top(), double(H / 2 - ph / 2)) << c.width;
    }
}

// The menu item shows the refreshed panel over the sentence study with its study-count tag; while
// it is open no time is counted, and its close button starts both tickers again, though nothing
// plays.
class OverviewInLessonTest : public CourseTest
{
};

TEST_F(OverviewInLessonTest, OpeningTheOverviewStopsBothTimesAndClosingItStartsThem)
{
    WriteCourse(1);
    OpenCourseLessonIn(1, SentenceStudyMode);
    if (a().Form2().ShowNumForm.Caption != QStringLiteral("隐藏句子学习次数"))
        a().Form2().ShowNumForm.Click();
    ASSERT_TRUE(a().Form32().Visible()) << "the study-count tag beside the sentence";
    ASSERT_TRUE(w().Timer25(kStudyTickerJob).Enabled());
    const double study = w().StudyTime, spoken = w().SpokenTime;
    a().Form2().OpenWin(2).Click();
    EXPECT_TRUE(w().Picture7(overview::kPanel).Visible());
    EXPECT_FALSE(a().Form32().Visible()) << "the study-count tag would stand over the panel";
    EXPECT_EQ(w().StudyTime, study + 1);
    EXPECT_EQ(w().SpokenTime, spoken + 1);
    EXPECT_FALSE(w().Timer25(kStudyTickerJob).Enabled());
    EXPECT_FALSE(w().Timer25(kSpeakTickerJob).Enabled());
    const QString shown = w().Label1(overview::kStudyTime.total).Caption();
    Advance(5000);
    EXPECT_EQ(w().StudyTime, study + 1);
    EXPECT_EQ(w().SpokenTime, spoken + 1);
    EXPECT_EQ(w().Label1(overview::kStudyTime.total).Caption(), shown);
    ClickControl(w(), w().Command12(overview::kCloseButton));
    EXPECT_FALSE(w().Picture7(overview::kPanel).Visible());
    Advance(2000);
    EXPECT_EQ(w().StudyTime, study + 3);
    EXPECT_EQ(w().SpokenTime, spoken + 3);
}
