#pragma once

#include <QChar>

class Form1;
class QWidget;

// Keys as the running program receives them: a character typed into a box, pressed and released
// with the main window's key preview in place, and a key of the main window's keyboard map.
void TypeChar(QWidget* target, QChar c);
void PressMapKey(Form1& w, int code);
