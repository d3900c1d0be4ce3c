/*
 * Turns BGR integers into QColor and back; system colours resolve through the application's
 * current palette and come back as plain RGB.
 */
#include "platform/color.h"

#include <QApplication>
#include <QPalette>

namespace platform {

namespace {
QColor SystemColor(VbColor c)
{
    const QPalette p = QApplication::palette();
    // The low byte picks the role: 0x8000000F gives 0x0F, which no case lists, so Button.
    switch (c & 0xFF) {
    case 0x05: return p.color(QPalette::Base);
    case 0x08: return p.color(QPalette::Text);
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x17: return p.color(QPalette::ToolTipText);
    case 0x18: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Button);
    }
}
}  // namespace

QColor ToQColor(VbColor c)
{
    if (c & 0x80000000L)
        return SystemColor(c);
    // 0x00FFFF gives red 255, green 255, blue 0.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

VbColor FromQColor(const QColor& c)
{
    // Alpha is dropped.
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace platform
