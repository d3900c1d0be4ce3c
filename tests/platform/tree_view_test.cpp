#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

#include "platform/tree_view.h"
#include "platform/windowed.h"
#include "support/app_test.h"
#include "support/tree_outline.h"

using namespace platform;

namespace {
// The texts of a node's children, or of the top level, in the order shown once the node is open.
QStringList ShownChildren(TreeView& tree, Node* parent)
{
    auto* tw = qobject_cast<QTreeWidget*>(tree.Widget());
    if (parent) {
        parent->EnsureVisible();
        parent->SetExpanded(true);
    }
    QTreeWidgetItem* holder = parent ? tw->findItems(parent->Text(), Qt::MatchExactly | Qt::MatchRecursive).first()
                                     : tw->invisibleRootItem();
    QStringList texts;
    for (int i = 0; i < holder->childCount(); ++i)
        texts << holder->child(i)->text(0);
    return texts;
}

void SendClick(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
}  // namespace

// The tree on a shown picture box, with room for every node.
void ShowIn(PictureBox& box, TreeView& tree)
{
    box.Move(0, 0, 6000, 6000);
    tree.Move(0, 0, 4000, 5000);
    tree.SetContainer(&box);
    box.Widget()->show();
}

// A course tree in miniature, added out of display order; every node starts closed.
void AddMiniCourseTree(TreeView& tree)
{
    tree.Nodes.Add({}, tvwLast, "cat", "实用口语", 3);                // 1
    tree.Nodes.Add("cat", tvwChild, "book", "英语900句", 1);          // 2
    tree.Nodes.Add("book", tvwChild, "", "Lesson 1", 2);               // 3
    tree.Nodes.Add("book", tvwChild, "", "Lesson 3", 2);               // 4
    tree.Nodes.Add(3, tvwNext, "", "Lesson 2", 2);                     // 5
    tree.Nodes.Add(3, tvwPrevious, "", "Lesson 0", 2);                 // 6
    tree.Nodes.Add(4, tvwFirst, "", "Intro", 2);                       // 7
    tree.Nodes.Add(4, tvwLast, "", "Review", 2);                       // 8
    tree.Nodes.Add({}, tvwFirst, "video", "视频教材", 3);             // 9
    tree.Nodes.Add("cat", tvwNext, "note", "我的笔记本", 3);          // 10
}

class TreeViewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        AddMiniCourseTree(tree);
    }
    TreeView tree;
};

TEST_F(TreeViewTest, IndicesFollowTheOrderOfAddingNotOfShowing)
{
    const char* byIndex[] = {"实用口语", "英语900句", "Lesson 1", "Lesson 3", "Lesson 2",
                             "Lesson 0", "Intro", "Review", "视频教材", "我的笔记本"};
    ASSERT_EQ(tree.Nodes.Count(), 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(tree.Nodes(i).Text(), QString::fromUtf8(byIndex[i - 1])) << i;
        EXPECT_EQ(tree.Nodes(i).Index(), i);
    }
    EXPECT_EQ(ShownChildren(tree, nullptr), QStringList({"视频教材", "实用口语", "我的笔记本"}));
    EXPECT_EQ(ShownChildren(tree, &tree.Nodes(2)),
              QStringList({"Intro", "Lesson 0", "Lesson 1", "Lesson 2", "Lesson 3", "Review"}));
}

TEST_F(TreeViewTest, RelativesAndPathsFollowTheShownTree)
{
    Node& lesson2 = tree.Nodes(5);
    ASSERT_NE(lesson2.Parent(), nullptr);
    EXPECT_EQ(lesson2.Parent()->Index(), 2);
    EXPECT_EQ(tree.Nodes(1).Parent(), nullptr);
    EXPECT_EQ(lesson2.Next().Index(), 4);
    EXPECT_EQ(lesson2.Previous().Index(), 3);
    EXPECT_EQ(lesson2.FirstSibling().Index(), 7);
    EXPECT_EQ(lesson2.LastSibling().Index(), 8);
    EXPECT_EQ(lesson2.Root().Index(), 1);
    EXPECT_EQ(tree.Nodes(2).Child().Index(), 7);
    EXPECT_EQ(tree.Nodes(2).Children(), 6);
    EXPECT_EQ(lesson2.FullPath(), QString::fromUtf8("实用口语\\英语900句\\Lesson 2"));
    EXPECT_EQ(tree.Nodes("book").Index(), 2);
    EXPECT_TRUE(tree.Nodes(8).Next().Inert());
    EXPECT_TRUE(tree.Nodes(3).Child().Inert());
}

TEST_F(TreeViewTest, RefusedAddsChangeNothing)
{
    const struct { NodeRef relative; int relationship; const char* key; } refused[] = {
        {{}, tvwLast, "cat"},           // key in use
        {"nowhere", tvwChild, ""},      // no such key
        {99, tvwChild, ""},             // no such index
        {1, 7, ""},                     // no such relationship
    };
    for (const auto& r : refused) {
        Node& n = tree.Nodes.Add(r.relative, r.relationship, QString::fromUtf8(r.key), "x", 1);
        EXPECT_TRUE(n.Inert()) << r.key;
        EXPECT_EQ(n.Index(), 0);
    }
    EXPECT_EQ(tree.Nodes.Count(), 10);
    EXPECT_EQ(tree.Nodes.Add("cat", tvwChild, "", "next", 2).Index(), 11);
}

// A run of children added at once numbers on from the last node and stands after the children
// already there, as the same nodes added one by one would.
TEST_F(TreeViewTest, ARunOfChildrenIsAddedAsOneByOne)
{
    EXPECT_EQ(tree.Nodes.AddChildren(2, {"Lesson 4", "Lesson 5", ""}, 2), 3);
    EXPECT_EQ(tree.Nodes.Count(), 13);
    for (int i : {11, 12, 13}) {
        EXPECT_EQ(tree.Nodes(i).Index(), i);
        ASSERT_NE(tree.Nodes(i).Parent(), nullptr);
        EXPECT_EQ(tree.Nodes(i).Parent()->Index(), 2);
        EXPECT_EQ(tree.Nodes(i).Image(), 2);
    }
    EXPECT_EQ(tree.Nodes(12).Text(), QStringLiteral("Lesson 5"));
    EXPECT_EQ(tree.Nodes(11).Previous().Index(), 8);
    EXPECT_EQ(tree.Nodes(12).FullPath(), QString::fromUtf8("实用口语\\英语900句\\Lesson 5"));
    EXPECT_EQ(ShownChildren(tree, &tree.Nodes(2)).mid(6), QStringList({"Lesson 4", "Lesson 5", ""}));
    EXPECT_EQ(tree.Nodes.AddChildren(99, {"x"}), 0);
    EXPECT_EQ(tree.Nodes.AddChildren(2, {}), 0);
    EXPECT_EQ(tree.Nodes.Add("cat", tvwChild, "", "next", 2).Index(), 14);
}

TEST_F(TreeViewTest, MissingNodesAreInert)
{
    for (Node* n : {&tree.Nodes(0), &tree.Nodes(11), &tree.Nodes(-1), &tree.Nodes(QStringLiteral("nope"))}) {
        n->SetText("changed");
        n->SetSelected(true);
        n->SetExpanded(true);
        n->SetTag("t");
        n->EnsureVisible();
        EXPECT_TRUE(n->Inert());
        EXPECT_EQ(n->Text(), QString());
        EXPECT_EQ(n->Tag(), QString());
        EXPECT_EQ(n->Parent(), nullptr);
        EXPECT_TRUE(n->Next().Inert());
        EXPECT_FALSE(n->Selected());
    }
    EXPECT_EQ(tree.SelectedItem(), nullptr);
}

TEST_F(TreeViewTest, NodeClickComesFromTheLearnersClickOnly)
{
    PictureBox box;
    ShowIn(box, tree);
    std::vector<int> clicked;
    tree.NodeClick = [&](Node& n) { clicked.push_back(n.Index()); };

    tree.Nodes(5).SetSelected(true);       // selection by code, also into view
    ASSERT_NE(tree.SelectedItem(), nullptr);
    EXPECT_EQ(tree.SelectedItem()->Index(), 5);
    EXPECT_TRUE(tree.Nodes(1).Expanded());
    EXPECT_TRUE(tree.Nodes(5).Visible());
    EXPECT_TRUE(clicked.empty());

    auto* tw = qobject_cast<QTreeWidget*>(tree.Widget());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(tw, &down);
    EXPECT_EQ(tree.SelectedItem()->Index(), 4);
    EXPECT_TRUE(clicked.empty());

    for (int i : {3, 3}) {                 // the selected node too
        QTreeWidgetItem* item = tw->findItems(tree.Nodes(i).Text(), Qt::MatchExactly | Qt::MatchRecursive).first();
        SendClick(tw->viewport(), tw->visualItemRect(item).center());
    }
    EXPECT_EQ(clicked, std::vector<int>({3, 3}));
    EXPECT_EQ(tree.SelectedItem()->Index(), 3);
    tree.SetContainer(nullptr);
}

namespace {
// The item of a node in the tree widget, brought into view.
QTreeWidgetItem* ItemOf(TreeView& tree, int index)
{
    auto* tw = qobject_cast<QTreeWidget*>(tree.Widget());
    tree.Nodes(index).EnsureVisible();
    return tw->findItems(tree.Nodes(index).Text(), Qt::MatchExactly | Qt::MatchRecursive).first();
}

QPixmap Filled(Qt::GlobalColor colour)
{
    QPixmap pm(16, 16);
    pm.fill(colour);
    return pm;
}

// The roles of every data change the tree's model announces.
struct ChangedRoles
{
    explicit ChangedRoles(TreeView& tree)
    {
        QObject::connect(qobject_cast<QTreeWidget*>(tree.Widget())->model(), &QAbstractItemModel::dataChanged,
                         &context, [this](const QModelIndex&, const QModelIndex&, const QList<int>& r) {
                             roles.append(r.isEmpty() ? QList<int>{-1} : r);
                         });
    }
    QObject context;
    QList<int> roles;
};
}  // namespace

// Every node of one picture shows the one icon of that picture, those added before the pictures
// were set and those added after; a new node joins the tree with its icon and changes no data.
TEST_F(TreeViewTest, NodesOfOnePictureShareItsIcon)
{
    tree.SetImageList({Filled(Qt::blue), Filled(Qt::white), Filled(Qt::gray)});
    ChangedRoles changes(tree);
    tree.Nodes.Add("book", tvwChild, "", "Lesson 4", 2);   // 11
    tree.Nodes.Add("cat", tvwChild, "", "No picture", 0);  // 12
    EXPECT_TRUE(changes.roles.isEmpty()) << changes.roles.size();
    const qint64 page = ItemOf(tree, 3)->icon(0).cacheKey();
    for (int i : {4, 5, 6, 7, 8, 11})
        EXPECT_EQ(ItemOf(tree, i)->icon(0).cacheKey(), page) << i;
    EXPECT_EQ(ItemOf(tree, 9)->icon(0).cacheKey(), ItemOf(tree, 1)->icon(0).cacheKey());
    EXPECT_NE(ItemOf(tree, 1)->icon(0).cacheKey(), page);
    EXPECT_FALSE(ItemOf(tree, 3)->icon(0).isNull());
    EXPECT_TRUE(ItemOf(tree, 12)->icon(0).isNull());
}

// Each setter changes its own part of the node's look and reads back what was set; setting the
// value a node already has changes nothing.
TEST_F(TreeViewTest, LookSettersChangeTheirOwnRoleOnlyWhenTheValueChanges)
{
    tree.SetImageList({Filled(Qt::blue), Filled(Qt::white), Filled(Qt::gray)});
    Node& n = tree.Nodes(3);
    n.EnsureVisible();
    const struct { const char* what; std::function<void()> set; int role; } cases[] = {
        {"fore colour", [&] { n.SetForeColor(vbRed); }, Qt::ForegroundRole},
        {"back colour", [&] { n.SetBackColor(vbYellow); }, Qt::BackgroundRole},
        {"bold", [&] { n.SetBold(true); }, Qt::FontRole},
        {"picture", [&] { n.SetImage(1); }, Qt::DecorationRole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChangedRoles changes(tree);
        c.set();
        EXPECT_EQ(changes.roles, QList<int>({c.role}));
        c.set();
        EXPECT_EQ(changes.roles, QList<int>({c.role}));
    }
    EXPECT_EQ(n.ForeColor(), vbRed);
    EXPECT_EQ(n.BackColor(), vbYellow);
    EXPECT_TRUE(n.Bold());
    EXPECT_EQ(n.Image(), 1);
    EXPECT_EQ(ItemOf(tree, 3)->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(ItemOf(tree, 3)->background(0).color(), QColor(Qt::yellow));
    EXPECT_TRUE(ItemOf(tree, 3)->font(0).bold());
    EXPECT_EQ(ItemOf(tree, 3)->icon(0).cacheKey(), ItemOf(tree, 2)->icon(0).cacheKey());
}

// A closed node's children are nodes before they are items: added one by one or as a run, nested,
// opened or given a new text while their parent is closed, they read the same once it opens, and
// their items then stand as the nodes do.
TEST_F(TreeViewTest, NodesInsideClosedNodesReadTheSameOnceTheyOpen)
{
    tree.Nodes.AddChildren(2, {"Lesson 4", "Lesson 5"}, 2);    // 11, 12
    tree.Nodes.Add(2, tvwChild, "work", "Workbook", 1);        // 13
    tree.Nodes.Add("work", tvwChild, "", "Page 1", 2);         // 14
    tree.Nodes(13).SetExpanded(true);
    tree.Nodes.Add(14, tvwPrevious, "", "Page 0", 2);          // 15
    tree.Nodes(12).SetText("Lesson 5b");
    const QStringList before = NodeRelations(tree);
    EXPECT_EQ(ItemOutline(tree), QStringList({"视频教材", "实用口语", "我的笔记本"}));
    EXPECT_TRUE(tree.Nodes(13).Expanded());
    EXPECT_FALSE(tree.Nodes(14).Visible());

    tree.Nodes(1).SetExpanded(true);
    tree.Nodes(2).SetExpanded(true);
    EXPECT_EQ(NodeRelations(tree), before);
    EXPECT_TRUE(tree.Nodes(13).Expanded());
    EXPECT_TRUE(tree.Nodes(14).Visible());
    const QStringList shown = {"视频教材", "实用口语", "  英语900句", "    Intro", "    Lesson 0", "    Lesson 1",
                               "    Lesson 2", "    Lesson 3", "    Review", "    Lesson 4", "    Lesson 5b",
                               "    Workbook", "      Page 0", "      Page 1", "我的笔记本"};
    EXPECT_EQ(ItemOutline(tree), shown);
    EXPECT_EQ(NodeOutline(tree), shown);

    // Nodes added to an opened node show at once, in their places.
    tree.Nodes.Add(7, tvwNext, "", "Warm-up", 2);               // 16
    tree.Nodes.AddChildren(13, {"Page 2"}, 2);                  // 17
    EXPECT_EQ(ItemOutline(tree), NodeOutline(tree));
    EXPECT_EQ(ItemOutline(tree).mid(4, 2), QStringList({"    Warm-up", "    Lesson 0"}));
}

namespace {
QPixmap Filled(Qt::GlobalColor colour);

void SendDoubleClick(QWidget* w, QPoint p)
{
    SendClick(w, p);
    QMouseEvent twice(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &twice);
    QApplication::sendEvent(w, &release);
}
}  // namespace

// However the learner opens a closed node, its children show with the text and look they were
// given while it was closed, the items join the tree with it and no data of theirs changes after.
class TreeViewOpening : public AppTest
{
};

TEST_F(TreeViewOpening, TheLearnerOpensAClosedNodeAndItsChildrenShowWithTheirLook)
{
    const struct
    {
        const char* way;
        std::function<void(TreeView&, Node&)> open;
        bool clicksNode;
    } ways[] = {
        {"arrow", [](TreeView& t, Node& n) {
             QTreeWidget* tw = TreeWidgetOf(t);
             SendClick(tw->viewport(), ArrowOf(tw, ShownItem(t, n.Index())));
         }, false},
        {"double click", [](TreeView& t, Node& n) {
             QTreeWidget* tw = TreeWidgetOf(t);
             SendDoubleClick(tw->viewport(), tw->visualItemRect(ShownItem(t, n.Index())).center());
         }, true},
        {"right arrow key", [](TreeView& t, Node& n) {
             n.SetSelected(true);
             QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
             QApplication::sendEvent(TreeWidgetOf(t), &right);
         }, false},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        PictureBox box;
        TreeView tree;
        tree.SetImageList({Filled(Qt::blue), Filled(Qt::white), Filled(Qt::gray)});
        AddMiniCourseTree(tree);
        ShowIn(box, tree);
        Node& lesson = tree.Nodes(5);
        lesson.SetText("Lesson two");
        lesson.SetBold(true);
        lesson.SetForeColor(vbRed);
        lesson.SetBackColor(vbYellow);
        lesson.SetImage(1);
        std::vector<int> clicked;
        tree.NodeClick = [&](Node& n) { clicked.push_back(n.Index()); };

        w.open(tree, tree.Nodes(1));
        ChangedRoles changes(tree);
        w.open(tree, tree.Nodes(2));
        EXPECT_TRUE(tree.Nodes(1).Expanded());
        EXPECT_TRUE(tree.Nodes(2).Expanded());
        EXPECT_TRUE(changes.roles.isEmpty()) << changes.roles.size();
        EXPECT_EQ(clicked, w.clicksNode ? std::vector<int>({1, 2}) : std::vector<int>());
        EXPECT_EQ(ItemOutline(tree).mid(2, 7), QStringList({"  英语900句", "    Intro", "    Lesson 0", "    Lesson 1",
                                                             "    Lesson two", "    Lesson 3", "    Review"}));
        QTreeWidgetItem* shown = ShownItem(tree, 5);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->font(0).bold());
        EXPECT_EQ(shown->foreground(0).color(), QColor(Qt::red));
        EXPECT_EQ(shown->background(0).color(), QColor(Qt::yellow));
        EXPECT_EQ(shown->icon(0).cacheKey(), ShownItem(tree, 2)->icon(0).cacheKey());
        QTreeWidgetItem* plain = ShownItem(tree, 3);
        EXPECT_FALSE(plain->data(0, Qt::FontRole).isValid());
        EXPECT_FALSE(plain->data(0, Qt::ForegroundRole).isValid());
        EXPECT_FALSE(plain->data(0, Qt::BackgroundRole).isValid());
        EXPECT_EQ(plain->icon(0).cacheKey(), ShownItem(tree, 7)->icon(0).cacheKey());
        EXPECT_NE(plain->icon(0).cacheKey(), shown->icon(0).cacheKey());
        // A click on an item made on opening is the learner's click on its node.
        clicked.clear();
        QTreeWidget* tw = TreeWidgetOf(tree);
        SendClick(tw->viewport(), tw->visualItemRect(shown).center());
        EXPECT_EQ(clicked, std::vector<int>({5}));
        EXPECT_EQ(tree.SelectedItem()->Index(), 5);
        tree.SetContainer(nullptr);
    }
}

// A childless node has no arrow to open; a closed one with children has one, also when the
// children came before the node itself showed.
TEST_F(TreeViewTest, OnlyNodesWithChildrenOpenAtTheirArrow)
{
    PictureBox box;
    ShowIn(box, tree);
    QTreeWidget* tw = TreeWidgetOf(tree);
    const struct { int node; bool opens; } rows[] = {{10, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& r : rows) {
        SendClick(tw->viewport(), ArrowOf(tw, ShownItem(tree, r.node)));
        EXPECT_EQ(tree.Nodes(r.node).Expanded(), r.opens) << r.node;
    }
    EXPECT_EQ(ItemOutline(tree), NodeOutline(tree));
    tree.SetContainer(nullptr);
}

// The tree widget's own '*' key opens every node below the current one, those whose children had
// no items yet too: each opening makes the items the next one walks.
TEST_F(TreeViewTest, TheOpenAllKeyOpensEveryNodeBelow)
{
    tree.Nodes.Add(2, tvwChild, "work", "Workbook", 1);
    tree.Nodes.Add("work", tvwChild, "", "Page 1", 2);
    PictureBox box;
    ShowIn(box, tree);
    tree.Nodes(1).SetSelected(true);
    QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    QApplication::sendEvent(TreeWidgetOf(tree), &star);
    for (int i : {1, 2, 11})
        EXPECT_TRUE(tree.Nodes(i).Expanded()) << i;
    EXPECT_TRUE(tree.Nodes(12).Visible());
    EXPECT_FALSE(tree.Nodes(10).Expanded());
    EXPECT_EQ(ItemOutline(tree), NodeOutline(tree));
    tree.SetContainer(nullptr);
}
