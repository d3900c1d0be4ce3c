#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The course review window "课程复习": the lessons of the open course whose review falls on
// today, and those already reviewed today. A click on a due lesson opens it and records its
// review in the study list.
class Form24 : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kHelpIcon = 2;  // IconImage the help icon of the bottom line
    static constexpr int kTitle = 0;  // Label1 the window title, on the array's template
    static constexpr int kDueCaption = 1;  // Label1 the caption over the lessons due today
    static constexpr int kDoneCaption = 2;  // Label1 the caption over the lessons reviewed
    static constexpr int kTipLine = 3;  // Label1 the tip on the bottom line

    Form24();
    void Form_Load() override;
    void List1_Click();
    void IconImage_Click(int Index);
    void Command2_Click();
    void ExitCommand_Click();

    platform::ControlArray<platform::Label> Label1{"Form24.Label1"};
    platform::Image Image1;
    platform::PictureBox Picture1;
    platform::PictureBox Picture2;
    platform::ListBox List1;
    platform::ListBox List2;
    platform::Shape Shape1;
    platform::Shape Shape2;
    platform::CommandButton Command1;
    platform::CommandButton Command2;

private:
    void Design();
    void DesignList(platform::PictureBox& box, platform::ListBox& list, double left, double width);
    void BuildLists();
    void RecordReview();
};
