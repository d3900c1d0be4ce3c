#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "text_fixture.h"

using platform::MsgBox;

class Filters : public TextViewTest
{
protected:
    void Lesson(const QStringList& records)
    {
        w().LessonData = u'*' + records.join(u'*') + u'*';
        w().FilteredView = false;
    }
};

// The filtered text keeps, in lesson order, exactly the records that end with "@#".
TEST_F(Filters, KeySentencesAreTheRecordsEndingWithTheKeyMark)
{
    const QString a = QStringLiteral("^A^#甲#1#2#@#"), b = QStringLiteral("^B^#乙#1#2#"),
                  c = QStringLiteral("^C^#丙#1#2#@# "), d = QStringLiteral("^D^#丁@#1#2#@#");
    Lesson({a, b, c, d});
    w().textview.ShowKeySen();
    EXPECT_EQ(w().PointSenText, u'*' + a + u'*' + d + u'*');
    EXPECT_EQ(w().ShowLessonMode, 1);
    EXPECT_FALSE(w().CurrentKeyMode);
    EXPECT_TRUE(MsgBox::script().shown.empty());
}

// Choosing the filter again works on the whole lesson kept in the copies, never on the shown part.
TEST_F(Filters, ChoosingTheFilterAgainKeepsEverySentence)
{
    const QStringList whole = {QStringLiteral("^A^#甲#@#"), QStringLiteral("^B^#乙#"), QStringLiteral("^C^#丙#@#")};
    for (int i = 1; i <= 3; ++i) {
        w().Label2.Load(i);
        w().Label2(i).SetCaption(whole[i - 1]);
    }
    w().FullSenCount = 3;
    w().LessonData = QStringLiteral("*^A^#甲#@#*");
    w().FilteredView = true;
    w().textview.ShowKeySen();
    EXPECT_EQ(w().PointSenText, u'*' + whole[0] + u'*' + whole[2] + u'*');
}

TEST_F(Filters, ALessonWithoutKeySentencesStaysWhole)
{
    Lesson({QStringLiteral("^A^#甲#@#x"), QStringLiteral("^B^#乙#")});
    w().PointSenText = QStringLiteral("before");
    w().Timer25(kRestoreKeySenMenuJob).SetEnabled(false);
    w().textview.ShowKeySen();
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt,
              QStringLiteral("当前课文中没有重点句，只能使用“显示全文”模式，请添加重点句后选择“只显示重点句”模式。"));
    EXPECT_EQ(w().PointSenText, QStringLiteral("before"));
    EXPECT_TRUE(w().Timer25(kRestoreKeySenMenuJob).Enabled());
    EXPECT_TRUE(a().Form2().WordSetSen.Enabled);
}

TEST_F(Filters, NewWordSentencesHoldTheNewWordMark)
{
    const QString a = QStringLiteral("^A$a$◆$$$^#甲#"), b = QStringLiteral("^B$b$$$$^#乙#");
    Lesson({a, b});
    w().textview.ShowWordSen();
    EXPECT_EQ(w().PointSenText, u'*' + a + u'*');
    Lesson({b});
    w().textview.ShowWordSen();
    EXPECT_EQ(MsgBox::script().shown.size(), 1u);
}

TEST_F(Filters, TheKeySentenceItemsHideWhileFiltered)
{
    Form2& menus = a().Form2();
    Lesson({QStringLiteral("^A^#甲#@#")});
    w().textview.ShowKeySen();
    for (platform::Menu* item : {&menus.ShowTextMode(3), &menus.SetKeySen, &menus.ymk(0), &menus.ymk(4), &menus.ymk(7),
                                 &menus.SetSenColor})
        EXPECT_FALSE(item->Visible) << item->Caption.toStdString();
    EXPECT_FALSE(menus.WordSetSen.Enabled);
    EXPECT_FALSE(menus.WebListWord(4).Enabled);
    EXPECT_TRUE(menus.ymk(6).Visible);
    w().textview.ShowWholeTextMenus();
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_TRUE(menus.ShowTextMode(0).Checked);
    for (platform::Menu* item : {&menus.ShowTextMode(3), &menus.SetKeySen, &menus.ymk(0), &menus.SetSenColor})
        EXPECT_TRUE(item->Visible) << item->Caption.toStdString();
    EXPECT_TRUE(menus.WordSetSen.Enabled);
}
