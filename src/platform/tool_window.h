#pragma once

#include <QString>

#include "platform/form.h"

namespace platform {

// A small window of the program in the common frame: no border and no task-bar entry, a face
// picture from \Bitmap\ that draws its title band, scaled for the screen when it loads with a
// ratio of its own, and dragged by its background: a left-button press remembers the point inside
// the window, a move with the left button alone held keeps that point under the pointer.
class ToolWindow : public Form
{
public:
    ToolWindow();

protected:
    // At load: puts on the face picture \Bitmap\<face>, then scales the window and every control
    // on it for the screen.
    void LoadFrame(const QString& face);
    // Puts the window in the middle of the screen.
    void CentreOnScreen();
    // The window's own layout scale, 1 until LoadFrame measured a screen.
    double Ratio() const { return ratio_; }

private:
    void DragFrom(double x, double y);
    void DragTo(int button, double x, double y);

    double pressX_ = 0, pressY_ = 0;
    int dpi_ = 0;
    double ratio_ = 1;
};

}  // namespace platform
