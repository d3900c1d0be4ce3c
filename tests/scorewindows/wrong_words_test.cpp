#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "scorewindows/wrong_words_window.h"
#include "support/button_caption.h"
#include "support/course_fixture.h"

TEST(WrongWords, HighestCountFirst)
{
    const struct { const char* text; QStringList entries; } cases[] = {
        {"$", {}},
        {"", {}},
        {"$[2]take$[9]go$[2]apple$", {QStringLiteral("[9]go"), QStringLiteral("[2]take"), QStringLiteral("[2]apple")}},
        {"$[1]run$[3]walk", {QStringLiteral("[1]run")}},
        {"$[x]odd$[1]run$", {QStringLiteral("[x]odd"), QStringLiteral("[1]run")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form31::WrongWordsByCount(QString::fromUtf8(c.text)), c.entries) << c.text;
}

namespace {
class WrongWordsTest : public CourseTest
{
protected:
    Form31& Fill()
    {
        Form31& window = a().Form31();
        window.Show();
        window.Command1_Click();
        return window;
    }
    // A left click (press and release) on the check box of a row of the list.
    static void TickWithTheMouse(platform::ListBox& list, int row)
    {
        auto* widget = qobject_cast<QListWidget*>(list.Widget());
        ASSERT_TRUE(widget && widget->item(row));
        const QRect r = widget->visualItemRect(widget->item(row));
        const QPoint at(r.left() + 8, r.center().y());
        QWidget* target = widget->viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
    static QStringList Items(const platform::ListBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i)
            items << list.List(i);
        return items;
    }
};

// A word already new in the lesson is listed once, not among the others; a ticked one becomes
// new on its first token only, the lesson is saved and opened again, and the window hides.
TEST_F(WrongWordsTest, TickedWordsBecomeNewWordsOfTheLesson)
{
    WriteCourse(1, {Sen(QStringLiteral("Go home, go *now."), QStringLiteral("回家。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    WriteProgramFile(QStringLiteral("Book/%1/1.wro").arg(Course()), QByteArray("$[2]go$[1]now$[3]home$"));
    OpenCourseLesson(1);
    Form31& window = Fill();
    EXPECT_EQ(Items(window.List2), QStringList({QStringLiteral("[3]home"), QStringLiteral("[2]go"), QStringLiteral("[1]now")}));
    EXPECT_EQ(Items(window.List3), QStringList({QStringLiteral("[3]home"), QStringLiteral("[2]go")}));
    EXPECT_FALSE(window.Command2.Enabled());
    TickWithTheMouse(window.List3, 1);
    ASSERT_TRUE(window.Ticked(1));
    ASSERT_TRUE(window.Command2.Enabled()) << "the click's own tick counts";
    Click(window, window.Command2);
    EXPECT_FALSE(window.Visible());
    const QString lesson = ProgramText(QStringLiteral("Book/%1/1.dat").arg(Course()));
    EXPECT_EQ(lesson.count(QStringLiteral("$go$◆$")), 1);
    EXPECT_TRUE(RecordField(ListRecord(lesson, 1), 1).contains(QStringLiteral("$go$◆$")));
    EXPECT_FALSE(lesson.contains(QStringLiteral("$home$◆$")));
    EXPECT_TRUE(w().LessonData.contains(QStringLiteral("$go$◆$")));
    Fill();
    EXPECT_EQ(Items(a().Form31().List3), QStringList({QStringLiteral("[3]home")}));
}

// In the key-sentence view a ticked word is marked on its first token among the key sentences
// shown, and the save keeps every sentence of the lesson.
TEST_F(WrongWordsTest, TheKeySentenceViewMarksAShownSentence)
{
    WriteCourse(1, {Sen(QStringLiteral("Go home."), QStringLiteral("回家。")),
                    Sen(QStringLiteral("Go now."), QStringLiteral("走。")) + QStringLiteral("@#")});
    WriteProgramFile(QStringLiteral("Book/%1/1.wro").arg(Course()), QByteArray("$[1]go$"));
    OpenCourseLesson(1);
    app().Form2().ShowTextMode(1).Click();
    ASSERT_EQ(w().ShowLessonMode, 1);
    Form31& window = Fill();
    ASSERT_EQ(Items(window.List3), QStringList({QStringLiteral("[1]go")}));
    TickWithTheMouse(window.List3, 0);
    Click(window, window.Command2);
    const QString lesson = ProgramText(QStringLiteral("Book/%1/1.dat").arg(Course()));
    EXPECT_EQ(ListRecordCount(lesson), 2);
    EXPECT_FALSE(RecordField(ListRecord(lesson, 1), 1).contains(QStringLiteral("$go$◆$")));
    EXPECT_TRUE(RecordField(ListRecord(lesson, 2), 1).contains(QStringLiteral("$go$◆$")));
    EXPECT_EQ(w().ShowLessonMode, 1) << "the lesson opens again in the view it was shown in";
}
}  // namespace

// "转为生词" is disabled until a word is ticked: its caption is grey then, black once enabled, as
// "退出" beside it always is.
TEST_F(WrongWordsTest, ADisabledButtonHasAGreyCaption)
{
    WriteCourse(1, {Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    WriteProgramFile(QStringLiteral("Book/%1/1.wro").arg(Course()), QByteArray("$[2]go$"));
    OpenCourseLesson(1);
    Form31& window = Fill();
    ASSERT_FALSE(window.Command2.Enabled());
    EXPECT_TRUE(CaptionDrawnIn(window.Command2, QColor(128, 128, 128)));
    EXPECT_TRUE(CaptionDrawnIn(window.Command3, QColor(Qt::black)));
    window.SetTicked(0, true);
    Click(window, window.List3);
    ASSERT_TRUE(window.Command2.Enabled());
    EXPECT_TRUE(CaptionDrawnIn(window.Command2, QColor(Qt::black)));
}
