#pragma once

#include "editing/edit_target.h"
#include "editing/editor_window.h"

// The sentence splitter "句子拆分": the English (Text7) and the Chinese (Text9) of the sentence it
// was opened on, into which the learner types the cut mark "*", and the cut time in seconds
// (Text10, "0" until taken from the player or typed).
class Form12 : public EditorWindow
{
public:
    Form12();
    void Form_Load() override;
    const EditTarget& Target() const { return target_; }

    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label4;
    platform::Label Label5;
    platform::TextBox Text7;
    platform::TextBox Text9;
    platform::TextBox Text10;
    platform::CommandButton Command2;
    platform::CommandButton Command3;
    platform::CommandButton Command4;
    platform::CommandButton Command5;

private:
    void Design();
    EditTarget target_;
};
