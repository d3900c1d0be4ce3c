#include "support/lesson_opener.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/form1.h"
#include "platform/tree_view.h"
#include "platform/vb.h"
#include "support/tree_outline.h"

namespace {
void SendLeftClick(QWidget* viewport, QPoint p)
{
    const QPointF at(p), global(viewport->mapToGlobal(p));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// The node's line in view: what holds it opened first, from the top down, each by its arrow.
QTreeWidgetItem* ShowLine(platform::TreeView& tree, platform::Node& node)
{
    if (platform::Node* parent = node.Parent()) {
        if (!ShowLine(tree, *parent))
            return nullptr;
        if (!parent->Expanded()) {
            QTreeWidget* tw = TreeWidgetOf(tree);
            SendLeftClick(tw->viewport(), ArrowOf(tw, ShownItem(tree, parent->Index())));
        }
    }
    QTreeWidgetItem* item = ShownItem(tree, node.Index());
    if (item)
        TreeWidgetOf(tree)->scrollToItem(item);
    return item;
}
}  // namespace

int CourseNodeOf(const Form1& w, const QString& course)
{
    const platform::TreeNodes& nodes = w.TreeView1.Nodes;
    for (int i = 1; i <= nodes.Count(); ++i)
        if (nodes(i).Text() == course && nodes(i).Children() > 0)
            return i;
    return 0;
}

bool ClickLessonNode(Form1& w, const QString& course, int lesson)
{
    const int at = CourseNodeOf(w, course);
    platform::TreeView& tree = w.TreeView1;
    if (at == 0 || lesson < 1 || lesson > tree.Nodes(at).Children()) {
        ADD_FAILURE() << "the course tree has no lesson " << lesson << " of " << course.toStdString();
        return false;
    }
    QTreeWidgetItem* item = ShowLine(tree, tree.Nodes(at + lesson));
    if (!item) {
        ADD_FAILURE() << "lesson " << lesson << " of " << course.toStdString() << " has no line to click";
        return false;
    }
    QTreeWidget* tw = TreeWidgetOf(tree);
    SendLeftClick(tw->viewport(), tw->visualItemRect(item).center());
    return true;
}

void GoOnToSentence(Form1& w, int f)
{
    for (int step = w.f; step < f && w.f < f && w.SenNextCommand.Enabled(); ++step) {
        int down = platform::vbKeyPageDown, up = platform::vbKeyPageDown;
        w.KeyDown(down, 0);
        w.KeyUp(up, 0);
    }
}
