#pragma once

#include <QPoint>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class Node;
class TreeView;
}  // namespace platform

// A tree view as its nodes read: one line a node, in index order, with the node's text, key,
// picture, every relative by index (0 for none) and its path.
QStringList NodeRelations(const platform::TreeView& tree);

// The tree in the order shown, one line a node indented by its depth: from the nodes' relations
// (NodeOutline), or from the tree widget's items (ItemOutline). For a tree whose every node is open
// the two are the same.
QStringList NodeOutline(const platform::TreeView& tree);
QStringList ItemOutline(const platform::TreeView& tree);

QTreeWidget* TreeWidgetOf(const platform::TreeView& tree);
// The item shown for node index, null when it has none; every node with the same text is told
// apart by its path.
QTreeWidgetItem* ShownItem(const platform::TreeView& tree, int index);
// Where the learner clicks to open or close the item: its arrow, left of its text.
QPoint ArrowOf(const QTreeWidget* tw, QTreeWidgetItem* item);
// Makes every node open, from the first to the last.
void OpenEveryNode(platform::TreeView& tree);
