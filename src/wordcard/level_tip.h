#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The small word-level tip shown beside the word being typed: frequency stars, exam level, study
// count and mastered tick. Its callers place and show it; any click on it hides it.
class Form26 : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kMasteredTick = 168;  // Label1 "√"
    static constexpr int kStudyCount = 163;  // Label1 the study count
    static constexpr int kNewWordMark = 169;  // Label1 "*"
    static constexpr int kExamText = 274;  // Label1 the exam level, "无分级" for a word without levels
    static constexpr int kLabelsHolder = 58;  // Picture7 holds the study count and the tick
    static constexpr int kExamBox = 66;  // Picture7 holds the exam level
    static constexpr int kStars = 68;  // IconImage the frequency stars

    Form26();

    platform::Shape Shape1;                             // the border
    platform::Label Label2;                             // star text
    platform::ControlArray<platform::Label> Label1{"Form26.Label1"};     // 274 exam level, 169 "*", 168 "√", 163 count
    platform::ControlArray<platform::PictureBox> Picture7{"Form26.Picture7"};  // 66 and 58 hold the labels
    platform::ControlArray<platform::Image> IconImage{"Form26.IconImage"};  // 68 the frequency stars
};
