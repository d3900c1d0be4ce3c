#pragma once

class Form1;

// Gives the subtitle switches of the video toolbar and the video menu their handlers: the English
// words and the Chinese line shown or hidden, each check image and menu caption following.
void ConnectSubtitleSwitches(Form1& w);

// Gives the subtitle font items of the video menu ("英文", "中文", "恢复默认") their handler: the
// font dialog on the words' or the Chinese line's font, or the defaults, then the lesson reopened.
void ConnectSubtitleFonts(Form1& w);
