/*
 * Checks how the video window sizes itself for the screen's DPI, lays out its player and exit
 * button when resized, and reopens a closed video on a click. The tests set up state directly,
 * through the DPI or a menu caption, and then drive the form. Looped cases unload the form between
 * rounds, so no size carries over.
 */
#include "app/app.h"
#include "menus/menu_holder.h"
#include "platform/container.h"
#include "platform/screen.h"
#include "support/window_fixture.h"
#include "video/video_form.h"

namespace {
// A left click on the video window's own surface at a point in twips, as its window reports it.
void ClickVideoWindow(VideoForm& video, double x, double y)
{
    for (const int kind : {platform::kMouseDown, platform::kMouseUp, platform::kClick})
        video.SurfaceMouse(kind, 1, 0, x, y);
}
}  // namespace

TEST_F(WindowTest, VideoWindowScalesItselfOnlyOffNinetySixDpi)
{
    const struct
    {
        int dpi;
        double width, height;
        // Sizes shrink by 96/dpi: at 120, 2955 * 0.8 = 2364 and 2310 * 0.8 = 1848. Off 96 the form
        // is also visible once loaded, without a Show call.
        bool shown;
    } cases[] = {{96, 2955, 2310, false}, {120, 2364, 1848, true}, {144, 1970, 1540, true}};
    for (const auto& c : cases) {
        UseDpi(c.dpi);
        // Must follow UseDpi and precede the next access, so that the form loads under the new
        // DPI.
        a().VideoForm.Unload();
        VideoForm& video = a().VideoForm();
        EXPECT_NEAR(video.Width(), c.width, 0.01) << c.dpi;
        EXPECT_NEAR(video.Height(), c.height, 0.01) << c.dpi;
        EXPECT_EQ(video.Visible(), c.shown) << c.dpi;
    }
}

TEST_F(WindowTest, ResizeKeepsPlayerFillingTheWindowAndTheExitButtonTopRight)
{
    const struct
    {
        const char* fullScreen;
        bool playerFollows;
    } cases[] = {{"全屏播放", true}, {"退出全屏", false}};
    for (const auto& c : cases) {
        VideoForm& video = a().VideoForm();
        a().Form2().AllScreen.Caption = QString::fromUtf8(c.fullScreen);
        const double playerWidth = video.WindowsMediaPlayer1.Width();
        video.Move(600, 900, 5000, 4000);
        EXPECT_EQ(video.WindowsMediaPlayer1.Width() == 5000 && video.WindowsMediaPlayer1.Height() == 4000,
                  c.playerFollows)
            << c.fullScreen;
        // The check above fails to follow if either dimension differs; this one pins the width as
        // unchanged.
        if (!c.playerFollows) {
            EXPECT_EQ(video.WindowsMediaPlayer1.Width(), playerWidth);
        }
        EXPECT_DOUBLE_EQ(video.ExitCommand.Left(), 5000 - video.ExitCommand.Width() - 90 * r()) << c.fullScreen;
        EXPECT_EQ(video.ExitCommand.Top(), 0);
        a().VideoForm.Unload();
    }
}

TEST_F(WindowTest, ClickOnTheClosedVideoOpensItAgain)
{
    VideoForm& video = a().VideoForm();
    video.Show(platform::vbModeless, &w());
    a().Form4().VideoSize(3).Caption = QStringLiteral("打开视频");
    // A hidden player and the "打开视频" caption together stand for a closed video; the click must
    // reverse both.
    video.WindowsMediaPlayer1.SetVisible(false);
    ClickVideoWindow(video, 600, 600);
    EXPECT_TRUE(video.WindowsMediaPlayer1.Visible());
    EXPECT_EQ(a().Form4().VideoSize(3).Caption, QStringLiteral("关闭视频"));
}
