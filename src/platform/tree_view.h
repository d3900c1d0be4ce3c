#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/windowed.h"

class QTreeWidgetItem;

namespace platform {

class TreeView;

// Where Nodes.Add puts a node relative to the node it names.
enum TreeRelationship { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };
enum TreeLineStyle { tvwTreeLines = 0, tvwRootLines = 1 };

// A node of a tree view. Its index is its place in the order the nodes were added (from 1) and
// never changes while the tree lives. A node asked for that does not exist is inert: its setters
// do nothing and its getters give empty values, so a statement on it is skipped.
// The node holds all it is (text, look, relatives, expanded) from the moment it is added; its item
// in the tree widget is made only once it can be seen: a top-level node, or a child of a node
// whose item is there and that is (or was once) expanded. The children of a node get their items
// together, on its first expansion, and keep them.
class Node
{
public:
    int Index() const { return index_; }
    const QString& Key() const { return key_; }
    bool Inert() const { return tree_ == nullptr; }

    const QString& Text() const { return text_; }
    void SetText(const QString& t);
    const QString& Tag() const { return tag_; }
    void SetTag(const QString& t);
    // 1-based into the tree's image list; 0 is none.
    int Image() const { return image_; }
    void SetImage(int i);
    bool Expanded() const;
    void SetExpanded(bool e);
    // Choosing a node by code moves the tree's selection to it and brings it into view; it runs
    // no NodeClick.
    bool Selected() const;
    void SetSelected(bool s);
    bool Bold() const { return bold_; }
    void SetBold(bool b);
    VbColor ForeColor() const;
    void SetForeColor(VbColor c);
    VbColor BackColor() const;
    void SetBackColor(VbColor c);

    // Null for a top-level node.
    Node* Parent() const;
    int Children() const;
    // The relatives in the order shown; inert when there is none.
    Node& Child() const;
    Node& FirstSibling() const;
    Node& LastSibling() const;
    Node& Next() const;
    Node& Previous() const;
    Node& Root() const;
    // The texts from the top-level node down to this one, joined by the tree's path separator.
    QString FullPath() const;
    // Whether every node above it is expanded.
    bool Visible() const;
    void EnsureVisible();

private:
    friend class TreeNodes;
    friend class TreeView;
    // Each sets its own role of the item only: a new item gets them before it joins the tree, a
    // setter after it only when the value changes.
    void ApplyIcon();
    void ApplyFont();
    void ApplyForeColor();
    void ApplyBackColor();
    // A new item with the node's text and look, not yet in the tree.
    QTreeWidgetItem* MakeItem();
    // The node's item once it is in the tree: its expanded state and the items of its children
    // when it is expanded.
    void Joined();
    // Gives the children their items, in one insertion, unless they have them.
    void MakeChildItems();
    // Whether a child added now gets its item at once.
    bool ChildItemsMade() const { return item_ && childItemsMade_; }
    // The arrow of a node whose children have no items yet.
    void ShowArrow();
    // Opens every node above it, which gives it its item.
    void OpenAbove();
    const std::vector<Node*>& Siblings() const;
    // Its place among its siblings, from 0.
    int Position() const;

    TreeView* tree_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int index_ = 0;
    QString key_, text_, tag_;
    int image_ = 0;
    bool bold_ = false;
    bool expanded_ = false;         // while it has no item
    bool childItemsMade_ = false;
    VbColor foreColor_ = -1, backColor_ = -1;   // -1: the tree's colours
};

// The node named as the relative of a new node: an index, a key, or none for the top level.
struct NodeRef
{
    NodeRef() = default;
    NodeRef(int index) : index(index) {}
    NodeRef(const QString& key) : key(key), byKey(true) {}
    NodeRef(const char* key) : key(QString::fromUtf8(key)), byKey(true) {}
    NodeRef(const Node& node) : index(node.Index()) {}
    bool Empty() const { return byKey ? key.isEmpty() : index == 0; }

    int index = 0;
    QString key;
    bool byKey = false;
};

// The nodes of a tree view, 1-based in the order they were added.
class TreeNodes
{
public:
    explicit TreeNodes(TreeView& tree) : tree_(tree) {}

    // Adds a node: with no relative at the end of the top level (first with tvwFirst), otherwise
    // as first or last sibling of the relative, right after or before it, or as its last child.
    // A relative that does not exist or a key already in use adds nothing and gives the inert
    // node.
    Node& Add(const NodeRef& relative = {}, int relationship = tvwNext, const QString& key = {},
              const QString& text = {}, int image = 0);
    // Adds nodes without keys as the last children of the node at `parent`, in the order given,
    // all in one change of the tree widget: a course of any length costs one insertion. Gives
    // how many were added, none when the parent does not exist.
    int AddChildren(int parent, const QStringList& texts, int image = 0);
    Node& operator()(int index) const;
    Node& operator()(const QString& key) const;
    bool Exists(int index) const { return index >= 1 && index <= Count(); }
    int Count() const { return int(nodes_.size()); }
    void Clear();

private:
    friend class Node;
    friend class TreeView;
    Node* Find(const NodeRef& ref) const;
    // Puts a new node among its siblings, and its item into the tree when it can be seen.
    void Place(Node* node, Node* relative, int relationship);
    Node* NewNode(const QString& text, int image);

    TreeView& tree_;
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Node*> topLevel_;   // in the order shown
    QHash<QString, int> keys_;
};

// A tree view on a tree widget. NodeClick fires when the learner clicks a node with the left
// button, the selected node included; keyboard moves and selection by code fire none.
class TreeView : public Windowed
{
public:
    TreeView();
    ~TreeView() override;

    TreeNodes Nodes{*this};

    // The selected node; null when none is.
    Node* SelectedItem() const;
    void SetImageList(const QList<QPixmap>& images);
    int LineStyle() const { return lineStyle_; }
    void SetLineStyle(int s);
    // Indentation of each level, twips.
    double Indentation() const { return indentation_; }
    void SetIndentation(double twips);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool h);
    QString PathSeparator = QStringLiteral("\\");

    void CopyDesignFrom(const Control& t) override;

    std::function<void(Node& node)> NodeClick;

protected:
    void ApplyLook() override;
    bool HoldsLookWhileHidden() const override { return false; }   // rows scroll by the font

private:
    friend class Node;
    friend class TreeNodes;
    Node& NodeOf(QTreeWidgetItem* item) const;
    void LearnerExpanded(QTreeWidgetItem* item);
    // Picture i as an icon; every node with the same picture shares the one icon.
    QIcon IconAt(int image) const;
    void MakeIcons();
    void LearnerClicked(QTreeWidgetItem* item);

    QList<QPixmap> images_;
    QList<QIcon> icons_;        // one for each picture, made when the pictures are set
    int lineStyle_ = tvwRootLines;
    double indentation_ = 0;
    bool hideSelection_ = true;
    mutable Node inertNode_;
};

}  // namespace platform
