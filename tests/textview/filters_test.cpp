#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

using platform::MsgBox;

// A course of two lessons; lesson 1 holds the records given, opened from the course tree in the
// full text entered by its tab, and filtered by the full text's menu items.
class Filters : public CourseTest
{
protected:
    void OpenWith(const QStringList& records)
    {
        WriteCourse(2, records);
        OpenCourseLessonIn(1, FullTextMode);
        MsgBox::script().Clear();
    }
    // Record k of the lesson as the program holds it open.
    QString Held(int k) { return ListRecord(w().LessonData, k); }
    void KeySentencesOnly() { a().Form2().ShowTextMode(1).Click(); }
    static QString Key(const QString& record) { return record + QStringLiteral("@#"); }
};

// The filtered text keeps, in lesson order, exactly the records that end with "@#": not one whose
// mark a blank follows, nor a mark inside the record.
TEST_F(Filters, KeySentencesAreTheRecordsEndingWithTheKeyMark)
{
    OpenWith({Key(Sen(QStringLiteral("A."), QStringLiteral("甲"))), Sen(QStringLiteral("B."), QStringLiteral("乙")),
              Key(Sen(QStringLiteral("C."), QStringLiteral("丙"))) + u' ', Key(Sen(QStringLiteral("D."), QStringLiteral("丁@")))});
    const QString expected = u'*' + Held(1) + u'*' + Held(4) + u'*';
    ASSERT_TRUE(Held(1).endsWith(QStringLiteral("@#")));
    KeySentencesOnly();
    EXPECT_EQ(w().PointSenText, expected);
    EXPECT_EQ(w().ShowLessonMode, 1);
    EXPECT_FALSE(w().CurrentKeyMode);
    EXPECT_TRUE(MsgBox::script().shown.empty());
}

// Choosing the filter again works on the whole lesson kept in the copies, never on the shown part:
// the new-word sentences shown (a filter no menu item reaches), the key sentences are those of the
// whole lesson.
TEST_F(Filters, ChoosingTheFilterAgainKeepsEverySentence)
{
    OpenWith({Key(Sen(QStringLiteral("A."), QStringLiteral("甲"))), Sen(QStringLiteral("A *bee."), QStringLiteral("乙")),
              Key(Sen(QStringLiteral("A *cat."), QStringLiteral("丙")))});
    const QString expected = u'*' + Held(1) + u'*' + Held(3) + u'*';
    w().textview.ShowWordSen();
    ASSERT_EQ(w().AllSenCount, 2);
    KeySentencesOnly();
    EXPECT_EQ(w().PointSenText, expected);
    EXPECT_EQ(w().AllSenCount, 2);
}

TEST_F(Filters, ALessonWithoutKeySentencesStaysWhole)
{
    OpenWith({Sen(QStringLiteral("A."), QStringLiteral("甲@")), Sen(QStringLiteral("B."), QStringLiteral("乙"))});
    const QString before = w().PointSenText;
    ASSERT_FALSE(w().Timer25(kRestoreKeySenMenuJob).Enabled());
    KeySentencesOnly();
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt,
              QStringLiteral("当前课文中没有重点句，只能使用“显示全文”模式，请添加重点句后选择“只显示重点句”模式。"));
    EXPECT_EQ(w().PointSenText, before);
    EXPECT_EQ(w().AllSenCount, 2);
    EXPECT_TRUE(w().Timer25(kRestoreKeySenMenuJob).Enabled());
    EXPECT_TRUE(a().Form2().WordSetSen.Enabled);
}

// The new-word filter, which no menu item reaches: the sentences that hold a new word's mark.
TEST_F(Filters, NewWordSentencesHoldTheNewWordMark)
{
    OpenWith({Sen(QStringLiteral("An *apple."), QStringLiteral("甲")), Sen(QStringLiteral("A pear."), QStringLiteral("乙"))});
    const QString expected = u'*' + Held(1) + u'*';
    w().textview.ShowWordSen();
    EXPECT_EQ(w().PointSenText, expected);
    WriteLesson(2, {Sen(QStringLiteral("A pear."), QStringLiteral("乙"))}, Course());
    OpenCourseLesson(2);
    MsgBox::script().Clear();
    w().textview.ShowWordSen();
    EXPECT_EQ(MsgBox::script().shown.size(), 1u);
}

// While filtered, the items that work on the whole text hide; 显示全文 brings the whole text and
// its items back.
TEST_F(Filters, TheKeySentenceItemsHideWhileFiltered)
{
    OpenWith({Key(Sen(QStringLiteral("A."), QStringLiteral("甲")))});
    Form2& menus = a().Form2();
    KeySentencesOnly();
    for (platform::Menu* item : {&menus.ShowTextMode(3), &menus.SetKeySen, &menus.ymk(0), &menus.ymk(4), &menus.ymk(7),
                                 &menus.SetSenColor})
        EXPECT_FALSE(item->Visible) << item->Caption.toStdString();
    EXPECT_FALSE(menus.WordSetSen.Enabled);
    EXPECT_FALSE(menus.WebListWord(4).Enabled);
    EXPECT_TRUE(menus.ymk(6).Visible);
    menus.ShowTextMode(0).Click();
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_TRUE(menus.ShowTextMode(0).Checked);
    for (platform::Menu* item : {&menus.ShowTextMode(3), &menus.SetKeySen, &menus.ymk(0), &menus.SetSenColor})
        EXPECT_TRUE(item->Visible) << item->Caption.toStdString();
    EXPECT_TRUE(menus.WordSetSen.Enabled);
}
