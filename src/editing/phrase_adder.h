#pragma once

#include "editing/edit_target.h"
#include "editing/editor_window.h"

// The phrase adder "添加词组": the English of the sentence it was opened on (Text4), in which the
// learner brackets two or three words with "[" and "]".
class Form13 : public EditorWindow
{
public:
    Form13();
    void Form_Load() override;
    const EditTarget& Target() const { return target_; }

    platform::Label Label2;
    platform::Label Label4;
    platform::TextBox Text4;
    platform::CommandButton Command2;
    platform::CommandButton Command3;

private:
    void Design();
    EditTarget target_;
};
