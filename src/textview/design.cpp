#include "app/form1.h"

// The two text pages: a frame on the mode's panel, the page inside it (placed at its top-left by
// the loader and scrolled by the text views), the scroll thumb.
void Form1::DesignTextViewControls()
{
    struct Page
    {
        platform::PictureBox& panel;
        platform::PictureBox& frame;
        platform::PictureBox& page;
        platform::Image& thumb;
    };
    for (Page p : {Page{AllWordModePicture, AllWordTextPicture, AllWordMainPicture, AllWordMoveImage},
                   Page{TextModePicture, TextPicture, MainPicture, MoveImage}}) {
        p.frame.SetContainer(&p.panel);
        p.frame.SetBorderStyle(0);
        p.frame.SetBackColor(platform::vbWhite);
        p.frame.Move(0, 0, p.panel.Width(), p.panel.Height());
        p.page.SetContainer(&p.frame);
        p.page.SetBorderStyle(0);
        p.page.SetBackColor(platform::vbWhite);
        p.page.Move(0, 0, p.frame.Width() - 300, p.frame.Height());
        p.thumb.SetContainer(&p.frame);
        p.thumb.Move(p.frame.Width() - 240, 255);
    }
}
