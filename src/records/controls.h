#pragma once

#include "platform/control_array.h"
#include "platform/windowless.h"

// Controls of the study overview panel that only it uses.
struct RecordsControls
{
    // The fixed captions: the title, the frames' titles, the column headers and the row captions.
    platform::ControlArray<platform::Label> OverviewCaption;
};
