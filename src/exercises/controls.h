#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The exercise panels: sentence recall and listening choice (ClickWordModePicture), word fill-in
// (CurrentWordModePicture) and ordering (OrderModePicture).
struct ExercisesControls
{
    // Sentence recall: its Chinese line, the listen-translate area and the bar (back, next, the
    // last-sentence button, 1 the first-sentence look-alike).
    platform::Label ClickWordChineseLabel;
    platform::PictureBox SoundChineseModePicture;
    platform::CommandButton WordBackCommand;
    platform::CommandButton WordNextCommand;
    platform::CommandButton WordBegainCommand;
    platform::ControlArray<platform::CommandButton> ClickWordModeCommand;
    // Word fill-in: the answer box and its buttons (2 "删除").
    platform::TextBox CurrentWordWriteText;
    platform::ControlArray<platform::CommandButton> Command7;
    // Ordering: the bar (1 back, 2 next, 0 the last-sentence button, 5 the look-alike).
    platform::ControlArray<platform::CommandButton> OrderModeCommand;
    // Word fill-in: the hint rows (0 to 3) and the answer button.
    platform::ControlArray<platform::Label> CurrentWordTextLabel;
    platform::CommandButton Command9;
};
