#pragma once

#include "platform/form.h"
#include "platform/option_controls.h"
#include "platform/windowless.h"

// The hidden study-pass holder, placed off the screen: the share of the open lesson's sentences
// marked studied in the current pass, the pass caption "[第" n "遍]" and the picture shown when the
// pass is complete. Its counting comes with the study counters.
class Form27 : public platform::Form
{
public:
    Form27()
    {
        SetBorderStyle(0);
        SetToolWindow(true, true);
    }

    platform::ProgressBar ProgressBar1;
    platform::Label Label1;
    platform::Image Image1;
};
