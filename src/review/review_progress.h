#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "scorewindows/list_window.h"

// The review progress window "复习进度": opening it turns every review of the open course whose
// day has passed unreviewed into a missed one and saves the study list; then one row per studied
// lesson shows its seven reviews (due today, done, missed, not yet due), and the foot the average
// share of due reviews that were done.
class Form33 : public ListWindow
{
public:
    static constexpr int kHelpIcon = 2;  // IconImage the help icon beside the rate

    Form33();
    void Form_Load() override;
    void ListLoad();
    void Label3_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void IconImage_Click(int Index);
    void ExitCommand_Click() override;

    platform::PictureBox Picture3;
    platform::ControlArray<platform::Label> Label4{"Form33.Label4"};
    platform::Label Label7;
    platform::ControlArray<platform::PictureBox> Picture4{"Form33.Picture4"};
    platform::ControlArray<platform::Label> Label2{"Form33.Label2"};
    platform::ControlArray<platform::Label> Label3{"Form33.Label3"};
    platform::ControlArray<platform::Label> Label11{"Form33.Label11"};
    platform::ControlArray<platform::Label> Label6{"Form33.Label6"};
    platform::Image Image2;
    platform::Image Image1;
    platform::Label Label8;
    platform::Label Label12;

private:
    void Design();
    QString AgeStudyList(QString& rows);
    int CreateRows(int n);
    void FillRows(const QString& rows);
    void MarkOpenLesson(int n);
    void PlaceSeparators();
};
