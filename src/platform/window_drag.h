#pragma once

#include <QPointF>

namespace platform {

class Control;
class Form;

// A drag of a window by a control on it. The press notes the point pressed, in twips from the
// window's top left corner; each move with the button held then puts the window so that this point
// lies under the pointer's place on the screen. The pointer's place in the window, which each move
// also reports, is not used: a window manager that has not yet carried out the last moves asked
// for reports it against the window's old place, and adding that to the new place carried a fast
// drag on past the pointer.

// The point (x, y) of the control pressed, in twips from the top left corner of its window.
QPointF PointInWindow(const Control& pressed, double x, double y);
// Puts the window so that its point held lies under the pointer.
void MoveUnderPointer(Form& window, const QPointF& held);

}  // namespace platform
