#include "app/app.h"
#include "app/form1.h"
#include "exercises/controls.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/fake_media_backend.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"

namespace {
const platform::VbColor kPlayedCell = platform::RGB(1, 76, 182);

class ContinuousPlay : public VideoLessonTest
{
protected:
    // Lesson 1 opened in the video mode, 自动跳转下一课 ticked or not by its item: the loader starts
    // continuous play from sentence 1.
    void OpenInVideoMode(bool autoNext)
    {
        platform::Menu& next = a().Form2().AutoNextLesson;
        if (next.Checked != autoNext)
            next.Click();
        ASSERT_EQ(next.Checked, autoNext);
        OpenVideo();
    }
    bool ContinuousPlayOn() { return w().VideoTimer.Enabled(); }
    void ClickCell(int i) { w().Label3(i).Click(); }
    // The program started again, on the lesson the last run left open, in the exam the settings
    // file holds as running: its banner shows and no other lesson opens.
    void StartAgainInAnExam()
    {
        RestartWithSettings({{164, QStringLiteral("1")}});
        ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
        ASSERT_EQ(w().ModeIndex, VideoMode);
        ASSERT_TRUE(a().Form2().AutoNextLesson.Checked);
        ASSERT_TRUE(ContinuousPlayOn());
        platform::MsgBox::script().Clear();
    }
    void Seek(double seconds) { a().VideoForm().WindowsMediaPlayer1.controls.SetCurrentPosition(seconds); }
};
}  // namespace

// The sentence follows the player one sentence per tick; the lesson's end pauses and offers play.
TEST_F(ContinuousPlay, SentenceFollowsThePlayerAndTheLessonEndPauses)
{
    OpenInVideoMode(false);
    ASSERT_TRUE(ContinuousPlayOn());
    EXPECT_FALSE(w().VideoReadCommand.Visible());
    EXPECT_TRUE(w().VideoPauseCommand.Visible());
    const struct
    {
        int ms;
        int f;
    } steps[] = {{1000, 1}, {1100, 2}, {1000, 2}, {600, 3}};
    for (const auto& s : steps) {
        Advance(s.ms);
        EXPECT_EQ(w().f, s.f) << "at +" << s.ms << " ms";
    }
    EXPECT_EQ(w().Label3(2).BackColor(), kPlayedCell) << "cells up to the current sentence turn dark";
    Advance(2200);
    EXPECT_FALSE(ContinuousPlayOn());
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(w().VideoReadCommand.Visible());
    EXPECT_EQ(w().LessonIndex, 1);

    ClickControl(w(), w().VideoReadCommand);
    EXPECT_EQ(w().f, 1) << "play after the lesson's end starts again at sentence 1";
    EXPECT_NEAR(Position(), 0.5, 0.01);
}

TEST_F(ContinuousPlay, SeekingBackKeepsTheSentenceAndForwardAdvancesOnePerTick)
{
    OpenInVideoMode(false);
    Advance(2700);
    ASSERT_EQ(w().f, 2);
    Seek(0.2);
    Advance(10);
    EXPECT_EQ(w().f, 2);
    ClickCell(1);
    ASSERT_EQ(w().f, 1);
    Seek(5.0);
    Advance(10);
    EXPECT_EQ(w().f, 2);
    Advance(10);
    EXPECT_EQ(w().f, 3);
}

// With the option on, the lesson's end opens the lesson after it (here the course's lessons are not
// counted, so the step wraps to the first) and plays it on from its first sentence.
TEST_F(ContinuousPlay, LessonEndOpensTheNextLessonWhenAsked)
{
    OpenInVideoMode(true);
    platform::FakeMedia::Log().clear();
    Advance(6400);
    EXPECT_TRUE(platform::FakeMedia::Log().filter(QStringLiteral("open")).size() > 0) << "a lesson was opened";
    EXPECT_EQ(w().f, 1);
    EXPECT_TRUE(ContinuousPlayOn()) << "the next lesson plays on";
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// At full screen the next lesson opens in the video area of the main window: full screen is left
// before the lesson changes, and the next lesson plays on there.
TEST_F(ContinuousPlay, NextLessonLeavesFullScreenFirst)
{
    OpenInVideoMode(true);
    a().Form2().AllScreen.Click();
    ASSERT_EQ(a().Form2().AllScreen.Caption, QStringLiteral("退出全屏"));
    Advance(6400);
    EXPECT_EQ(a().Form2().AllScreen.Caption, QStringLiteral("全屏播放"));
    EXPECT_DOUBLE_EQ(a().VideoForm().Top(), w().Top() + 2030 * w().DpiRatio);
    EXPECT_EQ(w().f, 1);
    EXPECT_TRUE(ContinuousPlayOn());
}

// A refused next lesson is told once, not on every tick after the end, and the lesson pauses.
TEST_F(ContinuousPlay, RefusedNextLessonShowsOneMessage)
{
    OpenInVideoMode(true);
    StartAgainInAnExam();
    Advance(8000);
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_FALSE(ContinuousPlayOn());
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(w().VideoReadCommand.Visible());
    EXPECT_EQ(w().LessonIndex, 1);
}

// A recording shorter than its last sentence's end still ends the lesson when the file ends, and
// "播放" after that end plays the lesson again from its first sentence, whether continuous play
// or the last sentence played once ran out of the file.
TEST_F(ContinuousPlay, EndOfTheFileCountsAsTheLessonEnd)
{
    platform::FakeMedia::SetDefaultDuration(5000);
    for (const bool lastSentenceOnce : {false, true}) {
        OpenInVideoMode(false);
        if (lastSentenceOnce) {
            ClickCell(3);
            w().VideoPlayCommand.Click();
        }
        Advance(5200);
        EXPECT_FALSE(ContinuousPlayOn()) << lastSentenceOnce;
        EXPECT_FALSE(Playing()) << lastSentenceOnce;
        ASSERT_TRUE(w().VideoReadCommand.Visible()) << lastSentenceOnce;
        ASSERT_EQ(w().f, 3) << lastSentenceOnce;
        w().VideoReadCommand.Click();
        EXPECT_EQ(w().f, 1) << lastSentenceOnce;
        EXPECT_NEAR(Position(), 0.5, 0.01) << lastSentenceOnce;
        Advance(1000);
        EXPECT_TRUE(ContinuousPlayOn()) << lastSentenceOnce;
        EXPECT_TRUE(Playing()) << lastSentenceOnce;
        EXPECT_EQ(w().f, 1) << lastSentenceOnce;
    }
}

// Ctrl+F9 switches the speed and leaves continuous play on, unlike the speed menus, which play the
// current sentence once.
TEST_F(ContinuousPlay, CtrlF9KeepsContinuousPlayOn)
{
    OpenInVideoMode(false);
    ASSERT_TRUE(ContinuousPlayOn());
    int ctrl = platform::vbKeyControl, f9 = platform::vbKeyF9;
    w().KeyDown(ctrl, 0);
    w().KeyDown(f9, 0);
    w().KeyUp(f9, 0);
    w().KeyUp(ctrl, 0);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 0.5);
    EXPECT_TRUE(ContinuousPlayOn());
    EXPECT_TRUE(Playing());
    a().Form2().VideoSpeedSet(0).Click();
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 1.0);
    EXPECT_FALSE(ContinuousPlayOn()) << "a menu's speed plays the sentence once";
}

// "首句" from continuous play: play stops, sentence 1 shows with the sentence buttons reset, plays
// once half a second later, and the lesson then waits on it with "播放" offered.
TEST_F(ContinuousPlay, FirstSentenceButtonPlaysSentenceOneOnce)
{
    OpenInVideoMode(false);
    ClickCell(3);
    ASSERT_TRUE(ContinuousPlayOn());
    platform::FakeMedia::Log().clear();
    w().VideoBegainCommand.Click();
    EXPECT_EQ(w().f, 1);
    EXPECT_FALSE(ContinuousPlayOn());
    EXPECT_FALSE(w().ReadTimer.Enabled());
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(w().VideoReadCommand.Visible());
    EXPECT_FALSE(w().VideoPauseCommand.Visible());
    EXPECT_FALSE(w().VideoBackCommand.Enabled()) << "no sentence before the first";
    EXPECT_TRUE(w().VideoNextCommand.Enabled());
    EXPECT_EQ(w().Label3(1).BackColor(), kPlayedCell);
    EXPECT_NE(w().Label3(2).BackColor(), kPlayedCell);
    Advance(450);
    EXPECT_FALSE(Playing());
    Advance(100);
    EXPECT_TRUE(Playing()) << "sentence 1 plays half a second later";
    EXPECT_GE(Seeks(500), 1);
    EXPECT_TRUE(w().ReadTimer.Enabled());
    EXPECT_FALSE(ContinuousPlayOn());
    Advance(2000);
    EXPECT_FALSE(Playing()) << "it plays once, to its end";
    EXPECT_EQ(w().f, 1);
    EXPECT_TRUE(w().VideoReadCommand.Visible());
    EXPECT_FALSE(ContinuousPlayOn());
}

TEST_F(ContinuousPlay, PauseAndResumeKeepThePosition)
{
    OpenInVideoMode(false);
    Advance(1500);
    w().VideoPauseCommand.Click();
    EXPECT_FALSE(ContinuousPlayOn());
    EXPECT_TRUE(w().VideoReadCommand.Visible());
    const double paused = Position();
    Advance(1000);
    w().VideoReadCommand.Click();
    EXPECT_NEAR(Position(), paused, 0.01);
    EXPECT_TRUE(ContinuousPlayOn());
}

// The single-sentence buttons leave continuous play; a timeline cell plays on from its sentence.
TEST_F(ContinuousPlay, ButtonsAndCells)
{
    const struct
    {
        const char* name;
        int from;
        int f;
        bool timer;
    } cases[] = {{"next", 1, 2, false}, {"back", 2, 1, false}, {"play", 2, 2, false}, {"cell3", 1, 3, true}};
    for (const auto& c : cases) {
        OpenInVideoMode(false);
        ClickCell(c.from);
        const QString name = QString::fromUtf8(c.name);
        if (name == QStringLiteral("next"))
            w().VideoNextCommand.Click();
        else if (name == QStringLiteral("back"))
            w().VideoBackCommand.Click();
        else if (name == QStringLiteral("play"))
            w().VideoPlayCommand.Click();
        else
            ClickCell(3);
        EXPECT_EQ(w().f, c.f) << c.name;
        EXPECT_EQ(ContinuousPlayOn(), c.timer) << c.name;
        EXPECT_TRUE(w().VideoPauseCommand.Visible()) << c.name;
    }
}

// The timeline under the video area: cell 1 at the area's left edge, neighbours overlapping by
// 15 twips, the last cell ending at the area's right edge, at full screen and back in the window,
// for lessons of three and two sentences; cells of a longer lesson before stay hidden.
TEST_F(ContinuousPlay, TimelineSpansTheVideoArea)
{
    const double d = w().DpiRatio;
    for (const int lesson : {1, 2}) {
        OpenVideo(lesson);
        for (const bool fullScreen : {true, false}) {
            a().Form2().AllScreen.Click();
            const std::string at = "lesson " + std::to_string(lesson) + (fullScreen ? " full screen" : " window");
            const int n = w().AllSenCount;
            ASSERT_EQ(n, lesson == 1 ? 3 : 2) << at;
            const double width = w().Picture8.Width(), left = fullScreen ? 0 : 75 * d;
            ASSERT_DOUBLE_EQ(w().Picture8.Left(), left) << at;
            for (int i = 1; i <= n; ++i) {
                const platform::Label& cell = w().Label3(i);
                EXPECT_TRUE(cell.Visible()) << at << " cell " << i;
                EXPECT_NEAR(cell.Left(), left + (i - 1) * width / n, 1e-6) << at << " cell " << i;
                EXPECT_NEAR(cell.Width(), width / n + (i < n ? 15 * d : 0), 1e-6) << at << " cell " << i;
                EXPECT_DOUBLE_EQ(cell.Top(), w().Picture8.Top() + w().Picture8.Height()) << at;
            }
            EXPECT_NEAR(w().Label3(n).Left() + w().Label3(n).Width(), left + width, 1e-6) << at;
            if (lesson == 2) {
                EXPECT_FALSE(w().Label3(3).Visible()) << at;
            }
        }
    }
}

// The hover tip shows the cell's sentence and stays inside the video panel: a tip that would run
// past its right edge ends 60 twips before it, one wider than the panel starts at its left edge.
TEST_F(ContinuousPlay, TimelineTipStaysInsideThePanel)
{
    QString longer, longest;
    for (int i = 0; i < 10; ++i)
        longer += QStringLiteral("word%1 ").arg(i);
    for (int i = 0; i < 60; ++i)
        longest += QStringLiteral("another%1 ").arg(i);
    WriteLesson(1,
                {Sen(QStringLiteral("Short one"), QStringLiteral("短"), QStringLiteral("0.5"), QStringLiteral("2")),
                 Sen(longer.trimmed(), QStringLiteral("中"), QStringLiteral("2.5"), QStringLiteral("4")),
                 Sen(longest.trimmed(), QStringLiteral("长"), QStringLiteral("4.5"), QStringLiteral("6"))},
                Course());
    OpenInVideoMode(false);
    w().VideoPauseCommand.Click();
    const double d = w().DpiRatio, panel = w().VideoModePicture.Width();
    platform::PictureBox& tip = w().Picture7(kVideoHoverTip);
    for (const int cell : {1, 2, 3}) {
        w().Label3(cell).MouseMove(0, 0, 0, 0);
        ASSERT_TRUE(tip.Visible()) << cell;
        EXPECT_EQ(w().Label1(kVideoHoverText).Caption(), w().EnglishTextLabel(cell).Caption()) << cell;
        EXPECT_FALSE(w().EnglishTextLabel(cell).Caption().isEmpty());
        const double cellLeft = w().Label3(cell).Left();
        if (cell == 1) {
            EXPECT_DOUBLE_EQ(tip.Left(), cellLeft);
        }
        if (cell == 2) {
            ASSERT_GT(cellLeft + tip.Width(), panel) << "the tip must reach past the panel";
            ASSERT_LT(tip.Width(), panel);
            EXPECT_DOUBLE_EQ(tip.Left() + tip.Width(), panel - 60 * d);
        }
        if (cell == 3) {
            ASSERT_GT(tip.Width(), panel);
            EXPECT_DOUBLE_EQ(tip.Left(), 0);
        }
    }
    w().VideoModePicture.MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(tip.Visible());
}

// The backup engine's surfaces: a click on the video plays or pauses, and its floating panel
// follows the pointer while the left button alone is held.
TEST_F(ContinuousPlay, BackupEngineSurfaces)
{
    OpenInVideoMode(false);
    ASSERT_TRUE(ContinuousPlayOn());
    w().Picture9.Click();
    EXPECT_FALSE(ContinuousPlayOn());
    w().Picture9.Click();
    EXPECT_TRUE(ContinuousPlayOn());

    platform::PictureBox& panel = w().Picture13;
    panel.Move(3000, 2000);
    panel.MouseDown(platform::vbLeftButton, 0, 100, 100);
    const struct
    {
        int button;
        double left, top;
    } moves[] = {{platform::vbLeftButton, 3200, 2150}, {platform::vbRightButton, 3200, 2150},
                 {platform::vbLeftButton | platform::vbRightButton, 3200, 2150}, {platform::vbLeftButton, 3400, 2300}};
    for (const auto& m : moves) {
        panel.MouseMove(m.button, 0, 300, 250);
        EXPECT_DOUBLE_EQ(panel.Left(), m.left) << m.button;
        EXPECT_DOUBLE_EQ(panel.Top(), m.top) << m.button;
    }
}
