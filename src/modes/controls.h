#pragma once

#include "platform/control_array.h"
#include "platform/windowless.h"

// The tab strip above the study panels.
struct ModesControls
{
    // TabImage(k) is the tab of ModeIndex k, 1 to 11; the three dictation sub-modes 4, 7 and 11
    // share one place and only the chosen one is shown.
    platform::ControlArray<platform::Image> TabImage;
    // A transparent cover over the tabs while the exam runs; it takes the clicks meant for them.
    platform::Image Image1;
};
