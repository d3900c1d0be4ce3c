#include "video/video.h"

#include "app/form1.h"

void Video::VideoPauseCommand_Click()
{
}

void Video::VideoTimer_Timer()
{
}

void Video::VideoBegainCommand_Click()
{
}

void Video::VideoBackCommand_Click()
{
}

void Video::VideoNextCommand_Click()
{
}

void Video::VideoPlayCommand_Click()
{
}

void Video::VideoPlayCommand_MouseDown(int)
{
}

void Video::VideoNextCommand_MouseMove()
{
}

void Video::Label3_Click(int)
{
}

void Video::Label3_MouseMove(int)
{
}

void Video::Picture9_Click()
{
}

void Video::Picture13_MouseDown(double, double)
{
}

void Video::Picture13_MouseMove(int, double, double)
{
}

void Video::VideoModePicture_MouseMove()
{
}

void Video::VideoWord()
{
}
