#pragma once

#include <QUrl>

#include <initializer_list>

#include <QString>

namespace platform {
class CommandButton;
class Container;
class Control;
class Form;
class Label;
}

// What the playback subsystem's small tool windows share.

// Scales a window and its controls by 1440 / dpi / 15 at load, as every window of the program
// does on a screen that is not 96 dpi: places, sizes and font sizes.
void ScaleToolWindow(platform::Form& form, std::initializer_list<platform::Control*> controls);

// Moves a frameless window with the pointer: a press remembers the point inside the window, a
// move with the left button held keeps that point under the pointer (twips).
struct WindowDrag
{
    double X = 0, Y = 0;
    void Press(double x, double y) { X = x, Y = y; }
    void Move(platform::Form& form, int button, double x, double y) const;
};

// A caption at its place: transparent and sized to its text, in 新宋体 9 unless told.
void PlaceLabel(platform::Label& label, platform::Container& in, const QString& caption, double left, double top,
                const QString& font = QStringLiteral("新宋体"));
// A button in 宋体 9.
void PlaceButton(platform::CommandButton& button, platform::Container& in, const QString& caption, double left,
                 double top, double width, double height);

// The program's page with further speech voices, linked from both speech windows.
QUrl SpeechEngineDownloadPage();
