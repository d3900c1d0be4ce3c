#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The small word-level tip shown beside the word being typed: frequency stars, exam level, study
// count and mastered tick. The main window places and colours it; its layout comes with the word
// card.
class Form26 : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kMasteredTick = 168;  // Label1 "√"
    static constexpr int kStudyCount = 163;  // Label1 the study count
    static constexpr int kLabelsHolder = 58;  // Picture7 holds the labels

    Form26()
    {
        SetBorderStyle(0);
        SetToolWindow(true, true);
    }

    platform::Shape Shape1;                             // the border, shown beside the dictation words
    platform::Label Label2;                             // star text
    platform::ControlArray<platform::Label> Label1;     // 274 exam level, 169 "*", 168 "√", 163 count
    platform::ControlArray<platform::PictureBox> Picture7;  // 66 and 58 hold the labels
};
