#pragma once

// Variables of this subsystem, kept on Form1 under their own names.
struct VideoState
{
    // The video size the learner chose, 1 to 4.
    int CurrentVideoSize = 1;

    // True from a press on the video picture until the next release or click on a page.
    bool VideoWrite = false;
    // The button of the last press on the video or its subtitle words: 1 left, 2 right.
    int VideoButton = 0;
    // The timeline cell whose sentence the hover tip shows; 0 before the first hover.
    int TimelineTipIndex = 0;
    // The subtitle bar's English words and Chinese line: 1 shown, 0 hidden.
    int VideoEnglishCheck = 1;
    int VideoChineseCheck = 1;
    // The lesson player's place in the video window as sdx last set it, twips.
    double VideoLeft = 0, VideoTop = 0, VideoHeight = 0, VideoWidth = 0;
};
