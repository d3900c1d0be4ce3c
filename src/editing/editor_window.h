#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// What the lesson-editing and self-built-textbook windows share in the tool-window frame: the
// title in Label1(kTitle), the close button 15 twips in from the right edge, white boxes framed
// in blue behind the text boxes, and the window in the middle of the screen.
class EditorWindow : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kTitle = 111;  // Label1 the window title

    platform::ControlArray<platform::Label> Label1{"EditorWindow.Label1"};
    platform::ControlArray<platform::Shape> ModeShape{"EditorWindow.ModeShape"};

protected:
    EditorWindow() : ToolWindow("EditorWindow.IconImage") {}
    // The window's size and its title band.
    void DesignFrame(const QString& title, double width, double height, double iconLeft, double iconTop,
                     double titleLeft, double titleTop);
    // ModeShape(index): the white box framed in blue behind a text box.
    void DesignBoxFrame(int index, double left, double top, double width, double height);
    // A text box without border on such a box; several lines unless told.
    void DesignTextBox(platform::TextBox& box, const QString& font, float size, double left, double top,
                       double width, double height, bool multiLine = true);
    // A blue underlined link label with the hand pointer.
    void DesignLink(platform::Label& label, const QString& caption, double left, double top);
    // At load: the face picture \Bitmap\<face>, the scale for the screen, centred.
    void LoadEditorFrame(const QString& face);
};
