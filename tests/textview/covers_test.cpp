#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// The text page's covers: blocks of the mask colours over the English or Chinese lines, read back
// from the colours. Lesson 1 of the course, of the sentences given, opened from the course tree
// and shown in text recall entered by its tab; the covers chosen by their menu items and the
// lines clicked with the mouse.
class Covers : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        QStringList records;
        for (int n = 1; n <= 3; ++n)
            records << Sen(QStringLiteral("Line %1.").arg(n), QStringLiteral("第%1句").arg(n));
        WriteCourse(1, records);
        OpenLesson();
    }
    void OpenLesson()
    {
        OpenCourseLessonIn(1, TextRecallMode);
    }
    // 看英文点出中文 (1), 看中文点出英文 (2) or 听读音点出中英文 (3), by its item.
    void Cover(int mode) { a().Form2().RSW(mode == 1 ? 1 : mode == 2 ? 0 : 2).Click(); }
    void ClickEnglish(int n) { Click(w(), w().Text2(n)); }
    void ClickChinese(int n) { Click(w(), w().ChineseTextLabel(n)); }
    void HoverEnglish(int n)
    {
        const QPointF at = CentreOf(w().Text2(n));
        MoveTo(w(), at.x(), at.y(), 0);
    }
    bool EnglishCovered(int n) { return w().Text2(n).ForeColor() != w().Text2(0).ForeColor(); }
    bool ChineseCovered(int n) { return w().ChineseTextLabel(n).ForeColor() != w().ChineseTextLabel(0).ForeColor(); }
    void ExpectPage(bool english, bool chinese)
    {
        const auto mask = w().Label1(kEnglishMask).BackColor();
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(EnglishCovered(n), english) << n;
            EXPECT_EQ(ChineseCovered(n), chinese) << n;
            EXPECT_EQ(w().Text2(n).BackColor() == mask, english) << n;
            EXPECT_EQ(w().Text2(n).MousePointer() == platform::vbCustom, english) << n;
            EXPECT_EQ(w().ChinesePointLabel(n).BackStyle() == platform::vbOpaque, chinese) << n;
            EXPECT_TRUE(w().ChineseTextLabel(n).Visible());
        }
    }
};

TEST_F(Covers, EachModeCoversItsLinesOnTheWholePage)
{
    ASSERT_NE(w().Label1(kEnglishMask).BackColor(), w().Text2(0).BackColor()) << "the mask shows on the page";
    const struct { int mode; bool english, chinese; const char* hint; } cases[] = {
        {1, false, true, "点击遮挡的中文可显示或隐藏，按重置恢复界面"},
        {2, true, false, "点击遮挡的英文可显示或隐藏，按重置恢复界面"},
        {3, true, true, "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
    };
    for (const auto& c : cases) {
        ClickEnglish(2);        // a line uncovered before
        Cover(c.mode);
        EXPECT_EQ(w().ClickMode, c.mode);
        EXPECT_EQ(w().Label1(kTextPageHint).Caption(), QString::fromUtf8(c.hint));
        ExpectPage(c.english, c.chinese);
    }
}

TEST_F(Covers, ClicksUncoverAndCoverAgain)
{
    Cover(2);
    ClickEnglish(2);
    EXPECT_FALSE(EnglishCovered(2));
    EXPECT_EQ(w().f, 2);
    ClickEnglish(2);
    EXPECT_TRUE(EnglishCovered(2));
    // With the English covered, a click on a Chinese line does nothing to it.
    ClickChinese(3);
    EXPECT_FALSE(ChineseCovered(3));

    Cover(1);
    GoToSentence(w(), 1);
    Advance(5000);              // the first sentence read to its end
    ASSERT_FALSE(w().ReadTimer.Enabled());
    ClickEnglish(3);            // mode 1 reads the sentence
    EXPECT_EQ(w().f, 3);
    EXPECT_TRUE(w().ReadTimer.Enabled());
    ClickChinese(2);
    EXPECT_FALSE(ChineseCovered(2));
    EXPECT_EQ(w().ChinesePointLabel(2).BackStyle(), platform::vbTransparent);
    ClickChinese(2);
    EXPECT_TRUE(ChineseCovered(2));
}

// 重置 covers every line again and scrolls the page back to its top.
TEST_F(Covers, ResetCoversAgainAndScrollsToTheTop)
{
    QStringList records;
    for (int n = 1; n <= 30; ++n)
        records << Sen(QStringLiteral("Line %1.").arg(n), QStringLiteral("第%1句").arg(n));
    WriteCourse(1, records);
    OpenLesson();
    const double thumb = w().MoveImage.Top();
    Cover(3);
    ClickEnglish(1);
    ClickChinese(3);
    ASSERT_TRUE(w().DownCommand.Visible()) << "the page scrolls";
    Click(w(), w().DownCommand);
    ASSERT_LT(w().MainPicture.Top(), 0);
    ASSERT_NE(w().MoveImage.Top(), thumb);
    Click(w(), w().ResetCommand);
    ExpectPage(true, true);
    EXPECT_EQ(w().ClickMode, 3);
    EXPECT_EQ(w().MainPicture.Top(), 0);
    EXPECT_EQ(w().MoveImage.Top(), thumb);
}

// The page's option button offers the cover menu with the mode of the page ticked, the mode the
// last run left in the settings file.
TEST_F(Covers, TheModeMenuTicksTheCurrentModeOnly)
{
    const struct { int mode; int ticked; } cases[] = {{1, 1}, {2, 0}, {3, 2}};
    for (const auto& c : cases) {
        RestartWithSettings({{8, QString::number(c.mode)}});
        OpenLesson();
        ASSERT_EQ(w().ClickMode, c.mode);
        Click(w(), w().OptionCommand);
        Form2& m = a().Form2();
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(m.RSW(i).Checked, i == c.ticked) << c.mode << " item " << i;
        EXPECT_EQ(platform::Menu::LastPopup(), &m.Yl);
    }
}

// In the listening mode entering a covered sentence reads it once; coming back to it without
// passing another covered sentence does not.
TEST_F(Covers, HoverReadsEachCoveredSentenceOnce)
{
    Cover(3);
    const struct { int over; bool read; } moves[] = {{1, true}, {1, false}, {2, true}, {2, false}, {1, true}};
    for (const auto& m : moves) {
        GoToSentence(w(), 3);
        HoverEnglish(m.over);
        EXPECT_EQ(w().TextHoverSen, m.over);
        EXPECT_EQ(w().f == m.over, m.read) << m.over;
    }
    ClickEnglish(3);            // uncovered: no reading
    GoToSentence(w(), 1);
    HoverEnglish(3);
    EXPECT_EQ(w().f, 1);
}
