#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "platform/color.h"

namespace platform {

class Windowless;
class Surface;

// A form, picture box or frame: it draws its windowless controls in z-order in its own paint,
// below its windowed children, and gives them their mouse events.
class Container
{
public:
    virtual ~Container();
    QWidget* SurfaceWidget() const;

    void AddItem(Windowless* item);
    void RemoveItem(Windowless* item);
    void RaiseItem(Windowless* item);
    void LowerItem(Windowless* item);
    // Brings items to the front in the given order, as raising each in turn would, in one pass.
    void RaiseItems(const std::vector<Windowless*>& items);
    void InvalidateItems();
    // Queues an item whose place, visibility or look changed, and pixels to repaint; the repaint
    // of what changed follows when events next run (RepaintQueued).
    void QueueRepaint(Windowless* item);
    void MarkDirty(const QRect& pixels);
    void RepaintQueued();
    const std::vector<Windowless*>& Items() const { return items_; }
    // The topmost visible, enabled item that takes mouse events at a point in twips.
    Windowless* ItemAt(double x, double y) const;

    // What the container draws under its items.
    virtual VbColor SurfaceBackColor() const = 0;
    virtual bool SurfaceOpaque() const { return true; }
    virtual const QPixmap* SurfacePicture() const { return nullptr; }
    virtual int SurfaceBorderStyle() const { return 0; }
    virtual int SurfaceMousePointer() const { return 0; }

    // The container's own mouse events, where no item took them.
    virtual void SurfaceMouse(int kind, int button, int shift, double x, double y) = 0;
    virtual void SurfaceResized() {}

protected:
    void AttachSurface(Surface* s);
    QPointer<Surface> surface_;

private:
    friend class Surface;
    void PostRepaint();
    void Repaint(const std::vector<QRect>& areas);
    size_t OrderSeal() const;
    std::vector<Windowless*> items_;
    std::vector<Windowless*> queued_;
    std::vector<QRect> dirty_;
    size_t paintedOrder_ = 0;      // the stacking order's fingerprint at the last paint
    bool repaintPosted_ = false;
};

// Brings windowless controls to the front in the given order, one pass per container.
void RaiseInOrder(const std::vector<Windowless*>& items);

// Mouse event kinds routed from the surface.
enum MouseKind { kMouseDown, kMouseMove, kMouseUp, kClick, kDblClick };

// Hands a surface mouse event to the matching handler of a form or picture box, when it has one.
template <class Target>
void RaiseSurfaceMouse(Target& t, int kind, int button, int shift, double x, double y)
{
    switch (kind) {
    case kMouseDown: if (t.MouseDown) t.MouseDown(button, shift, x, y); break;
    case kMouseMove: if (t.MouseMove) t.MouseMove(button, shift, x, y); break;
    case kMouseUp: if (t.MouseUp) t.MouseUp(button, shift, x, y); break;
    case kClick: if (t.Click) t.Click(); break;
    case kDblClick: if (t.DblClick) t.DblClick(); break;
    }
}

// The widget behind a container.
class Surface : public QWidget
{
public:
    Surface(Container* owner, QWidget* parent);
    Container* Owner() const { return owner_; }
    void Detach() { owner_ = nullptr; }
    // Called when windowless controls asked for a repaint of some of its areas, before the updates.
    virtual void AreasChanged() {}

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class Container;
    void Route(int kind, QMouseEvent* e);
    void UpdateCursor(Windowless* hover);

    Container* owner_;
    Windowless* pressed_ = nullptr;     // the release goes to the item that took the press
    bool pressedSurface_ = false;
    bool inDoubleClick_ = false;
};

int ShiftState(Qt::KeyboardModifiers m);
int ButtonCode(Qt::MouseButton b);

}  // namespace platform
