#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct DisplayState
{
    // The new-word colour and the key-sentence background colour of the full text.
    long WordColor = 0x0000C0;
    long SenColor = 0xC0FFFF;
    // The colour that marks the current word in its sentence (as read from the settings), and
    // the new-word colour to restore when highlighting is switched on again.
    QString ToolColor = QStringLiteral("255");
    long LastWordColor = 0x0000C0;
};
