#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/windowless.h"

// The study-count tag beside the current sentence: "[" n "]". Its placement comes with the study
// counters.
class Form32 : public platform::Form
{
public:
    Form32()
    {
        SetBorderStyle(0);
        SetToolWindow(true, true);
        for (platform::Label* c : {&Label1(0), &Label2}) {
            c->SetContainer(this);
            c->SetAutoSize(true);
        }
        Label1(0).SetCaption(QStringLiteral("["));
        Label1.Load(1);
        Label1(1).SetCaption(QStringLiteral("]"));
        Label1(1).SetVisible(true);
        Label2.Move(Label1(0).Width(), 0);
        // One line high, so the tag parked just above the screen stays wholly out of sight.
        SetHeight(Label2.Height());
    }

    platform::Label Label2;                             // the study count n
    platform::ControlArray<platform::Label> Label1;     // 0 "[" at the left edge, 1 "]" after the count
};
