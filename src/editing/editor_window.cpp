#include "editing/editor_window.h"

#include "common/paths.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

void EditorWindow::DesignFrame(const QString& title, double width, double height, double iconLeft, double iconTop,
                               double titleLeft, double titleTop)
{
    SetCaption(title);
    Move(0, 0, width, height);
    IconImage.HideTemplateIn(this);
    IconImage.Load(kFaceIcon);
    IconImage(kFaceIcon).Move(iconLeft, iconTop, 240, 240);
    IconImage(kFaceIcon).SetStretch(true);
    IconImage(kFaceIcon).SetVisible(true);
    Label1.HideTemplateIn(this);
    Label1.Load(kTitle);
    platform::PlaceLabel(Label1(kTitle), *this, title, titleLeft, titleTop);
    Label1(kTitle).SetForeColor(platform::vbWhite);
    Label1(kTitle).SetFontBold(true);
    Label1(kTitle).SetVisible(true);
    ModeShape.HideTemplateIn(this);
    ExitCommand.SetContainer(this);
    ExitCommand.Move(width - 660, 0, 645, 315);
}

void EditorWindow::DesignBoxFrame(int index, double left, double top, double width, double height)
{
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
    IconImage(kFaceIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\SenRead.gif")));
    LoadFrame(face);
    CentreOnScreen();
}
