#pragma once

#include "editing/edit_target.h"
#include "editing/editor_window.h"

// The sentence editor "句子修改": the English and the Chinese of a sentence. While it is not open
// for editing its boxes follow the sentence shown; opened, it keeps the sentence it was opened on
// (Target) and "确定" writes to that sentence only.
class Form6 : public EditorWindow
{
public:
    static constexpr double kParkedTop = -8560;

    Form6();
    void Form_Load() override;

    // Shown for editing: the boxes then hold the learner's text, not the sentence shown.
    bool Editing() const { return editing_; }
    void BeginEditing(const EditTarget& target);
    // Leaves editing: hidden after a stored edit, or parked off-screen by the close button.
    void EndEditing();
    const EditTarget& Target() const { return target_; }

    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label4;
    platform::TextBox Text2;
    platform::TextBox Text3;
    platform::CommandButton Command1;
    platform::CommandButton Command2;

private:
    void Design();
    void ExitCommand_Click();

    bool editing_ = false;
    EditTarget target_;
};
