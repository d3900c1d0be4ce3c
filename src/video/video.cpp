#include "video/video.h"

#include "app/form1.h"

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
