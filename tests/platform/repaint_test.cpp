/*
 * Checks partial repaints of windowless controls by comparing two screen grabs of the same box. A
 * scene is built and grabbed, one change is made and the box is grabbed again; then it is hidden
 * and shown to force a full paint, and that last grab must match the one before it. Pixels left
 * behind by a change would show up as a difference.
 */
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

#include "platform/line_array.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "support/app_test.h"

using namespace platform;

namespace {
// A shown box with two labels, a picture and an underline.
struct Scene
{
    Scene()
    {
        box.Move(0, 0, 6000, 3000);
        box.SetBackColor(RGB(255, 255, 255));
        for (Label* l : {&word, &other}) {
            l->SetContainer(&box);
            l->SetFont({QStringLiteral("Arial"), 12});
            l->SetAutoSize(true);
            l->SetBackColor(RGB(250, 230, 120));
        }
        word.SetCaption(QStringLiteral("Good morning"));
        word.Move(300, 300);
        other.SetCaption(QStringLiteral("Amy"));
        other.Move(900, 330);
        picture.SetContainer(&box);
        QPixmap pm(40, 30);
        pm.fill(QColor(20, 120, 40));
        picture.SetPicture(pm);
        picture.Move(3000, 1500);
        lines.Template().SetContainer(&box);
        lines.Template().SetBorderWidth(2);
        lines.Load(1);
        lines(1).SetEnds(300, 900, 2000, 900);
        lines(1).SetVisible(true);
        box.Widget()->show();
    }
    // The box as the screen holds it.
    QImage OnScreen()
    {
        // Pending repaints must reach the window before the grab, or it would still show the state
        // before the change.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Reads the pixels already on the screen. QWidget::grab() would render the box afresh and
        // so hide stale pixels.
        return box.Widget()->screen()->grabWindow(box.Widget()->winId()).toImage();
    }
    // The box painted whole, as it shows after it is hidden and shown again.
    QImage PaintedWhole()
    {
        box.Widget()->hide();
        box.Widget()->show();
        return OnScreen();
    }
    // Declared first and so destroyed last, after the controls placed in it.
    PictureBox box;
    Label word, other;
    Image picture;
    LineArray lines;
};
}  // namespace

using RepaintTest = AppTest;

// A change of a windowless control repaints only the pixels it concerns: what the shown box then
// holds on the screen is what the box painted whole shows, whatever the change.
TEST_F(RepaintTest, AChangedControlLeavesNoTraceWhereItWas)
{
    Screen::SetTestDpi(96);
    // Some cases make two calls with no painting between them. The shrunken picture control is 150
    // / 15 = 10 pixels square while its pixmap stays 40 by 30, so the control's size alone does
    // not tell what to repaint.
    const struct { const char* what; std::function<void(Scene&)> change; } cases[] = {
        {"moved", [](Scene& s) { s.word.Move(1200, 1200); }},
        {"hidden", [](Scene& s) { s.word.SetVisible(false); }},
        {"a shorter caption", [](Scene& s) { s.word.SetCaption(QStringLiteral("Hi")); }},
        {"a smaller font", [](Scene& s) { s.word.SetFontSize(8); }},
        {"a new colour", [](Scene& s) { s.word.SetBackColor(RGB(90, 200, 250)); }},
        {"sent behind another", [](Scene& s) { s.other.Move(450, 300); s.other.ZOrder(1); }},
        {"raised over another", [](Scene& s) { s.other.Move(450, 300); s.word.ZOrder(0); }},
        {"a new picture of its size", [](Scene& s) {
             QPixmap pm(40, 30);
             pm.fill(QColor(200, 40, 40));
             s.picture.SetPicture(pm);
         }},
        {"a picture drawn past its size", [](Scene& s) { s.picture.Move(300, 300, 150, 150); s.picture.Move(600, 600); }},
        {"an underline moved", [](Scene& s) { s.lines(1).SetEnds(600, 1500, 2400, 1500); }},
        {"an underline hidden", [](Scene& s) { s.lines(1).SetVisible(false); }},
        {"the underlines' colour", [](Scene& s) { s.lines.Template().SetBorderColor(RGB(200, 0, 0)); }},
        {"taken off the box", [](Scene& s) { s.word.SetContainer(nullptr); }},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case keeps one change from leaking into the next.
        Scene s;
        const QImage before = s.OnScreen();
        c.change(s);
        const QImage after = s.OnScreen();
        // Without this check a change that painted nothing at all could pass the comparison below.
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(after, s.PaintedWhole()) << c.what;
    }
    Screen::ClearTestOverrides();
}
