/*
 * Finds a stored gap code's menu item and turns an item into a timer interval, both by position in
 * kGapCodes.
 */
#include "menus/gap_code.h"

#include <algorithm>

#include "common/numbers.h"

namespace {
constexpr double kLengthFactors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
constexpr int kShortestGap = 10, kLongestGap = 65535;
}  // namespace

int GapItem(double code)
{
    for (int item = 0; item < 14; ++item)
        if (code == kGapCodes[item])
            return item;
    return -1;
}

int GapInterval(int item, double readInterval)
{
    if (item < 0 || item > 13)
        return kShortestGap;
    if (item < 9)
        return int(kGapCodes[item]);
    // Item 11 at 3000 ms: factor 1.5, gap 4500. Clamping first keeps CInt's input in range.
    const double gap = std::clamp(readInterval * kLengthFactors[item - 9], 0.0, double(kLongestGap));
    return std::max(kShortestGap, CInt(gap));
}
