#pragma once

// Shared variables that belong to no one subsystem.
struct AppState
{
    // The layout scale: the screen's logical dots per inch over 96.
    double DpiRatio = 1;
    // The screen's measured logical dots per inch (0 when it reports none) and the display
    // context it was read from.
    int DPI = 0;
    long DC0 = 0;
    // Left edge, in twips before scaling, at which the first word of a sentence row begins.
    int fwl = 390;
    // The unattended batch switch of the lesson loader; nothing sets it, so every reader takes
    // its interactive path.
    int BatchMode = 0;
    // The course-tree node last clicked, and the mode the window layout was last made for.
    int ClickNodeIndex = 0;
    int MaxLayoutMode = 0;
    // The current word's full-text label in word browse and word fill-in; the "^" that opens the
    // word token read last in the current record, and the "^" passed while it was sought.
    int WordPosition = 0;
    int TokenCaretPos = 0;
    int TokenCaretCount = 0;
};
