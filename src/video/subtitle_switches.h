#pragma once

class Form1;

// Gives the subtitle switches of the video toolbar and the video menu their handlers: the English
// words and the Chinese line shown or hidden, each check image and menu caption following.
void ConnectSubtitleSwitches(Form1& w);
