#pragma once

#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"
#include "platform/timer.h"

// The add-sentence window "添加句子": the lessons of the chosen textbook (list index 0 = lesson
// 1), the textbook, the English input box, and a one-shot timer that puts the focus there. Its
// adding comes with the self-built textbooks.
class Form8 : public platform::Form
{
public:
    Form8()
    {
        SetToolWindow(true);
        Timer1.SetEnabled(false);
        Timer1.SetInterval(100);
    }

    platform::ComboBox Combo1;
    platform::ComboBox Combo2;
    platform::TextBox Text2;
    platform::Timer Timer1;
};
