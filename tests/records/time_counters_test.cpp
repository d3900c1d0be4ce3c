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

TEST_F(OverviewTest, EachTickShowsTheTimesAsHoursMinutesAndSecondsNeverWrapped)
{
    for (const TimeCase& c : kTimeCases) {
        w().StudyTime = c.before;
        w().TodayStudyTime = c.before;
        w().records.mbw();
        EXPECT_EQ(Figure(overview::kStudyTime.total), QString::fromUtf8(c.shown)) << c.before;
        EXPECT_EQ(Figure(overview::kStudyTime.today), QString::fromUtf8(c.shown)) << c.before;
        w().SpokenTime = c.before;
        w().TodaySpokenTime = c.before;
        w().records.mbl();
        EXPECT_EQ(Figure(overview::kReadingTime.total), QString::fromUtf8(c.shown)) << c.before;
        EXPECT_EQ(Figure(overview::kReadingTime.today), QString::fromUtf8(c.shown)) << c.before;
    }
}

// On a new day today's times start from 0 while the totals go on.
TEST_F(OverviewTest, ATickAddsOneSecondToTheTotalAndToToday)
{
    w().StudyTime = 7200;
    w().TodayStudyTime = 0;
    w().SpokenTime = 600;
    w().TodaySpokenTime = 0;
    w().records.mbw();
    w().records.mbl();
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

// Reading time counts while a sentence plays and stops with the pause.
TEST_F(OverviewTest, ReadingTimeCountsFromPlayUntilPause)
{
    w().playback.VoicePause();
    const double start = w().SpokenTime;
    Advance(3000);
    EXPECT_EQ(w().SpokenTime, start);
    w().playback.VoicePlay();
    Advance(4000);
    EXPECT_EQ(w().SpokenTime, start + 4);
    w().playback.VoicePause();
    Advance(3000);
    EXPECT_EQ(w().SpokenTime, start + 4);
}

// The focus coming back, as it does when the menu that opened the overview closes, leaves the
// overview's times standing until its close button.
TEST_F(OverviewTest, TheFocusDoesNotRestartTheStudyTimeWhileTheOverviewIsOpen)
{
    w().menus.OpenWin_Click(2);
    w().WindowActivation(false);
    w().WindowActivation(true);
    const double before = w().StudyTime;
    Advance(3000);
    EXPECT_EQ(w().StudyTime, before);
    w().Command12(overview::kCloseButton).Click();
    w().WindowActivation(false);
    w().WindowActivation(true);
    Advance(3000);
    EXPECT_EQ(w().StudyTime, before + 3);
}
