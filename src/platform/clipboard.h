#pragma once

#include <QString>

namespace platform {

// The system clipboard's text, as the old Clipboard object offered it. Under tests it is a text
// of the program's own, so tests never touch the desktop's clipboard.
class Clipboard
{
public:
    static QString GetText();
    static void SetText(const QString& text);
    static void Clear();
};

}  // namespace platform
