#include "app/form1.h"

namespace {
// Labels of the shared array that hold values start-up restores and the settings file stores:
// the study overview's counters and the date of the previous run, the two cover colours and the
// new-word list's bar. Their panels place and show them.
void DesignValueLabels(platform::ControlArray<platform::Label>& Label1)
{
    for (int k : {164, 167, 171, 172, 199, 200, 201, 202, 203, 204, 279, 282, 283, 286}) {
        Label1.Load(k);
        Label1(k).SetCaption(QStringLiteral("0"));
    }
    Label1.Load(207);
    Label1(207).SetCaption(QStringLiteral("今天"));
    for (int k : {134, 220, 221})
        Label1.Load(k);
    Label1(134).SetBackColor(platform::RGB(245, 245, 245));
}
}  // namespace

// Design-time properties of the shared study panels: each sits on the main window, hidden until
// its mode is shown.
void Form1::DesignAppControls()
{
    for (int mode = 1; mode <= 12; ++mode) {
        platform::PictureBox& p = ModePicture(mode);
        p.SetContainer(this);
        p.SetBorderStyle(0);
        p.SetBackColor(platform::vbWhite);
        p.Move(0, 0, 12255, 8000);
        p.SetVisible(false);
    }
    DesignValueLabels(Label1);
}


platform::PictureBox& AppControls::ModePicture(int mode)
{
    platform::PictureBox* const panels[] = {&AllWordModePicture, &SenModePicture, &TextModePicture,
                                            &WriteWordModePicture, &VideoModePicture, &VoiceModePicture,
                                            &WriteModePicture, &ClickWordModePicture, &CurrentWordModePicture,
                                            &OrderModePicture, &BackModePicture, &MiniModePicture};
    return *panels[(mode >= 1 && mode <= 12) ? mode - 1 : 0];
}
