#pragma once

#include "platform/control_array.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The main window's own frame, its window buttons, the toolbar labels and the mini strip.
struct LayoutControls
{
    // The title band left of the title tiles, with the program's name.
    platform::Image TitleImage;
    // Tile runs of the frame: title band, bottom border, left-pane divider, left border, right
    // border; element 0 is designed, the relayout adds the rest.
    platform::ControlArray<platform::Image> FaceImage;
    platform::ControlArray<platform::Image> Image5;
    platform::ControlArray<platform::Image> Image6;
    platform::ControlArray<platform::Image> Image8;
    platform::ControlArray<platform::Image> Image14;
    // 0 the bottom-left corner, 1 the bottom-right corner and resize grip, 2 the top of the right edge.
    platform::ControlArray<platform::Image> Image9;

    platform::CommandButton ExitCommand;
    platform::CommandButton MaxCommand;
    platform::CommandButton NormalCommand;
    platform::CommandButton MiniCommand;

    // The toolbar Picture7(7) holds the link label and the way into the mini strip.
    platform::Label RegLabel;
    platform::Label MiniLabel;
    platform::Label mailLabel;

    // The mini strip: one label per token of the sentence, its Chinese line and its drag handle.
    platform::ControlArray<platform::Label> MiniEnglishTextLabel;
    platform::Label MiniChineseTextLabel;
    platform::Image Image15;

    platform::Timer Timer18;         // gives the focus back 100 ms after it is switched on
    platform::Timer WinTimer;        // the placement that needs the window on screen, once after start-up
};
