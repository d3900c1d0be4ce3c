/*
 * Keeps unusable values away from colours and fonts: black masks are shifted, stored numbers are
 * clamped and blank font names are refused.
 */
#include "display/colour_rules.h"

#include <algorithm>
#include <cmath>

#include "common/strings.h"
#include "display/font_appliers.h"

platform::VbColor MaskColour(platform::VbColor chosen)
{
    return chosen == platform::RGB(0, 0, 0) ? platform::RGB(1, 1, 1) : chosen;
}

bool ReadStoredColour(const QString& text, platform::VbColor& colour)
{
    double value = 0;
    // NaN needs its own test, because std::clamp would hand it back unchanged; colour stays
    // untouched on failure.
    if (!CDbl(text, value) || std::isnan(value))
        return false;
    colour = platform::VbColor(std::clamp(value, 0.0, double(0xFFFFFF)));
    return true;
}

bool ReadStoredFontSize(const QString& text, float& size)
{
    double value = 0;
    if (!CDbl(text, value) || std::isnan(value))
        return false;
    size = float(std::clamp(value, kLeastFontSize, kMostFontSize));
    return true;
}

bool ReadStoredFontName(const QString& text)
{
    return !text.trimmed().isEmpty();
}
