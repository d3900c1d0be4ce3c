/*
 * Gives the screen's size, work area and pointer position in twips, from pixels that come either
 * from Qt or from the test overrides. The overrides are one static object that each reading
 * consults first, so a change takes effect at the next call. One dpi, the horizontal one, serves
 * both axes.
 */
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace platform {

namespace {
struct Overrides
{
    int dpi = 0;
    QRectF screen, workArea;
    std::optional<QPointF> cursor;
};
Overrides& Test()
{
    static Overrides o;
    return o;
}
QRectF ScreenPixels(bool available)
{
    // The screen rectangle decides for both: a work area set beside an empty screen is ignored.
    if (!Test().screen.isEmpty())
        return available ? Test().workArea : Test().screen;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return QRectF(0, 0, 1024, 768);
    return available ? QRectF(s->availableGeometry()) : QRectF(s->geometry());
}
}  // namespace

int Screen::LogicalDpi()
{
    if (Test().dpi > 0)
        return Test().dpi;
    const QScreen* s = QGuiApplication::primaryScreen();
    const int dpi = s ? int(std::lround(s->logicalDotsPerInchX())) : 96;
    // The result is at least 1, which keeps the division in TwipsPerPixelX and TwipsPerPixelY
    // valid.
    return dpi > 0 ? dpi : 96;
}

double Screen::TwipsPerPixelX() { return 1440.0 / LogicalDpi(); }
double Screen::TwipsPerPixelY() { return 1440.0 / LogicalDpi(); }

// Rounds to the nearest pixel, so a round trip can shift a value: at 96 dpi a pixel is 15 twips,
// 100 twips become 7 pixels, and those give 105 twips.
int Screen::ToPixelsX(double twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int Screen::ToPixelsY(double twips) { return int(std::lround(twips / TwipsPerPixelY())); }
double Screen::ToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double Screen::ToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

double Screen::Width() { return ToTwipsX(ScreenPixels(false).width()); }
double Screen::Height() { return ToTwipsY(ScreenPixels(false).height()); }

QRectF Screen::WorkArea()
{
    const QRectF r = ScreenPixels(true);
    return QRectF(ToTwipsX(r.left()), ToTwipsY(r.top()), ToTwipsX(r.width()), ToTwipsY(r.height()));
}

QPointF Screen::CursorPos()
{
    const QPointF p = Test().cursor ? *Test().cursor : QPointF(QCursor::pos());
    return QPointF(ToTwipsX(p.x()), ToTwipsY(p.y()));
}

void Screen::SetTestDpi(int dpi) { Test().dpi = dpi; }
void Screen::SetTestScreen(const QRectF& screenPixels, const QRectF& workAreaPixels)
{
    Test().screen = screenPixels;
    Test().workArea = workAreaPixels;
}
void Screen::SetTestCursor(const QPointF& pixels) { Test().cursor = pixels; }
void Screen::ClearTestOverrides() { Test() = Overrides{}; }

}  // namespace platform
