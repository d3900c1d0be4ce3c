#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct MenusState
{
    // The pause code of each mode's repeat timer (one of the fourteen codes of the pause menus;
    // settings give them back as numbers, maybe with a fraction): mini strip, word browse,
    // reverse dictation, ordering, word dictation, sentence recall, sentence study, full text,
    // free spelling.
    double Timer12Interval = 0;
    double RecordInterval = 0;
    double Timer10Interval = 0;
    double Timer9Interval = 0;
    double Timer4Interval = 0;
    double Timer6Interval = 0;
    double Timer3Interval = 0;
    double Timer5Interval = 0;
    double Timer7Interval = 0;
    // At the end of a lesson the mini strip goes to its first sentence (0) or the next lesson.
    int MiniNextLesson = 0;
    // The speed that SetRateMenu applies: 0 normal, 1 slow.
    int SpeedChoice = 0;
    // The sentence that was current when the main window's last popup menu opened: the open
    // course, lesson and view (ShowLessonMode), and f.
    QString PopupBook;
    int PopupLesson = 0;
    int PopupLessonMode = 0;
    int PopupSen = 0;
};
