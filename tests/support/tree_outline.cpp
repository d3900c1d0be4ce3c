/*
 * Turns a tree view into lines of text from two sides, the node objects and the items of the Qt
 * widget, so that a test can compare them. Both outlines walk depth first and indent by two spaces
 * a level. The remaining helpers lead from a node index to its widget item and from there to the
 * point to click.
 */
#include "support/tree_outline.h"

#include <QTreeWidget>

#include "platform/tree_view.h"

using platform::Node;
using platform::TreeView;

QStringList NodeRelations(const TreeView& tree)
{
    QStringList lines;
    // Node indexes run from 1 to Count, both ends included.
    for (int i = 1; i <= tree.Nodes.Count(); ++i) {
        const Node& n = tree.Nodes(i);
        const Node* parent = n.Parent();
        lines << QStringLiteral("%1 %2 [%3] pic %4 parent %5 children %6 child %7 first %8 last %9 next %10 "
                                "previous %11 root %12 path %13")
                     .arg(n.Index())
                     .arg(n.Text(), n.Key())
                     .arg(n.Image())
                     .arg(parent ? parent->Index() : 0)
                     .arg(n.Children())
                     .arg(n.Child().Index())
                     .arg(n.FirstSibling().Index())
                     .arg(n.LastSibling().Index())
                     .arg(n.Next().Index())
                     .arg(n.Previous().Index())
                     .arg(n.Root().Index())
                     .arg(n.FullPath());
    }
    return lines;
}

namespace {
void OutlineNodes(const Node& first, int depth, QStringList& lines)
{
    // Next() returns a reference and so cannot be null; an inert node marks the end of the row of
    // siblings.
    for (const Node* n = &first; !n->Inert(); n = &n->Next()) {
        lines << QString(depth * 2, u' ') + n->Text();
        if (n->Children())
            OutlineNodes(n->Child(), depth + 1, lines);
    }
}

void OutlineItems(const QTreeWidgetItem* holder, int depth, QStringList& lines)
{
    for (int i = 0; i < holder->childCount(); ++i) {
        lines << QString(depth * 2, u' ') + holder->child(i)->text(0);
        OutlineItems(holder->child(i), depth + 1, lines);
    }
}

QString ItemPath(const QTreeWidgetItem* item, const QString& separator)
{
    QString path = item->text(0);
    // Climbs to the top level and puts each ancestor in front: for C under B under A with
    // separator "/", the path grows from "C" to "B/C" to "A/B/C".
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        path = p->text(0) + separator + path;
    return path;
}
}  // namespace

QStringList NodeOutline(const TreeView& tree)
{
    QStringList lines;
    // Node 1 need not be the first one shown, so the walk goes up to its root and then to the
    // first of the top-level nodes. An empty tree has no node 1 and gives no lines.
    if (tree.Nodes.Count())
        OutlineNodes(tree.Nodes(1).Root().FirstSibling(), 0, lines);
    return lines;
}

QStringList ItemOutline(const TreeView& tree)
{
    QStringList lines;
    // The invisible root holds the top-level items as its children, so they need no case of their
    // own.
    OutlineItems(TreeWidgetOf(tree)->invisibleRootItem(), 0, lines);
    return lines;
}

QTreeWidget* TreeWidgetOf(const TreeView& tree)
{
    // Gives null if the widget is not a QTreeWidget; ItemOutline and ShownItem use the result
    // unchecked and rely on it being one.
    return qobject_cast<QTreeWidget*>(const_cast<QWidget*>(tree.Widget()));
}

QTreeWidgetItem* ShownItem(const TreeView& tree, int index)
{
    const Node& n = tree.Nodes(index);
    // The text search covers all levels and may find several items; the full path picks the right
    // one.
    for (QTreeWidgetItem* item : TreeWidgetOf(tree)->findItems(n.Text(), Qt::MatchExactly | Qt::MatchRecursive))
        if (ItemPath(item, tree.PathSeparator) == n.FullPath())
            return item;
    return nullptr;
}

QPoint ArrowOf(const QTreeWidget* tw, QTreeWidgetItem* item)
{
    // The rectangle begins right of the item's indentation, so the arrow's middle lies half a step
    // further left: left 40 with indentation 20 gives x = 30. The item must not be inside a closed
    // branch, where it has no valid rectangle. The point is in viewport coordinates.
    const QRect r = tw->visualItemRect(item);
    return {r.left() - tw->indentation() / 2, r.center().y()};
}

void OpenEveryNode(TreeView& tree)
{
    for (int i = 1; i <= tree.Nodes.Count(); ++i)
        tree.Nodes(i).SetExpanded(true);
}
