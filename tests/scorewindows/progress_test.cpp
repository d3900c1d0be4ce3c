#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "scorewindows/lesson_progress.h"
#include "support/course_fixture.h"

namespace {
// The lesson progress window on a course of three lessons, lesson 2 open with four sentences
// whose study counts are given.
class ProgressTest : public CourseTest
{
protected:
    void OpenWithCounts(const QStringList& counts)
    {
        WriteCourse(3);
        QStringList records;
        for (const QString& c : counts)
            records << Sen(QStringLiteral("Go home."), QStringLiteral("回家。"), QStringLiteral("1"), QStringLiteral("2"),
                           {{14, c}});
        WriteLesson(2, records, Course());
        // Lesson 1 shown first, so that opening lesson 2 is a new showing of its first sentence.
        OpenCourseLesson(1);
        Advance(10);
        OpenCourseLesson(2);
    }
    Form3& OpenProgress()
    {
        app().Form2().OpenWin(0).Click();
        Advance(20);
        return a().Form3();
    }
    QString Field(int lesson, int k)
    {
        return StudyField(TitledRecord(CourseStudyList(), QStringLiteral("第%1课").arg(lesson)), k);
    }
};

// The menu item is shown and opens the window: the open lesson's completion and average study
// count are written, its bar is the completion's share of the full bar and its stars the band.
// Opening the lesson counts one study of its first sentence.
TEST_F(ProgressTest, TheOpenLessonsProgressIsRecomputedSavedAndShown)
{
    const struct { QStringList counts; const char* f1; const char* f2; const char* stars; } cases[] = {
        {{"1", "3", "0", "0"}, "50", "2.5", "l2.jpg"},
        {{"2", "4", "4", "0"}, "75", "3.6", "l3.jpg"},
        {{"0", "0", "0", "0"}, "25", "1", "l1.jpg"},
        {{"19", "21", "x", ""}, "50", "20.5", "l5.jpg"},
    };
    EXPECT_TRUE(app().Form2().OpenWin(0).Visible);
    for (const auto& c : cases) {
        OpenWithCounts(c.counts);
        Form3& window = OpenProgress();
        EXPECT_TRUE(window.Visible());
        EXPECT_FALSE(window.Picture1.Visible()) << "the busy panel goes once the list is built";
        EXPECT_EQ(Field(2, 1), QString::fromUtf8(c.f1));
        EXPECT_EQ(Field(2, 2), QString::fromUtf8(c.f2));
        EXPECT_EQ(window.Label3(2).Caption(), QString::fromUtf8(c.f2));
        EXPECT_TRUE(window.Image1(2).PicturePath().endsWith(QString::fromUtf8(c.stars))) << c.f2;
        EXPECT_TRUE(window.Picture6(2).Visible());
        EXPECT_DOUBLE_EQ(window.Picture6(2).Width(), 5260 * Val(QString::fromUtf8(c.f1)) / 100);
        EXPECT_EQ(window.Label2(3).Caption(), QStringLiteral("第3课"));
        a().Form3.Unload();
    }
}

// Rows show the record of their own title, wherever it stands in the list; a click on the stars
// tells the average.
TEST_F(ProgressTest, RowsMatchRecordsByTitle)
{
    WriteCourse(3);
    WriteStudyList(u'*' + StudyRecord(QStringLiteral("第3课"), {{1, QStringLiteral("100")}, {2, QStringLiteral("10")}}) +
                   u'*' + StudyRecord(QStringLiteral("第1课")) + u'*' + StudyRecord(QStringLiteral("第2课")) + u'*');
    OpenCourseLesson(1);
    Form3& window = OpenProgress();
    EXPECT_EQ(window.Label3(3).Caption(), QStringLiteral("10"));
    EXPECT_TRUE(window.Picture6(3).Visible());
    EXPECT_EQ(window.Label3(2).Caption(), QStringLiteral("0"));
    EXPECT_FALSE(window.Picture6(2).Visible());
    window.Show();
    Click(window, window.Image1(3));
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, QStringLiteral("平均每句学习10次（每颗星代表学习1次）"));
}

TEST_F(ProgressTest, AnEmptyLessonLeavesItsRecord)
{
    WriteCourse(3);
    WriteLesson(2, {}, Course());
    OpenCourseLesson(2);
    const QString list = CourseStudyList();
    OpenProgress();
    EXPECT_EQ(CourseStudyList(), list);
}

// The main window's second copy of the study list follows the saved list: after the window's
// save fails (a file stands where the study-list folder was) it still holds the list as saved,
// not the recomputed one; a save that succeeds brings it along.
TEST_F(ProgressTest, AFailedSaveLeavesTheListCopyAsSaved)
{
    OpenWithCounts({"1", "3", "0", "0"});
    const QString saved = CourseStudyList();
    const QString folder = ProgramFolder() + QStringLiteral("/SETTING/studylist");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    WriteProgramFile(QStringLiteral("SETTING/studylist"), QByteArray("not a folder"));
    platform::MsgBox::script().Clear();
    OpenProgress();
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << "the failed save is told";
    EXPECT_EQ(w().RichTextBox4.Text(), saved) << "the list as saved, not the unsaved one";
    a().Form3.Unload();

    QFile::remove(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    ForgetAllFolderListings();
    OpenProgress();
    EXPECT_EQ(Field(2, 1), QStringLiteral("50"));
    EXPECT_EQ(w().RichTextBox4.Text(), CourseStudyList());
}
}  // namespace
