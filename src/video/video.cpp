#include "video/video.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "video/video_form.h"

void Video::connect()
{
}

void Video::SetNoteVideo()
{
}

void Video::SetNoteTreeView()
{
}

void Video::SetBookTreeView()
{
}

void Video::SetMovieSize()
{
}

void Video::xdp()
{
}

void Video::VideoReadCommand_Click()
{
}

void Video::SetPos()
{
}

void Video::SetVideoWindow()
{
}

void Video::VideoSizeZoom()
{
}

void Video::CloseVideo()
{
}

void Video::PlaceVideoJob()
{
    w.Timer25(kPlaceVideoJob).SetEnabled(false);
    SetVideoWindow();
}

// After a lesson load in video mode at full screen, the full-screen layout is made again, with or
// without its toolbar.
void Video::FullScreenBarJob()
{
    w.Timer25(kFullScreenBarJob).SetEnabled(false);
    if (w.Option3.Value())
        return;
    if (w.ModeIndex != VideoMode || app().Form2().AllScreen.Caption != QStringLiteral("退出全屏"))
        return;
    if (app().VideoForm().Text1.Text() == QStringLiteral("显示工具栏"))
        app().Form2().AllBar();
    else
        app().Form2().AllScr();
    xdp();
}

// The backup engine's panel closes by moving off the window's left edge.
void Video::CloseEnginePanel()
{
    w.Picture13.SetLeft(-w.Picture13.Width() - 60 * w.DpiRatio);
    w.modes.SetFoc();
}
