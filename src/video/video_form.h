#pragma once

#include "platform/form.h"
#include "platform/media_player.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"

// The video window: the sentence and video player, the word-sound player, and its toolbar
// switch. The main window places it and shows or hides it; the rest comes with the video
// subsystem.
class VideoForm : public platform::Form
{
public:
    VideoForm() { SetBorderStyle(0); }

    platform::MediaPlayer WindowsMediaPlayer1;      // sentences and video
    platform::MediaPlayer WindowsMediaPlayer2;      // word sounds
    // "显示工具栏" while the full-screen video keeps its toolbar.
    platform::TextBox Text1;
    platform::CommandButton ExitCommand;
};
