#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "scorewindows/list_window.h"

// The daily points window "每日积分": its load brings the daily points file up to today with
// today's points, then lists every day with its points and rating picture, the latest days in
// view. Loaded at exit without being shown, it only records the day.
class Form23 : public ListWindow
{
public:
    static constexpr int kFirstRow = 1;  // Label1 the date of the first day listed

    Form23();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Image1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void ExitCommand_Click() override;

    platform::PictureBox Picture1;
    platform::ControlArray<platform::Label> HeaderLabel{"Form23.HeaderLabel"};
    platform::Label HeaderRule;
    platform::ControlArray<platform::PictureBox> Picture4{"Form23.Picture4"};
    platform::ControlArray<platform::Label> Label1{"Form23.Label1"};
    platform::ControlArray<platform::Label> Label2{"Form23.Label2"};
    platform::ControlArray<platform::Image> Image1{"Form23.Image1"};
    platform::ControlArray<platform::Label> Label4{"Form23.Label4"};

private:
    void Design();
    void BuildRows(const QString& records);
    void SetScrollMode();
    void PlaceSeparators();

    bool recorded_ = false;
};
