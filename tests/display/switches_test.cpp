#include <gtest/gtest.h>

#include "display_fixture.h"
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
    for (const Case& c : {Case{1, 0}, Case{1, 0}, Case{0, 1}, Case{0, 1}, Case{1, 0}}) {
        m().TextStyle(c.item).Click();
        EXPECT_EQ(w().AllChineseCheck, c.chinese) << c.item;
        EXPECT_EQ(w().AllChineseLabel(1).Visible(), c.chinese == 1) << c.item;
        EXPECT_TRUE(m().TextStyle(c.item).Checked);
        EXPECT_FALSE(m().TextStyle(1 - c.item).Checked);
    }
}

TEST_F(Switches, SentenceNumbersAndTheStudyCountTagToggle)
{
    const int numbers = w().SenIndexCheck;
    m().ShowIndex.Click();
    EXPECT_NE(w().SenIndexCheck, numbers);
    m().ShowIndex.Click();
    EXPECT_EQ(w().SenIndexCheck, numbers);

    const bool shownAtStart = m().ShowNumForm.Caption == QStringLiteral("隐藏句子学习次数");
    for (int round = 0; round < 2; ++round) {
        m().ShowNumForm.Click();
        const bool shown = (round == 0) != shownAtStart;
        EXPECT_EQ(m().ShowNumForm.Caption, shown ? QStringLiteral("隐藏句子学习次数") : QStringLiteral("显示句子学习次数"));
        EXPECT_EQ(w().TM52, shown ? QStringLiteral("1") : QStringLiteral("0"));
        if (!shown) {
            EXPECT_FALSE(app().Form32().Visible());
        }
    }
}
}  // namespace
