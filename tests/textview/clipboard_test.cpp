#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/clipboard.h"
#include "text_fixture.h"

class Copies : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        MakeLesson({Words({"Hello."}), Words({"Bye."})});
        w().SenNumLabel(1).SetCaption(QStringLiteral("01."));
        w().SenNumLabel(2).SetCaption(QStringLiteral("02."));
        w().ChineseTextLabel(1).SetCaption(QStringLiteral("你好。"));
        w().ChineseTextLabel(2).SetCaption(QStringLiteral("再见。"));
        w().SenNoteText.SetText(QStringLiteral("打招呼"));
        w().f = 2;
    }
    void Numbers(bool on)
    {
        a().Form2().ShowIndex.Caption = on ? QStringLiteral("隐藏句子序号") : QStringLiteral("显示句子序号");
    }
};

TEST_F(Copies, TheLessonIsCopiedAsTheFullTextShowsIt)
{
    const struct { bool numbers; int chinese; const char* text; } cases[] = {
        {true, 1, "01.Hello.\r\n你好。\r\n\r\n02.Bye.\r\n再见。\r\n\r\n"},
        {false, 1, "Hello.\r\n你好。\r\n\r\nBye.\r\n再见。\r\n\r\n"},
        {false, 0, "Hello.\r\n\r\nBye.\r\n\r\n"},
        {true, 0, "01.Hello.\r\n\r\n02.Bye.\r\n\r\n"},
    };
    for (const auto& c : cases) {
        Numbers(c.numbers);
        w().AllChineseCheck = c.chinese;
        w().textview.CopyTo();
        EXPECT_EQ(platform::Clipboard::GetText(), QString::fromUtf8(c.text));
    }
    w().AllSenCount = 0;
    w().textview.CopyTo();
    EXPECT_EQ(platform::Clipboard::GetText(), QString());
}

// A sentence copy never carries a number; each menu follows its own view's Chinese switch.
TEST_F(Copies, TheCurrentSentenceFollowsItsViewsChineseSwitch)
{
    Numbers(true);
    const struct { int all, sen; const char* allText; const char* senText; } cases[] = {
        {1, 0, "Bye.\r\n再见。\r\n打招呼", "Bye."},
        {0, 1, "Bye.", "Bye.\r\n再见。\r\n打招呼"},
    };
    for (const auto& c : cases) {
        w().AllChineseCheck = c.all;
        w().SenChineseCheck = c.sen;
        w().textview.AllSenCopyTo();
        EXPECT_EQ(platform::Clipboard::GetText(), QString::fromUtf8(c.allText));
        w().textview.SenCopyTo();
        EXPECT_EQ(platform::Clipboard::GetText(), QString::fromUtf8(c.senText));
    }
    w().SenNoteText.SetText(QString());
    w().textview.SenCopyTo();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Bye.\r\n再见。\r\n"));
}

TEST_F(Copies, TheChineseLinesAloneCarryTheNumbersWhenShown)
{
    Numbers(true);
    w().textview.CopyChinese();
    EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("01.你好。\r\n\r\n02.再见。\r\n\r\n"));
}
