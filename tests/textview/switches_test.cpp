#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "menus/menu_holder.h"
#include "text_fixture.h"

class Switches : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        MakeLesson({Words({"One", " ", "two"}), Words({"Three"})});
    }
};

// The Chinese switch of the text views: a value other than 0 or 1 counts as hidden and turns them
// on; the tip "双击英语句子查看译文" shows while they are off.
TEST_F(Switches, TheChineseSwitchLaysBothViewsOutAgain)
{
    const struct { int before; int after; } cases[] = {{1, 0}, {0, 1}, {2, 1}};
    for (const auto& c : cases) {
        w().AllChineseCheck = c.before;
        w().textview.kmb();
        EXPECT_EQ(w().AllChineseCheck, c.after) << c.before;
        EXPECT_EQ(w().AllChineseLabel(1).Visible(), c.after == 1) << c.before;
        EXPECT_EQ(w().Picture7(kDoubleClickTip).Visible(), c.after == 0) << c.before;
        EXPECT_FALSE(w().Picture7(kTranslationTip).Visible());
    }
}

// A prose course gets the prose layout only while its Chinese lines are off, also when the window
// is laid out again.
TEST_F(Switches, AProseCourseIsProseOnlyWithoutChinese)
{
    w().CurrentBook = ProseBook(14);
    w().AllChineseCheck = 0;
    w().textview.SetEnglishMode();
    EXPECT_FALSE(a().Form2().ShowIndex.Enabled);
    EXPECT_EQ(w().AllChineseCheck, 0);
    w().AllChineseCheck = 5;
    w().textview.SetEnglishMode();
    EXPECT_TRUE(a().Form2().ShowIndex.Enabled);
    EXPECT_EQ(w().AllChineseCheck, 1);
}

TEST_F(Switches, TheNumberSwitchMovesTheText)
{
    const double left = w().AllWordTextLabel(1).Left();
    w().textview.ShowEnglishChinese();
    const double iconLeft = w().AllWordTextLabel(1).Left();
    w().textview.TheSenIndex();
    EXPECT_EQ(a().Form2().ShowIndex.Caption, QStringLiteral("隐藏句子序号"));
    EXPECT_EQ(w().SenIndexCheck, 1);
    EXPECT_TRUE(w().SenNumLabel(2).Visible());
    EXPECT_FALSE(w().AllVoiceImage(2).Visible());
    EXPECT_EQ(w().AllWordTextLabel(1).Left(), iconLeft + 60);
    w().textview.TheSenIndex();
    EXPECT_EQ(a().Form2().ShowIndex.Caption, QStringLiteral("显示句子序号"));
    EXPECT_EQ(w().SenIndexCheck, 0);
    EXPECT_FALSE(w().SenNumLabel(2).Visible());
    EXPECT_TRUE(w().AllVoiceImage(2).Visible());
    (void)left;
}

TEST_F(Switches, TheSentenceStudySwitchShowsOrHidesItsChineseAndNote)
{
    const struct { int before; int after; } cases[] = {{1, 0}, {0, 1}, {7, 1}};
    for (const auto& c : cases) {
        w().SenChineseCheck = c.before;
        w().NoneNotePicture.SetVisible(true);
        c.before % 2 ? w().textview.SenShowChineseLabel_Click() : w().textview.SenChineseCheckImage_Click();
        EXPECT_EQ(w().SenChineseCheck, c.after);
        EXPECT_EQ(w().SenChineseLabel.Visible(), c.after == 1);
        EXPECT_EQ(w().SenNoteText.Visible(), c.after == 1);
        EXPECT_EQ(w().NoneNotePicture.Visible(), c.after == 1);
    }
}
