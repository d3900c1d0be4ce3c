#include "app/form1.h"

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
}

platform::PictureBox& AppControls::ModePicture(int mode)
{
    platform::PictureBox* const panels[] = {&AllWordModePicture, &SenModePicture, &TextModePicture,
                                            &WriteWordModePicture, &VideoModePicture, &VoiceModePicture,
                                            &WriteModePicture, &ClickWordModePicture, &CurrentWordModePicture,
                                            &OrderModePicture, &BackModePicture, &MiniModePicture};
    return *panels[(mode >= 1 && mode <= 12) ? mode - 1 : 0];
}
