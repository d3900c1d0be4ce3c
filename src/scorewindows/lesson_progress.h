#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "scorewindows/list_window.h"

// The lesson progress window "课文学习进度": it first recomputes the open lesson's completion
// and average study count into the study list and saves it, then lists every lesson of the
// course with a bar for its completion and stars with a number for its average study count.
class Form3 : public ListWindow
{
public:
    Form3();
    void Form_Load() override;
    void Timer1_Timer();
    void Image1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Image1_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void ExitCommand_Click() override;

    // The star picture of an average study count, empty when none is loaded for it.
    static QString StarPicture(double average);

    platform::PictureBox Picture3;
    platform::ControlArray<platform::Label> Label4{"Form3.Label4"};
    platform::Label Label8;
    platform::ControlArray<platform::PictureBox> Picture4{"Form3.Picture4"};
    platform::PictureBox Picture1;
    platform::ControlArray<platform::PictureBox> Picture6{"Form3.Picture6"};
    platform::ControlArray<platform::Label> Label2{"Form3.Label2"};
    platform::ControlArray<platform::Label> Label6{"Form3.Label6"};
    platform::ControlArray<platform::Label> Label3{"Form3.Label3"};
    platform::ControlArray<platform::Image> Image1{"Form3.Image1"};
    platform::ControlArray<platform::Label> Label7{"Form3.Label7"};
    platform::Image Image2;
    platform::Timer Timer1;
    // The study list as this window rewrote it; the rows are filled from it.
    QString StudyListText;

private:
    void Design();
    void DesignRowTemplates();
    int CreateRows();
    void ReadTitles(int rows);
    void RewriteOpenLesson();
    void FillRows(int rows);
    void Finish(int rows);
    void PlaceRules();
};
