#include <QWidget>
#include <QWindow>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"

namespace {
const QString kLeave = QStringLiteral("退出全屏");

class VideoWindows : public VideoLessonTest
{
protected:
    void EnterMiniStrip()
    {
        w().MiniLabel.MouseDown(1, 0, 0, 0);
        w().MiniLabel.MouseUp(1, 0, 0, 0);
    }
    QWidget* OwnerOfTheBar() { return a().Form15().Window()->parentWidget(); }
};
}  // namespace

// The mini strip stays on top and the window comes back as it was: its window is not made anew,
// which in a video lesson left the main window unpainted from then on, a tab click moving only
// the marker over the old screen.
TEST_F(VideoWindows, TheMiniStripKeepsTheMainWindowsOwnWindow)
{
    OpenVideo();
    QWidget* main = w().Window();
    main->winId();
    QWindow* before = main->windowHandle();
    ASSERT_NE(before, nullptr);
    const WId id = main->winId();
    EnterMiniStrip();
    ASSERT_EQ(w().ModeIndex, MiniMode);
    EXPECT_TRUE(main->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(main->windowHandle(), before);
    a().Form2().MiniExit.Click();
    EXPECT_EQ(w().ModeIndex, VideoMode);
    EXPECT_FALSE(w().TopMost());
    EXPECT_FALSE(main->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(main->windowHandle(), before);
    EXPECT_EQ(main->winId(), id);
    EXPECT_TRUE(a().VideoForm().Visible());
    EXPECT_TRUE(a().Form15().Visible());
}

// The subtitle bar is owned by the video window, at full screen too: window managers lift an
// owned window with its owner, so a click on the picture, which lifts the video window, lifts the
// bar with it. Owned by the main window beside the video, it went under the video at that click.
TEST_F(VideoWindows, TheSubtitleBarStaysWithTheFullScreenVideo)
{
    OpenVideo();
    QWidget* video = a().VideoForm().Window();
    ASSERT_EQ(OwnerOfTheBar(), video);
    a().Form2().AllScreen.Click();
    ASSERT_EQ(a().Form2().AllScreen.Caption, kLeave);
    EXPECT_EQ(OwnerOfTheBar(), video);
    EXPECT_TRUE(a().Form15().Visible());
    EXPECT_EQ(a().VideoForm().Window()->parentWidget(), w().Window());
    OpenVideo(2);
    ASSERT_EQ(a().Form2().AllScreen.Caption, kLeave);
    EXPECT_EQ(OwnerOfTheBar(), video) << "a lesson opened at full screen keeps it so";
    EXPECT_TRUE(a().Form15().Visible());
    a().Form2().AllScreen.Click();
    ASSERT_NE(a().Form2().AllScreen.Caption, kLeave);
    EXPECT_EQ(OwnerOfTheBar(), video);
    EXPECT_TRUE(a().Form15().Visible());
}
