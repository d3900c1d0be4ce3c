#include "platform/window_drag.h"

#include "platform/form.h"
#include "platform/screen.h"

namespace platform {

// The press point comes from the press itself, which finds the window at rest; the pointer may
// have gone on by the time the press is handled.
QPointF PointInWindow(const Control& pressed, double x, double y)
{
    QPointF p(x, y);
    for (const Control* c = &pressed; c && !dynamic_cast<const Form*>(c); c = dynamic_cast<const Control*>(c->Parent()))
        p += QPointF(c->Left(), c->Top());
    return p;
}

void MoveUnderPointer(Form& window, const QPointF& held)
{
    const QPointF pointer = Screen::CursorPos();
    window.Move(pointer.x() - held.x(), pointer.y() - held.y());
}

}  // namespace platform
