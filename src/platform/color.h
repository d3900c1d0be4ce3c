#pragma once

#include <QColor>

namespace platform {

// Colours are kept as the old decimal BGR integers (red in the low byte), as the settings file
// stores them. Values with the high bit set name system colours.
using VbColor = long;

constexpr VbColor RGB(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr VbColor vbBlack = 0x000000, vbWhite = 0xFFFFFF, vbRed = 0x0000FF, vbGreen = 0x00FF00,
                  vbBlue = 0xFF0000, vbYellow = 0x00FFFF, vbMagenta = 0xFF00FF, vbCyan = 0xFFFF00;
constexpr VbColor vbButtonFace = 0x8000000F, vbWindowBackground = 0x80000005, vbWindowText = 0x80000008,
                  vbButtonText = 0x80000012, vbHighlight = 0x8000000D, vbHighlightText = 0x8000000E,
                  vbGrayText = 0x80000011, vbInfoBackground = 0x80000018, vbInfoText = 0x80000017;

QColor ToQColor(VbColor c);
VbColor FromQColor(const QColor& c);

}  // namespace platform
