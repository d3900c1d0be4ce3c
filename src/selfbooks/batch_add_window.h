#pragma once

#include "editing/editor_window.h"
#include "platform/option_controls.h"

// The batch add window "批量添加句子": a pasted text of English and Chinese lines, in the order
// the two options choose (kept in TM5, "0" English first), added pair by pair to the lesson of
// the add-sentence window. While it is loaded untimed sentences are not spoken (InputLoad).
class Form10 : public EditorWindow
{
public:
    Form10();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Command1_Click();

    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label7;
    platform::TextBox Text1;
    platform::OptionButton Option1;
    platform::OptionButton Option2;
    platform::CommandButton Command1;
    platform::CommandButton Command2;

private:
    void Design();
    void Option_Click(bool englishFirst);
    void Label7_Click();
};
