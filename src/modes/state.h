#pragma once

#include <QString>

// The study modes by name: the values of ModeIndex. The exam is a banner over the modes, not a
// mode of its own.
enum StudyMode {
    FullTextMode = 1,
    SentenceStudyMode = 2,
    TextRecallMode = 3,
    WordDictationMode = 4,
    VideoMode = 5,
    WordBrowseMode = 6,
    SentenceTypingMode = 7,
    SentenceRecallMode = 8,
    WordFillInMode = 9,
    OrderingMode = 10,
    ReverseDictationMode = 11,
    MiniMode = 12,
};

// Variables of this subsystem, kept on Form1 under their own names.
struct ModesState
{
    int ModeIndex = FullTextMode;
    // The mode a word screen opened from elsewhere returns to; MiniMode brings the mini strip back.
    int ReturnMode = FullTextMode;
    // The mode the mini strip returns to.
    int ModeBeforeMini = FullTextMode;
    // VideoMode while the panels are laid out around the video; leaving the video mode then lays
    // the window out once more.
    int VideoLayoutMark = 0;
    // The film courses, each written "[电影]" + title + one blank; set once at start-up.
    QString FilmCourseList;

    // Held-key flags: set by the key handler while Shift, Ctrl or Alt is held, cleared together on
    // every key release and every mode switch.
    bool ShiftHeld = false;
    bool SenSetWord = false;
    bool AllSetWord = false;
    bool CtrlHeld = false;
    bool AllMiniWord = false;
    // 1 after any key release; 0 until the first release at start-up.
    int KeyReleased = 0;
};
