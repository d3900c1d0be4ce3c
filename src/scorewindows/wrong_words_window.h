#pragma once

#include "platform/form.h"

// The wrong-word statistics window, loaded hidden at start-up; its lists come with the score
// windows.
class Form31 : public platform::Form
{
public:
    Form31()
    {
        SetBorderStyle(0);
        SetToolWindow(true);
    }
    // Refreshes the word list; it comes with the score windows.
    void Command1_Click() {}
};
