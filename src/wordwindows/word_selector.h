#pragma once

#include "platform/control_array.h"
#include "platform/windowless.h"
#include "reference/framed_window.h"

// The new-word selector "生词选择器": every distinct word of the open lesson in a check-box list,
// grouped by frequency star or exam level; "确定" rewrites the lesson's new-word marks from the
// ticks and saves the lesson.
class Form18 : public FramedWindow
{
public:
    static constexpr int kTitle = 111;   // Label1 the window's title

    Form18();
    void Form_Load() override;

    platform::ControlArray<platform::Label> Label1;
};
