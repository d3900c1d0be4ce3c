#pragma once

#include "platform/control_array.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kRightResizeStrip = 237;  // Label1 the strip along the right edge that resizes the window
constexpr int kBottomResizeStrip = 238;  // Label1 the strip along the bottom edge that resizes the window
constexpr int kPaneDivider = 112;  // Label1 the line right of the left pane
constexpr int kVersionLabel = 52;  // Label1 "Yarvenly 0.1" in the status line
constexpr int kMiniChineseFontLabel = 76;  // Label1 font copy of the mini strip's Chinese line
constexpr int kMiniEnglishFontLabel = 75;  // Label1 font copy of the mini strip's English words
constexpr int kLeftVideoBacking = 51;  // Label1 the empty label behind the left pane's video panel
constexpr int kVideoAreaLabel = 50;  // Label1 the empty label of the video area
constexpr int kToolbar = 7;  // Picture7 the toolbar with "语音" and "迷你"
constexpr int kMiniCloseButton = 2;  // Command12 "×" of the mini strip
constexpr int kMiniMinimiseButton = 3;  // Command12 "－" of the mini strip
constexpr int kPreviousLessonButton = 24;  // Command12 "上一课" on the full text
constexpr int kNextLessonButton = 25;  // Command12 "下一课" on the full text

// The main window's own frame, its window buttons, the toolbar labels and the mini strip.
struct LayoutControls
{
    // The title band left of the title tiles, with the program's name.
    platform::Image TitleImage;
    // Tile runs of the frame: title band, bottom border, left-pane divider, left border, right
    // border; element 0 is designed, the relayout adds the rest.
    platform::ControlArray<platform::Image> FaceImage{"FaceImage"};
    platform::ControlArray<platform::Image> Image5{"Image5"};
    platform::ControlArray<platform::Image> Image6{"Image6"};
    platform::ControlArray<platform::Image> Image8{"Image8"};
    platform::ControlArray<platform::Image> Image14{"Image14"};
    // 0 the bottom-left corner, 1 the bottom-right corner and resize grip, 2 the top of the right edge.
    platform::ControlArray<platform::Image> Image9{"Image9"};

    platform::CommandButton ExitCommand;
    platform::CommandButton MaxCommand;
    platform::CommandButton NormalCommand;
    platform::CommandButton MiniCommand;

    // The toolbar Picture7(kToolbar) holds the link label and the way into the mini strip.
    platform::Label RegLabel;
    platform::Label MiniLabel;
    platform::Label mailLabel;

    // The mini strip: one label per token of the sentence, its Chinese line and its drag handle.
    platform::ControlArray<platform::Label> MiniEnglishTextLabel{"MiniEnglishTextLabel"};
    platform::Label MiniChineseTextLabel;
    platform::Image Image15;

    platform::Timer Timer18;         // gives the focus back 100 ms after it is switched on
    platform::Timer WinTimer;        // the placement that needs the window on screen, once after start-up
    platform::Timer CloseHoldTimer;  // watches the pointer leave the held close button
};
