/*
 * Shared building steps for windows derived from EditorWindow. A window calls DesignFrame first
 * for its size and title, then adds boxes, text fields and links, and calls LoadEditorFrame at
 * load time.
 */
#include "editing/editor_window.h"

#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

void EditorWindow::DesignFrame(const QString& title, double width, double height, double iconLeft, double iconTop,
                               double titleLeft, double titleTop)
{
    Move(0, 0, width, height);
    Label1.HideTemplateIn(this);
    Label1.Load(kTitle);
    // Label1(kTitle) must be loaded before it is passed here. The last value follows the window's
    // width: 6000 gives 5340.
    DesignTitleBand(title, Label1(kTitle), {iconLeft, iconTop, titleLeft, titleTop, width - 660});
    ModeShape.HideTemplateIn(this);
}

void EditorWindow::DesignBoxFrame(int index, double left, double top, double width, double height)
{
    // The element must be loaded before it is used, so give each box its own index.
    ModeShape.Load(index);
    platform::Shape& box = ModeShape(index);
    box.SetContainer(this);
    box.SetFillStyle(0);
    box.SetFillColor(platform::vbWhite);
    box.SetBorderColor(platform::RGB(152, 179, 205));
    box.Move(left, top, width, height);
    box.SetVisible(true);
}

void EditorWindow::DesignTextBox(platform::TextBox& box, const QString& font, float size, double left, double top,
                                 double width, double height, bool multiLine)
{
    box.SetContainer(this);
    // The text box draws no border itself; the blue frame comes from the shape behind it.
    box.SetBorderStyle(0);
    box.SetMultiLine(multiLine);
    box.SetFont({font, size});
    box.Move(left, top, width, height);
}

void EditorWindow::DesignLink(platform::Label& label, const QString& caption, double left, double top)
{
    platform::PlaceLabel(label, *this, caption, left, top);
    label.SetForeColor(platform::RGB(0, 0, 128));
    label.SetFontUnderline(true);
    label.SetMousePointer(platform::vbCustom);
}

void EditorWindow::LoadEditorFrame(const QString& face)
{
    // The frame is loaded and scaled first, so that centring works with the final size.
    LoadFrame(face);
    CentreOnScreen();
}
