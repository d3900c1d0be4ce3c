#pragma once

#include "platform/form.h"
#include "platform/text_controls.h"

// The sentence editor "句子修改": the English and the Chinese of the sentence being edited. The
// sentence presentation keeps them on the current sentence; the editing comes with lesson editing.
class Form6 : public platform::Form
{
public:
    Form6()
    {
        SetBorderStyle(0);
        SetToolWindow(true);
    }

    platform::TextBox Text2;
    platform::TextBox Text3;
};
