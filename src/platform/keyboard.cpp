#include "platform/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <set>

#include "platform/container.h"
#include "platform/form.h"
#include "platform/vb.h"

namespace platform {

namespace {
int PunctuationCode(int key)
{
    switch (key) {
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int KeypadCode(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    case Qt::Key_Period: return vbKeyDecimal;
    case Qt::Key_Slash: return vbKeyDivide;
    case Qt::Key_Enter: return vbKeyReturn;
    default: return 0;
    }
}

// The digit keys with Shift give their symbols; the old code wants the digit's key code.
int ShiftedDigitCode(int key)
{
    static const QString symbols = QStringLiteral(")!@#$%^&*(");
    const int i = symbols.indexOf(QChar(key));
    return i >= 0 ? vbKey0 + i : 0;
}

int NamedKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;
    }
}

// The key event being delivered: Qt hands an event its receiver ignores to the receiver's parent,
// one step at a time up to the window, and every step passes the application filter. A later event
// may be built where this one was, so the event is known by its address together with its type,
// key and time, and a step counts as passed on only when it reaches the parent of the last step.
struct DeliveredKey
{
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 timestamp = 0;
    QPointer<QWidget> receiver;

    bool PassedOnTo(const QKeyEvent* e, const QWidget* w) const
    {
        return e == event && e->type() == type && e->key() == key && e->timestamp() == timestamp && receiver
            && !receiver->isWindow() && w == receiver->parentWidget();
    }
};

struct KeyState
{
    std::set<int> held;
    // Keys that answered a window gone since: their auto-repeats and their release go nowhere.
    std::set<int> answered;
    QPointer<QWidget> lastWindow;
    // A window that asked to be the active one and is not yet.
    QPointer<QWidget> keysWanted;
    // One event in delivery per event-loop level: a handler that waits in a loop of its own (a
    // message box) has other keys delivered inside it, and its own key goes on up its widgets after.
    std::map<int, DeliveredKey> delivered;
    // The press in delivery to a form's KeyDown is a held key's repeat.
    bool repeating = false;
    // The window system's time of each key's last release that went out.
    std::map<int, quint64> releasedAt;
};
KeyState& K()
{
    static KeyState k;
    return k;
}

// The event in delivery at the present loop level; the levels inside it have ended.
DeliveredKey& DeliveredAtThisLevel()
{
    const int level = QThread::currentThread()->loopLevel();
    std::map<int, DeliveredKey>& d = K().delivered;
    d.erase(d.upper_bound(level), d.end());
    return d[level];
}

// A key that answered a window: its auto-repeats and its release are dropped; a fresh press of it
// (its release was never seen) is a key again.
bool DropAnswered(const QKeyEvent* ke, int code, bool repeat)
{
    std::set<int>& answered = K().answered;
    if (!answered.count(code))
        return false;
    if (ke->type() == QEvent::KeyPress && !repeat) {
        answered.erase(code);
        return false;
    }
    if (ke->type() == QEvent::KeyRelease) {
        answered.erase(code);
        K().held.erase(code);
    }
    return true;
}

Form* FormOf(QWidget* w)
{
    QWidget* top = w ? w->window() : nullptr;
    return top ? static_cast<Form*>(top->property("yvForm").value<void*>()) : nullptr;
}

// Where a key first delivered to w goes instead: the focused control of the window that asked for
// the keys, while the window system has not made it active yet. A message box or a menu keeps its
// keys, as does the window itself.
QWidget* WantedReceiver(QWidget* w)
{
    QWidget* wanted = K().keysWanted;
    if (wanted && (!wanted->isVisible() || wanted->isActiveWindow()))
        K().keysWanted = wanted = nullptr;
    if (!wanted || w->window() == wanted || !FormOf(w))
        return nullptr;
    return wanted->focusWidget() ? wanted->focusWidget() : wanted;
}

// A mouse button pressed in another window chooses that window: the keys no longer go elsewhere.
void ForgetWantedOnPress(QObject* obj)
{
    auto* w = qobject_cast<QWidget*>(obj);
    if (w && K().keysWanted && w->window() != K().keysWanted)
        K().keysWanted = nullptr;
}

// Releases the modifiers still held when the program lost activation, so no flag stays set.
void ReleaseHeldModifiers()
{
    Form* form = FormOf(K().lastWindow);
    for (int code : {int(vbKeyShift), int(vbKeyControl), int(vbKeyMenu)}) {
        if (!K().held.erase(code))
            continue;
        int c = code;
        if (form && form->KeyUp)
            form->KeyUp(c, 0);
    }
}

// A held key repeats on X as a release and a press that carry the same time. The toolkit marks
// the pair as a repeat only when the press is already waiting as it reads the release, which a
// busy program often does not find: a release from the window system is held back until the
// next input shows what it was, or for a moment when nothing comes. A press of the same key at
// the same time makes it a repeat's release, which goes nowhere; anything else lets it go out
// first, in its place.
class HeldRelease
{
public:
    HeldRelease()
    {
        timer_.setSingleShot(true);
        timer_.setInterval(kWaitMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { LetGo(); });
    }

    static bool Holds(const QKeyEvent* ke)
    {
        return ke->type() == QEvent::KeyRelease && ke->spontaneous() && !ke->isAutoRepeat() && ke->timestamp() != 0;
    }
    void Hold(const QKeyEvent* ke, QWidget* receiver)
    {
        LetGo();
        event_.reset(ke->clone());
        receiver_ = receiver;
        window_ = receiver->window();
        timer_.start();
    }
    // Whether the event in hand is the held release going out now.
    bool GoingOut(const QEvent* e) const { return e == out_; }
    // The press that pairs with the held release: both were a held key's repeat.
    bool PairsWith(const QKeyEvent* ke)
    {
        if (!event_ || ke->type() != QEvent::KeyPress || ke->key() != event_->key() ||
            ke->timestamp() != event_->timestamp())
            return false;
        timer_.stop();
        event_.reset();
        return true;
    }
    void LetGo()
    {
        timer_.stop();
        if (!event_)
            return;
        const std::unique_ptr<QKeyEvent> release = std::move(event_);
        QWidget* to = receiver_ ? receiver_.data() : window_.data();
        if (!to)
            return;
        out_ = release.get();
        QApplication::sendEvent(to, release.get());
        out_ = nullptr;
    }

private:
    // Long enough for the pair's press to reach a busy program, too short for a learner to see.
    static constexpr int kWaitMs = 50;
    std::unique_ptr<QKeyEvent> event_;
    QPointer<QWidget> receiver_, window_;
    const QEvent* out_ = nullptr;
    QTimer timer_;
};

bool IsInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick: case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        return true;
    default:
        return false;
    }
}

class KeyPreviewFilter : public QObject
{
protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        auto* ke = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(e) : nullptr;
        if (IsInput(e->type()) && !held_.GoingOut(e) && !(ke && paired_.Is(ke))) {
            if (ke && held_.PairsWith(ke)) {
                paired_.Take(ke);
            } else {
                held_.LetGo();
                auto* w = qobject_cast<QWidget*>(obj);
                if (w && ke && HeldRelease::Holds(ke)) {
                    held_.Hold(ke, w);
                    return true;
                }
            }
        }
        return Filter(obj, e, ke && paired_.Is(ke));
    }

private:
    // The press that made the held release a repeat's, on its way from the window to the control.
    struct PairedPress
    {
        const QEvent* event = nullptr;
        int key = 0;
        quint64 timestamp = 0;
        void Take(const QKeyEvent* ke) { event = ke, key = ke->key(), timestamp = ke->timestamp(); }
        bool Is(const QKeyEvent* ke) const
        {
            return ke == event && ke->type() == QEvent::KeyPress && ke->key() == key && ke->timestamp() == timestamp;
        }
    };

    bool Filter(QObject* obj, QEvent* e, bool pairedRepeat)
    {
        if (e->type() == QEvent::ApplicationDeactivate) {
            ReleaseHeldModifiers();
            return false;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            ForgetWantedOnPress(obj);
            return false;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::KeyRelease && ke->isAutoRepeat())
            return true;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w)
            return false;
        DeliveredKey& d = DeliveredAtThisLevel();
        const bool passedOn = d.PassedOnTo(ke, w);
        d.receiver = w;
        if (passedOn)
            return false;            // the same event passed on to a parent: preview only once
        d.event = e;
        d.type = e->type();
        d.key = ke->key();
        d.timestamp = ke->timestamp();
        if (QWidget* to = WantedReceiver(w)) {
            const std::unique_ptr<QKeyEvent> moved(ke->clone());
            if (pairedRepeat)
                paired_.Take(moved.get());
            QApplication::sendEvent(to, moved.get());
            return true;
        }
        return Preview(w, ke, pairedRepeat || ke->isAutoRepeat() || RepeatOfDeliveredRelease(ke));
    }

    // A press at the time of its key's last release: the release of the pair went out before the
    // press came.
    static bool RepeatOfDeliveredRelease(const QKeyEvent* ke)
    {
        if (ke->type() != QEvent::KeyPress || ke->timestamp() == 0)
            return false;
        const auto at = K().releasedAt.find(VbKeyCode(ke));
        return at != K().releasedAt.end() && at->second == ke->timestamp();
    }

    bool Preview(QWidget* w, QKeyEvent* ke, bool repeat)
    {
        int code = VbKeyCode(ke);
        if (DropAnswered(ke, code, repeat))
            return true;
        if (ke->type() == QEvent::KeyPress) {
            K().held.insert(code);
        } else {
            K().held.erase(code);
            K().releasedAt[code] = ke->timestamp();
        }
        K().lastWindow = w->window();
        Form* form = FormOf(w);
        if (!form || !(form->KeyPreview || w == form->Window()))
            return false;
        const int shift = ShiftState(ke->modifiers());
        if (ke->type() == QEvent::KeyRelease) {
            if (form->KeyUp && code)
                form->KeyUp(code, shift);
            return code == 0;
        }
        if (form->KeyDown && code) {
            const bool before = K().repeating;
            K().repeating = repeat;
            form->KeyDown(code, shift);
            K().repeating = before;
            if (code == 0)
                return true;
        }
        int ascii = KeyAsciiOf(ke);
        if (form->KeyPress && ascii) {
            form->KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }

    HeldRelease held_;
    PairedPress paired_;
};
}  // namespace

int VbKeyCode(const QKeyEvent* e)
{
    const int key = e->key();
    if (e->modifiers() & Qt::KeypadModifier)
        if (int c = KeypadCode(key))
            return c;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKey0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vbKeyF1 + (key - Qt::Key_F1);
    if (int c = NamedKeyCode(key))
        return c;
    if (int c = ShiftedDigitCode(key))
        return c;
    return PunctuationCode(key);
}

int KeyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty() || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QChar c = t.at(0);
    return c.unicode() >= 32 ? c.unicode() : 0;
}

bool KeyHeld(int keyCode)
{
    return K().held.count(keyCode) > 0;
}

bool KeyRepeats()
{
    return K().repeating;
}

void GiveKeysTo(QWidget* window)
{
    K().keysWanted = window;
}

void DropUntilReleased(int keyCode)
{
    if (KeyHeld(keyCode))
        K().answered.insert(keyCode);
}

KeysOfModalBox::KeysOfModalBox() : before_(K().held) {}

KeysOfModalBox::~KeysOfModalBox()
{
    for (int code : K().held)
        if (!before_.count(code))
            K().answered.insert(code);
}

void InstallKeyPreview()
{
    static KeyPreviewFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new KeyPreviewFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace platform
