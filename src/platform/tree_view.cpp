#include "platform/tree_view.h"

#include <QTreeWidget>

#include "platform/screen.h"
#include "platform/text_controls.h"

namespace platform {

namespace {
constexpr int kIndexRole = Qt::UserRole + 1;

QTreeWidget* TreeOf(const QWidget* w)
{
    return qobject_cast<QTreeWidget*>(const_cast<QWidget*>(w));
}

// The item whose children are the item's siblings: its parent, or the tree's root.
QTreeWidgetItem* Holder(QTreeWidgetItem* item)
{
    if (item->parent())
        return item->parent();
    QTreeWidget* tw = item->treeWidget();
    return tw ? tw->invisibleRootItem() : nullptr;
}
}  // namespace

// ---- Node ----

QString Node::Text() const
{
    return item_ ? item_->text(0) : QString();
}

void Node::SetText(const QString& t)
{
    if (item_)
        item_->setText(0, t);
}

void Node::SetTag(const QString& t)
{
    if (item_)
        tag_ = t;
}

void Node::SetImage(int i)
{
    if (!item_ || i == image_)
        return;
    image_ = i;
    ApplyIcon();
}

bool Node::Expanded() const
{
    return item_ && item_->isExpanded();
}

void Node::SetExpanded(bool e)
{
    if (item_)
        item_->setExpanded(e);
}

bool Node::Selected() const
{
    return item_ && item_->isSelected();
}

void Node::SetSelected(bool s)
{
    QTreeWidget* tw = item_ ? item_->treeWidget() : nullptr;
    if (!tw)
        return;
    if (!s) {
        item_->setSelected(false);
        return;
    }
    tw->setCurrentItem(item_);
    EnsureVisible();
}

void Node::SetBold(bool b)
{
    if (!item_ || b == bold_)
        return;
    bold_ = b;
    ApplyFont();
}

VbColor Node::ForeColor() const
{
    return foreColor_ == -1 && tree_ ? tree_->ForeColor() : foreColor_;
}

void Node::SetForeColor(VbColor c)
{
    if (!item_ || c == foreColor_)
        return;
    foreColor_ = c;
    ApplyForeColor();
}

VbColor Node::BackColor() const
{
    return backColor_ == -1 && tree_ ? tree_->BackColor() : backColor_;
}

void Node::SetBackColor(VbColor c)
{
    if (!item_ || c == backColor_)
        return;
    backColor_ = c;
    ApplyBackColor();
}

void Node::ApplyIcon()
{
    item_->setIcon(0, tree_->IconAt(image_));
}

// A bold node takes the tree's font in bold; any other the tree's font as it is.
void Node::ApplyFont()
{
    QTreeWidget* tw = TreeOf(tree_->Widget());
    if (bold_ && tw) {
        QFont f = tw->font();
        f.setBold(true);
        item_->setFont(0, f);
    } else {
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

Node* Node::Parent() const
{
    return item_ && item_->parent() ? &tree_->NodeOf(item_->parent()) : nullptr;
}

int Node::Children() const
{
    return item_ ? item_->childCount() : 0;
}

Node& Node::Child() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    return item_->childCount() ? tree_->NodeOf(item_->child(0)) : tree_->inertNode_;
}

Node& Node::FirstSibling() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    return tree_->NodeOf(Holder(item_)->child(0));
}

Node& Node::LastSibling() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    QTreeWidgetItem* h = Holder(item_);
    return tree_->NodeOf(h->child(h->childCount() - 1));
}

Node& Node::Next() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    QTreeWidgetItem* h = Holder(item_);
    return tree_->NodeOf(h->child(h->indexOfChild(item_) + 1));
}

Node& Node::Previous() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    QTreeWidgetItem* h = Holder(item_);
    return tree_->NodeOf(h->child(h->indexOfChild(item_) - 1));
}

Node& Node::Root() const
{
    if (!item_)
        return const_cast<Node&>(*this);
    QTreeWidgetItem* top = item_;
    while (top->parent())
        top = top->parent();
    return tree_->NodeOf(top);
}

QString Node::FullPath() const
{
    if (!item_)
        return QString();
    QString path = item_->text(0);
    for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent())
        path = p->text(0) + tree_->PathSeparator + path;
    return path;
}

bool Node::Visible() const
{
    if (!item_)
        return false;
    for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent())
        if (!p->isExpanded())
            return false;
    return true;
}

void Node::EnsureVisible()
{
    QTreeWidget* tw = item_ ? item_->treeWidget() : nullptr;
    if (!tw)
        return;
    for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent())
        p->setExpanded(true);
    tw->scrollToItem(item_);
}

// ---- TreeNodes ----

Node* TreeNodes::Find(const NodeRef& ref) const
{
    if (!ref.byKey)
        return Exists(ref.index) ? nodes_[size_t(ref.index - 1)].get() : nullptr;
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

void TreeNodes::Place(QTreeWidgetItem* item, Node* relative, int relationship)
{
    QTreeWidget* tw = TreeOf(tree_.Widget());
    if (!relative) {
        tw->insertTopLevelItem(relationship == tvwFirst ? 0 : tw->topLevelItemCount(), item);
        return;
    }
    QTreeWidgetItem* rel = relative->item_;
    QTreeWidgetItem* holder = Holder(rel);
    switch (relationship) {
    case tvwFirst: holder->insertChild(0, item); break;
    case tvwLast: holder->addChild(item); break;
    case tvwNext: holder->insertChild(holder->indexOfChild(rel) + 1, item); break;
    case tvwPrevious: holder->insertChild(holder->indexOfChild(rel), item); break;
    default: rel->addChild(item); break;
    }
}

Node& TreeNodes::Add(const NodeRef& relative, int relationship, const QString& key, const QString& text, int image)
{
    QTreeWidget* tw = TreeOf(tree_.Widget());
    if (tree_.Inert() || !tw || relationship < tvwFirst || relationship > tvwChild)
        return tree_.inertNode_;
    Node* rel = relative.Empty() ? nullptr : Find(relative);
    if ((!relative.Empty() && !rel) || (!key.isEmpty() && keys_.contains(key)))
        return tree_.inertNode_;
    auto node = std::make_unique<Node>();
    node->tree_ = &tree_;
    node->item_ = new QTreeWidgetItem;
    node->index_ = Count() + 1;
    node->key_ = key;
    node->image_ = image;
    node->item_->setText(0, text);
    node->item_->setData(0, kIndexRole, node->index_);
    // The look before the item joins the tree, so that the tree's model announces one new row
    // and no changes to it. A new node has the tree's font and colours, so only its picture is set.
    if (image != 0)
        node->ApplyIcon();
    Place(node->item_, rel, relationship);
    if (!key.isEmpty())
        keys_.insert(key, node->index_);
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

int TreeNodes::AddChildren(int parent, const QStringList& texts, int image)
{
    QTreeWidget* tw = TreeOf(tree_.Widget());
    Node* holder = Find(NodeRef(parent));
    if (tree_.Inert() || !tw || !holder)
        return 0;
    // The items get their looks before they join the tree, so that no change is signalled.
    const QIcon icon = tree_.IconAt(image);
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    nodes_.reserve(nodes_.size() + size_t(texts.size()));
    for (const QString& text : texts) {
        auto node = std::make_unique<Node>();
        node->tree_ = &tree_;
        node->item_ = new QTreeWidgetItem;
        node->index_ = Count() + 1;
        node->image_ = image;
        node->item_->setText(0, text);
        node->item_->setData(0, kIndexRole, node->index_);
        node->item_->setIcon(0, icon);
        items.append(node->item_);
        nodes_.push_back(std::move(node));
    }
    holder->item_->addChildren(items);
    return int(items.size());
}

void TreeNodes::Clear()
{
    if (QTreeWidget* tw = TreeOf(tree_.Widget()))
        tw->clear();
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
    tw->setUniformRowHeights(true);
    tw->setFocusPolicy(Qt::StrongFocus);
    tw->viewport()->setMouseTracking(true);
    QObject::connect(tw, &QTreeWidget::itemClicked, tw, [this](QTreeWidgetItem* item, int) { LearnerClicked(item); });
    ForwardWidgetEvents(this, tw->viewport(), true);
    ForwardWidgetEvents(this, tw, false);
    Adopt(tw);
}

TreeView::~TreeView() = default;

Node& TreeView::NodeOf(QTreeWidgetItem* item) const
{
    return item ? Nodes(item->data(0, kIndexRole).toInt()) : inertNode_;
}

QIcon TreeView::IconAt(int image) const
{
    return image >= 1 && image <= icons_.size() ? icons_[image - 1] : QIcon();
}

void TreeView::LearnerClicked(QTreeWidgetItem* item)
{
    Node& node = NodeOf(item);
    if (!inert_ && !node.Inert() && NodeClick)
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
    if (inert_ || !tw)
        return;
    images_ = images;
    MakeIcons();
    if (!images.isEmpty())
        tw->setIconSize(images.first().size());
    for (int i = 1; i <= Nodes.Count(); ++i)
        Nodes(i).ApplyIcon();
}

void TreeView::MakeIcons()
{
    icons_.clear();
    for (const QPixmap& image : images_)
        icons_.append(image.isNull() ? QIcon() : QIcon(image));
}

void TreeView::SetLineStyle(int s)
{
    if (inert_ || (s != tvwTreeLines && s != tvwRootLines))
        return;
    lineStyle_ = s;
    ApplyLook();
}

void TreeView::SetIndentation(double twips)
{
    if (inert_ || twips < 0)
        return;
    indentation_ = twips;
    ApplyLook();
}

void TreeView::SetHideSelection(bool h)
{
    if (inert_)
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
    tw->setRootIsDecorated(lineStyle_ == tvwRootLines);
    if (indentation_ > 0)
        tw->setIndentation(Screen::ToPixelsX(indentation_));
    else
        tw->resetIndentation();
    for (int i = 1; i <= Nodes.Count(); ++i)
        if (Nodes(i).Bold())
            Nodes(i).ApplyFont();       // a bold node follows the tree's font
}

void TreeView::CopyDesignFrom(const Control& t)
{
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
