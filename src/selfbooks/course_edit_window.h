#pragma once

#include "editing/editor_window.h"
#include "platform/control_array.h"
#include "platform/timer.h"

// The course edit window "课程编辑": new names for the open lesson's title (Text1) and for the
// open self-built textbook (Text2, the name without its "[自建]" mark).
class Form14 : public EditorWindow
{
public:
    Form14();
    void Form_Load() override;

    platform::ControlArray<platform::Label> Label2{"Form14.Label2"};
    platform::TextBox Text1;
    platform::TextBox Text2;
    platform::CommandButton Command1;
    platform::CommandButton Command3;
    platform::Timer Timer1;

private:
    void Design();
    void Command1_Click();
};
