#include "platform/container.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace platform {

namespace {
// Pixels past the repainted area where an item's pen may start.
constexpr int kPaintSlack = 8;
// Pixels around an item's rectangle that its text or pen may reach.
constexpr int kItemSlack = 3;
// Past this many separate areas one rectangle around them all is repainted: a region of many
// rectangles costs more to build than the pixels it saves.
constexpr size_t kMostAreas = 48;
}  // namespace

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

// A change of the items repaints only the pixels of the items it concerns.
void Container::AddItem(Windowless* item)
{
    items_.push_back(item);
    item->Invalidate();
}

void Container::RemoveItem(Windowless* item)
{
    // Arrays release their elements last-first, so the search from the back is short.
    auto it = std::find(items_.rbegin(), items_.rend(), item);
    if (it != items_.rend())
        items_.erase(std::next(it).base());
    if (surface_ && surface_->pressed_ == item)
        surface_->pressed_ = nullptr;
    if (item->queued_)
        queued_.erase(std::find(queued_.begin(), queued_.end(), item));
    item->queued_ = item->lookChanged_ = item->restacked_ = false;
    MarkDirty(item->shownRect_);
    item->shownRect_ = QRect();
}

void Container::RaiseItem(Windowless* item)
{
    // Items raised last stand near the top, so the search from the back is short.
    auto it = std::find(items_.rbegin(), items_.rend(), item);
    if (it == items_.rend() || it == items_.rbegin())
        return;
    std::rotate(std::next(it).base(), it.base(), items_.end());
    item->restacked_ = true;
    item->Invalidate();
}

void Container::LowerItem(Windowless* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end() || it == items_.begin())
        return;
    std::rotate(items_.begin(), it, it + 1);
    item->restacked_ = true;
    item->Invalidate();
}

void Container::QueueRepaint(Windowless* item)
{
    queued_.push_back(item);
    PostRepaint();
}

void Container::MarkDirty(const QRect& pixels)
{
    if (pixels.isNull() || !surface_ || !surface_->isVisible())
        return;
    dirty_.push_back(pixels);
    PostRepaint();
}

void Container::PostRepaint()
{
    if (repaintPosted_ || !surface_)
        return;
    repaintPosted_ = true;
    QMetaObject::invokeMethod(
        surface_.data(),
        [s = surface_] {
            if (s && s->Owner())
                s->Owner()->RepaintQueued();
        },
        Qt::QueuedConnection);
}

// A fingerprint of the stacking order, to tell whether raising and lowering items ended where it
// began.
size_t Container::OrderSeal() const
{
    size_t seal = items_.size();
    for (const Windowless* item : items_)
        seal = seal * 1099511628211u ^ reinterpret_cast<uintptr_t>(item);
    return seal;
}

void Container::RepaintQueued()
{
    if (Control::AnyArrangementWaits())
        Control::ArrangeHeldBy(this);
    repaintPosted_ = false;
    std::vector<QRect> areas = std::move(dirty_);
    dirty_.clear();
    bool restacked = false;
    for (const Windowless* item : queued_)
        restacked = restacked || item->restacked_;
    const bool orderMoved = restacked && OrderSeal() != paintedOrder_;
    for (Windowless* item : queued_) {
        item->queued_ = false;
        const QRect now = item->Visible() ? item->PaintedRect() : QRect();
        if (now != item->shownRect_ || item->lookChanged_ || (item->restacked_ && orderMoved)) {
            areas.push_back(item->shownRect_);
            areas.push_back(now);
        }
        item->shownRect_ = now;
        item->lookChanged_ = item->restacked_ = false;
    }
    queued_.clear();
    if (surface_ && surface_->isVisible())
        Repaint(areas);
}

namespace {
// The part of a widget that its parents leave in view, in its own pixels.
QRect SeenPart(const QWidget* w)
{
    QRect seen = w->rect();
    QPoint offset;
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        seen &= p->parentWidget()->rect().translated(-offset);
    }
    return seen;
}
}  // namespace

// Areas outside the part of the surface in view are left: they are painted when they come into
// view.
void Container::Repaint(const std::vector<QRect>& areas)
{
    surface_->AreasChanged();
    const QRect seen = SeenPart(surface_);
    std::vector<QRect> shown;
    QRect around;
    for (const QRect& r : areas) {
        const QRect part = r.adjusted(-kItemSlack, -kItemSlack, kItemSlack, kItemSlack) & seen;
        if (part.isEmpty())
            continue;
        shown.push_back(part);
        around |= part;
    }
    if (shown.size() > kMostAreas) {
        surface_->update(around);
        return;
    }
    for (const QRect& r : shown)
        surface_->update(r);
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
    if (order == items_)
        return;
    items_ = std::move(order);
    for (const auto& [item, at] : last) {
        item->restacked_ = true;
        item->Invalidate();
    }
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
    if (Control::AnyArrangementWaits())
        Control::ArrangeHeldBy(this);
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

// The controls a container holds are arranged before it first shows them.
void Surface::showEvent(QShowEvent* e)
{
    if (owner_ && Control::AnyArrangementWaits())
        Control::ArrangeHeldBy(owner_);
    QWidget::showEvent(e);
}

// Shown within its window (the window itself perhaps not yet on the screen), it makes the
// waiting widgets of the controls it and the surfaces inside it hold.
bool Surface::event(QEvent* e)
{
    if (e->type() == QEvent::ShowToParent)
        Windowed::BuildShownIn(this);
    return QWidget::event(e);
}

void Surface::paintEvent(QPaintEvent* e)
{
    if (!owner_)
        return;
    if (Control::AnyArrangementWaits())
        Control::ArrangeHeldBy(owner_);
    // Drawn while hidden (into a picture), it draws the widgets it holds too.
    if (!isVisible())
        Windowed::BuildHeldBy(owner_);
    QPainter p(this);
    if (owner_->SurfaceOpaque())
        p.fillRect(rect(), ToQColor(owner_->SurfaceBackColor()));
    if (const QPixmap* pm = owner_->SurfacePicture(); pm && !pm->isNull())
        p.drawPixmap(0, 0, *pm);
    owner_->paintedOrder_ = owner_->OrderSeal();
    const QRect clip = e->rect();
    // An item draws from its top left corner (less its pen) to the right and down: those that
    // start below or right of the repainted area are passed over in twips, before any pixel
    // rectangle is made.
    const double clipRight = (clip.right() + 1 + kPaintSlack) * Screen::TwipsPerPixelX();
    const double clipBottom = (clip.bottom() + 1 + kPaintSlack) * Screen::TwipsPerPixelY();
    auto passedOver = [&](const Windowless* item) {
        return !item->Visible() || item->Top() > clipBottom || item->Left() > clipRight;
    };
    // A windowless item wholly under an opaque one standing as a window would be painted over.
    std::vector<QRect> covers;
    for (const Windowless* item : owner_->items_)
        if (item->StandsAsWindow() && item->Opaque() && !passedOver(item))
            covers.push_back(item->PixelRect());
    auto covered = [&covers](const QRect& r) {
        return std::any_of(covers.begin(), covers.end(), [&r](const QRect& c) { return c.contains(r); });
    };
    for (bool asWindow : {false, true}) {
        for (Windowless* item : owner_->items_) {
            if (item->StandsAsWindow() != asWindow || passedOver(item))
                continue;
            const QRect r = item->PaintedRect();
            if (!item->queued_)
                item->shownRect_ = r;
            // An item drawn past its rectangle (text, a pen) is drawn again where the area
            // repainted for a neighbour may have covered that part of it.
            if (!r.adjusted(-2 * kItemSlack, -2 * kItemSlack, 2 * kItemSlack, 2 * kItemSlack).intersects(clip))
                continue;
            if (!asWindow && covered(r))
                continue;
            item->Paint(p, clip);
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
