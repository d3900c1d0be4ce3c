#include "platform/tool_window.h"

#include "common/paths.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/window_scale.h"

namespace platform {

ToolWindow::ToolWindow()
{
    SetBorderStyle(0);
    ShowInTaskbar = false;
    SetToolWindow(true);
    MouseDown = [this](int, int, double x, double y) { DragFrom(x, y); };
    MouseMove = [this](int button, int, double x, double y) { DragTo(button, x, y); };
}

void ToolWindow::LoadFrame(const QString& face)
{
    LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\") + face));
    ScaleWindowForScreen(*this, dpi_, ratio_);
}

void ToolWindow::CentreOnScreen()
{
    Move((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2);
}

void ToolWindow::DragFrom(double x, double y)
{
    pressX_ = x;
    pressY_ = y;
}

void ToolWindow::DragTo(int button, double x, double y)
{
    if (button == vbLeftButton)
        Move(Left() - pressX_ + x, Top() - pressY_ + y);
}

}  // namespace platform
