/*
 * Keeps the nodes of a tree in plain vectors and shows them through a QTreeWidget, making widget
 * items only for nodes that can be seen. TreeNodes owns the nodes in the order they were added,
 * while the order shown is held apart, in the parent's children_ or in topLevel_. A new node is
 * placed there first and gets an item at the same position if its siblings have theirs. Opening a
 * node makes its children's items and goes deeper only where a child is already marked expanded.
 * Setters store the value in the node and pass it on to an item if there is one; MakeItem replays
 * the stored values later.
 */
#include "platform/tree_view.h"

#include <QTreeWidget>

#include <algorithm>

#include "platform/screen.h"
#include "platform/text_controls.h"

namespace platform {

namespace {
// The cast gives null both for no widget and for a widget of another class, so one test of the
// result covers both.
QTreeWidget* TreeOf(const QWidget* w)
{
    return qobject_cast<QTreeWidget*>(const_cast<QWidget*>(w));
}

// The item of a node knows its node, so that a click or a selection finds it at once.
class NodeItem : public QTreeWidgetItem
{
public:
    // The type UserType marks the item as one of ours; NodeOf checks it before it casts back to
    // NodeItem.
    explicit NodeItem(Node& node) : QTreeWidgetItem(UserType), node(node) {}
    // Not owned: the node has to outlive the item's use, which is why Clear empties the widget
    // before it drops the nodes.
    Node& node;
};
}  // namespace

// ---- Node ----

void Node::SetText(const QString& t)
{
    // Every failed lookup in a tree gives the same inert node, so a text stored in it would turn
    // up in later failed lookups.
    if (Inert())
        return;
    text_ = t;
    if (item_)
        item_->setText(0, t);
}

void Node::SetTag(const QString& t)
{
    if (!Inert())
        tag_ = t;
}

void Node::SetImage(int i)
{
    // A number outside the image list is stored all the same; it shows no picture until
    // SetImageList brings one for it.
    if (Inert() || i == image_)
        return;
    image_ = i;
    if (item_)
        ApplyIcon();
}

bool Node::Expanded() const
{
    // Once there is an item it alone knows the state: when the learner opens a node, expanded_
    // stays false and only the item says true.
    return item_ ? item_->isExpanded() : expanded_;
}

// A node with an item gives its children theirs before it opens, so that the tree lays them out
// once; the learner's own expansion makes them as it happens (LearnerExpanded).
void Node::SetExpanded(bool e)
{
    if (Inert())
        return;
    // Without an item the wish is only remembered here; Joined carries it out once the item is in
    // the tree.
    expanded_ = e;
    if (!item_)
        return;
    if (e)
        MakeChildItems();
    item_->setExpanded(e);
}

bool Node::Selected() const
{
    // A node without an item cannot be selected, so it answers false.
    return item_ && item_->isSelected();
}

// A node chosen by code has the nodes above it opened first, which makes its item.
void Node::SetSelected(bool s)
{
    // Inert has to be asked first, since tree_ is null on the inert node.
    QTreeWidget* tw = Inert() ? nullptr : TreeOf(tree_->Widget());
    if (!tw)
        return;
    if (!s) {
        if (item_)
            item_->setSelected(false);
        return;
    }
    // item_ may still be null up to this point; opening the nodes above makes it, so the two calls
    // below depend on this one.
    OpenAbove();
    // In single selection mode this also takes the selection off the node that had it. It raises
    // no itemClicked, so NodeClick does not run.
    tw->setCurrentItem(item_);
    tw->scrollToItem(item_);
}

void Node::SetBold(bool b)
{
    if (Inert() || b == bold_)
        return;
    bold_ = b;
    if (item_)
        ApplyFont();
}

VbColor Node::ForeColor() const
{
    // The inert node has no tree to ask and gives -1 itself.
    return foreColor_ == -1 && tree_ ? tree_->ForeColor() : foreColor_;
}

void Node::SetForeColor(VbColor c)
{
    if (Inert() || c == foreColor_)
        return;
    foreColor_ = c;
    if (item_)
        ApplyForeColor();
}

VbColor Node::BackColor() const
{
    return backColor_ == -1 && tree_ ? tree_->BackColor() : backColor_;
}

void Node::SetBackColor(VbColor c)
{
    // Setting -1 on a coloured node is a real change: it gives the node back the tree's colour.
    if (Inert() || c == backColor_)
        return;
    backColor_ = c;
    if (item_)
        ApplyBackColor();
}

void Node::ApplyIcon()
{
    // Image 0 gets an empty icon from IconAt, which takes an earlier picture off the item.
    item_->setIcon(0, tree_->IconAt(image_));
}

// A bold node takes the tree's font in bold; any other the tree's font as it is.
void Node::ApplyFont()
{
    QTreeWidget* tw = TreeOf(tree_->Widget());
    if (bold_ && tw) {
        // A copy of the tree's font as it is now; it does not follow later changes by itself, so
        // ApplyLook makes it anew.
        QFont f = tw->font();
        f.setBold(true);
        item_->setFont(0, f);
    } else {
        // An empty value removes the role, and the item falls back to the widget's own font.
        item_->setData(0, Qt::FontRole, QVariant());
    }
}

void Node::ApplyForeColor()
{
    item_->setData(0, Qt::ForegroundRole, foreColor_ == -1 ? QVariant() : QVariant(ToQColor(foreColor_)));
}

void Node::ApplyBackColor()
{
    item_->setData(0, Qt::BackgroundRole, backColor_ == -1 ? QVariant() : QVariant(ToQColor(backColor_)));
}

// Only what differs from a new item's defaults is set: a new node has the tree's font and
// colours, so most items get their text and picture alone.
QTreeWidgetItem* Node::MakeItem()
{
    item_ = new NodeItem(*this);
    item_->setText(0, text_);
    if (image_ != 0)
        ApplyIcon();
    if (bold_)
        ApplyFont();
    if (foreColor_ != -1)
        ApplyForeColor();
    if (backColor_ != -1)
        ApplyBackColor();
    // The item has no child items yet, so the widget would draw no arrow and the learner could not
    // open the node; this policy forces the arrow.
    if (!children_.empty())
        item_->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item_;
}

// Must run after the item is inserted, because setExpanded has no effect on an item outside a tree
// widget. Together with MakeChildItems it recurses, so a whole branch marked expanded opens at
// once.
void Node::Joined()
{
    if (expanded_) {
        MakeChildItems();
        item_->setExpanded(true);
    }
}

void Node::MakeChildItems()
{
    if (!item_ || childItemsMade_)
        return;
    // Set even when there are no children: a childless node that was opened counts as made, and
    // children added to it later get their items at once.
    childItemsMade_ = true;
    // From here on the arrow follows the real child items, so the forced one is taken back.
    item_->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (children_.empty())
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(children_.size()));
    for (Node* child : children_)
        items.append(child->MakeItem());
    item_->addChildren(items);
    // A second loop, since each child's item has to be in the tree before its expanded state can
    // be applied.
    for (Node* child : children_)
        child->Joined();
}

void Node::ShowArrow()
{
    // Without an item there is nothing to mark; MakeItem sets the same policy when it finds
    // children.
    if (item_ && !childItemsMade_)
        item_->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

const std::vector<Node*>& Node::Siblings() const
{
    // Not for the inert node, whose tree_ is null; the public callers test Inert first.
    return parent_ ? parent_->children_ : tree_->Nodes.topLevel_;
}

int Node::Position() const
{
    // A linear search, as the position is not stored: an insertion among the siblings would shift
    // it. The node must already be in the list.
    const std::vector<Node*>& s = Siblings();
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

Node* Node::Parent() const
{
    return parent_;
}

int Node::Children() const
{
    return int(children_.size());
}

Node& Node::Child() const
{
    // The inert node gives itself, so a chain such as Child().Next().Text() runs through to an
    // empty text without a test at each step.
    if (Inert())
        return const_cast<Node&>(*this);
    return children_.empty() ? tree_->inertNode_ : *children_.front();
}

Node& Node::FirstSibling() const
{
    if (Inert())
        return const_cast<Node&>(*this);
    // The list holds at least this node, so front() is valid here, as back() is in LastSibling.
    return *Siblings().front();
}

Node& Node::LastSibling() const
{
    if (Inert())
        return const_cast<Node&>(*this);
    return *Siblings().back();
}

Node& Node::Next() const
{
    if (Inert())
        return const_cast<Node&>(*this);
    const std::vector<Node*>& s = Siblings();
    // For the last of three siblings this is 3, equal to the size, and the inert node is given.
    const size_t at = size_t(Position()) + 1;
    return at < s.size() ? *s[at] : tree_->inertNode_;
}

Node& Node::Previous() const
{
    if (Inert())
        return const_cast<Node&>(*this);
    // Kept as int because the first sibling gives -1, which an unsigned type would turn into a
    // huge index.
    const int at = Position() - 1;
    return at >= 0 ? *Siblings()[size_t(at)] : tree_->inertNode_;
}

Node& Node::Root() const
{
    if (Inert())
        return const_cast<Node&>(*this);
    const Node* top = this;
    while (top->parent_)
        top = top->parent_;
    return const_cast<Node&>(*top);
}

QString Node::FullPath() const
{
    if (Inert())
        return QString();
    QString path = text_;
    // Built from the bottom up: for c under b under a, with "/" as separator, the path grows from
    // "c" to "b/c" to "a/b/c".
    for (const Node* p = parent_; p; p = p->parent_)
        path = p->text_ + tree_->PathSeparator + path;
    return path;
}

bool Node::Visible() const
{
    if (Inert())
        return false;
    // Only the nodes above count, so a top-level node is visible even when it is scrolled out of
    // sight.
    for (const Node* p = parent_; p; p = p->parent_)
        if (!p->Expanded())
            return false;
    return true;
}

// From the top down, so that each node's children get their items as it opens.
void Node::OpenAbove()
{
    // The walk up lists the nearest parent first, hence the reverse loop below: for c under b
    // under a it opens a, then b, and then c has its item.
    std::vector<Node*> above;
    for (Node* p = parent_; p; p = p->parent_)
        above.push_back(p);
    for (auto p = above.rbegin(); p != above.rend(); ++p)
        (*p)->SetExpanded(true);
}

void Node::EnsureVisible()
{
    QTreeWidget* tw = Inert() ? nullptr : TreeOf(tree_->Widget());
    if (!tw)
        return;
    // Unlike SetSelected this leaves the selection where it is.
    OpenAbove();
    tw->scrollToItem(item_);
}

// ---- TreeNodes ----

Node* TreeNodes::Find(const NodeRef& ref) const
{
    // Indexes start at 1 and slots at 0, so index 1 is nodes_[0]; 0 or an index past the count
    // gives null.
    if (!ref.byKey)
        return Exists(ref.index) ? nodes_[size_t(ref.index - 1)].get() : nullptr;
    // The table maps a key to the node's index. Empty keys are not entered by Add, so an empty key
    // finds nothing.
    const auto it = keys_.constFind(ref.key);
    return it == keys_.constEnd() ? nullptr : nodes_[size_t(*it - 1)].get();
}

Node& TreeNodes::operator()(int index) const
{
    return Exists(index) ? *nodes_[size_t(index - 1)] : tree_.inertNode_;
}

Node& TreeNodes::operator()(const QString& key) const
{
    Node* n = Find(NodeRef(key));
    return n ? *n : tree_.inertNode_;
}

Node* TreeNodes::NewNode(const QString& text, int image)
{
    auto node = std::make_unique<Node>();
    node->tree_ = &tree_;
    // Taken before the node is appended, so the index matches the slot it is about to get, plus
    // one.
    node->index_ = Count() + 1;
    node->text_ = text;
    node->image_ = image;
    // The vector holds pointers, so when it grows the nodes stay where they are and the raw Node
    // pointers in the sibling lists and items remain valid.
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

void TreeNodes::Place(Node* node, Node* relative, int relationship)
{
    // With tvwChild the relative becomes the parent; with the other relationships the new node
    // shares the relative's parent. Without a relative it goes to the top level.
    Node* parent = relative ? (relationship == tvwChild ? relative : relative->parent_) : nullptr;
    std::vector<Node*>& siblings = parent ? parent->children_ : topLevel_;
    // The end is the default, which serves tvwLast, tvwChild and a node without relative.
    size_t at = siblings.size();
    if (!relative) {
        if (relationship == tvwFirst)
            at = 0;
    } else if (relationship == tvwFirst) {
        at = 0;
    } else if (relationship == tvwNext || relationship == tvwPrevious) {
        // With the relative at position 1, tvwNext inserts at 2 and tvwPrevious at 1, pushing the
        // relative to 2.
        at = size_t(relative->Position()) + (relationship == tvwNext ? 1 : 0);
    }
    node->parent_ = parent;
    siblings.insert(siblings.begin() + std::ptrdiff_t(at), node);
    if (parent && !parent->ChildItemsMade()) {
        parent->ShowArrow();
        return;
    }
    QTreeWidget* tw = TreeOf(tree_.Widget());
    QTreeWidgetItem* holder = parent ? parent->item_ : tw->invisibleRootItem();
    // The same position fits the widget because child items, once made, stand in the same order as
    // the node list.
    holder->insertChild(int(at), node->MakeItem());
    node->Joined();
}

Node& TreeNodes::Add(const NodeRef& relative, int relationship, const QString& key, const QString& text, int image)
{
    QTreeWidget* tw = TreeOf(tree_.Widget());
    if (tree_.Inert() || !tw || relationship < tvwFirst || relationship > tvwChild)
        return tree_.inertNode_;
    Node* rel = relative.Empty() ? nullptr : Find(relative);
    // All refusals come before NewNode, so a failed call uses up no index.
    if ((!relative.Empty() && !rel) || (!key.isEmpty() && keys_.contains(key)))
        return tree_.inertNode_;
    Node* node = NewNode(text, image);
    node->key_ = key;
    if (!key.isEmpty())
        keys_.insert(key, node->index_);
    Place(node, rel, relationship);
    return *node;
}

// The children of a node that has not been opened are nodes only; an opened one's get their
// items in one insertion.
int TreeNodes::AddChildren(int parent, const QStringList& texts, int image)
{
    QTreeWidget* tw = TreeOf(tree_.Widget());
    Node* holder = Find(NodeRef(parent));
    if (tree_.Inert() || !tw || !holder || texts.isEmpty())
        return 0;
    nodes_.reserve(nodes_.size() + size_t(texts.size()));
    holder->children_.reserve(holder->children_.size() + size_t(texts.size()));
    QList<QTreeWidgetItem*> items;
    for (const QString& text : texts) {
        Node* node = NewNode(text, image);
        node->parent_ = holder;
        holder->children_.push_back(node);
        if (holder->ChildItemsMade())
            items.append(node->MakeItem());
    }
    // texts is not empty here, so no items means that the holder's children have not been made
    // yet.
    if (items.isEmpty())
        holder->ShowArrow();
    else
        holder->item_->addChildren(items);
    return int(texts.size());
}

void TreeNodes::Clear()
{
    // The items go first, as they refer to the nodes. Node pointers and references handed out
    // earlier are dead after Clear, and indexes start again from 1.
    if (QTreeWidget* tw = TreeOf(tree_.Widget()))
        tw->clear();
    topLevel_.clear();
    nodes_.clear();
    keys_.clear();
}

// ---- TreeView ----

TreeView::TreeView()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    borderStyle_ = 1;
    auto* tw = new QTreeWidget;
    tw->setColumnCount(1);
    tw->setHeaderHidden(true);
    tw->setSelectionMode(QAbstractItemView::SingleSelection);
    tw->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the widget measure one row for all instead of each, which holds only while all rows
    // have the same height.
    tw->setUniformRowHeights(true);
    tw->setFocusPolicy(Qt::StrongFocus);
    tw->viewport()->setMouseTracking(true);
    // With the widget as context the connection ends when the widget is destroyed.
    QObject::connect(tw, &QTreeWidget::itemClicked, tw, [this](QTreeWidgetItem* item, int) { LearnerClicked(item); });
    QObject::connect(tw, &QTreeWidget::itemExpanded, tw, [this](QTreeWidgetItem* item) { LearnerExpanded(item); });
    // In a scrolling widget mouse events arrive at the viewport and key events at the widget
    // itself, so both are forwarded.
    ForwardWidgetEvents(this, tw->viewport(), true);
    ForwardWidgetEvents(this, tw, false);
    Adopt(tw);
}

TreeView::~TreeView() = default;

Node& TreeView::NodeOf(QTreeWidgetItem* item) const
{
    // A null item or one of another type gives the inert node, so callers need only test Inert.
    return item && item->type() == QTreeWidgetItem::UserType ? static_cast<NodeItem*>(item)->node : inertNode_;
}

// An expansion the tree widget made itself (the learner's arrow, double click or key) gives the
// node's children their items as it happens; one by code has made them already.
void TreeView::LearnerExpanded(QTreeWidgetItem* item)
{
    Node& node = NodeOf(item);
    if (!node.Inert())
        node.MakeChildItems();
}

QIcon TreeView::IconAt(int image) const
{
    return image >= 1 && image <= icons_.size() ? icons_[image - 1] : QIcon();
}

void TreeView::LearnerClicked(QTreeWidgetItem* item)
{
    Node& node = NodeOf(item);
    // An unset NodeClick has to be tested for, since calling an empty std::function throws.
    if (!Inert() && !node.Inert() && NodeClick && !EventHandlersStopped())
        NodeClick(node);
}

Node* TreeView::SelectedItem() const
{
    QTreeWidget* tw = TreeOf(widget_.data());
    if (!tw)
        return nullptr;
    const QList<QTreeWidgetItem*> selected = tw->selectedItems();
    return selected.isEmpty() ? nullptr : &NodeOf(selected.first());
}

void TreeView::SetImageList(const QList<QPixmap>& images)
{
    QTreeWidget* tw = TreeOf(widget_.data());
    if (InertWrite() || !tw)
        return;
    images_ = images;
    // The icons must be rebuilt before the loop below, which reads them through IconAt.
    MakeIcons();
    if (!images.isEmpty())
        tw->setIconSize(images.first().size());
    for (int i = 1; i <= Nodes.Count(); ++i)
        if (Nodes(i).item_)
            Nodes(i).ApplyIcon();
}

void TreeView::MakeIcons()
{
    icons_.clear();
    // A null picture still takes up a place, so the numbers after it keep their pictures: image 4
    // is icons_[3] even if the third is null.
    for (const QPixmap& image : images_)
        icons_.append(image.isNull() ? QIcon() : QIcon(image));
}

void TreeView::SetLineStyle(int s)
{
    if (InertWrite() || (s != tvwTreeLines && s != tvwRootLines))
        return;
    lineStyle_ = s;
    ApplyLook();
}

void TreeView::SetIndentation(double twips)
{
    // Zero is accepted and means the widget's own default indentation, as ApplyLook reads it.
    if (InertWrite() || twips < 0)
        return;
    indentation_ = twips;
    ApplyLook();
}

void TreeView::SetHideSelection(bool h)
{
    if (InertWrite())
        return;
    hideSelection_ = h;
    ApplyLook();
}

void TreeView::ApplyLook()
{
    Windowed::ApplyLook();
    QTreeWidget* tw = TreeOf(widget_.data());
    if (!tw)
        return;
    ApplyHideSelection(tw, hideSelection_);
    tw->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
    // Without this, top-level nodes get no arrow; deeper levels keep theirs.
    tw->setRootIsDecorated(lineStyle_ == tvwRootLines);
    if (indentation_ > 0)
        tw->setIndentation(Screen::ToPixelsX(indentation_));
    else
        tw->resetIndentation();
    for (int i = 1; i <= Nodes.Count(); ++i)
        if (Nodes(i).Bold() && Nodes(i).item_)
            Nodes(i).ApplyFont();       // a bold node follows the tree's font
}

void TreeView::CopyDesignFrom(const Control& t)
{
    // Copies the look only, not the nodes. A control of another class still passes its common part
    // to the base below.
    if (auto* v = dynamic_cast<const TreeView*>(&t)) {
        images_ = v->images_;
        icons_ = v->icons_;
        lineStyle_ = v->lineStyle_;
        indentation_ = v->indentation_;
        hideSelection_ = v->hideSelection_;
        PathSeparator = v->PathSeparator;
    }
    Control::CopyDesignFrom(t);
}

}  // namespace platform
