#include "app/app.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "player_mouse.h"
#include "support/course_fixture.h"
#include "video_lesson_fixture.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"

namespace {
const QString kEnter = QStringLiteral("全屏播放");

// Lesson 1 of the video course open in the video mode, on a 1600 × 1000 pixel screen.
class FullScreen : public VideoLessonTest
{
protected:
    // The program started again on a 1600 × 1000 pixel screen of this density whose task bar
    // takes the bottom 40 pixels, or the left 60.
    void StartOnScreen(bool bottomBar, int dpi = 96)
    {
        platform::Screen::SetTestDpi(dpi);
        const QRectF work = bottomBar ? QRectF(0, 0, 1600, 960) : QRectF(60, 0, 1540, 1000);
        platform::Screen::SetTestScreen(QRectF(0, 0, 1600, 1000), work);
        RestartApp();
        w();
    }
    void InVideoMode() { OpenVideo(); }
    void ToggleByMenu() { a().Form2().AllScreen.Click(); }
    // The pointer moves over the full-screen video at a screen row, twips.
    void PointerAtRow(double y)
    {
        platform::Screen::SetTestCursor(QPointF(400, platform::Screen::ToPixelsY(y)));
        SendToPlayer(a().VideoForm().WindowsMediaPlayer1, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    double ScreenW() { return platform::Screen::Width(); }
    double ScreenH() { return platform::Screen::Height(); }
};
}  // namespace

TEST_F(FullScreen, EnteringCoversTheScreenAndLeavingMaximisesOverTheWorkArea)
{
    for (const int dpi : {96, 120, 144}) {
        for (const bool bottomBar : {true, false}) {
            StartOnScreen(bottomBar, dpi);
            // A window that does not cover the work area: its restore button, where it shows.
            if (w().NormalCommand.Visible())
                ClickControl(w(), w().NormalCommand);
            ASSERT_EQ(w().WindowsMode, QStringLiteral("0"));
            InVideoMode();
            ToggleByMenu();
            ASSERT_NE(a().Form2().AllScreen.Caption, kEnter);
            VideoForm& video = a().VideoForm();
            EXPECT_DOUBLE_EQ(w().Width(), ScreenW()) << dpi;
            EXPECT_DOUBLE_EQ(w().Height(), ScreenH()) << dpi;
            EXPECT_DOUBLE_EQ(video.Left(), 0);
            EXPECT_DOUBLE_EQ(video.Top(), 0);
            EXPECT_DOUBLE_EQ(video.Height(), ScreenH());
            EXPECT_DOUBLE_EQ(w().Picture4.Top(), ScreenH()) << "the bar waits below the screen";
            EXPECT_FALSE(video.ExitCommand.Visible());
            EXPECT_DOUBLE_EQ(a().Form15().Width(), ScreenW());

            ToggleByMenu();
            const double r = w().DpiRatio;
            const double taskBar = bottomBar ? 40 * 15 * r : 0;
            EXPECT_EQ(a().Form2().AllScreen.Caption, kEnter);
            EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
            EXPECT_DOUBLE_EQ(w().Top(), 0);
            EXPECT_NEAR(w().Height(), ScreenH() - taskBar, 0.01) << dpi << bottomBar;
            EXPECT_DOUBLE_EQ(video.Top(), w().Top() + 2030 * r);
            EXPECT_DOUBLE_EQ(video.Left(), w().Left() + w().VideoModePicture.Left() + 75 * r);
            EXPECT_DOUBLE_EQ(w().Picture8.Width(), w().VideoModePicture.Width() - 120 * r);
            EXPECT_DOUBLE_EQ(a().Form15().Width(), video.Width());
        }
    }
}

// At full screen the pointer near the top edge or near the subtitle bar brings the bar up; the
// rows between lay the video out without it. Both bounds ask for the bar.
TEST_F(FullScreen, PointerRowsChooseTheLayoutWithOrWithoutTheBar)
{
    StartOnScreen(true);
    InVideoMode();
    ToggleByMenu();
    const double r = w().DpiRatio;
    // A row from the top of the screen, or from 500r above the subtitle bar where it stands then.
    const struct
    {
        double y;
        bool fromBar;
        bool bar;
    } rows[] = {{1500 * r, false, true}, {1500 * r + 15, false, false}, {-15, true, false}, {0, true, true}, {10, false, true}};
    for (const auto& at : rows) {
        const struct { double y; bool bar; } row = {at.fromBar ? a().Form15().Top() - 500 * r + at.y : at.y, at.bar};
        PointerAtRow(row.y);
        EXPECT_EQ(a().VideoForm().ExitCommand.Visible(), row.bar) << row.y;
        if (row.bar) {
            // The exit button shows its cross over the video, in the top right corner.
            QWidget* exit = a().VideoForm().ExitCommand.Widget();
            EXPECT_EQ(exit->parentWidget()->childAt(exit->geometry().center()), exit) << row.y;
            EXPECT_FALSE(a().VideoForm().ExitCommand.Caption().isEmpty());
            EXPECT_GT(exit->geometry().left(), exit->parentWidget()->width() / 2);
        }
        const double video = row.bar ? ScreenH() - 200 * r - w().Picture4.Height() : ScreenH();
        EXPECT_DOUBLE_EQ(w().Picture8.Height(), video) << row.y;
        const double barBottom = w().Picture4.Top() + w().Picture4.Height();
        EXPECT_DOUBLE_EQ(barBottom, row.bar ? ScreenH() - 45 * r : ScreenH() + w().Picture4.Height()) << row.y;
    }
}

// The backup engine refuses full screen; the video stays in its panel.
TEST_F(FullScreen, BackupEngineRefusesFullScreen)
{
    InVideoMode();
    ChooseEngine(w(), true);
    platform::MsgBox::script().Clear();
    ToggleByMenu();
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(a().Form2().AllScreen.Caption, kEnter);
    EXPECT_LT(w().Width(), ScreenW());
}

// A routine that moves the full-screen video window is undone within 100 ms by the layout of the
// toolbar state the pointer last asked for, so a shown bar stays shown.
TEST_F(FullScreen, MovedWindowReturnsToTheLayoutOfTheToolbarState)
{
    StartOnScreen(true);
    InVideoMode();
    ToggleByMenu();
    const double r = w().DpiRatio;
    for (const bool bar : {true, false}) {
        PointerAtRow(bar ? 10 : 1500 * r + 15);
        VideoForm& video = a().VideoForm();
        video.SetTop(2030 * r);
        Advance(100);
        EXPECT_DOUBLE_EQ(video.Top(), 0) << bar;
        EXPECT_EQ(video.ExitCommand.Visible(), bar);
        EXPECT_DOUBLE_EQ(w().Picture8.Height(), bar ? ScreenH() - 200 * r - w().Picture4.Height() : ScreenH());
    }
}

// Nothing in the program arms the menu window's timer, whose tick would leave full screen: full
// screen stays while the video plays on, the pointer rests or moves over it, until the learner
// leaves it by the menu.
TEST_F(FullScreen, FullScreenStaysUntilTheLearnerLeavesIt)
{
    StartOnScreen(true);
    InVideoMode();
    ToggleByMenu();
    Form2& menus = a().Form2();
    ASSERT_NE(menus.AllScreen.Caption, kEnter);
    const double r = w().DpiRatio;
    for (const double row : {1500 * r + 15, 10.0, 1500 * r + 15}) {
        PointerAtRow(row);
        Advance(1500);
        EXPECT_FALSE(menus.Timer1.Enabled()) << row;
        EXPECT_NE(menus.AllScreen.Caption, kEnter) << row;
        EXPECT_DOUBLE_EQ(w().Width(), ScreenW()) << row;
        EXPECT_DOUBLE_EQ(a().VideoForm().Top(), 0) << row;
    }
    ToggleByMenu();
    EXPECT_EQ(menus.AllScreen.Caption, kEnter);
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
}
