#include "app/app.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "support/course_fixture.h"
#include "support/window_fixture.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "support/lesson_opener.h"

namespace {
// Clicks "放大视频" (0) or "缩小视频" (1) of the video window's menu.
void ClickVideoMenu(int index)
{
    app().Form4().VideoSize(index).Click();
}

// The presets, twips before the screen's scale: the small panel's width and height and the left
// edge of the study panels.
struct Preset
{
    double width, height, panels;
};
constexpr Preset kPresets[] = {{3455, 2810, 3625}, {3955, 3310, 4125}, {4955, 4310, 5125}, {5955, 5310, 6125}};

// Lesson 2 of a volume of the video series, of "365天口语大全" (a video lesson) and of "走遍美国",
// each opened from the course tree, at a display density.
class VideoCoursePresets : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        for (const char* book : {"经典四册教程第一册视频版", "365天口语大全", "走遍美国"})
            WriteLesson(2, Numbered(2), QString::fromUtf8(book));
    }
    // The program started again on a screen of this density, which start-up measures.
    void UseDpi(int dpi)
    {
        platform::Screen::SetTestDpi(dpi);
        RestartApp();
        w();
    }
    double r() { return w().DpiRatio; }
};
}  // namespace

// Each preset sizes the small panel, the window over it and the tree, moves the mode panels, and
// enlarges the player by the course's class so that only its middle shows.
TEST_F(VideoCoursePresets, VideoSizePresetsByCourseClassAndDensity)
{
    struct Crop
    {
        double grow, left, top;
    };
    const struct
    {
        const char* book;
        bool fixedTwips;
        Crop crops[4];
    } courses[] = {
        {"经典四册教程第一册视频版", true, {{390, -150, -210}, {590, -175, -295}, {960, -260, -510}, {1305, -330, -690}}},
        {"365天口语大全", false, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"走遍美国", false, {{330, -15, -150}, {530, -30, -245}, {865, -30, -405}, {1245, -45, -580}}},
    };
    for (const int dpi : {96, 120, 144}) {
        for (const auto& c : courses) {
            UseDpi(dpi);
            Open(2, 1, QString::fromUtf8(c.book));
            ASSERT_EQ(w().CurrentBook, QString::fromUtf8(c.book));
            EnterMode(w(), FullTextMode);
            // Down to 1 by 缩小视频 from the preset the last run left, so that every preset is
            // reached by the menu.
            while (a().Form4().VideoSize(1).Enabled)
                ClickVideoMenu(1);
            ASSERT_TRUE(a().Form4().VideoSize(0).Enabled);
            for (int preset = 1; preset <= 4; ++preset) {
                if (preset > 1)
                    ClickVideoMenu(0);
                const std::string at =
                    std::string(c.book) + " dpi " + std::to_string(dpi) + " preset " + std::to_string(preset);
                ASSERT_EQ(w().VideoSizeIndex, preset) << at;
                EXPECT_EQ(w().CurrentVideoSize, preset) << at;
                const Preset& row = kPresets[preset - 1];
                const double width = row.width * r();
                EXPECT_NEAR(w().Picture6.Width(), width, 0.01) << at;
                EXPECT_NEAR(w().Picture6.Height(), row.height * r(), 0.01) << at;
                EXPECT_NEAR(w().TreeView1.Width(), width, 0.01) << at;
                EXPECT_NEAR(w().Label1(kPaneDivider).Left(), w().Picture6.Left() + width, 0.01) << at;
                for (const platform::PictureBox* panel : {&w().BackModePicture, &w().SenModePicture,
                                                          &w().WriteWordModePicture, &w().CurrentWordModePicture})
                    EXPECT_NEAR(panel->Left(), row.panels * r(), 0.01) << at;
                EXPECT_NEAR(w().AllWordModePicture.Left(), (row.panels - 15) * r(), 0.01) << at;
                EXPECT_NEAR(w().VideoModePicture.Left(), (row.panels - 45) * r(), 0.01) << at;
                const VideoForm& video = a().VideoForm();
                EXPECT_NEAR(video.Width(), width, 0.01) << at;
                const Crop& k = c.crops[preset - 1];
                const double s = c.fixedTwips ? 1 : r();
                const platform::MediaPlayer& player = video.WindowsMediaPlayer1;
                EXPECT_NEAR(player.Width(), width + k.grow * s, 0.01) << at;
                EXPECT_NEAR(player.Left(), k.left * s, 0.01) << at;
                EXPECT_NEAR(player.Top(), k.top * s, 0.01) << at;
            }
            EXPECT_FALSE(a().Form4().VideoSize(0).Enabled);
            EXPECT_TRUE(a().Form4().VideoSize(1).Enabled);
        }
    }
}

// A damaged stored preset is brought into 1 to 4 when the program starts on it, again on the video
// lesson the last run left open; the menu's step past that end is greyed, the step back the other
// way enabled and taken.
TEST_F(VideoCoursePresets, AStoredPresetStaysWithinThePresets)
{
    Open(2, 1, QStringLiteral("走遍美国"));
    const struct
    {
        const char* stored;
        int shown;
    } cases[] = {{"0", 1}, {"4", 4}, {"1", 1}, {"9", 4}, {"-3", 1}};
    for (const auto& c : cases) {
        RestartWithSettings({{106, QString::fromLatin1(c.stored)}});
        ASSERT_EQ(w().CurrentBook, QStringLiteral("走遍美国"));
        ASSERT_EQ(w().VideoSizeIndex, c.shown) << c.stored;
        const bool top = c.shown == 4;
        EXPECT_FALSE(a().Form4().VideoSize(top ? 0 : 1).Enabled) << c.stored;
        ASSERT_TRUE(a().Form4().VideoSize(top ? 1 : 0).Enabled) << c.stored;
        ClickVideoMenu(top ? 1 : 0);
        const int to = top ? 3 : 2;
        EXPECT_EQ(w().VideoSizeIndex, to) << c.stored;
        EXPECT_NEAR(w().Picture6.Width(), kPresets[to - 1].width * r(), 0.01) << c.stored;
    }
}

TEST_F(WindowTest, VideoMenuClosesAndReopensThePlayer)
{
    VideoForm& video = a().VideoForm();
    ASSERT_EQ(a().Form4().VideoSize(3).Caption, QStringLiteral("关闭视频")) << "a first start shows the video";
    const struct
    {
        const char* caption;
        bool player;
    } steps[] = {{"打开视频", false}, {"关闭视频", true}};
    for (const auto& s : steps) {
        a().Form4().VideoSize(3).Click();
        EXPECT_EQ(a().Form4().VideoSize(3).Caption, QString::fromUtf8(s.caption));
        EXPECT_EQ(video.WindowsMediaPlayer1.Visible(), s.player);
    }
}

TEST_F(VideoCoursePresets, VideoModeLaysTheWindowAndSubtitleBarOverTheVideoArea)
{
    Open(2, 1, QStringLiteral("走遍美国"));
    EnterMode(w(), VideoMode);
    const VideoForm& video = a().VideoForm();
    EXPECT_TRUE(video.Visible());
    EXPECT_DOUBLE_EQ(video.Left(), w().Left() + w().VideoModePicture.Left() + 75 * r());
    EXPECT_DOUBLE_EQ(video.Top(), w().Top() + 2030 * r());
    EXPECT_DOUBLE_EQ(video.Width(), w().Picture8.Width());
    EXPECT_DOUBLE_EQ(video.WindowsMediaPlayer1.Width(), video.Width());
    const platform::Form& bar = a().Form15();
    EXPECT_DOUBLE_EQ(bar.Top() + bar.Height(), video.Top() + video.Height());
    EXPECT_DOUBLE_EQ(bar.Width(), video.Width());
}

// On the smallest screen every button and switch of the video mode's control bar stands inside the
// video panel at every preset, centred in it: the video course of the bundled program folder, its
// first lesson opened from the course tree, the preset stepped in the video window's menu.
TEST_F(WindowTest, TheVideoControlBarStandsInsideThePanelOnASmallScreen)
{
    UseBundledProgramFolder();
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 560));
    RestartApp();
    ASSERT_TRUE(ClickLessonNode(w(), QStringLiteral("实用英语情景会话"), 1));
    while (a().Form4().VideoSize(1).Enabled)
        ClickVideoMenu(1);
    const platform::Control* controls[] = {&w().VideoBegainCommand, &w().VideoBackCommand, &w().VideoReadCommand,
                                           &w().VideoNextCommand,   &w().VideoPlayCommand, &w().Image12,
                                           &w().Image13};
    for (int preset = 1; preset <= 4; ++preset) {
        if (preset > 1)
            ClickVideoMenu(0);
        EnterMode(w(), VideoMode);
        const std::string at = "preset " + std::to_string(preset);
        ASSERT_EQ(w().VideoSizeIndex, preset) << at;
        const double bar = w().Picture4.Left(), panel = w().VideoModePicture.Width();
        for (const platform::Control* c : controls) {
            EXPECT_GE(bar + c->Left(), 0) << at;
            EXPECT_LE(bar + c->Left() + c->Width(), panel) << at;
        }
        const double first = bar + w().VideoBegainCommand.Left(), last = bar + w().Image13.Left() + w().Image13.Width();
        EXPECT_NEAR(first, panel - last, 30) << at << ": the buttons and switches centred";
        EnterMode(w(), FullTextMode);
    }
}
