#pragma once

#include <set>

class QKeyEvent;
class QWidget;

namespace platform {

// The old key code of a key event (letters as capitals, digits, F-keys, arrows, keypad).
int VbKeyCode(const QKeyEvent* e);
// The character code the old KeyPress event gave for a key event, 0 when the key types none.
int KeyAsciiOf(const QKeyEvent* e);

// Installs the application filter that gives a form with KeyPreview every key before the
// focused control, once however far the control's window hands it on, drops auto-repeat releases
// and the keys that answered a modal box, and releases held modifiers when the program loses
// activation.
void InstallKeyPreview();

// True while a key is held down, by old key code (modifiers included).
bool KeyHeld(int keyCode);

// Spans a modal box: the keys pressed while it stood open and still held when it ends answered
// it, and go no further.
class KeysOfModalBox
{
public:
    KeysOfModalBox();
    ~KeysOfModalBox();
    KeysOfModalBox(const KeysOfModalBox&) = delete;
    KeysOfModalBox& operator=(const KeysOfModalBox&) = delete;

private:
    std::set<int> before_;
};

}  // namespace platform
