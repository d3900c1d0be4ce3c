#include <QDir>
#include <QPointF>
#include <QRectF>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "wordcard/level_tip.h"
#include "menus/menu_holder.h"
#include "support/lesson_fixture.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "common/strings.h"
#include "platform/window_support.h"

namespace {
struct WorkArea
{
    const char* where;
    QRectF pixels;
    int taskbar;
};
}  // namespace

// The main window's frame, its buttons, title band, grip and edge strips used with the mouse; a
// remembered normal rectangle read from the settings file the program starts on.
class ChromeTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A folder for the settings file that the close button writes.
        ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING")));
    }
    // 还原 clicked on the maximised window, maximised by 最大化 first where it is not.
    void RestoreWindow()
    {
        if (!w().NormalCommand.Visible())
            ClickControl(w(), w().MaxCommand);
        ASSERT_TRUE(w().NormalCommand.Visible());
        ClickControl(w(), w().NormalCommand);
        ASSERT_EQ(w().WindowsMode, QStringLiteral("0"));
    }
    // The program started maximised on a settings file whose normal rectangle is the one given,
    // as a run that left its window there wrote it.
    void StartMaximisedWith(const QString& left, const QString& top, const QString& width, const QString& height)
    {
        RestartWithSettings({{kWindowModeField, QStringLiteral("1")},
                             {kLeftField, left},
                             {kTopField, top},
                             {kWidthField, width},
                             {kHeightField, height}});
    }
    // A press at a point of the window (twips), moves to the point `by` away with the button
    // held, and the release there.
    void Drag(const QPointF& at, const QPointF& by, int button = 1)
    {
        CourseTest::Press(w(), at.x(), at.y(), button);
        CourseTest::MoveTo(w(), at.x() + by.x(), at.y() + by.y(), button);
        CourseTest::Release(w(), at.x() + by.x(), at.y() + by.y(), button);
    }
    // The point of a windowless control of the window on the first whole pixel at or inside its
    // top left corner.
    static QPointF CornerPixel(const platform::Control& c)
    {
        return {std::ceil(c.Left() / 15) * 15, std::ceil(c.Top() / 15) * 15};
    }

private:
    static constexpr int kWindowModeField = 6, kLeftField = 129, kTopField = 130, kWidthField = 131,
                         kHeightField = 132;
};

class Maximise : public ChromeTest, public testing::WithParamInterface<WorkArea>
{
};

// Task bars may stand on any edge: the maximised window covers exactly the work area.
TEST_P(Maximise, CoversTheWorkAreaOnEverySide)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), GetParam().pixels);
    RestoreWindow();
    ClickControl(w(), w().MaxCommand);
    const QRectF area = platform::Screen::WorkArea();
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), area) << GetParam().where;
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
    EXPECT_FALSE(w().MaxCommand.Visible());
    EXPECT_TRUE(w().NormalCommand.Visible());
    EXPECT_EQ(w().layout.GetTaskbarHeight(), GetParam().taskbar) << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(TaskBars, Maximise,
                         testing::Values(WorkArea{"bottom", QRectF(0, 0, 1280, 760), 40},
                                         WorkArea{"top", QRectF(0, 30, 1280, 770), 0},
                                         WorkArea{"left", QRectF(60, 0, 1220, 800), 0},
                                         WorkArea{"none", QRectF(0, 0, 1280, 800), 0}));

TEST_F(ChromeTest, FirstRestoreCentresTheDefaultSizeAndRemembersIt)
{
    RestoreWindow();
    const QRectF area = platform::Screen::WorkArea();
    EXPECT_DOUBLE_EQ(w().Width(), 14700 * r());
    EXPECT_DOUBLE_EQ(w().Height(), 10200 * r());
    EXPECT_NEAR(w().Left() + w().Width() / 2, area.center().x(), 15);
    EXPECT_NEAR(w().Top() + w().Height() / 2, area.center().y(), 15);
    EXPECT_EQ(Val(w().TM21), w().Width());
    EXPECT_EQ(Val(w().TM19), w().Left());
    EXPECT_EQ(w().WindowsMode, QStringLiteral("0"));
    EXPECT_TRUE(w().MaxCommand.Visible());
}

TEST_F(ChromeTest, FirstRestoreOnASmallScreenStaysOnTheScreen)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 560));
    StartMaximisedWith("0", "0", "0", "0");
    RestoreWindow();
    const QRectF area = platform::Screen::WorkArea();
    EXPECT_TRUE(area.contains(QRectF(w().Left(), w().Top(), w().Width(), w().Height())));
    EXPECT_EQ(Val(w().TM21), w().Width());
    EXPECT_EQ(Val(w().TM22), w().Height());
}

TEST_F(ChromeTest, RestoreUsesTheStoredRectangle)
{
    StartMaximisedWith("1500", "600", "13500", "9000");
    RestoreWindow();
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), QRectF(1500, 600, 13500, 9000));
}

// A rectangle stored on a larger screen, on a screen that is gone, or damaged, is brought onto the
// work area: the whole window, title band and buttons with it, comes within reach. The stored
// slots keep what the learner left.
TEST_F(ChromeTest, RestoreBringsTheStoredRectangleOntoTheWorkArea)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 760));
    const QRectF area = platform::Screen::WorkArea();
    const struct {
        const char* what;
        const char *left, *top, *width, *height;
    } cases[] = {
        {"larger than the screen", "1500", "600", "30000", "20000"},
        {"on a screen to the right", "25000", "600", "13500", "9000"},
        {"on a screen to the left and above", "-20000", "-9000", "13500", "9000"},
        {"title band below the screen", "1500", "11000", "13500", "9000"},
        {"title band just above the screen", "1500", "-300", "13500", "9000"},
        {"damaged", "99999999", "x", "99999999", "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stored[] = {QString::fromUtf8(c.left), QString::fromUtf8(c.top), QString::fromUtf8(c.width),
                                  QString::fromUtf8(c.height)};
        StartMaximisedWith(stored[0], stored[1], stored[2], stored[3]);
        RestoreWindow();
        QString* held[] = {&w().TM19, &w().TM20, &w().TM21, &w().TM22};
        EXPECT_TRUE(area.contains(QRectF(w().Left(), w().Top(), w().Width(), w().Height())))
            << w().Left() << " " << w().Top() << " " << w().Width() << " " << w().Height();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(*held[i], stored[i]);
    }
}

// A window left partly off the work area, its title band within reach, stays where it was.
TEST_F(ChromeTest, RestoreKeepsAWindowLeftPartlyOffTheArea)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 760));
    for (const auto& [left, top] : {std::pair{"12000", "600"}, std::pair{"-9000", "600"}, std::pair{"1500", "8000"}}) {
        StartMaximisedWith(QString::fromUtf8(left), QString::fromUtf8(top), QStringLiteral("13500"),
                           QStringLiteral("9000"));
        RestoreWindow();
        EXPECT_DOUBLE_EQ(w().Left(), Val(w().TM19)) << left << " " << top;
        EXPECT_DOUBLE_EQ(w().Top(), Val(w().TM20)) << left << " " << top;
    }
}

// A window that its minimum size keeps larger than the work area has its corner on the area.
TEST_F(ChromeTest, RestoreOnAScreenBelowTheMinimumSizeKeepsTheCornerOnTheArea)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 40, 800, 560));
    const QRectF area = platform::Screen::WorkArea();
    StartMaximisedWith("9000", "-3000", "13500", "9000");
    RestoreWindow();
    EXPECT_DOUBLE_EQ(w().Left(), area.left());
    EXPECT_DOUBLE_EQ(w().Top(), area.top());
}

// The title band's tile, its icon and the band's own background each toggle the window.
TEST_F(ChromeTest, DoubleClickOnTheTitleTogglesMaximised)
{
    RestoreWindow();
    DoubleClickControl(w(), w().FaceImage(0));
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
    DoubleClickControl(w(), w().IconImage(20));
    EXPECT_EQ(w().WindowsMode, QStringLiteral("0"));
    DoubleClickControl(w(), w().TitleImage);
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
}

TEST_F(ChromeTest, DragMovesOnlyTheNormalWindowAndRemembersThePlace)
{
    RestoreWindow();
    const double left = w().Left(), top = w().Top();
    // The pointer on the screen over the point pressed, 15 twips a pixel, then 20 pixels on; the
    // window's own events report the point in the window where it stood at the press.
    const QPointF inWindow(w().FaceImage(0).Left() + 300, w().FaceImage(0).Top() + 150);
    const QPointF pressed = QPointF(left, top) + inWindow;
    platform::Screen::SetTestCursor(pressed / 15);
    CourseTest::Press(w(), inWindow.x(), inWindow.y());
    platform::Screen::SetTestCursor(pressed / 15 + QPointF(20, 20));
    CourseTest::MoveTo(w(), inWindow.x() + 300, inWindow.y() + 300, 1);
    EXPECT_DOUBLE_EQ(w().Left(), left + 300);
    EXPECT_DOUBLE_EQ(w().Top(), top + 300);
    EXPECT_EQ(Val(w().TM19), w().Left());
    EXPECT_EQ(Val(w().TM20), w().Top());
    // A move with the right button held moves nothing.
    platform::Screen::SetTestCursor(pressed / 15 + QPointF(40, 40));
    CourseTest::MoveTo(w(), inWindow.x() + 300, inWindow.y() + 300, 2);
    EXPECT_DOUBLE_EQ(w().Left(), left + 300);
    CourseTest::Release(w(), inWindow.x() + 300, inWindow.y() + 300);
    ClickControl(w(), w().MaxCommand);
    const double maxLeft = w().Left();
    // The maximised window's background dragged: it stays.
    const QPointF band(w().TitleImage.Left() + 100, w().TitleImage.Top() + 100);
    platform::Screen::SetTestCursor((QPointF(w().Left(), w().Top()) + band) / 15);
    CourseTest::Press(w(), band.x(), band.y());
    platform::Screen::SetTestCursor((QPointF(w().Left(), w().Top()) + band) / 15 + QPointF(20, 20));
    CourseTest::MoveTo(w(), band.x() + 300, band.y() + 300, 1);
    CourseTest::Release(w(), band.x() + 300, band.y() + 300);
    EXPECT_DOUBLE_EQ(w().Left(), maxLeft);
}

// The grip dragged with the left button grows the window by the pointer's place in the grip.
TEST_F(ChromeTest, GripResizesWithTheTilesHiddenAndRemembersTheSize)
{
    SizeWindowPixels(1000, 700);
    RestoreWindow();
    SizeWindowPixels(1000, 700);
    const double width = w().Width(), height = w().Height();
    const platform::Image& grip = w().Image9(1);
    const QPointF at = CornerPixel(grip);
    const QPointF inGrip = at + QPointF(600, 300) - QPointF(grip.Left(), grip.Top());
    CourseTest::Press(w(), at.x(), at.y());
    CourseTest::MoveTo(w(), at.x() + 600, at.y() + 300, 1);
    EXPECT_DOUBLE_EQ(w().Width(), width + inGrip.x());
    EXPECT_DOUBLE_EQ(w().Height(), height + inGrip.y());
    EXPECT_FALSE(w().Image14(0).Visible());
    EXPECT_FALSE(w().Image5(1).Visible());
    EXPECT_DOUBLE_EQ(w().Image9(1).Left() + w().Image9(1).Width(), w().Width());
    CourseTest::Release(w(), at.x() + 600, at.y() + 300);
    EXPECT_TRUE(w().Image14(0).Visible());
    EXPECT_TRUE(w().Image5(1).Visible());
    EXPECT_EQ(Val(w().TM21), w().Width());
    EXPECT_EQ(Val(w().TM22), w().Height());
}

// The edge strips resize while a button is held, by the pointer's place in the strip; the
// pointer passing over them resizes nothing.
TEST_F(ChromeTest, EdgeStripsResizeWhileAButtonIsHeld)
{
    RestoreWindow();
    SizeWindowPixels(1000, 700);
    const double width = w().Width(), height = w().Height();
    const platform::Label& right = w().Label1(kRightResizeStrip);
    // Half-way down the strip, below the title band's buttons.
    const QPointF onRight(CornerPixel(right).x(), std::ceil((right.Top() + right.Height() / 2) / 15) * 15);
    CourseTest::MoveTo(w(), onRight.x() + 60, onRight.y(), 0);
    EXPECT_DOUBLE_EQ(w().Width(), width);
    const double inRight = onRight.x() + 450 - right.Left();
    Drag(onRight, {450, 0}, 2);
    EXPECT_DOUBLE_EQ(w().Width(), width + inRight);
    const platform::Label& bottom = w().Label1(kBottomResizeStrip);
    const QPointF onBottom(std::ceil((bottom.Left() + bottom.Width() / 2) / 15) * 15, CornerPixel(bottom).y());
    const double inBottom = onBottom.y() + 300 - bottom.Top();
    Drag(onBottom, {0, 300});
    EXPECT_DOUBLE_EQ(w().Height(), height + inBottom);
    EXPECT_DOUBLE_EQ(w().Label1(kBottomResizeStrip).Top() + w().Label1(kBottomResizeStrip).Height(), w().Height());
    EXPECT_EQ(Val(w().TM22), w().Height());
}

TEST_F(WindowTest, ResizeKeepsGripAndEdgeStripsOnTheEdges)
{
    SizeWindowPixels(1100, 760);
    const double W = w().Width(), H = w().Height();
    EXPECT_DOUBLE_EQ(w().Image9(1).Left() + w().Image9(1).Width(), W);
    EXPECT_DOUBLE_EQ(w().Image9(1).Top() + w().Image9(1).Height(), H);
    EXPECT_DOUBLE_EQ(w().Label1(kRightResizeStrip).Left() + w().Label1(kRightResizeStrip).Width(), W);
    EXPECT_DOUBLE_EQ(w().Label1(kRightResizeStrip).Height(), H);
    EXPECT_DOUBLE_EQ(w().Label1(kBottomResizeStrip).Width(), W);
    EXPECT_DOUBLE_EQ(w().Label1(kVersionLabel).Top(), H - 290 * r());
}

// A window the size of the work area shows the restore button whatever the window mode says.
// The normal window made the size of the work area (as the window system may size it) shows the
// restore button; the maximised window shrunk by its grip shows the maximise button.
TEST_F(ChromeTest, ButtonChoiceFollowsTheSizeAlone)
{
    const QRectF area = platform::Screen::WorkArea();
    RestoreWindow();
    w().Move(area.left(), area.top(), area.width(), area.height());
    EXPECT_TRUE(w().NormalCommand.Visible());
    EXPECT_FALSE(w().MaxCommand.Visible());
    ClickControl(w(), w().NormalCommand);
    ClickControl(w(), w().MaxCommand);
    ASSERT_EQ(w().WindowsMode, QStringLiteral("1"));
    const QPointF at = CornerPixel(w().Image9(1));
    CourseTest::Press(w(), at.x(), at.y());
    CourseTest::MoveTo(w(), at.x() - 600, at.y(), 1);
    EXPECT_TRUE(w().MaxCommand.Visible());
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
    CourseTest::Release(w(), at.x() - 600, at.y());
}

TEST_F(WindowTest, ExitButtonEndsTheProgramAfterUnloadingTheWindows)
{
    platform::ClearProgramEndRequest();
    a().Form26();
    ClickControl(w(), w().ExitCommand);
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(a().Form1.Loaded());
    EXPECT_FALSE(a().Form26.Loaded());
}

// Closing the window from the window manager runs the same exit sequence.
TEST_F(WindowTest, WindowManagerCloseRunsTheExitSequence)
{
    platform::ClearProgramEndRequest();
    w().CloseRequested();
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(a().Form1.Loaded());
}

TEST(MailLink, OpensOnlyAPlainMailAddress)
{
    const struct { const char* address; bool valid; } cases[] = {
        {"support@yarvenly.org", true},    {"a.b-c+d@mail.example.cn", true},
        {"", false},                        {"support", false},
        {"support@localhost", false},       {"a@b.org?cc=x@y.org", false},
        {"a@b.org&body=x", false},          {"javascript:alert(1)", false},
        {"a b@c.org", false},               {"a@b.org\r\nBcc: x@y.org", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::IsMailAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST_F(WindowTest, MailLabelWritesToTheSupportAddressOnlyWhenItIsValid)
{
    platform::MailToLog().clear();
    ClickControl(w(), w().mailLabel);
    EXPECT_EQ(platform::MailToLog(), QStringList{w().SupportMailAddress});
    w().SupportMailAddress = QStringLiteral("x@y.org?subject=spam");
    w().mailLabel.Click();
    EXPECT_EQ(platform::MailToLog().size(), 1);
}

// A key released ends every held Shift, Ctrl and Alt action; in word dictation practice the release
// of a word-step key held down starts the automatic hint its repeats held back, unless a hint
// stands shown. The keys go through the main window's key preview on a lesson open in word
// dictation, practice or test chosen in its menu.
TEST_F(LessonTest, KeyReleaseClearsHeldKeysAndStartsTheAutomaticHint)
{
    // A step key held down, and the key released: the step key itself or, while it is held, another.
    const struct { bool test; int held, key; bool hintShown, timerOn; } cases[] = {
        {false, platform::vbKeyRight, platform::vbKeyRight, false, true},
        {false, platform::vbKeyF8, platform::vbKeyF8, false, true},
        {false, platform::vbKeyRight, platform::vbKeyRight, true, false},
        {true, platform::vbKeyRight, platform::vbKeyRight, false, false},
        {false, platform::vbKeyRight, platform::vbKeyA, false, false},
    };
    WriteLesson(2, {Sen("Good morning, my friend.", "早上好，我的朋友。")});
    Open(2);
    EnterMode(w(), WordDictationMode);
    for (const auto& c : cases) {
        Form1& f = w();
        app().Form2().PenStudySet(c.test ? 1 : 0).Click();
        Advance(100);
        ASSERT_FALSE(f.Timer20.Enabled());
        for (int held : {platform::vbKeyControl, platform::vbKeyShift, platform::vbKeyMenu}) {
            int down = held;
            f.KeyDown(down, 0);
        }
        ASSERT_TRUE(f.CtrlHeld && f.AllSetWord && f.SenSetWord && f.ShiftHeld && f.AllMiniWord);
        // The key held down: its first press and, after the first press's own hint has come and
        // gone, the window system's repeat of it, which holds the hint back.
        int down = c.held;
        f.KeyDown(down, 0);
        Advance(50);
        down = c.held;
        f.KeyDown(down, 0);
        int up = c.key;
        if (c.key != c.held) {
            down = c.key;
            f.KeyDown(down, 0);
        }
        // The hint asked for with F6 while the step key is still down.
        if (c.hintShown)
            Key(platform::vbKeyF6);
        ASSERT_EQ(f.WordCuePicture.Visible(), c.hintShown);
        ASSERT_FALSE(f.Timer20.Enabled()) << c.key;
        f.KeyUp(up, 0);
        EXPECT_EQ(f.Timer20.Enabled(), c.timerOn) << c.key << " test " << c.test << " hint " << c.hintShown;
        EXPECT_FALSE(f.CtrlHeld || f.AllSetWord || f.SenSetWord || f.ShiftHeld || f.AllMiniWord);
        EXPECT_EQ(f.KeyReleased, 1);
        Key(platform::vbKeyHome);
    }
}

// The cover over the tabs, there during an exam (the program started on the settings file of a
// run closed during one), answers a click; outside an exam a click there meets the tab.
TEST_F(ChromeTest, TabCoverAnswersAClickDuringTheExam)
{
    ClickControl(w(), w().Image1);
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    RestartWithSettings({{164, QStringLiteral("1")}});
    ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
    ASSERT_TRUE(w().Image1.Visible());
    platform::MsgBox::script().Clear();
    ClickControl(w(), w().Image1);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("提示"));
}

// The relayout after 还原 sets the focus once, half a second later.
TEST_F(ChromeTest, FocusTimerRunsOnceAfterARelayout)
{
    Advance(5000);
    ASSERT_FALSE(w().SetFocusTimer.Enabled());
    RestoreWindow();
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    Advance(499);
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    Advance(1);
    EXPECT_FALSE(w().SetFocusTimer.Enabled());
}
