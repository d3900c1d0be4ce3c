#pragma once

class Form1;

// The design of word dictation's panel: its typing box, button bar, banner and tips, placed on
// WriteWordModePicture as the window's design has them (twips at 96 dpi; start-up scales them).
void DesignWordDictationPanel(Form1& w);
// The design of reverse dictation's input area, pointer marker and prompts on BackModePicture.
void DesignReversePanel(Form1& w);
