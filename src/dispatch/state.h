#pragma once

// Variables of this subsystem, kept on Form1 under their own names.
struct DispatchState
{
    // Readings of the current word so far in the word-browse reading loop.
    int PlayStateNum = 0;
    // The hidden word of reverse dictation whose level tip was placed last; -1 for none.
    int LastLevelWord = -1;
    // True once a repeat step has run during the current press of a hold-to-repeat button.
    bool HoldRepeated = false;
    // The code of the last key pressed; the fill-in box counts a completed word as typed only when
    // no filling key was last.
    int LastKeyCode = 0;
    // 1: the hint panel of reverse dictation goes under the typing box; 0: under the clicked word.
    int BackCueAtBox = 0;
};
