#include <QPointF>
#include <QRectF>

#include "app/app.h"
#include "app/form1.h"
#include "wordcard/level_tip.h"
#include "menus/menu_holder.h"
#include "support/lesson_fixture.h"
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

class Maximise : public WindowTest, public testing::WithParamInterface<WorkArea>
{
};

// Task bars may stand on any edge: the maximised window covers exactly the work area.
TEST_P(Maximise, CoversTheWorkAreaOnEverySide)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), GetParam().pixels);
    w().layout.MaxCommand_Click();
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

TEST_F(WindowTest, FirstRestoreCentresTheDefaultSizeAndRemembersIt)
{
    w().layout.NormalCommand_Click();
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

TEST_F(WindowTest, FirstRestoreOnASmallScreenStaysOnTheScreen)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 560));
    for (QString* slot : {&w().TM19, &w().TM20, &w().TM21, &w().TM22})
        *slot = QStringLiteral("0");
    w().layout.NormalCommand_Click();
    const QRectF area = platform::Screen::WorkArea();
    EXPECT_TRUE(area.contains(QRectF(w().Left(), w().Top(), w().Width(), w().Height())));
    EXPECT_EQ(Val(w().TM21), w().Width());
    EXPECT_EQ(Val(w().TM22), w().Height());
}

TEST_F(WindowTest, RestoreUsesTheStoredRectangle)
{
    w().TM19 = QStringLiteral("1500");
    w().TM20 = QStringLiteral("600");
    w().TM21 = QStringLiteral("13500");
    w().TM22 = QStringLiteral("9000");
    w().layout.NormalCommand_Click();
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), QRectF(1500, 600, 13500, 9000));
}

// A rectangle stored on a larger screen, on a screen that is gone, or damaged, is brought onto the
// work area: the whole window, title band and buttons with it, comes within reach. The stored
// slots keep what the learner left.
TEST_F(WindowTest, RestoreBringsTheStoredRectangleOntoTheWorkArea)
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
        QString* held[] = {&w().TM19, &w().TM20, &w().TM21, &w().TM22};
        for (int i = 0; i < 4; ++i)
            *held[i] = stored[i];
        w().layout.NormalCommand_Click();
        EXPECT_TRUE(area.contains(QRectF(w().Left(), w().Top(), w().Width(), w().Height())))
            << w().Left() << " " << w().Top() << " " << w().Width() << " " << w().Height();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(*held[i], stored[i]);
    }
}

// A window left partly off the work area, its title band within reach, stays where it was.
TEST_F(WindowTest, RestoreKeepsAWindowLeftPartlyOffTheArea)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 760));
    for (const auto& [left, top] : {std::pair{"12000", "600"}, std::pair{"-9000", "600"}, std::pair{"1500", "8000"}}) {
        w().TM19 = QString::fromUtf8(left);
        w().TM20 = QString::fromUtf8(top);
        w().TM21 = QStringLiteral("13500");
        w().TM22 = QStringLiteral("9000");
        w().layout.NormalCommand_Click();
        EXPECT_DOUBLE_EQ(w().Left(), Val(w().TM19)) << left << " " << top;
        EXPECT_DOUBLE_EQ(w().Top(), Val(w().TM20)) << left << " " << top;
    }
}

// A window that its minimum size keeps larger than the work area has its corner on the area.
TEST_F(WindowTest, RestoreOnAScreenBelowTheMinimumSizeKeepsTheCornerOnTheArea)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 40, 800, 560));
    const QRectF area = platform::Screen::WorkArea();
    w().TM19 = QStringLiteral("9000");
    w().TM20 = QStringLiteral("-3000");
    w().TM21 = QStringLiteral("13500");
    w().TM22 = QStringLiteral("9000");
    w().layout.NormalCommand_Click();
    EXPECT_DOUBLE_EQ(w().Left(), area.left());
    EXPECT_DOUBLE_EQ(w().Top(), area.top());
}

TEST_F(WindowTest, DoubleClickOnTheTitleTogglesMaximised)
{
    w().layout.NormalCommand_Click();
    w().FaceImage.DblClick(0);
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
    w().IconImage.DblClick(20);
    EXPECT_EQ(w().WindowsMode, QStringLiteral("0"));
    w().DblClick();
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
}

TEST_F(WindowTest, DragMovesOnlyTheNormalWindowAndRemembersThePlace)
{
    w().layout.NormalCommand_Click();
    const double left = w().Left(), top = w().Top();
    // The pointer on the screen over the point pressed, 15 twips a pixel, then 20 pixels on.
    const QPointF pressed(left + w().FaceImage(0).Left() + 300, top + w().FaceImage(0).Top() + 150);
    platform::Screen::SetTestCursor(pressed / 15);
    w().FaceImage.MouseDown(0, 1, 0, 300, 150);
    platform::Screen::SetTestCursor(pressed / 15 + QPointF(20, 20));
    w().FaceImage.MouseMove(0, 1, 0, 600, 450);
    EXPECT_DOUBLE_EQ(w().Left(), left + 300);
    EXPECT_DOUBLE_EQ(w().Top(), top + 300);
    EXPECT_EQ(Val(w().TM19), w().Left());
    EXPECT_EQ(Val(w().TM20), w().Top());
    w().FaceImage.MouseMove(0, 2, 0, 900, 900);
    EXPECT_DOUBLE_EQ(w().Left(), left + 300);
    w().layout.MaxCommand_Click();
    const double maxLeft = w().Left();
    w().MouseDown(1, 0, 100, 100);
    w().MouseMove(1, 0, 400, 400);
    EXPECT_DOUBLE_EQ(w().Left(), maxLeft);
}

TEST_F(WindowTest, GripResizesWithTheTilesHiddenAndRemembersTheSize)
{
    SizeWindowPixels(1000, 700);
    w().layout.WinMax();
    const double width = w().Width(), height = w().Height();
    w().Image9.MouseMove(1, 1, 0, 600, 300);
    EXPECT_DOUBLE_EQ(w().Width(), width + 600);
    EXPECT_DOUBLE_EQ(w().Height(), height + 300);
    EXPECT_FALSE(w().Image14(0).Visible());
    EXPECT_FALSE(w().Image5(1).Visible());
    EXPECT_DOUBLE_EQ(w().Image9(1).Left() + w().Image9(1).Width(), w().Width());
    w().Image9.MouseUp(1, 1, 0, 0, 0);
    EXPECT_TRUE(w().Image14(0).Visible());
    EXPECT_TRUE(w().Image5(1).Visible());
    EXPECT_EQ(Val(w().TM21), w().Width());
    EXPECT_EQ(Val(w().TM22), w().Height());
}

TEST_F(WindowTest, EdgeStripsResizeWhileAButtonIsHeld)
{
    SizeWindowPixels(1000, 700);
    const double width = w().Width(), height = w().Height();
    w().Label1.MouseMove(237, 0, 0, 450, 0);
    EXPECT_DOUBLE_EQ(w().Width(), width);
    w().Label1.MouseMove(237, 2, 0, 450, 0);
    EXPECT_DOUBLE_EQ(w().Width(), width + 450);
    w().Label1.MouseMove(238, 1, 0, 0, 300);
    EXPECT_DOUBLE_EQ(w().Height(), height + 300);
    EXPECT_DOUBLE_EQ(w().Label1(kBottomResizeStrip).Top() + w().Label1(kBottomResizeStrip).Height(), w().Height());
    w().Label1.MouseUp(238, 1, 0, 0, 0);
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
TEST_F(WindowTest, ButtonChoiceFollowsTheSizeAlone)
{
    const QRectF area = platform::Screen::WorkArea();
    w().WindowsMode = QStringLiteral("0");
    w().Move(area.left(), area.top(), area.width(), area.height());
    EXPECT_TRUE(w().NormalCommand.Visible());
    EXPECT_FALSE(w().MaxCommand.Visible());
    w().layout.MaxCommand_Click();
    w().Image9.MouseMove(1, 1, 0, -600, 0);
    EXPECT_TRUE(w().MaxCommand.Visible());
    EXPECT_EQ(w().WindowsMode, QStringLiteral("1"));
}

TEST_F(WindowTest, ExitButtonEndsTheProgramAfterUnloadingTheWindows)
{
    platform::ClearProgramEndRequest();
    a().Form26();
    w().layout.ExitCommand_Click();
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
    w().mailLabel.Click();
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

TEST_F(WindowTest, TabCoverAnswersAClickDuringTheExam)
{
    w().Image1.Click();
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    w().Picture7(kExamBanner).SetVisible(true);
    w().Image1.Click();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("提示"));
}

TEST_F(WindowTest, FocusTimerRunsOnceAfterARelayout)
{
    w().layout.WinMax();
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    Advance(499);
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    Advance(1);
    EXPECT_FALSE(w().SetFocusTimer.Enabled());
}
