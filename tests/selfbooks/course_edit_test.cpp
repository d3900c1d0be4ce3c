#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "platform/msgbox.h"
#include "selfbook_fixture.h"
#include "selfbooks/course_edit_window.h"
#include "support/lesson_opener.h"

class CourseEditTest : public SelfBookTest
{
protected:
    void SetUp() override
    {
        SelfBookTest::SetUp();
        WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一"), QStringLiteral("0"), QStringLiteral("0"))},
                    BookName(1));
        OpenBook(1, 2);
        w().lesson.SaveData();
        platform::MsgBox::script().Clear();
        ytm(10);
    }
    Form14& Edit() { return a().Form14(); }
    void Apply(const QString& title, const QString& name)
    {
        Edit().Text1.SetText(title);
        Edit().Text2.SetText(name);
        Edit().Command1.Click();
    }
    bool Exists(const QString& relative) { return QFile::exists(ProgramFolder() + u'/' + relative); }
};

TEST_F(CourseEditTest, OpensOnTheLessonAndTextbookNames)
{
    EXPECT_EQ(Edit().Text1.Text(), QStringLiteral("第2课"));
    EXPECT_EQ(Edit().Text2.Text(), QStringLiteral("课本1"));
}

// A new title reaches both lists, the study record, the tree and the title; nothing is renamed.
TEST_F(CourseEditTest, NewTitleOnly)
{
    Apply(QStringLiteral("问候"), QStringLiteral("课本1"));
    EXPECT_FALSE(a().Form14.Loaded());
    const QString titles = ProgramText(QStringLiteral("SETTING/booklist/[自建]课本1.dat"));
    EXPECT_TRUE(titles.startsWith(QStringLiteral("^第1课^问候^第3课^")));
    EXPECT_TRUE(ProgramText(QStringLiteral("SETTING/Results/[自建]课本1.dat")).startsWith(QStringLiteral("^☆第1课^☆问候^")));
    EXPECT_GT(FindTitledRecord(ProgramText(QStringLiteral("SETTING/studylist/[自建]课本1.dat")), QStringLiteral("问候")), 0);
    EXPECT_GT(FindTitledRecord(w().StudyListData, QStringLiteral("问候")), 0);
    EXPECT_EQ(w().TreeView1.Nodes(w().NodeIndex).Text(), QStringLiteral("问候"));
    EXPECT_EQ(w().lesson.LessonTitle(), QStringLiteral("问候"));
    EXPECT_EQ(w().CurrentBook, BookName(1));
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// A new name moves the textbook's lists, study list and folders, its slot and its node, and the
// lesson opens again from the renamed folder.
TEST_F(CourseEditTest, NewTextbookName)
{
    const int node = CourseNodeOf(w(), BookName(1));
    ASSERT_GT(node, 0);
    Apply(QStringLiteral("第2课"), QStringLiteral("口语"));
    const QString name = QStringLiteral("[自建]口语");
    for (const QString& item : {QStringLiteral("SETTING/booklist/%1.dat"), QStringLiteral("SETTING/Results/%1.dat"),
                                QStringLiteral("SETTING/studylist/%1.dat"), QStringLiteral("Book/%1/2.dat"),
                                QStringLiteral("Sound/%1")}) {
        EXPECT_TRUE(Exists(item.arg(name))) << item.toStdString();
        EXPECT_FALSE(Exists(item.arg(QStringLiteral("[自建]课本1")))) << item.toStdString();
    }
    EXPECT_EQ(w().NewBook1, name);
    EXPECT_EQ(w().TM6, name);
    EXPECT_EQ(w().CurrentBook, name);
    EXPECT_EQ(w().TreeView1.Nodes(node).Text(), name);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("一"));
    EXPECT_FALSE(a().Form14.Loaded());
}

// Names that would leave the folder, blank names, taken names and titles with "^" are refused;
// nothing changes and the window stays open.
TEST_F(CourseEditTest, RefusedNamesChangeNothing)
{
    const struct
    {
        const char* title;
        const char* name;
    } cases[] = {{"第2课", "a\\b"}, {"第2课", "   "}, {"第2课", "课本2"}, {"a^b", "课本1"}, {"", "课本1"}};
    const QByteArray titles = ReadProgramFile(QStringLiteral("SETTING/booklist/[自建]课本1.dat"));
    for (const auto& c : cases) {
        platform::MsgBox::script().Clear();
        Apply(QString::fromUtf8(c.title), QString::fromUtf8(c.name));
        EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.name;
        EXPECT_TRUE(a().Form14.Loaded()) << c.name;
    }
    EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/booklist/[自建]课本1.dat")), titles);
    EXPECT_TRUE(Exists(QStringLiteral("Book/[自建]课本1/2.dat")));
    EXPECT_EQ(w().NewBook1, QStringLiteral("[自建]课本1"));
}

// A title that names a course, a category or a textbook, the textbook's own new name among them,
// is refused with a message: the course tree would take the lesson's node for that course, and
// its lessons for lessons of it. The lists, the node and the lesson stay as they were.
TEST_F(CourseEditTest, TitlesThatNameACourseOrACategoryAreRefused)
{
    const struct
    {
        const char* title;
        const char* name;
    } cases[] = {{"日常英语口语句库", "课本1"}, {"走遍美国", "课本1"},     {"自建课本", "课本1"},
                 {"视频教材", "课本1"},         {"[自建]课本2", "课本1"}, {"[自建]课本1", "课本1"},
                 {"[自建]口语", "口语"},        {"我的笔记本", "课本1"}};
    const QByteArray titles = ReadProgramFile(QStringLiteral("SETTING/booklist/[自建]课本1.dat"));
    const int node = w().NodeIndex;
    for (const auto& c : cases) {
        platform::MsgBox::script().Clear();
        Apply(QString::fromUtf8(c.title), QString::fromUtf8(c.name));
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.title;
        EXPECT_EQ(platform::MsgBox::script().shown.back().prompt, QStringLiteral("课程名称不能与课本或分类的名称相同，请换一个名称。"))
            << c.title;
        EXPECT_TRUE(a().Form14.Loaded()) << c.title;
        EXPECT_EQ(w().TreeView1.Nodes(node).Text(), QStringLiteral("第2课")) << c.title;
    }
    EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/booklist/[自建]课本1.dat")), titles);
    EXPECT_EQ(w().NewBook1, QStringLiteral("[自建]课本1"));
    w().catalog.TreeToNum();
    EXPECT_EQ(w().CurrentBook, QStringLiteral("[自建]课本1"));
    EXPECT_EQ(w().LessonIndex, 2);
}

// A rename that fails midway puts every item back: a name that fits a folder but is too long for
// a list file ("[自建]" and 245 letters, 253 bytes) moves both folders before the title list fails.
TEST_F(CourseEditTest, FailedRenamePutsEverythingBack)
{
    Apply(QStringLiteral("问候"), QString(245, u'a'));
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
    for (const QString& item : {QStringLiteral("SETTING/booklist/%1.dat"), QStringLiteral("SETTING/Results/%1.dat"),
                                QStringLiteral("SETTING/studylist/%1.dat"), QStringLiteral("Book/%1/2.dat"),
                                QStringLiteral("Sound/%1")})
        EXPECT_TRUE(Exists(item.arg(QStringLiteral("[自建]课本1")))) << item.toStdString();
    EXPECT_FALSE(Exists(QStringLiteral("Book/[自建]") + QString(245, u'a')));
    EXPECT_TRUE(ProgramText(QStringLiteral("SETTING/booklist/[自建]课本1.dat")).startsWith(QStringLiteral("^第1课^第2课^")));
    EXPECT_EQ(w().NewBook1, QStringLiteral("[自建]课本1"));
    EXPECT_EQ(w().lesson.LessonTitle(), QStringLiteral("第2课"));
    EXPECT_TRUE(a().Form14.Loaded());
}
