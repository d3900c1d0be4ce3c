#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Lesson 1 of the course, "One two." and "Three.", opened from the course tree in the full text
// entered by its tab.
class Switches : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(1, Lesson());
        OpenLesson();
    }
    static QStringList Lesson()
    {
        return {Sen(QStringLiteral("One two."), QStringLiteral("一二。")), Sen(QStringLiteral("Three."), QStringLiteral("三。"))};
    }
    void OpenLesson(const QString& course = Course())
    {
        ASSERT_TRUE(ClickLessonNode(w(), course, 1));
        EnterMode(w(), FullTextMode);
    }
    // The program started again on a settings file with the given value of a view's Chinese switch
    // (field 7 the full text's, field 20 the sentence study's), the lesson opened again.
    void StartWithSwitch(int field, const QString& value)
    {
        RestartWithSettings({{field, value}});
        OpenLesson();
    }
    // The window maximised or restored by its button, whichever it offers: laid out again.
    void ToggleWindowSize()
    {
        const bool maximised = w().NormalCommand.Visible();
        Click(w(), maximised ? static_cast<const platform::Control&>(w().NormalCommand)
                             : static_cast<const platform::Control&>(w().MaxCommand));
        ASSERT_NE(w().NormalCommand.Visible(), maximised) << "the window changed its size";
    }
};

// The full text's Chinese switch, its items 中英对照 and 英文模式: the Chinese lines and the tip
// "双击英语句子查看译文" while they are off; after a start on a settings file holding another value,
// 中英对照 turns the lines on.
TEST_F(Switches, TheChineseSwitchLaysBothViewsOutAgain)
{
    const struct { const char* stored; int item; int after; } cases[] = {{nullptr, 1, 0}, {nullptr, 0, 1}, {"2", 0, 1}};
    for (const auto& c : cases) {
        if (c.stored)
            StartWithSwitch(7, QString::fromLatin1(c.stored));
        a().Form2().TextStyle(c.item).Click();
        EXPECT_EQ(w().AllChineseCheck, c.after) << c.item;
        EXPECT_TRUE(a().Form2().TextStyle(c.item).Checked);
        EXPECT_FALSE(a().Form2().TextStyle(1 - c.item).Checked);
        EXPECT_EQ(w().AllChineseLabel(1).Visible(), c.after == 1) << c.item;
        EXPECT_EQ(w().Picture7(kDoubleClickTip).Visible(), c.after == 0) << c.item;
        EXPECT_FALSE(w().Picture7(kTranslationTip).Visible());
    }
}

// A prose course gets the prose layout only while its Chinese lines are off, also when the window
// is laid out again for a new size; a switch value other than 0 from the settings file lays the
// Chinese lines out then.
TEST_F(Switches, AProseCourseIsProseOnlyWithoutChinese)
{
    const QString prose = ProseBook(14);
    WriteLesson(1, Lesson(), prose);
    AddLessonTitles(1, prose);
    OpenLesson(prose);
    ASSERT_EQ(w().CurrentBook, prose);
    a().Form2().TextStyle(1).Click();  // 英文模式
    ASSERT_EQ(w().AllChineseCheck, 0);
    ToggleWindowSize();
    EXPECT_FALSE(a().Form2().ShowIndex.Enabled);
    EXPECT_EQ(w().AllChineseCheck, 0);
    RestartWithSettings({{7, QStringLiteral("5")}});
    ASSERT_EQ(w().CurrentBook, prose) << "the lesson of the last run is open again";
    ToggleWindowSize();
    EXPECT_TRUE(a().Form2().ShowIndex.Enabled);
    EXPECT_EQ(w().AllChineseCheck, 1);
}

TEST_F(Switches, TheNumberSwitchMovesTheText)
{
    Form2& menus = a().Form2();
    ASSERT_EQ(menus.ShowIndex.Caption, QStringLiteral("显示句子序号"));
    const double iconLeft = w().AllWordTextLabel(1).Left();
    menus.ShowIndex.Click();
    EXPECT_EQ(menus.ShowIndex.Caption, QStringLiteral("隐藏句子序号"));
    EXPECT_EQ(w().SenIndexCheck, 1);
    EXPECT_TRUE(w().SenNumLabel(2).Visible());
    EXPECT_FALSE(w().AllVoiceImage(2).Visible());
    EXPECT_EQ(w().AllWordTextLabel(1).Left(), iconLeft + 60 * w().DpiRatio);
    menus.ShowIndex.Click();
    EXPECT_EQ(menus.ShowIndex.Caption, QStringLiteral("显示句子序号"));
    EXPECT_EQ(w().SenIndexCheck, 0);
    EXPECT_FALSE(w().SenNumLabel(2).Visible());
    EXPECT_TRUE(w().AllVoiceImage(2).Visible());
    EXPECT_EQ(w().AllWordTextLabel(1).Left(), iconLeft);
}

// The sentence study's switch, its label or its tick box: a value other than 0 or 1 (from the
// settings file) counts as hidden and turns the Chinese line and the note on.
TEST_F(Switches, TheSentenceStudySwitchShowsOrHidesItsChineseAndNote)
{
    const struct { const char* stored; int before; int after; bool byLabel; } cases[] = {
        {nullptr, 1, 0, true}, {nullptr, 0, 1, false}, {"7", 7, 1, true}};
    for (const auto& c : cases) {
        if (c.stored)
            StartWithSwitch(20, QString::fromLatin1(c.stored));
        EnterMode(w(), SentenceStudyMode);
        ASSERT_EQ(w().SenChineseCheck, c.before);
        const bool placeholder = w().NoneNotePicture.Visible();
        Click(w(), c.byLabel ? static_cast<const platform::Control&>(w().SenShowChineseLabel)
                             : static_cast<const platform::Control&>(w().SenChineseCheckImage));
        EXPECT_EQ(w().SenChineseCheck, c.after) << c.before;
        EXPECT_EQ(w().SenChineseLabel.Visible(), c.after == 1) << c.before;
        EXPECT_EQ(w().SenNoteText.Visible(), c.after == 1) << c.before;
        EXPECT_EQ(w().NoneNotePicture.Visible(), c.after == 1 && placeholder) << c.before;
    }
}
