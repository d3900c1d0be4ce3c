#pragma once

#include "platform/form.h"
#include "platform/media_player.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/windowed.h"

// The video window: the sentence and video player, the word-sound player, and the exit button of
// full-screen playback. The main window places it and shows or hides it; the window keeps its
// player filling it, scales itself once at load and hands the keyboard back to the main window.
class VideoForm : public platform::Form
{
public:
    VideoForm();

    platform::MediaPlayer WindowsMediaPlayer1;      // sentences and video
    platform::MediaPlayer WindowsMediaPlayer2;      // word sounds
    // The full-screen toolbar state: "全屏模式" without the toolbar, "显示工具栏" with it.
    platform::TextBox Text1;
    platform::CommandButton ExitCommand;
    platform::Timer Timer3;                         // gives the keyboard back once after a load
    platform::Timer Timer4;                         // keeps full screen at the top of the screen

    // The layout scale measured at load; 0 when the screen reported no dpi.
    double Ratio = 0;

    void Form_Load() override;
    void Form_Resize() override;
    // Lets the subtitle bar span the screen and applies the full-screen layout without toolbar.
    void Command1_Click();
    // The full-screen layout of the toolbar state: with the bar while Text1 asks for it.
    void ApplyToolbarLayout();

    // The sentence player's events: a sentence stepped to silently stays silent and the window
    // keeps its place; the picture is the video mode's control surface.
    void WindowsMediaPlayer1_PlayStateChange();
    void WindowsMediaPlayer1_DoubleClick();
    void WindowsMediaPlayer1_MouseDown(int Button);
    void WindowsMediaPlayer1_MouseMove();
    void WindowsMediaPlayer1_MouseUp(int Button);
    // Leaves full screen and plays on.
    void ExitCommand_Click();

private:
    void Form_Click();
    void Text1_Change();
    void Timer3_Timer();
    void Timer4_Timer();
};
