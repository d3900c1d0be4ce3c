#pragma once

#include <QString>
#include <QStringList>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The favourites window "课文收藏夹": the favourite lessons sorted by their course and title,
// entered by a double click or "进入" and deleted by "删除".
class Form34 : public platform::ToolWindow
{
public:
    Form34();

    void Form_Load() override;
    // Fills the list from the file: the first row chosen, or both buttons off without a row.
    void FillList();
    void Command2_Click();
    void Command3_Click();
    void ExitCommand_Click();

    platform::Label Label10;
    platform::PictureBox Picture1;
    platform::ListBox List2;
    platform::Shape Shape1;
    platform::Image Image1;
    platform::Label Label8;
    platform::CommandButton Command2;
    platform::CommandButton Command3;

private:
    void Design();
    // The record each row stands for, by the row's ItemData.
    QStringList records_;
};
