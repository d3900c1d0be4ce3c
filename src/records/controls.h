#pragma once

#include "platform/control_array.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kStudyTickerJob = 20;  // Timer25 adds a second of study time
constexpr int kSpeakTickerJob = 21;  // Timer25 adds a second of reading time
constexpr int kCountStudiedSentenceJob = 46;  // Timer25 counts the shown sentence as studied
constexpr int kStudyCountBoxJob = 47;  // Timer25 tells the study count of the pointed sentence

// Controls of the study overview panel that only it uses.
struct RecordsControls
{
    // The fixed captions: the title, the frames' titles, the column headers and the row captions.
    platform::ControlArray<platform::Label> OverviewCaption{"OverviewCaption"};
};
