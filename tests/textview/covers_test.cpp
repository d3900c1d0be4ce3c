#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "text_fixture.h"

// The text page's covers: blocks of the mask colours over the English or Chinese lines, read back
// from the colours.
class Covers : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        w().Label1(kEnglishMask).SetBackColor(platform::RGB(10, 20, 30));
        w().ChineseTextLabel(0).SetBackColor(platform::RGB(40, 50, 60));
        w().ChineseTextLabel(0).SetForeColor(platform::vbBlack);
        w().Text2(0).SetForeColor(platform::vbBlack);
        w().EnglishTextLabel(0).SetForeColor(platform::vbBlack);
        MakeLesson({Words({"One"}), Words({"Two"}), Words({"Three"})});
        w().textview.ShowEnglishChinese();
    }
    bool EnglishCovered(int n) { return w().Text2(n).ForeColor() != w().Text2(0).ForeColor(); }
    bool ChineseCovered(int n) { return w().ChineseTextLabel(n).ForeColor() != w().ChineseTextLabel(0).ForeColor(); }
    void ExpectPage(bool english, bool chinese)
    {
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(EnglishCovered(n), english) << n;
            EXPECT_EQ(ChineseCovered(n), chinese) << n;
            EXPECT_EQ(w().Text2(n).BackColor() == platform::RGB(10, 20, 30), english) << n;
            EXPECT_EQ(w().Text2(n).MousePointer() == platform::vbCustom, english) << n;
            EXPECT_EQ(w().ChinesePointLabel(n).BackStyle() == platform::vbOpaque, chinese) << n;
            EXPECT_TRUE(w().ChineseTextLabel(n).Visible());
        }
    }
};

TEST_F(Covers, EachModeCoversItsLinesOnTheWholePage)
{
    const struct { void (TextView::*cover)(); int mode; bool english, chinese; const char* hint; } cases[] = {
        {&TextView::PointChinese, 1, false, true, "点击遮挡的中文可显示或隐藏，按重置恢复界面"},
        {&TextView::PointEnglish, 2, true, false, "点击遮挡的英文可显示或隐藏，按重置恢复界面"},
        {&TextView::PointEnglishChinese, 3, true, true, "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
    };
    for (const auto& c : cases) {
        w().textview.Text2_MouseUp(2, platform::vbLeftButton, 0, 0, 0);       // a line uncovered before
        (w().textview.*c.cover)();
        EXPECT_EQ(w().ClickMode, c.mode);
        EXPECT_EQ(w().Label1(kTextPageHint).Caption(), QString::fromUtf8(c.hint));
        ExpectPage(c.english, c.chinese);
    }
}

TEST_F(Covers, ClicksUncoverAndCoverAgain)
{
    w().textview.PointEnglish();
    w().textview.Text2_MouseUp(2, platform::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(EnglishCovered(2));
    EXPECT_EQ(w().f, 2);
    w().textview.Text2_MouseUp(2, platform::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(EnglishCovered(2));
    // With the English covered, a click on a Chinese line does nothing to it.
    w().textview.ChineseLine_MouseUp(3, false);
    EXPECT_FALSE(ChineseCovered(3));

    w().textview.PointChinese();
    w().f = 1;
    w().ReadTimer.SetEnabled(false);
    w().textview.Text2_MouseUp(3, platform::vbLeftButton, 0, 0, 0);       // mode 1 reads the sentence
    EXPECT_EQ(w().f, 3);
    EXPECT_TRUE(w().ReadTimer.Enabled());
    w().textview.ChineseLine_MouseUp(2, true);
    EXPECT_FALSE(ChineseCovered(2));
    EXPECT_EQ(w().ChinesePointLabel(2).BackStyle(), platform::vbTransparent);
    w().textview.ChineseLine_MouseUp(2, false);
    EXPECT_TRUE(ChineseCovered(2));
}

TEST_F(Covers, ResetCoversAgainAndScrollsToTheTop)
{
    w().textview.PointEnglishChinese();
    w().textview.Text2_MouseUp(1, platform::vbLeftButton, 0, 0, 0);
    w().textview.ChineseLine_MouseUp(3, true);
    w().MainPicture.SetTop(-700);
    w().MoveImage.SetTop(900);
    w().textview.ResetCommand_Click();
    ExpectPage(true, true);
    EXPECT_EQ(w().ClickMode, 3);
    EXPECT_EQ(w().MainPicture.Top(), 0);
    EXPECT_EQ(w().MoveImage.Top(), 255);
}

TEST_F(Covers, TheModeMenuTicksTheCurrentModeOnly)
{
    Form2& menus = a().Form2();
    const struct { int mode; int ticked; } cases[] = {{1, 1}, {2, 0}, {3, 2}};
    for (const auto& c : cases) {
        for (int i = 0; i <= 2; ++i)
            menus.RSW(i).Checked = true;
        w().ClickMode = c.mode;
        w().textview.OptionCommand_Click();
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(menus.RSW(i).Checked, i == c.ticked) << c.mode << " item " << i;
        EXPECT_EQ(platform::Menu::LastPopup(), &menus.Yl);
    }
}

// In the listening mode entering a covered sentence reads it once; coming back to it without
// passing another covered sentence does not.
TEST_F(Covers, HoverReadsEachCoveredSentenceOnce)
{
    w().textview.PointEnglishChinese();
    w().TextHoverSen = 0;
    const struct { int over; bool read; } moves[] = {{1, true}, {1, false}, {2, true}, {2, false}, {1, true}};
    for (const auto& m : moves) {
        w().f = 0;
        w().textview.Text2_MouseMove(m.over, 0, 0, 0, 0);
        EXPECT_EQ(w().TextHoverSen, m.over);
        EXPECT_EQ(w().f == m.over, m.read) << m.over;
    }
    w().textview.Text2_MouseUp(3, platform::vbLeftButton, 0, 0, 0);        // uncovered: no reading
    w().f = 0;
    w().textview.Text2_MouseMove(3, 0, 0, 0, 0);
    EXPECT_EQ(w().f, 0);
}
