/*
 * Clicks the display switches and checks the window's state, the labels shown and the menu's ticks
 * or captions. The text style items choose a state, while the sentence numbers and the study count
 * tag flip on each click.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "dispatch/controls.h"
#include "modes/controls.h"
#include "textview/controls.h"
#include "records/count_tag.h"

namespace {
class Switches : public DisplayTest
{
};

// Each choice ends in its own state, also when it is chosen twice.
TEST_F(Switches, TextStyleEndsInTheChosenState)
{
    struct Case
    {
        int item, chinese;
    };
    // The order 1, 1, 0, 0, 1 repeats each item, so an item that merely flipped the state would
    // end wrong on its second click.
    for (const Case& c : {Case{1, 0}, Case{1, 0}, Case{0, 1}, Case{0, 1}, Case{1, 0}}) {
        m().TextStyle(c.item).Click();
        EXPECT_EQ(w().AllChineseCheck, c.chinese) << c.item;
        EXPECT_EQ(w().AllChineseLabel(1).Visible(), c.chinese == 1) << c.item;
        EXPECT_TRUE(m().TextStyle(c.item).Checked);
        EXPECT_FALSE(m().TextStyle(1 - c.item).Checked);
    }
}

// English only shows the tip "双击英语句子查看译文" on the full text's bottom row at its design
// left, right of the hint line, with room for its whole text; with Chinese it goes.
TEST_F(Switches, EnglishOnlyShowsTheDoubleClickTipWhole)
{
    // Design positions are multiplied by the screen scale, so the expected places hold at any dpi.
    const double r = w().DpiRatio;
    platform::PictureBox& tip = w().Picture7(kDoubleClickTip);
    m().TextStyle(1).Click();
    ASSERT_TRUE(tip.Visible());
    EXPECT_DOUBLE_EQ(tip.Left(), 4620 * r);
    EXPECT_DOUBLE_EQ(tip.Top(), w().AllChineseCheckLabel.Top() - 45 * r);
    EXPECT_LE(tip.Top() + tip.Height(), w().AllWordModePicture.Height());
    const platform::Label& text = w().TextTipLabel(kDoubleClickTip);
    EXPECT_EQ(text.Caption(), QStringLiteral("双击英语句子查看译文"));
    EXPECT_LE(text.Left() + text.Width(), tip.Width());
    EXPECT_LE(text.Top() + text.Height(), tip.Height());
    // FittedSize is the room the caption needs; a narrower label would cut it off or wrap it.
    EXPECT_GE(text.Width(), text.FittedSize().width());
    for (int k : {kFullTextHint, kFullTextKeyHelp}) {
        const platform::Label& hint = w().Label1(k);
        EXPECT_GE(tip.Left(), hint.Left() + hint.Width()) << "the tip stands right of the hint line " << k;
    }
    m().TextStyle(0).Click();
    EXPECT_FALSE(tip.Visible());
}

TEST_F(Switches, SentenceNumbersAndTheStudyCountTagToggle)
{
    const int numbers = w().SenIndexCheck;
    m().ShowIndex.Click();
    EXPECT_NE(w().SenIndexCheck, numbers);
    m().ShowIndex.Click();
    EXPECT_EQ(w().SenIndexCheck, numbers);

    // The caption names what the next click will do, so a caption that offers to hide the tag
    // means it is shown now.
    const bool shownAtStart = m().ShowNumForm.Caption == QStringLiteral("隐藏句子学习次数");
    for (int round = 0; round < 2; ++round) {
        m().ShowNumForm.Click();
        // The first click reverses the starting state and the second restores it: if shown at the
        // start, the results are false and then true.
        const bool shown = (round == 0) != shownAtStart;
        EXPECT_EQ(m().ShowNumForm.Caption, shown ? QStringLiteral("隐藏句子学习次数") : QStringLiteral("显示句子学习次数"));
        EXPECT_EQ(w().TM52, shown ? QStringLiteral("1") : QStringLiteral("0"));
        if (!shown) {
            EXPECT_FALSE(app().Form32().Visible());
        }
    }
}
}  // namespace
