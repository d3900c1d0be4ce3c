#include "platform/tool_window.h"

#include "common/paths.h"
#include "platform/place_controls.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/window_drag.h"
#include "platform/window_scale.h"

namespace platform {

void SetToolFrame(Form& window, bool showWithoutActivating)
{
    window.SetBorderStyle(0);
    window.ShowInTaskbar = false;
    window.SetToolWindow(true, showWithoutActivating);
}

ToolWindow::ToolWindow(const char* iconArray) : IconImage(iconArray)
{
    SetToolFrame(*this);
    MouseDown = [this](int, int, double x, double y) { DragFrom(x, y); };
    MouseMove = [this](int button, int, double, double) { DragTo(button); };
}

void ToolWindow::DesignTitleBand(const QString& caption, Label& title, const TitleBand& band)
{
    SetCaption(caption);
    IconImage.HideTemplateIn(this);
    IconImage.Load(kFaceIcon);
    Image& icon = IconImage(kFaceIcon);
    icon.Move(band.iconLeft, band.iconTop, 240, 240);
    icon.SetStretch(true);
    icon.SetVisible(true);
    PlaceLabel(title, *this, caption, band.titleLeft, band.titleTop);
    title.SetForeColor(vbWhite);
    title.SetFontBold(true);
    ExitCommand.SetContainer(this);
    ExitCommand.Move(band.closeLeft, 0, 645, 315);
}

void ToolWindow::LoadFrame(const QString& face)
{
    const QString bitmaps = QStringLiteral("\\Bitmap\\");
    if (IconImage.Exists(kFaceIcon))
        IconImage(kFaceIcon).LoadPicture(ProgramPath(bitmaps + QStringLiteral("SenRead.gif")));
    LoadPicture(ProgramPath(bitmaps + face));
    ScaleWindowForScreen(*this, dpi_, ratio_);
}

void ToolWindow::CentreOnScreen()
{
    Move((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2);
}

void ToolWindow::CentreOver(const Form& owner)
{
    Move(owner.Left() + (owner.Width() - Width()) / 2, owner.Top() + (owner.Height() - Height()) / 2);
}

void ToolWindow::PlaceOutline(Shape& outline, const Control& around) const
{
    const double m = 15 * ratio_;
    outline.Move(around.Left() - m, around.Top() - m, around.Width() + 2 * m, around.Height() + 2 * m);
}

void ToolWindow::DragFrom(double x, double y)
{
    pressed_ = PointInWindow(*this, x, y);
}

void ToolWindow::DragTo(int button)
{
    if (button == vbLeftButton)
        MoveUnderPointer(*this, pressed_);
}

}  // namespace platform
