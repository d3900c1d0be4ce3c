#pragma once

#include "platform/control_array.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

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

    platform::Timer Timer11;                       // pauses the sentence voice a second after a lesson opens
    platform::Timer SetFocusTimer;                 // focus, video place and study tag after a load
};
