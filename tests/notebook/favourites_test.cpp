#include <gtest/gtest.h>

#include <QFileInfo>

#include "common/rtf.h"
#include "notebook/favourites_window.h"
#include "notebook_fixture.h"

// The favourites of a tree whose course is a catalogue course, so that its nodes lead to lessons.
class Favourites : public NotebookTest
{
protected:
    void SetUp() override
    {
        NotebookTest::SetUp();
        course_ = DefaultCourse();
        WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(course_), "^第一课^第二课^第三课^");
        for (int n = 1; n <= 3; ++n)
            WriteLesson(n, Numbered(2), course_);
        platform::TreeNodes& nodes = w().TreeView1.Nodes;
        nodes(1).SetText(course_);
    }
    void OpenNode(int node)
    {
        w().NodeIndex = node;
        w().catalog.TreeToNum();
        w().lesson.LoadData();
    }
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
    OpenNode(3);
    Menus().irk(2).Click();
    const QString record = course_ + QStringLiteral("/第二课#3");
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
    const struct { const char* node; int opened; bool told; } cases[] = {
        {"3", 3, false}, {"4", 3, false}, {"99", 3, false}, {"1", 3, false}};
    for (const auto& c : cases) {
        OpenNode(2);
        a().Form34.Unload();
        WriteFavourites(QStringLiteral("*") + course_ + QStringLiteral("/第二课#") + QString::fromUtf8(c.node) + u'*');
        platform::MsgBox::script().Clear();
        Menus().irk(3).Click();
        a().Form34().List2.DblClick();
        EXPECT_EQ(w().NodeIndex, c.opened) << c.node;
        EXPECT_EQ(w().LessonIndex, 2) << c.node;
        EXPECT_EQ(!Prompts().isEmpty(), c.told) << c.node;
        EXPECT_FALSE(a().Form34.Loaded());
    }
    a().Form34.Unload();
    WriteFavourites(QStringLiteral("*") + course_ + QStringLiteral("/第九课#3*"));
    Menus().irk(3).Click();
    a().Form34().Command2.Click();
    EXPECT_EQ(Prompts().last(), QStringLiteral("课程列表中找不到该课文"));
    EXPECT_TRUE(a().Form34.Loaded());
}
