#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/clipboard.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Lesson 1 of the course, "Hello." (你好。) and "Bye." (再见。, with the note 打招呼), opened from
// the course tree in the full text, its second sentence current by the sentence key; the full
// text's menu items copy it.
class Copies : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(2, {Sen(QStringLiteral("Hello."), QStringLiteral("你好。")),
                        Sen(QStringLiteral("Bye."), QStringLiteral("再见。"), QStringLiteral("3"), QStringLiteral("4"),
                            {{5, QStringLiteral("打招呼")}})});
        OpenCourseLessonIn(1, FullTextMode);
        GoToSentence(w(), 2);
    }
    // 显示句子序号 or 隐藏句子序号, as the item offers it.
    void Numbers(bool on)
    {
        Form2& m = a().Form2();
        if ((m.ShowIndex.Caption == QStringLiteral("隐藏句子序号")) != on)
            m.ShowIndex.Click();
        ASSERT_EQ(m.ShowIndex.Caption == QStringLiteral("隐藏句子序号"), on);
    }
    // 中英对照 or 英文模式.
    void Chinese(bool on)
    {
        a().Form2().TextStyle(on ? 0 : 1).Click();
        ASSERT_EQ(w().AllChineseCheck, on ? 1 : 0);
    }
    void CopyLesson() { a().Form2().irk(12).Click(); }
    void CopySentence() { a().Form2().irk(11).Click(); }
};

TEST_F(Copies, TheLessonIsCopiedAsTheFullTextShowsIt)
{
    const struct { bool numbers; bool chinese; const char* text; } cases[] = {
        {true, true, "01.Hello.\r\n你好。\r\n\r\n02.Bye.\r\n再见。\r\n\r\n"},
        {false, true, "Hello.\r\n你好。\r\n\r\nBye.\r\n再见。\r\n\r\n"},
        {false, false, "Hello.\r\n\r\nBye.\r\n\r\n"},
        {true, false, "01.Hello.\r\n\r\n02.Bye.\r\n\r\n"},
    };
    for (const auto& c : cases) {
        Numbers(c.numbers);
        Chinese(c.chinese);
        CopyLesson();
        EXPECT_EQ(platform::Clipboard::GetText(), QString::fromUtf8(c.text));
    }
}

// The current sentence is copied without its number: with its Chinese line and its note while
// the full text shows Chinese, alone otherwise.
TEST_F(Copies, TheCurrentSentenceFollowsTheFullTextsChineseSwitch)
{
    Numbers(true);
    for (const auto& [chinese, text] : {std::pair{true, "Bye.\r\n再见。\r\n打招呼"}, std::pair{false, "Bye."}}) {
        Chinese(chinese);
        CopySentence();
        EXPECT_EQ(platform::Clipboard::GetText(), QString::fromUtf8(text));
    }
    GoToSentence(w(), 1);
    Chinese(true);
    CopySentence();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Hello.\r\n你好。\r\n"));
}

// The sentence study's settings menu copies the current sentence by the sentence study's own
// Chinese switch, whatever the full text's shows.
TEST_F(Copies, TheSentenceStudyMenuCopiesBySentenceStudysChineseSwitch)
{
    Numbers(true);
    Chinese(false);
    EnterMode(w(), SentenceStudyMode);
    Form2& m = a().Form2();
    m.CopySen.Click();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Bye.\r\n再见。\r\n打招呼")) << "its own switch is on";
    Click(w(), w().SenChineseCheckImage);
    ASSERT_EQ(w().SenChineseCheck, 0);
    Chinese(true);
    m.CopySen.Click();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Bye."));
}

// The copy of the Chinese lines, reached by no menu item: the numbers with the Chinese lines when
// shown.
TEST_F(Copies, TheChineseLinesCarryTheNumbersShown)
{
    Numbers(true);
    w().textview.CopyChinese();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("01.你好。\r\n\r\n02.再见。\r\n\r\n"));
}

TEST_F(Copies, ALessonWithoutSentencesCopiesNothing)
{
    WriteLesson(2, {}, Course());
    OpenCourseLesson(2);
    ASSERT_EQ(w().AllSenCount, 0);
    CopyLesson();
    EXPECT_EQ(platform::Clipboard::GetText(), QString());
}
