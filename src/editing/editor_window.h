#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The frame the lesson-editing and self-built-textbook windows share: the face picture, the
// icon and the white bold title at the top left, the close button without caption at the top
// right, white boxes framed in blue behind the text boxes; dragged by its body.
class EditorWindow : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kFaceIcon = 24;  // IconImage the picture beside the title
    static constexpr int kTitle = 111;  // Label1 the window title

    platform::ControlArray<platform::Image> IconImage{"EditorWindow.IconImage"};
    platform::ControlArray<platform::Label> Label1{"EditorWindow.Label1"};
    platform::ControlArray<platform::Shape> ModeShape{"EditorWindow.ModeShape"};
    platform::CommandButton ExitCommand;

protected:
    // The window's size, the icon and the title at their places, the close button at the top right.
    void DesignFrame(const QString& title, double width, double height, double iconLeft, double iconTop,
                     double titleLeft, double titleTop);
    // ModeShape(index): the white box framed in blue behind a text box.
    void DesignBoxFrame(int index, double left, double top, double width, double height);
    // A text box without border on such a box; several lines unless told.
    void DesignTextBox(platform::TextBox& box, const QString& font, float size, double left, double top,
                       double width, double height, bool multiLine = true);
    // A blue underlined link label with the hand pointer.
    void DesignLink(platform::Label& label, const QString& caption, double left, double top);
    // At load: the icon, the face picture \Bitmap\<face>, the scale for the screen, centred.
    void LoadEditorFrame(const QString& face);
};
