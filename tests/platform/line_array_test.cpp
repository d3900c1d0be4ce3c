/*
 * Checks that a line array behaves like a control array of lines and that its container paints it
 * like separate line controls. The fixture sets up a hidden template line in a picture box; loaded
 * elements start from the template's ends and are then changed through the array's call operator.
 * One test reads values back, the other compares grabbed images of two equally built boxes.
 */
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/line_array.h"
#include "platform/windowed.h"
#include "support/app_test.h"

using namespace platform;

class LineArrayTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        box.Move(0, 0, 6000, 3000);
        Line& t = lines.Template();
        t.SetContainer(&box);
        t.SetEnds(15, 30, 450, 30);
        t.SetBorderColor(RGB(1, 76, 182));
        t.SetBorderWidth(2);
        // Loaded elements start hidden as well, and the template adds no line to the grabbed
        // image, where the plain box has no counterpart for it.
        t.SetVisible(false);
    }
    // Declared before the lines, so it is destroyed after them and outlives the template it
    // contains.
    PictureBox box;
    LineArray lines;
};

TEST_F(LineArrayTest, ElementsFollowTheControlArrayRulesAndReadBackWhatWasSet)
{
    EXPECT_TRUE(lines.Load(3));
    EXPECT_FALSE(lines.Load(3));
    // Index 0 is taken from the start: it is the template itself, as the writes through lines(0)
    // at the end show.
    EXPECT_FALSE(lines.Load(0));
    EXPECT_FALSE(lines.Load(-1));
    EXPECT_FALSE(lines.Load(40000));
    // Indexes may be loaded in any order and leave gaps: with 3 and 1 loaded, 2 is missing and the
    // upper bound is still 3.
    EXPECT_TRUE(lines.Load(1));
    EXPECT_FALSE(lines.Exists(2));
    EXPECT_EQ(lines.UBound(), 3);

    EXPECT_FALSE(lines(3).Visible());
    EXPECT_EQ(lines(3).X1(), 15);
    EXPECT_EQ(lines(3).X2(), 450);
    lines(3).SetEnds(100.5, 200, 1000.25, 210);
    lines(3).SetVisible(true);
    EXPECT_TRUE(lines(3).Visible());
    EXPECT_EQ(lines(3).X1(), 100.5);
    EXPECT_EQ(lines(3).Y1(), 200);
    EXPECT_EQ(lines(3).X2(), 1000.25);
    EXPECT_EQ(lines(3).Y2(), 210);
    EXPECT_FALSE(lines(1).Visible());

    // A missing element changes nothing and reads as nothing.
    for (int i : {2, 4, -7}) {
        lines(i).SetEnds(1, 2, 3, 4);
        lines(i).SetVisible(true);
        EXPECT_FALSE(lines(i).Visible()) << i;
        EXPECT_EQ(lines(i).X2(), 0) << i;
        EXPECT_FALSE(lines.Exists(i)) << i;
    }
    lines(0).SetEnds(0, 0, 90, 0);
    EXPECT_EQ(lines.Template().X2(), 90);
    EXPECT_EQ(lines(0).X2(), 90);
}

// The container draws the visible elements exactly as it draws line controls of the template's
// look, above the windowless controls under them once raised.
TEST_F(LineArrayTest, TheContainerDrawsTheVisibleElementsAsLineControls)
{
    const struct { double x1, y1, x2, y2; bool visible; } ends[] = {
        {150, 300, 1500, 300, true}, {1500, 300, 3000, 300, false}, {300, 600, 300, 1800, true},
        {600, 900, 2400, 1500, true}};
    const auto paintUnderLabel = [](PictureBox& on) {
        auto label = std::make_unique<Label>();
        label->SetContainer(&on);
        label->Move(0, 0, 3000, 1500);
        label->SetBackColor(vbYellow);
        label->SetVisible(true);
        return label;
    };
    const std::unique_ptr<Label> under = paintUnderLabel(box);
    for (int i = 1; i <= int(std::size(ends)); ++i) {
        const auto& e = ends[i - 1];
        lines.Load(i);
        lines(i).SetEnds(e.x1, e.y1, e.x2, e.y2);
        lines(i).SetVisible(e.visible);
    }
    lines.ZOrder(0);

    PictureBox plain;
    plain.Move(0, 0, 6000, 3000);
    const std::unique_ptr<Label> plainUnder = paintUnderLabel(plain);
    std::vector<std::unique_ptr<Line>> controls;
    for (const auto& e : ends) {
        controls.push_back(std::make_unique<Line>());
        Line& l = *controls.back();
        l.SetContainer(&plain);
        // Colour and width repeat the template's from SetUp; change both places together or the
        // images differ.
        l.SetBorderColor(RGB(1, 76, 182));
        l.SetBorderWidth(2);
        l.SetEnds(e.x1, e.y1, e.x2, e.y2);
        l.SetVisible(e.visible);
    }
    const QImage drawn = box.Widget()->grab().toImage();
    EXPECT_EQ(drawn, plain.Widget()->grab().toImage());
    // At 15 twips to a pixel, the first line runs from x 10 to 100 at y 20, so pixel 50 lies on
    // it; pixel 150 falls on the hidden second one.
    EXPECT_EQ(drawn.pixelColor(50, 20), QColor(1, 76, 182));     // on the label
    EXPECT_EQ(drawn.pixelColor(150, 20), QColor(Qt::yellow));    // the hidden element

    // Sent to the back, the lines are covered by the label.
    lines.ZOrder(1);
    EXPECT_EQ(box.Widget()->grab().toImage().pixelColor(50, 20), QColor(Qt::yellow));
}
