#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/tool_window.h"
#include "platform/vb.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "support/app_test.h"

using namespace platform;

namespace {
// A tool window 400 x 200 pixels at 96 dpi with a control of each kind the scaling treats
// apart: a label on the window, a line, and a button inside a picture box.
class SampleWindow : public ToolWindow
{
public:
    SampleWindow() : ToolWindow("SampleWindow.IconImage")
    {
        Move(0, 0, 6000, 3000);
        Title.SetContainer(this);
        Title.Move(450, 150, 1200, 240);
        Rule.SetContainer(this);
        Rule.SetEnds(150, 600, 5850, 600);
        Panel.SetContainer(this);
        Panel.Move(600, 900, 3000, 1500);
        Button.SetContainer(&Panel);
        Button.SetFontSize(9);
        Button.Move(150, 300, 1200, 390);
    }
    void Form_Load() override { LoadFrame(QStringLiteral("face09.jpg")); }
    double LayoutScale() const { return Ratio(); }

    Label Title;
    Line Rule;
    PictureBox Panel;
    CommandButton Button;
};

// A mouse event on the window's background, pixels inside the window; buttons held during a move.
void SendMouse(SampleWindow& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w.Window()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w.Window(), &e);
}
}  // namespace

using ToolWindowTest = AppTest;

// The layout scale is 96 / dpi kept in single precision, the main window's DpiRatio: the window
// and every control, inside a picture box too, keep their size in pixels.
TEST_F(ToolWindowTest, KeepsItsPixelSizeWithTheScreensSingleRatio)
{
    const struct { int dpi; float ratio; } cases[] = {{96, 1}, {120, 0.8f}, {144, 2.f / 3}, {192, 0.5f}};
    for (const auto& c : cases) {
        Screen::SetTestDpi(c.dpi);
        SampleWindow w;
        w.Load();
        const double r = c.ratio;
        EXPECT_EQ(w.LayoutScale(), r) << c.dpi;
        EXPECT_DOUBLE_EQ(w.Width(), 6000 * r) << c.dpi;
        EXPECT_DOUBLE_EQ(w.Button.Left(), 150 * r) << c.dpi;
        EXPECT_DOUBLE_EQ(w.Rule.X2(), 5850 * r) << c.dpi;
        EXPECT_FLOAT_EQ(w.Button.FontSize(), float(9 * r)) << c.dpi;
        EXPECT_EQ(Screen::ToPixelsX(w.Width()), 400) << c.dpi;
        EXPECT_EQ(Screen::ToPixelsY(w.Panel.Top() + w.Button.Top() + w.Button.Height()), 106) << c.dpi;
        EXPECT_EQ(Screen::ToPixelsX(w.Title.Left()), 30) << c.dpi;
        EXPECT_FALSE(w.Visible()) << "loading does not show the window";
    }
}

TEST_F(ToolWindowTest, PutsOnItsFacePictureFromTheBitmapFolder)
{
    UseProgramFolder(QStringLiteral("rtf"));
    QDir(ProgramFolder()).mkpath(QStringLiteral("Bitmap"));
    QImage face(90, 24, QImage::Format_RGB32);
    face.fill(Qt::darkBlue);
    ASSERT_TRUE(face.save(ProgramFolder() + QStringLiteral("/Bitmap/face09.jpg")));
    SampleWindow w;
    w.Load();
    EXPECT_EQ(w.SurfacePicture()->size(), QSize(90, 24));
}

TEST_F(ToolWindowTest, DragsByItsBackgroundWithTheLeftButton)
{
    SampleWindow w;
    w.Move(1500, 1500);
    w.Show();
    // The window stands at (100, 100) pixels on the screen; the pointer goes there and on.
    Screen::SetTestCursor({300, 110});
    SendMouse(w, QEvent::MouseButtonPress, {200, 10}, Qt::LeftButton, Qt::LeftButton);
    Screen::SetTestCursor({340, 130});
    SendMouse(w, QEvent::MouseMove, {240, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.Left(), 1500 + 40 * 15);
    EXPECT_EQ(w.Top(), 1500 + 20 * 15);
    SendMouse(w, QEvent::MouseButtonRelease, {240, 30}, Qt::LeftButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonPress, {200, 10}, Qt::RightButton, Qt::RightButton);
    SendMouse(w, QEvent::MouseMove, {260, 60}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(w.Left(), 2100) << "the right button does not drag";
    EXPECT_EQ(w.Top(), 1800);
}
