#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct ReferenceState
{
    // The grammar topic last opened.
    QString GraLesson;
};
