#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/rtf.h"
#include "notebook/favourites_window.h"
#include "notebook_fixture.h"
#include "support/lesson_opener.h"

// The favourites of the default course's lessons "第一课", "第二课" and "第三课", the program
// started on them; favourites name a lesson by its course, title and tree node.
class Favourites : public NotebookTest
{
protected:
    void AddToProgramFolder() override
    {
        NotebookTest::AddToProgramFolder();
        course_ = DefaultCourse();
        WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(course_), "^第一课^第二课^第三课^");
        for (int n = 1; n <= 3; ++n)
            WriteLesson(n, Numbered(2), course_);
    }
    // The tree node of lesson n of the course.
    int LessonNode(int n) { return CourseNodeOf(w(), course_) + n; }
    QString SecondLessonRecord() { return course_ + QStringLiteral("/第二课#%1").arg(LessonNode(2)); }
    QString StoredList() { return ProgramText(QStringLiteral("SETTING/lf.dll")); }
    void WriteFavourites(const QString& text) { WriteProgramFile(QStringLiteral("SETTING/lf.dll"), PlainTextToRtf(text)); }
    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < a().Form34().List2.ListCount(); ++i)
            rows << a().Form34().List2.List(i);
        return rows;
    }
    QString course_;
};

// Adding the open lesson appends its record once; a missing file counts as the empty list.
TEST_F(Favourites, AddingTheSameLessonTwiceStoresItOnce)
{
    Open(2, 1, course_);
    Menus().irk(2).Click();
    const QString record = SecondLessonRecord();
    EXPECT_EQ(StoredList(), QStringLiteral("*") + record + u'*');
    Menus().irk(2).Click();
    EXPECT_EQ(Prompts(), (QStringList{QStringLiteral("已将当前课文导入到收藏夹"), QStringLiteral("当前课文在收藏夹中已存在")}));
    EXPECT_EQ(StoredList(), QStringLiteral("*") + record + u'*');
}

// The rows are sorted by course and title, the first chosen; deleting the last one leaves "*"
// and both buttons off. Malformed records read as rows without harm.
TEST_F(Favourites, TheWindowListsSortedAndDeletes)
{
    WriteFavourites(QStringLiteral("*b/two#3*A/one#2*"));
    Menus().irk(3).Click();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("A/one"), QStringLiteral("b/two")}));
    EXPECT_EQ(a().Form34().List2.ListIndex(), 0);
    a().Form34().Command3.Click();
    EXPECT_EQ(StoredList(), QStringLiteral("*b/two#3*"));
    a().Form34().Command3.Click();
    EXPECT_EQ(StoredList(), QStringLiteral("*"));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(a().Form34().Command2.Enabled());
    EXPECT_FALSE(a().Form34().Command3.Enabled());
    for (const char* bad : {"", "*", "no star", "*only#*", "*x/y#999*"}) {
        a().Form34.Unload();
        WriteFavourites(QString::fromUtf8(bad));
        Menus().irk(3).Click();
        EXPECT_LE(Rows().size(), 1) << bad;
    }
}

// Entering opens the stored node's lesson when it still is that lesson, else the lesson of that
// course and title, else tells that it is gone; an exam refuses it.
TEST_F(Favourites, EnteringFindsTheLessonByItsNodeOrItsTitle)
{
    const int cases[] = {LessonNode(2), LessonNode(3), 99, 1};
    for (const int node : cases) {
        Open(1, 1, course_);
        a().Form34.Unload();
        WriteFavourites(QStringLiteral("*") + course_ + QStringLiteral("/第二课#%1*").arg(node));
        platform::MsgBox::script().Clear();
        Menus().irk(3).Click();
        a().Form34().List2.DblClick();
        EXPECT_EQ(w().NodeIndex, LessonNode(2)) << node;
        EXPECT_EQ(w().LessonIndex, 2) << node;
        EXPECT_TRUE(Prompts().isEmpty()) << node;
        EXPECT_FALSE(a().Form34.Loaded());
    }
    a().Form34.Unload();
    WriteFavourites(QStringLiteral("*") + course_ + QStringLiteral("/第九课#3*"));
    Menus().irk(3).Click();
    a().Form34().Command2.Click();
    EXPECT_EQ(Prompts().last(), QStringLiteral("课程列表中找不到该课文"));
    EXPECT_TRUE(a().Form34.Loaded());
}

// "收藏" keeps every favourite the file holds, whatever form it takes; a file whose text cannot
// give it back (UTF-16 without its mark, a document cut short) is told and left byte for byte.
TEST_F(Favourites, AddingKeepsWhatTheFileHolds)
{
    const QString kept = QStringLiteral("*甲/一#9*乙/二#8*");
    const struct {
        const char* what;
        QByteArray bytes;
        QString before;          // the list the new record follows; empty: refused
    } cases[] = {
        {"UTF-16 with its mark", Utf16Bytes(kept, true), kept},
        {"RTF in UTF-16 with its mark", Utf16Bytes(QString::fromLatin1(PlainTextToRtf(kept)), true), kept},
        {"no leading mark", PlainTextToRtf(QStringLiteral("甲/一#9*")), QStringLiteral("*甲/一#9*")},
        {"UTF-16 without its mark", Utf16Bytes(kept, false), QString()},
        {"RTF cut short", PlainTextToRtf(kept).chopped(5), QString()},
    };
    Open(2, 1, course_);
    const QString record = SecondLessonRecord() + u'*';
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("SETTING/lf.dll"), c.bytes);
        platform::MsgBox::script().Clear();
        Menus().irk(2).Click();
        if (c.before.isEmpty()) {
            EXPECT_EQ(Prompts(), QStringList{QStringLiteral("保存失败：\n") + ProgramFolder() +
                                             QStringLiteral("/SETTING/lf.dll\n\n该文件的内容无法完整读取，为免丢失其中的内容，"
                                                            "文件保持原样，没有被修改。")})
                << c.what;
            EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/lf.dll")), c.bytes) << c.what;
        } else {
            EXPECT_EQ(Prompts(), QStringList{QStringLiteral("已将当前课文导入到收藏夹")}) << c.what;
            EXPECT_EQ(StoredList(), c.before + record) << c.what;
        }
    }
}

// A list of 900,000 favourites is past what the window lists: opening the window and "收藏" say
// so, and the file stays as it was.
TEST_F(Favourites, AHugeListIsRefusedAndKept)
{
    QString list = QStringLiteral("*");
    for (int k = 900'000; k >= 1; --k)
        list += QStringLiteral("课程/第%1课#%2*").arg(k).arg(k % 7);
    WriteFavourites(list);
    const QByteArray before = ReadProgramFile(QStringLiteral("SETTING/lf.dll"));
    const QString told = QStringLiteral("文件过大，无法打开：\n%1\n\n该文件保持原样，没有被修改。")
                             .arg(QDir::toNativeSeparators(ProgramFolder() + QStringLiteral("/SETTING/lf.dll")));
    Menus().irk(3).Click();
    EXPECT_TRUE(a().Form34().Visible());
    EXPECT_EQ(a().Form34().List2.ListCount(), 0);
    EXPECT_FALSE(a().Form34().Command3.Enabled());
    Open(2, 1, course_);
    Menus().irk(2).Click();
    EXPECT_EQ(Prompts(), (QStringList{told, told}));
    EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/lf.dll")), before);
}
