#include "platform/container.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/windowless.h"

namespace platform {

int ShiftState(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= vbShiftMask;
    if (m & Qt::ControlModifier)
        s |= vbCtrlMask;
    if (m & Qt::AltModifier)
        s |= vbAltMask;
    return s;
}

int ButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

Container::~Container()
{
    const std::vector<Windowless*> items = std::move(items_);
    items_.clear();
    for (Windowless* item : items)
        item->SetContainer(nullptr);
    if (surface_)
        surface_->Detach();
}

QWidget* Container::SurfaceWidget() const
{
    return surface_.data();
}

void Container::AttachSurface(Surface* s)
{
    surface_ = s;
}

void Container::AddItem(Windowless* item)
{
    items_.push_back(item);
    InvalidateItems();
}

void Container::RemoveItem(Windowless* item)
{
    // Arrays release their elements last-first, so the search from the back is short.
    auto it = std::find(items_.rbegin(), items_.rend(), item);
    if (it != items_.rend())
        items_.erase(std::next(it).base());
    if (surface_ && surface_->pressed_ == item)
        surface_->pressed_ = nullptr;
    InvalidateItems();
}

void Container::RaiseItem(Windowless* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    std::rotate(it, it + 1, items_.end());
    InvalidateItems();
}

void Container::LowerItem(Windowless* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    std::rotate(items_.begin(), it, it + 1);
    InvalidateItems();
}

void Container::RaiseItems(const std::vector<Windowless*>& items)
{
    // The last raise of an item decides its place; items of other containers are left alone.
    const std::unordered_set<Windowless*> mine(items_.begin(), items_.end());
    std::unordered_map<Windowless*, size_t> last;
    for (size_t i = 0; i < items.size(); ++i)
        if (mine.count(items[i]))
            last[items[i]] = i;
    std::vector<Windowless*> order;
    order.reserve(items_.size());
    for (Windowless* item : items_)
        if (!last.count(item))
            order.push_back(item);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto at = last.find(items[i]);
        if (at != last.end() && at->second == i)
            order.push_back(items[i]);
    }
    items_ = std::move(order);
    InvalidateItems();
}

void RaiseInOrder(const std::vector<Windowless*>& items)
{
    std::unordered_map<Container*, std::vector<Windowless*>> byContainer;
    std::vector<Container*> order;
    for (Windowless* item : items) {
        Container* c = item->Parent();
        if (!c)
            continue;
        auto& list = byContainer[c];
        if (list.empty())
            order.push_back(c);
        list.push_back(item);
    }
    for (Container* c : order)
        c->RaiseItems(byContainer[c]);
}

void Container::InvalidateItems()
{
    if (surface_)
        surface_->update();
}

Windowless* Container::ItemAt(double x, double y) const
{
    // Controls that stand as windows are above the others.
    for (bool asWindow : {true, false}) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Windowless* item = *it;
            if (item->StandsAsWindow() != asWindow || !item->Visible() || !item->Enabled() || !item->TakesMouse())
                continue;
            if (x >= item->Left() && x < item->Left() + item->Width() && y >= item->Top() &&
                y < item->Top() + item->Height())
                return item;
        }
    }
    return nullptr;
}

Surface::Surface(Container* owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    setMouseTracking(true);
    // An opaque surface fills every pixel itself, so what lies beneath it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, owner_ && owner_->SurfaceOpaque());
}

void Surface::paintEvent(QPaintEvent* e)
{
    if (!owner_)
        return;
    QPainter p(this);
    if (owner_->SurfaceOpaque())
        p.fillRect(rect(), ToQColor(owner_->SurfaceBackColor()));
    if (const QPixmap* pm = owner_->SurfacePicture(); pm && !pm->isNull())
        p.drawPixmap(0, 0, *pm);
    const QRect clip = e->rect();
    for (bool asWindow : {false, true}) {
        for (Windowless* item : owner_->items_) {
            if (item->StandsAsWindow() != asWindow || !item->Visible())
                continue;
            const QRect r = item->PixelRect();
            if (!r.adjusted(-2, -2, 2, 2).intersects(clip))
                continue;
            item->Paint(p);
        }
    }
    if (owner_->SurfaceBorderStyle() == 1) {
        p.setPen(QColor(Qt::darkGray));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Surface::Route(int kind, QMouseEvent* e)
{
    if (!owner_)
        return;
    const double x = Screen::ToTwipsX(e->position().x()), y = Screen::ToTwipsY(e->position().y());
    const int button = kind == kMouseMove ? ButtonCode(Qt::MouseButton(int(e->buttons()) & 7))
                                          : ButtonCode(e->button());
    const int shift = ShiftState(e->modifiers());
    Windowless* target = pressed_;
    if (!target && !pressedSurface_)
        target = owner_->ItemAt(x, y);
    if (kind == kMouseDown) {
        pressed_ = target;
        pressedSurface_ = !target;
    }
    if (kind == kMouseMove) {
        Windowless* hover = owner_->ItemAt(x, y);
        if (hover)
            hover->PointerOver();
        UpdateCursor(hover);
    }
    if (kind == kMouseDown && target)
        target->PointerOver();
    if (!target) {
        owner_->SurfaceMouse(kind, button, shift, x, y);
        return;
    }
    const double lx = x - target->Left(), ly = y - target->Top();
    switch (kind) {
    case kMouseDown: if (target->MouseDown) target->MouseDown(button, shift, lx, ly); break;
    case kMouseMove: if (target->MouseMove) target->MouseMove(button, shift, lx, ly); break;
    case kMouseUp: if (target->MouseUp) target->MouseUp(button, shift, lx, ly); break;
    case kClick: if (target->Click && target->RaisesClick()) target->Click(); break;
    case kDblClick: if (target->DblClick) target->DblClick(); break;
    }
}

void Surface::mousePressEvent(QMouseEvent* e)
{
    inDoubleClick_ = false;
    // With no other button held, an earlier press is over: its release went elsewhere (a popup
    // menu its handler opened takes it), so it must not take this press.
    if ((e->buttons() & ~e->button()) == Qt::NoButton) {
        pressed_ = nullptr;
        pressedSurface_ = false;
    }
    Route(kMouseDown, e);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click raises DblClick instead of MouseDown; its release then
    // raises MouseUp without a second Click.
    inDoubleClick_ = true;
    const double x = Screen::ToTwipsX(e->position().x()), y = Screen::ToTwipsY(e->position().y());
    if (owner_) {
        pressed_ = owner_->ItemAt(x, y);
        pressedSurface_ = !pressed_;
    }
    if (e->button() == Qt::LeftButton)
        Route(kDblClick, e);
}

void Surface::mouseReleaseEvent(QMouseEvent* e)
{
    Windowless* item = pressed_;
    const bool onSurface = pressedSurface_;
    Route(kMouseUp, e);
    const double x = Screen::ToTwipsX(e->position().x()), y = Screen::ToTwipsY(e->position().y());
    const bool clicked = e->button() == Qt::LeftButton && !inDoubleClick_ && owner_ &&
                         (onSurface ? rect().contains(e->position().toPoint()) : owner_->ItemAt(x, y) == item);
    if (clicked)
        Route(kClick, e);
    pressed_ = nullptr;
    pressedSurface_ = false;
    inDoubleClick_ = false;
}

void Surface::mouseMoveEvent(QMouseEvent* e)
{
    Route(kMouseMove, e);
}

void Surface::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
}

void Surface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (owner_)
        owner_->SurfaceResized();
}

void Surface::UpdateCursor(Windowless* hover)
{
    int pointer = hover ? hover->MousePointer() : 0;
    if (pointer == 0 && owner_)
        pointer = owner_->SurfaceMousePointer();
    if (pointer == 0)
        unsetCursor();
    else
        setCursor(CursorFor(pointer));
}

}  // namespace platform
