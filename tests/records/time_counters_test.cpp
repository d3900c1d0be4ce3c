#include "records/overview_fixture.h"
#include "records/overview_panel.h"
#include "layout/controls.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
struct TimeCase
{
    double before;
    const char* shown;
};
// Seconds before one tick and the display after it: the edges of the seconds, minutes and hours.
const TimeCase kTimeCases[] = {{0, "00:00:01"},    {58, "00:00:59"},     {59, "00:01:00"},
                               {3598, "00:59:59"}, {3599, "01:00:00"},   {3724, "01:02:05"},
                               {86399, "24:00:00"}, {359999, "100:00:00"}};
}  // namespace

// Each tick of the two jobs, on the test clock, after a start on the times a previous run stored.
TEST_F(OverviewTest, EachTickShowsTheTimesAsHoursMinutesAndSecondsNeverWrapped)
{
    for (const TimeCase& c : kTimeCases) {
        const QString before = QString::number(c.before);
        StartOn(2, {{stored::kStudyTime, before}, {stored::kTodayStudyTime, before},
                    {stored::kSpokenTime, before}, {stored::kTodaySpokenTime, before}});
        ASSERT_EQ(w().StudyTime, c.before);
        ASSERT_EQ(w().TodaySpokenTime, c.before);
        Advance(1000);
        for (int k : {overview::kStudyTime.total, overview::kStudyTime.today, overview::kReadingTime.total,
                      overview::kReadingTime.today})
            EXPECT_EQ(Figure(k), QString::fromUtf8(c.shown)) << c.before << " Label1(" << k << ")";
    }
}

// On a new day today's times start from 0 while the totals go on.
TEST_F(OverviewTest, ATickAddsOneSecondToTheTotalAndToToday)
{
    StartOn(2, {{stored::kLastDate, QStringLiteral("2026-3-1")},
                {stored::kStudyTime, QStringLiteral("7200")},
                {stored::kTodayStudyTime, QStringLiteral("500")},
                {stored::kSpokenTime, QStringLiteral("600")},
                {stored::kTodaySpokenTime, QStringLiteral("300")}});
    Advance(1000);
    EXPECT_EQ(w().StudyTime, 7201);
    EXPECT_EQ(w().TodayStudyTime, 1);
    EXPECT_EQ(w().SpokenTime, 601);
    EXPECT_EQ(w().TodaySpokenTime, 1);
    EXPECT_EQ(Figure(overview::kStudyTime.total), QStringLiteral("02:00:01"));
    EXPECT_EQ(Figure(overview::kStudyTime.today), QStringLiteral("00:00:01"));
    EXPECT_EQ(Figure(overview::kReadingTime.total), QStringLiteral("00:10:01"));
    EXPECT_EQ(Figure(overview::kReadingTime.today), QStringLiteral("00:00:01"));
}

// The study time stops while the main window has lost the focus, except in mini mode, and
// counts again once the window has it back. Each mode is entered on a lesson opened for it, the
// video mode on a lesson of a video course, the mini strip from sentence study.
TEST_F(LessonTest, StudyTimeFollowsTheMainWindowsFocusExceptInMiniMode)
{
    const QString video = QStringLiteral("走遍美国");
    WriteLesson(1, Numbered(2));
    WriteLesson(1, Numbered(2), video);
    const struct { int mode; bool counts; } cases[] = {{1, false}, {2, false}, {5, false}, {11, false}, {12, true}};
    for (const auto& c : cases) {
        Open(1, 1, c.mode == VideoMode ? video : QStringLiteral("英语口语句型速成"));
        if (c.mode == MiniMode)
            EnterMode(w(), SentenceStudyMode);
        EnterMode(w(), c.mode);
        // The windows the mode shows (the video window) settle first: their activation events
        // come before the focus is taken away.
        ProcessEvents();
        w().WindowActivation(true);
        w().WindowActivation(false);
        const double before = w().StudyTime;
        Advance(3000);
        EXPECT_EQ(w().StudyTime - before, c.counts ? 3 : 0) << "mode " << c.mode;
        w().WindowActivation(true);
        Advance(2000);
        EXPECT_EQ(w().StudyTime - before, c.counts ? 5 : 2) << "mode " << c.mode;
        if (c.mode == MiniMode)
            ClickControl(w(), w().Command12(kMiniCloseButton));
    }
}

// Reading time counts while a sentence plays and stops with the pause: a lesson open in sentence
// study, its sentence played by 朗读 and paused by a press on the panel's margin.
class ReadingTime : public CourseTest
{
protected:
    void PressThePanel()
    {
        const platform::PictureBox& panel = w().SenModePicture;
        const double x = panel.Left() + 60, y = panel.Top() + panel.Height() / 2;
        Press(w(), x, y);
        Release(w(), x, y);
    }
};

TEST_F(ReadingTime, CountsFromPlayUntilPause)
{
    WriteCourse(1, {Sen(QStringLiteral("A long line."), QStringLiteral("长句"), QStringLiteral("0"), QStringLiteral("60"))});
    OpenCourseLessonIn(1, SentenceStudyMode);
    const double start = w().SpokenTime;
    for (int round = 0; round < 2; ++round) {
        ClickControl(w(), w().SenPlayCommand);
        Advance(4000);
        EXPECT_EQ(w().SpokenTime, start + 4 * (round + 1)) << round;
        PressThePanel();
        Advance(3000);
        EXPECT_EQ(w().SpokenTime, start + 4 * (round + 1)) << round;
    }
}

// The focus coming back, as it does when the menu that opened the overview closes, leaves the
// overview's times standing until its close button.
TEST_F(OverviewTest, TheFocusDoesNotRestartTheStudyTimeWhileTheOverviewIsOpen)
{
    ShowOverview();
    w().WindowActivation(false);
    w().WindowActivation(true);
    const double before = w().StudyTime;
    Advance(3000);
    EXPECT_EQ(w().StudyTime, before);
    ClickControl(w(), w().Command12(overview::kCloseButton));
    w().WindowActivation(false);
    w().WindowActivation(true);
    Advance(3000);
    EXPECT_EQ(w().StudyTime, before + 3);
}
