#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The frame the reference and word-list windows share: a face picture, the small icon and the
// white title at the top left, and the close button at the top right that unloads the window.
class FramedWindow : public platform::ToolWindow
{
public:
    // Elements of the icon array.
    static constexpr int kIconTemplate = 0;  // IconImage the hidden template of the icons
    static constexpr int kFaceIcon = 24;  // IconImage the icon beside the title

    // Where the frame's parts stand, in twips at 96 pixels per inch.
    struct Frame
    {
        double width, height;
        double iconLeft, iconTop;
        double titleLeft, titleTop;
        double closeLeft;
    };

    platform::ControlArray<platform::Image> IconImage{"FramedWindow.IconImage"};
    platform::CommandButton ExitCommand;

protected:
    // Sets the window's size and the frame's parts; title is the label that shows the caption.
    void DesignFrame(const Frame& frame, platform::Label& title, const QString& caption);
    // The same with the title as element titleIndex of a label array, loaded here.
    void DesignFrame(const Frame& frame, platform::ControlArray<platform::Label>& titles, int titleIndex,
                     const QString& caption);
    // The load steps of the frame: the icon, the face picture and the scaling, then the window
    // goes to the middle of the screen.
    void LoadFramedWindow(const QString& face);
    // Unloads the window through its slot.
    std::function<void()> Close;
};
