#pragma once

#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kPlaceVideoJob = 5;  // Timer25 places the video window
constexpr int kFullScreenBarJob = 23;  // Timer25 the bar of the full screen video
constexpr int kSubtitleChineseFontLabel = 55;  // Label1 font copy of the Chinese subtitle: one line's height
constexpr int kVideoHoverText = 56;  // Label1 the text of the timeline's hover tip
constexpr int kVideoHoverTip = 36;  // Picture7 the hover tip of the video timeline
constexpr int kVideoLastSentenceTip = 15;  // Picture7 the last-sentence tip of the video panel, on the window
constexpr int kVideoLastSentenceText = 131;  // Label1 its text
constexpr int kVideoPanelTip = 18;  // Picture7 the tip of the video panel's English subtitle, on the window

// The video panel (VideoModePicture): the video area Picture8 with its inner picture Picture9,
// the toolbar Picture4 with continuous play, pause and back; and the floating panel of the
// backup engine.
struct VideoControls
{
    platform::PictureBox Picture4;
    platform::PictureBox Picture8;
    platform::PictureBox Picture9;
    platform::PictureBox Picture13;
    platform::CommandButton VideoReadCommand;
    platform::CommandButton VideoPauseCommand;
    platform::CommandButton VideoBackCommand;
    platform::CommandButton VideoNextCommand;
    // Plays the current sentence once.
    platform::CommandButton VideoPlayCommand;
    // The first-sentence button on the toolbar.
    platform::CommandButton VideoBegainCommand;
    // The left pane's small video panel, and the inner picture of the backup engine's panel.
    platform::PictureBox Picture6;
    platform::PictureBox Picture12;
    // The check pictures of the English and the Chinese subtitle line on the toolbar.
    platform::Image Image12;
    platform::Image Image13;
    // The text of the subtitle tip Picture7(kVideoPanelTip).
    platform::Label VideoPanelTipText;
};
