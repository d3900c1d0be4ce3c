#pragma once

#include <QPointF>
#include <QRectF>

namespace platform {

// Screen metrics in twips (1/1440 inch) as the layout code measures them. Tests fix the dpi,
// the work area and the pointer position.
class Screen
{
public:
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    static int LogicalDpi();
    static double Width();                // whole screen, twips
    static double Height();
    static QRectF WorkArea();             // the screen less its task bars, twips
    static QPointF CursorPos();           // pointer position, twips

    static int ToPixelsX(double twips);
    static int ToPixelsY(double twips);
    static double ToTwipsX(double pixels);
    static double ToTwipsY(double pixels);

    // Test overrides; a dpi of 0 and an empty rectangle return to the real screen.
    static void SetTestDpi(int dpi);
    static void SetTestScreen(const QRectF& screenPixels, const QRectF& workAreaPixels);
    static void SetTestCursor(const QPointF& pixels);
    static void ClearTestOverrides();
};

}  // namespace platform
