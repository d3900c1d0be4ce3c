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
// True while the main window's KeyDown handles a press that the window system repeats because the
// key is held: a held key's repeats, whatever releases came between them.
bool KeyRepeats();

// A window that asked the window system to become the active one takes the keys pressed in the
// program's other windows until it is active, hidden or gone, or a mouse button goes down in
// another window: the keys typed right after the request reach it, not the window behind.
void GiveKeysTo(QWidget* window);

// The key held now answered a window that is gone: its auto-repeats and its release, wherever the
// keys go next, reach no window.
void DropUntilReleased(int keyCode);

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
