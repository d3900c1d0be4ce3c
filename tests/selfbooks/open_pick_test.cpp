#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "playback/speech_windows.h"
#include "platform/speech.h"
#include "selfbook_fixture.h"
#include "selfbooks/add_sentence_window.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

class OpenPickTest : public SelfBookTest
{
protected:
    QStringList Three()
    {
        return {Sen(QStringLiteral("One."), QStringLiteral("一"), QStringLiteral("0"), QStringLiteral("0")),
                Sen(QStringLiteral("Two."), QStringLiteral("二"), QStringLiteral("0"), QStringLiteral("0")),
                Sen(QStringLiteral("Three."), QStringLiteral("三"), QStringLiteral("0"), QStringLiteral("0"))};
    }
};

// A sentence added to the textbook lesson last opened, while a course's lesson is studied in
// sentence study: lesson n of textbook k is node PickNode k + n; the lesson opens in the full text
// at its last sentence, the one added, which is spoken, and the settings keep it.
TEST_F(OpenPickTest, OpensTheTextbookLessonAtItsLastSentence)
{
    WriteLesson(3, {Three()[0], Three()[1]}, BookName(2));
    OpenBook(2, 3);
    OpenCourse();
    EnterMode(w(), 2);
    ytm(6);
    Form8& adder = a().Form8();
    adder.Text2.SetText(QStringLiteral("Three."));
    adder.Text3.SetText(QStringLiteral("三"));
    platform::SpVoice::SpokenLog().clear();
    ClickControl(adder, adder.Command1);
    EXPECT_EQ(w().NodeIndex, w().PickNode1 + 101 + 3);
    EXPECT_EQ(w().CurrentBook, BookName(2));
    EXPECT_EQ(w().LessonIndex, 3);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_EQ(w().f, 3);
    EXPECT_EQ(w().InputLoad, 0);
    EXPECT_EQ(platform::SpVoice::SpokenLog(), QStringList{QStringLiteral("Three.")});
    EXPECT_TRUE(w().TreeView1.Nodes(w().NodeIndex).Selected());
    const QString settings = ProgramText(QStringLiteral("SETTING/SetFile.dat"));
    EXPECT_TRUE(settings.startsWith(QStringLiteral("%1/3/1/").arg(w().NodeIndex))) << settings.left(40).toStdString();
}

// The items that need an open self-built lesson follow the open course.
TEST_F(OpenPickTest, MenuFollowsTheOpenCourse)
{
    WriteLesson(1, Three(), BookName(1));
    Form2& menus = a().Form2();
    OpenCourse();
    for (int i : {8, 10, 11})
        EXPECT_FALSE(menus.ytm(i).Enabled) << i;
    OpenBook(1, 1);
    for (int i : {6, 7, 8, 10, 11})
        EXPECT_TRUE(menus.ytm(i).Enabled) << i;
    ytm(7);
    EXPECT_TRUE(a().Form7().Visible());
}

// "删除当前句子" takes the current sentence out; the following one takes its number.
TEST_F(OpenPickTest, DeletesTheCurrentSentence)
{
    WriteLesson(1, Three(), BookName(1));
    OpenBook(1, 1);
    Show(2);
    ytm(11);
    const QStringList records = FileRecords(LessonFile(1, 1));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RecordField(records[1], 2), QStringLiteral("三"));
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("三"));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("已将当前句从自建课本中删除")});
}

// The lesson's only sentence goes with its file; the default lesson opens in the full text.
TEST_F(OpenPickTest, DeletingTheOnlySentenceOpensTheDefaultLesson)
{
    WriteLesson(1, {Three().first()}, BookName(1));
    OpenBook(1, 1);
    EnterMode(w(), 2);
    ytm(11);
    EXPECT_FALSE(QFile::exists(ProgramFolder() + u'/' + LessonFile(1, 1)));
    EXPECT_EQ(w().NodeIndex, CourseNodeOf(w(), kCourse) + 1);
    EXPECT_EQ(w().CurrentBook, kCourse);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("默认"));
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("已将当前句从自建课本中删除")});
}
