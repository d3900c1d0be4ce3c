#pragma once

#include <QString>

#include "support/window_fixture.h"

namespace platform {
class Form;
}

// The main window on an empty program folder, with mouse helpers for the reference windows.
class ReferenceTest : public WindowTest
{
protected:
    // A mouse press or release (left button) at a point of a form, in twips of the form.
    static void Press(platform::Form& form, double x, double y, Qt::MouseButton button = Qt::LeftButton);
    static void Release(platform::Form& form, double x, double y, Qt::MouseButton button = Qt::LeftButton);
    static void Click(platform::Form& form, double x, double y);
    // Writes a file of the program folder (a relative path with "/"), making its folders.
    void WriteProgramFile(const QString& relative, const QByteArray& bytes);
    // The full path of a file of the program folder, its folders made.
    QString ProgramFilePath(const QString& relative) const;
};
