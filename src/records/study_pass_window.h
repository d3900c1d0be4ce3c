#pragma once

#include "platform/form.h"
#include "platform/option_controls.h"
#include "platform/tool_window.h"
#include "platform/windowless.h"

// The hidden study-pass holder, loaded the first time the passes are counted and parked off the
// screen, never shown: the share of the shown sentences marked studied in the current pass, the
// marked and shown counts, the lesson's pass tally and pass mark, the pass caption "[第" n "遍]"
// and the picture shown while the pass is complete. Every control lies outside the window's area.
class Form27 : public platform::Form
{
public:
    Form27()
    {
        platform::SetToolFrame(*this, true);
        Move(Left(), Top(), 1485, 360);
        ProgressBar1.SetContainer(this);
        ProgressBar1.Move(0, 600, 1485, 240);
        platform::Label* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
        double left = 0;
        for (platform::Label* label : labels) {
            label->SetContainer(this);
            label->SetAutoSize(true);
            label->Move(left, 960);
            left += 600;
        }
        Image1.SetContainer(this);
        Image1.Move(0, 1320);
        Image1.SetVisible(false);
    }

    void Form_Load() override { SetTop(-8888); }

    platform::ProgressBar ProgressBar1;     // 100 x marked / shown sentences
    platform::Label Label1;                 // the pass caption, set when a lesson opens
    platform::Label Label2;                 // sentences marked
    platform::Label Label3;                 // sentences shown
    platform::Label Label4;                 // the pass tally: one "□" per completed pass
    platform::Label Label5;                 // the pass mark: "▲" while the pass is complete
    platform::Image Image1;                 // shown while the open lesson's pass is complete
};
