#include <gtest/gtest.h>

#include "scorewindows/list_scroller.h"

namespace {
// The review progress frame at 96 dpi: viewport 7980, arrows at 0 and 7740, a thumb of 555.
ListScroller Frame(double list, double ratio = 1)
{
    return ListScroller({7980 * ratio, list, 0, 7740 * ratio, 555 * ratio, ratio});
}
}  // namespace

TEST(ListScroller, ArrowStepsStopAtTheEnds)
{
    const struct { double top, up; } ups[] = {{-300, 0}, {-500, 0}, {-501, -1}, {0, 0}, {-1200, -700}};
    for (const auto& c : ups)
        EXPECT_EQ(ListScroller::StepUp(c.top), c.up) << c.top;
    const struct { double list, top, down; } downs[] = {
        {8280, 0, -300},      // 300 left below: the end meets the viewport's foot
        {8480, 0, -500},      // exactly 500 left: a full step, which also ends there
        {16000, -500, -1000},
    };
    for (const auto& c : downs)
        EXPECT_EQ(Frame(c.list).StepDown(c.top), c.down) << c.list << " " << c.top;
}

TEST(ListScroller, TheThumbShowsTheScrolledShareInWholePercent)
{
    EXPECT_DOUBLE_EQ(Frame(16000).ThumbTopFor(0), 255);
    EXPECT_DOUBLE_EQ(Frame(16000).ThumbTopFor(-500), 6 * 6930 / 100.0 + 255) << "6.23 % is cut to 6";
    EXPECT_DOUBLE_EQ(Frame(16000).ThumbTopFor(7980 - 16000), 7740 - 555) << "the end of the list";
    const double overflow = 16000 - 7980;
    EXPECT_DOUBLE_EQ(Frame(16000).ThumbTopFor(-0.996 * overflow), 99 * 6930 / 100.0 + 255) << "99.6 % shows 99";
    EXPECT_FALSE(Frame(7980).Needed()) << "a list as tall as the viewport needs no scroller";
    EXPECT_TRUE(Frame(7981).Needed());
}

TEST(ListScroller, DraggingKeepsTheThumbBetweenTheArrowsAndMovesTheListInPercentSteps)
{
    const struct { double wanted, thumb, list; } cases[] = {
        {255 + 3465, 255 + 3465, -4010},   // half the travel: 50 % of the overflow
        {255 + 60, 255 + 60, 0},           // under one percent moves the thumb only
        {-400, 255, 0},                    // above the up arrow
        {9000, 7740 - 555, -8020},         // below the down arrow: the end
    };
    for (const auto& c : cases) {
        double thumb = 255, list = 0;
        Frame(16000).Drag(c.wanted, thumb, list);
        EXPECT_DOUBLE_EQ(thumb, c.thumb) << c.wanted;
        EXPECT_DOUBLE_EQ(list, c.list) << c.wanted;
    }
}

TEST(ListScroller, TheArrowHeightScalesButTheStepDoesNot)
{
    const ListScroller at120 = Frame(16000, 0.8);
    EXPECT_DOUBLE_EQ(at120.ThumbTopFor(0), 204);
    EXPECT_EQ(at120.StepDown(0), -500);
}
