#pragma once

#include "platform/control_array.h"
#include "platform/mci_device.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kLastRunDate = 207;  // Label1 the date of the previous run "今天"

// Controls of the main window that several subsystems share: the study panels, one picture box
// per study mode (ModeIndex 1 to 12), which the layout places and the subsystems fill.
struct AppControls
{
    platform::PictureBox AllWordModePicture;       // 1 full text
    platform::PictureBox SenModePicture;           // 2 sentence study
    platform::PictureBox TextModePicture;          // 3 text recall
    platform::PictureBox WriteWordModePicture;     // 4 word-by-word dictation
    platform::PictureBox VideoModePicture;         // 5 video
    platform::PictureBox VoiceModePicture;         // 6 word browse
    platform::PictureBox WriteModePicture;         // 7 free spelling
    platform::PictureBox ClickWordModePicture;     // 8 listening choice
    platform::PictureBox CurrentWordModePicture;   // 9 word fill-in
    platform::PictureBox OrderModePicture;         // 10 sentence ordering
    platform::PictureBox BackModePicture;          // 11 scored dictation
    platform::PictureBox MiniModePicture;          // 12 mini window

    // The study panel of a mode, 1 to 12; an out-of-range mode gives the full-text panel.
    platform::PictureBox& ModePicture(int mode);

    // Grab-bag arrays spread over every panel: captions and tips, floating panels, small icons,
    // the panels' settings icons, frames and marks, shared buttons and boxes.
    platform::ControlArray<platform::Label> Label1{"Label1"};
    platform::ControlArray<platform::PictureBox> Picture7{"Picture7"};
    platform::ControlArray<platform::Image> IconImage{"IconImage"};
    platform::ControlArray<platform::Image> Image10{"Image10"};
    platform::ControlArray<platform::Shape> ModeShape{"ModeShape"};
    platform::ControlArray<platform::CommandButton> Command12{"Command12"};
    platform::ControlArray<platform::TextBox> Text1{"Text1"};
    platform::ControlArray<platform::Frame> Frame1{"Frame1"};
    platform::ControlArray<platform::Label> Label7{"Label7"};
    platform::ControlArray<platform::Label> Label8{"Label8"};
    platform::ControlArray<platform::Image> Image7{"Image7"};

    // The 54 deferred-action timers; one handler runs the job of the element that fired.
    platform::ControlArray<platform::Timer> Timer25{"Timer25"};

    // The reading loop's end watcher (10 ms) and the per-mode repeat timers: 3 sentence study,
    // 4 word dictation, 5 full text, 6 sentence recall, 7 sentence typing, 9 ordering,
    // 10 reverse dictation, 12 the mini strip.
    platform::Timer ReadTimer, Timer3, Timer4, Timer5, Timer6, Timer7, Timer9, Timer10, Timer12;
    platform::Timer Timer19;                       // silent seek to the sentence start in the word modes
    platform::Timer Timer20;                       // the automatic hint of word dictation
    platform::Timer VideoTimer;                    // continuous video play
    platform::Timer Timer8;                        // shows or hides the video window after a resize
    platform::Timer Timer11;                       // pauses the sentence voice a second after a lesson opens
    platform::Timer SetFocusTimer;                 // focus, video place and study tag after a load
    // The backup engine's sentence device.
    platform::MciDevice MMControl2;
};
