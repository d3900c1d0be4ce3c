#include <QFile>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "catalog_fixture.h"
#include "common/paths.h"
#include "platform/tree_view.h"
#include "support/tree_outline.h"

// Node numbers of the catalogue when every built-in course holds two lessons, the notebook its
// twenty notebooks and each self-built textbook a hundred lessons.
namespace {
constexpr int kDefaultCourseNode = 154;
constexpr int kNotebookNode = 356;
constexpr int kSelfBuilt1Node = 378;
constexpr int kLastNode = 882;
}  // namespace

class CatalogTree : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        WriteAllTitleLists(2);
    }
    platform::TreeNodes& nodes() { return w().TreeView1.Nodes; }
    // Whether node i stands above the node of the lesson open.
    bool HoldsTheOpenLesson(int i)
    {
        if (w().NodeIndex < 1 || w().NodeIndex > nodes().Count())
            return false;
        for (platform::Node* n = nodes()(w().NodeIndex).Parent(); n; n = n->Parent())
            if (n->Index() == i)
                return true;
        return false;
    }
    int ExpandedCount()
    {
        int n = 0;
        for (int i = 1; i <= nodes().Count(); ++i)
            n += nodes()(i).Expanded();
        return n;
    }
};

TEST_F(CatalogTree, NumbersEveryNodeInBuildOrder)
{
    ASSERT_TRUE(BuildTree());
    const struct { int node; const char* text; int children; } table[] = {
        {1, "视频教材", 3},          {2, "品牌教材", 6},          {3, "走遍美国", 2},
        {4, "第1课", 0},             {5, "第2课", 0},             {18, "经典四册教程视频版", 4},
        {153, "实用口语", 17},       {kDefaultCourseNode, "日常英语口语句库", 2},
        {240, "品牌教材", 5},        {293, "走遍美国MP3版", 2},   {kNotebookNode, "我的笔记本", 20},
        {kNotebookNode + 1, "第1笔记本", 0},                      {kNotebookNode + 20, "第20笔记本", 0},
        {377, "自建课本", 5},        {kSelfBuilt1Node, "[自建]课本1", 100},
        {kSelfBuilt1Node + 101, "[自建]课本2", 100},            {kSelfBuilt1Node + 404, "[自建]课本5", 100},
        {kLastNode, "第100课", 0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(NodeText(row.node), QString::fromUtf8(row.text)) << "node " << row.node;
        EXPECT_EQ(nodes()(row.node).Children(), row.children) << "node " << row.node;
    }
    EXPECT_EQ(nodes().Count(), kLastNode);
    EXPECT_EQ(w().BookName, QStringLiteral("[自建]课本5"));
}

// The lesson lists read on a thread at the program's start build the tree a build without them
// builds, a fault in them ending it where it ends; they serve that one build, so a list written
// after them is the list the next build shows.
TEST_F(CatalogTree, ListsReadAheadBuildTheSameTreeOnce)
{
    ASSERT_TRUE(BuildTree());
    const QStringList built = NodeOutline(w().TreeView1);

    Catalog::ReadBookListsAhead();
    ASSERT_TRUE(BuildTree());
    EXPECT_EQ(NodeOutline(w().TreeView1), built);

    WriteTitleList(QStringLiteral("纵横美国"), QStringLiteral("^A^B^C^"));
    ASSERT_TRUE(BuildTree());
    EXPECT_EQ(nodes()(6).Children(), 3);

    // A fault read ahead ends the build where a build that reads it ends. (The file stays as it
    // is until the build: the thread reads it at a time of its own.)
    WriteTitleList(QStringLiteral("纵横美国"), QStringLiteral("^A^B"));
    Catalog::ReadBookListsAhead();
    EXPECT_FALSE(BuildTree());
    EXPECT_EQ(nodes().Count(), 7);
    EXPECT_EQ(ExpandedCount(), 0);
}

// After start-up every node, once shown, is drawn black on white by the tree itself, no node with
// colours of its own, and the nodes of one picture share its one icon.
TEST_F(CatalogTree, StartUpShowsEveryNodeBlackOnWhiteWithItsPicturesIcon)
{
    auto* tw = qobject_cast<QTreeWidget*>(w().TreeView1.Widget());
    ASSERT_NE(tw, nullptr);
    OpenEveryNode(w().TreeView1);
    EXPECT_EQ(tw->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(tw->palette().color(QPalette::Text), QColor(Qt::black));
    QSet<qint64> icons;
    int items = 0;
    for (QTreeWidgetItemIterator it(tw); *it; ++it, ++items) {
        EXPECT_FALSE((*it)->data(0, Qt::ForegroundRole).isValid()) << (*it)->text(0).toStdString();
        EXPECT_FALSE((*it)->data(0, Qt::BackgroundRole).isValid()) << (*it)->text(0).toStdString();
        EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
        icons.insert((*it)->icon(0).cacheKey());
    }
    EXPECT_EQ(items, nodes().Count());
    QSet<int> pictures;
    for (int i = 1; i <= nodes().Count(); ++i)
        pictures.insert(nodes()(i).Image());
    EXPECT_EQ(icons.size(), pictures.size());
    EXPECT_EQ(nodes()(w().NodeIndex).ForeColor(), platform::vbBlack);
    EXPECT_EQ(nodes()(w().NodeIndex).BackColor(), platform::vbWhite);
}

TEST_F(CatalogTree, OpensTheCategoriesAndTheFirstVideoSeriesOnly)
{
    ASSERT_TRUE(BuildTree());
    for (int i = 1; i <= nodes().Count(); ++i) {
        platform::Node& n = nodes()(i);
        const bool expected = n.Parent() == nullptr || i == 2;
        EXPECT_EQ(n.Expanded(), expected) << "node " << i << " " << n.Text().toStdString();
    }
}

TEST_F(CatalogTree, TheNotebooksAreTheNamesOfTheNotebookListInOrder)
{
    WriteTitleList(QStringLiteral("我的笔记本"), TitleListText({QStringLiteral("生词本"), QStringLiteral("旅行"), QString()}));
    ASSERT_TRUE(BuildTree());
    EXPECT_EQ(nodes()(kNotebookNode).Children(), 3);
    EXPECT_EQ(NodeText(kNotebookNode + 1), QStringLiteral("生词本"));
    EXPECT_EQ(NodeText(kNotebookNode + 2), QStringLiteral("旅行"));
    EXPECT_EQ(NodeText(kNotebookNode + 3), QString());
    EXPECT_EQ(NodeText(kNotebookNode + 4), QStringLiteral("自建课本"));
}

// A fault ends the whole build where it happens: the nodes added so far stay, and nothing opens.
// The program starts again on the folder, the self-built textbooks' names from the settings file
// a previous run wrote, and its start-up builds the tree.
TEST_F(CatalogTree, AFaultEndsTheBuildWhereItHappens)
{
    // Fields of the settings file: the names of self-built textbooks 1 to 3.
    constexpr int kNewBook1 = 116, kNewBook2 = 117, kNewBook3 = 118;
    const struct
    {
        const char* what;
        std::function<void(CatalogTree&)> fault;
        std::map<int, QString> names;
        int lastNode;
    } cases[] = {
        {"missing list", [](CatalogTree& t) { QFile::remove(ProgramPath(QStringLiteral("\\SETTING\\BookList\\纵横美国.dat"))); }, {}, 6},
        {"list without its last caret", [](CatalogTree& t) { t.WriteTitleList(QStringLiteral("纵横美国"), QStringLiteral("^A^B")); }, {}, 7},
        {"empty list", [](CatalogTree& t) { t.WriteTitleList(QStringLiteral("纵横美国"), QString()); }, {}, 6},
        {"self-built textbook named like a course", {}, {{kNewBook3, QStringLiteral("英语900句")}}, kSelfBuilt1Node + 201},
        {"two self-built textbooks of one name", {}, {{kNewBook2, DefaultSelfBuiltName(1)}}, kSelfBuilt1Node + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAllTitleLists(2);
        std::map<int, QString> names = c.names;
        names.insert({{kNewBook1, DefaultSelfBuiltName(1)}, {kNewBook2, DefaultSelfBuiltName(2)},
                      {kNewBook3, DefaultSelfBuiltName(3)}});
        if (c.fault)
            c.fault(*this);
        RestartWithSettings(names);
        EXPECT_EQ(nodes().Count(), c.lastNode);
        // Only what holds the lesson the start-up reopens, when the build reached it, is open.
        for (int i = 1; i <= nodes().Count(); ++i)
            EXPECT_TRUE(!nodes()(i).Expanded() || HoldsTheOpenLesson(i)) << "node " << i;
    }
}

// The fourth self-built textbook's name from the settings file the program starts on.
TEST_F(CatalogTree, SelfBuiltTextbooksTakeTheirNamesFromTheSettings)
{
    const QString name = QStringLiteral("[自建]旅行口语");
    WriteTitleList(name, TitleListText(QStringList(100, QStringLiteral("课"))));
    RestartWithSettings({{148, name}});
    ASSERT_EQ(w().NewBook4, name);
    EXPECT_EQ(NodeText(kSelfBuilt1Node + 303), name);
}

class NodeMapping : public CatalogTree
{
protected:
    void SetUp() override
    {
        CatalogTree::SetUp();
        ASSERT_TRUE(BuildTree());
    }
    // Maps a node with the previous values set to markers, so that a refusal shows.
    bool Map(int node)
    {
        w().CurrentBook = QStringLiteral("before");
        w().LessonIndex = 77;
        w().DownLoadIndex = QStringLiteral("old");
        w().NodeIndex = node;
        return w().catalog.TreeToNum();
    }
};

TEST_F(NodeMapping, MapsANodeToItsCourseLessonAndDownloadCode)
{
    const struct { int node; const char* book; int lesson; const char* code; } table[] = {
        {3, "走遍美国", 0, ""},                         // a course node is lesson 0
        {4, "走遍美国", 1, ""},                         // no code: cleared, never another course's
        {kDefaultCourseNode + 1, "日常英语口语句库", 1, "rcyykyjk"},
        {158, "英语900句", 1, "yy900"},
        {153, "老友记第10季", 3, ""},                    // a category maps to the course before it
        {kNotebookNode + 5, "我的笔记本", 5, ""},
        {kSelfBuilt1Node + 100, "[自建]课本1", 100, ""},
        {kLastNode, "[自建]课本5", 100, ""},
    };
    for (const auto& row : table) {
        EXPECT_TRUE(Map(row.node)) << "node " << row.node;
        EXPECT_EQ(w().CurrentBook, QString::fromUtf8(row.book)) << "node " << row.node;
        EXPECT_EQ(w().LessonIndex, row.lesson) << "node " << row.node;
        EXPECT_EQ(w().DownLoadIndex, QString::fromUtf8(row.code)) << "node " << row.node;
    }
}

TEST_F(NodeMapping, ANodeWithoutACourseBeforeItChangesNothing)
{
    for (int node : {1, 2, 0, -3, kLastNode + 1}) {
        EXPECT_FALSE(Map(node)) << "node " << node;
        EXPECT_EQ(w().CurrentBook, QStringLiteral("before")) << "node " << node;
        EXPECT_EQ(w().LessonIndex, 77) << "node " << node;
        EXPECT_EQ(w().DownLoadIndex, QStringLiteral("old")) << "node " << node;
    }
}

TEST_F(NodeMapping, CourseNodesAreKnownByTheirTextAlone)
{
    nodes()(4).SetText(QStringLiteral("纵横美国"));          // a lesson titled like a course
    nodes()(5).SetText(QString());                           // an empty title stays a lesson
    ASSERT_TRUE(Map(4));
    EXPECT_EQ(w().CurrentBook, QStringLiteral("纵横美国"));
    EXPECT_EQ(w().LessonIndex, 0);
    ASSERT_TRUE(Map(5));
    EXPECT_EQ(w().CurrentBook, QStringLiteral("纵横美国"));
    EXPECT_EQ(w().LessonIndex, 1);
    nodes()(kSelfBuilt1Node).SetText(QStringLiteral("[自建]新名字"));
    w().NewBook1 = QStringLiteral("[自建]新名字");
    ASSERT_TRUE(Map(kSelfBuilt1Node + 3));
    EXPECT_EQ(w().CurrentBook, QStringLiteral("[自建]新名字"));
    EXPECT_EQ(w().LessonIndex, 3);
}

TEST_F(NodeMapping, FindsTheSelfBuiltTextbooksAndTheNotebook)
{
    w().catalog.LoadPickNode();
    EXPECT_EQ(w().PickNode1, kSelfBuilt1Node);
    EXPECT_EQ(w().PickNode5, kSelfBuilt1Node + 404);
    EXPECT_EQ(w().PickNode5 + 100, nodes().Count());
    w().catalog.LoadNoteNode();
    EXPECT_EQ(w().NoteNodeIndex, kNotebookNode);
    w().NewBook1 = QStringLiteral("[自建]不在树里");
    w().catalog.LoadPickNode();
    EXPECT_EQ(w().PickNode1, nodes().Count() - 1);
}

namespace {
// Whether every item the tree widget holds has each item above it open: only what can be seen.
bool OnlyOpenNodesHaveChildItems(QTreeWidget* tw)
{
    for (QTreeWidgetItemIterator it(tw); *it; ++it)
        if ((*it)->parent() && !(*it)->parent()->isExpanded())
            return false;
    return true;
}
}  // namespace

// The start-up makes items for what shows (the open categories and their courses) and none for the
// lessons of closed courses; their nodes are all there and read the same, numbers, relatives and
// paths, before and after every course is open, and the items then stand as the nodes do.
TEST_F(CatalogTree, EveryNodeReadsTheSameBeforeAndAfterItsCourseOpens)
{
    platform::TreeView& tree = w().TreeView1;
    QTreeWidget* tw = TreeWidgetOf(tree);
    EXPECT_TRUE(OnlyOpenNodesHaveChildItems(tw));
    QTreeWidgetItem* savedLesson = ShownItem(tree, kDefaultCourseNode + 1);
    ASSERT_NE(savedLesson, nullptr);
    EXPECT_EQ(savedLesson->parent(), ShownItem(tree, kDefaultCourseNode));
    EXPECT_EQ(ShownItem(tree, kSelfBuilt1Node + 1), nullptr);
    const QStringList before = NodeRelations(tree);
    ASSERT_EQ(before.size(), kLastNode);

    OpenEveryNode(tree);
    EXPECT_EQ(NodeRelations(tree), before);
    EXPECT_EQ(ItemOutline(tree), NodeOutline(tree));
    EXPECT_EQ(ItemOutline(tree).size(), kLastNode);
    for (int node : {4, kDefaultCourseNode + 2, kNotebookNode + 20, kLastNode}) {
        w().NodeIndex = node;
        const int lesson = w().catalog.TreeToNum() ? w().LessonIndex : -1;
        EXPECT_EQ(lesson, node == kNotebookNode + 20 ? 20 : node == kLastNode ? 100 : node == 4 ? 1 : 2) << node;
    }
}

// A lesson chosen by code inside a closed course (the saved node, the next lesson), or a series
// inside a closed one, shows: what holds it opens, its item is the tree's current one, in view, and
// it is the selection.
TEST_F(CatalogTree, ANodeChosenByCodeInsideAClosedCourseShowsSelected)
{
    platform::TreeView& tree = w().TreeView1;
    QTreeWidget* tw = TreeWidgetOf(tree);
    tw->window()->resize(400, 300);
    tw->resize(200, 150);
    for (int node : {158, 5, 19 + 1, kSelfBuilt1Node + 1, kSelfBuilt1Node + 203, kLastNode}) {
        SCOPED_TRACE(node);
        platform::Node& n = tree.Nodes(node);
        ASSERT_FALSE(n.Visible());
        n.SetSelected(true);
        EXPECT_TRUE(n.Selected());
        EXPECT_TRUE(n.Visible());
        ASSERT_NE(tree.SelectedItem(), nullptr);
        EXPECT_EQ(tree.SelectedItem()->Index(), node);
        QTreeWidgetItem* item = ShownItem(tree, node);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(tw->currentItem(), item);
        EXPECT_TRUE(tw->viewport()->rect().contains(tw->visualItemRect(item)));
        EXPECT_EQ(item->parent()->childCount(), n.Parent()->Children());
    }
}
