#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/tool_window.h"
#include "platform/windowless.h"

// The phonetic chart "音标教程": the chart picture with 48 invisible cells over its symbols; a
// click on a cell plays its phoneme through the word player of the engine in use, and a pressed
// cell is outlined until the button is released.
class Form19 : public platform::ToolWindow
{
public:
    static constexpr int kTitle = 111;   // Label1 the window's title
    static constexpr int kCells = 48;

    Form19();

    void Form_Load() override;

    void Image1_MouseDown(int index);
    void Image1_MouseUp();
    void Image1_Click(int index);

    // The sound file of cell 1 to 48, a name in \SETTING\Sound\pron\; empty for any other index.
    static QString CellSound(int index);

    platform::ControlArray<platform::Label> Label1{"Form19.Label1"};
    platform::ControlArray<platform::Image> Image1{"Form19.Image1"};
    platform::Shape Shape1;
    // The program-folder path of the last clicked cell's sound.
    QString PronSoundPath;

private:
    void DesignCells();
};
