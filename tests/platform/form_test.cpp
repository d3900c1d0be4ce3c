#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form_slot_impl.h"
#include "platform/form.h"
#include "platform/keyboard.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/windowless.h"
#include "platform/vb.h"
#include "platform/window_support.h"
#include "platform/windowed.h"
#include "support/app_test.h"
#include "support/real_boxes.h"

using namespace platform;

namespace {
// A form that records its life-cycle events.
class LoggingForm : public Form
{
public:
    static inline std::vector<QString>* log = nullptr;
    static inline bool refuseUnload = false;
    void Form_Load() override { log->push_back(QStringLiteral("load")); }
    void Form_Resize() override { log->push_back(QStringLiteral("resize %1").arg(Width())); }
    void Form_QueryUnload(int& Cancel, int mode) override
    {
        log->push_back(QStringLiteral("query %1").arg(mode));
        Cancel = refuseUnload;
    }
    void Form_Unload(int&) override { log->push_back(QStringLiteral("unload")); }
};
}  // namespace

class FormTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        LoggingForm::log = &log;
        LoggingForm::refuseUnload = false;
    }
    std::vector<QString> log;
    FormSlot<LoggingForm> slot;
};

TEST_F(FormTest, SlotLoadsOnceAndResizeRunsInsideTheStatement)
{
    slot().Show();
    slot().SetWidth(6000);
    log.push_back(QStringLiteral("after"));
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("load"), QStringLiteral("resize 4800"),
                                         QStringLiteral("resize 6000"), QStringLiteral("after")}));
    EXPECT_TRUE(slot.Loaded());
}

TEST_F(FormTest, UnloadAsksFirstAndTheNextUseLoadsAFreshForm)
{
    slot().Tag = QStringLiteral("first");
    LoggingForm::refuseUnload = true;
    EXPECT_FALSE(slot.Unload());
    EXPECT_TRUE(slot.Loaded());
    LoggingForm::refuseUnload = false;
    EXPECT_TRUE(slot.Unload());
    EXPECT_FALSE(slot.Loaded());
    EXPECT_EQ(slot().Tag, QString());
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("load"), QStringLiteral("query 1"), QStringLiteral("query 1"),
                                         QStringLiteral("unload"), QStringLiteral("load")}));
}

TEST_F(FormTest, ClosingFromTheWindowManagerRunsTheSameUnload)
{
    slot().Show();
    slot().Window()->close();
    EXPECT_FALSE(slot.Loaded());
    EXPECT_EQ(log.back(), QStringLiteral("unload"));
    EXPECT_EQ(log[log.size() - 2], QStringLiteral("query 0"));
}

TEST_F(FormTest, AFormMayUnloadItselfFromItsOwnHandler)
{
    LoggingForm& f = slot();
    f.Click = [this, &f] {
        slot.Unload();
        f.Tag = QStringLiteral("still alive");    // the object lives until the event loop is back
    };
    f.Click();
    EXPECT_FALSE(slot.Loaded());
}

// An owned window belongs to its own form: when its owner's form goes first, the owned window
// leaves it hidden, and its form still shows, hides and unloads it through its own slot.
TEST_F(FormTest, AnOwnedFormKeepsItsWindowWhenItsOwnerGoesFirst)
{
    FormSlot<LoggingForm> owner;
    owner().Show();
    slot().Show(vbModeless, &owner());
    const QPointer<QWidget> window = slot().Window();
    ASSERT_EQ(window->parentWidget(), owner().Window());
    ASSERT_TRUE(owner.Unload());
    FlushDeferredForms();                  // the event loop is back: the owner's form is deleted
    ASSERT_FALSE(window.isNull()) << "the owned window went with its owner's";
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(slot.Loaded());
    EXPECT_FALSE(slot().Visible());
    EXPECT_FALSE(window->isVisible());
    slot().Show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(slot.Unload());
    EXPECT_FALSE(window->isVisible());
    FlushDeferredForms();
    EXPECT_TRUE(window.isNull());
}

// An unloaded form lives until the event loop that was running at its unload is back: an event
// loop run below the handler (a message box, a library handling events while it closes a sound
// device) leaves it alone, so the handler goes on with live objects.
TEST_F(FormTest, AnUnloadedFormOutlivesTheEventLoopsItsHandlerRuns)
{
    SetTestMode(false);
    const QPointer<QWidget> window = slot().Window();
    bool aliveInTheHandler = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        slot.Unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        aliveInTheHandler = !window.isNull();
        loop.quit();
    });
    loop.exec();
    SetTestMode(true);
    EXPECT_TRUE(aliveInTheHandler);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the form is deleted once its loop is back";
}

TEST_F(FormTest, ScriptedMessageBoxesRecordAndAnswer)
{
    MsgBox::script().answers.push_back(vbNo);
    const int first = MsgBox(QStringLiteral("删除吗？"), vbYesNo + vbQuestion, QStringLiteral("提示"));
    const int second = MsgBox(QStringLiteral("完成"), vbYesNo);
    EXPECT_EQ(first, vbNo);
    EXPECT_EQ(second, vbYes);
    ASSERT_EQ(MsgBox::script().shown.size(), 2u);
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
    EXPECT_EQ(MsgBox::script().shown[1].prompt, QStringLiteral("完成"));
}

namespace {
void SendKey(QWidget* w, QEvent::Type type, int key, const QString& text = QString(), bool repeat = false)
{
    QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(w, &e);
}
}  // namespace

TEST_F(FormTest, KeyPreviewGivesTheFormEveryKeyBeforeTheControl)
{
    InstallKeyPreview();
    LoggingForm& f = slot();
    f.KeyPreview = true;
    CommandButton button;
    button.SetContainer(&f);
    f.KeyDown = [this](int& code, int) {
        log.push_back(QStringLiteral("form %1").arg(code));
        if (code == vbKeyF2)
            code = 0;            // swallowed: the control never sees it
    };
    f.KeyUp = [this](int& code, int) { log.push_back(QStringLiteral("form up %1").arg(code)); };
    button.KeyDown = [this](int& code, int) { log.push_back(QStringLiteral("button %1").arg(code)); };
    log.clear();
    SendKey(button.Widget(), QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
    SendKey(button.Widget(), QEvent::KeyPress, Qt::Key_F2);
    SendKey(button.Widget(), QEvent::KeyRelease, Qt::Key_Right, QString(), true);   // auto-repeat release
    SendKey(button.Widget(), QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("form 65"), QStringLiteral("button 65"), QStringLiteral("form 113"),
                                         QStringLiteral("form up 39")}));
}

// A key whose handler shows a message box opens one box: the key goes on up the control's window
// after the box's own keys were delivered. The key that answered the box goes no further: its
// release and auto-repeats reach no window, and the next key reaches the form as before.
TEST_F(FormTest, AKeyThatOpensABoxOpensOneAndTheAnsweringKeyStaysInTheBox)
{
    InstallKeyPreview();
    LoggingForm& f = slot();
    f.KeyPreview = true;
    f.Show();
    QApplication::setActiveWindow(f.Window());
    CommandButton button;
    button.SetContainer(&f);
    button.SetFocus();
    f.KeyDown = [this](int& code, int) {
        log.push_back(QStringLiteral("down %1").arg(code));
        if (code == vbKeyA + ('W' - 'A'))
            MsgBox(QStringLiteral("本次拼写没有错词"), vbInformation, QStringLiteral("提示"));
    };
    f.KeyUp = [this](int& code, int) { log.push_back(QStringLiteral("up %1").arg(code)); };
    for (int answer : {Qt::Key_Return, Qt::Key_Escape}) {
        log.clear();
        {
            RealMessageBoxes boxes(answer, [] {
                SendKey(QApplication::activeModalWidget(), QEvent::KeyRelease, Qt::Key_W, QStringLiteral("w"));
            });
            SendKey(button.Widget(), QEvent::KeyPress, Qt::Key_W, QStringLiteral("w"));
            EXPECT_EQ(boxes.prompts, QStringList({"本次拼写没有错词"})) << answer;
        }
        QWidget* behind = button.Widget();     // the keys go back to the form's control
        SendKey(behind, QEvent::KeyPress, answer, QString(), true);      // held past the box
        SendKey(behind, QEvent::KeyRelease, answer);
        SendKey(behind, QEvent::KeyPress, Qt::Key_Right);
        EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("down 87"), QStringLiteral("down 39")})) << answer;
    }
}

// Qt would hand the keys of a control that hides or is disabled to the next control of the window,
// whichever it is; they go to the window itself, and Tab still reaches the controls in the tab order.
TEST_F(FormTest, AControlThatHidesOrIsDisabledGivesTheKeysToItsWindow)
{
    LoggingForm& f = slot();
    f.Show();
    QApplication::setActiveWindow(f.Window());
    TextBox box, next;
    CommandButton outOfOrder;
    outOfOrder.SetTabStop(false);
    for (Windowed* c : std::initializer_list<Windowed*>{&outOfOrder, &box, &next})
        c->SetContainer(&f);
    for (bool hide : {true, false}) {
        box.SetVisible(true);
        box.SetEnabled(true);
        box.SetFocus();
        ASSERT_TRUE(box.HasFocus());
        hide ? box.SetVisible(false) : box.SetEnabled(false);
        EXPECT_EQ(QApplication::focusWidget(), f.Window()) << (hide ? "hidden" : "disabled");
    }
    next.SetFocus();
    SendKey(next.Widget(), QEvent::KeyPress, Qt::Key_Tab);
    EXPECT_FALSE(outOfOrder.HasFocus());
}

// The program's end takes the focus off the box that has it, whose focus-out handler then keeps
// what was typed; from then on no handler runs: not a box's that goes with the focus, nor a
// click's, nor a timer's. A box that goes with the focus runs no handler either while handlers
// run: its window's state may be gone before it.
TEST_F(FormTest, AtTheEndTheFocusedBoxCommitsOnceAndNoHandlerRunsAfter)
{
    LoggingForm& f = slot();
    f.Show();
    QApplication::setActiveWindow(f.Window());
    std::vector<QString> ran;
    auto box = std::make_unique<TextBox>();
    box->SetContainer(&f);
    box->SetVisible(true);
    box->LostFocus = [&ran] { ran.push_back(QStringLiteral("lost focus")); };
    box->Click = [&ran] { ran.push_back(QStringLiteral("click")); };
    Timer timer;
    timer.Timer_ = [&ran] { ran.push_back(QStringLiteral("tick")); };
    timer.SetInterval(100);
    timer.SetEnabled(true);
    box->SetFocus();
    ASSERT_TRUE(box->HasFocus());
    CommitFocusedBox();
    StopEventHandlers();
    box->SetFocus();
    box->Click();
    EXPECT_FALSE(box->Click);
    Advance(300);
    box.reset();
    ResumeEventHandlers();
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("lost focus")});

    ran.clear();
    auto going = std::make_unique<TextBox>();
    going->SetContainer(&f);
    going->SetVisible(true);
    going->LostFocus = [&ran] { ran.push_back(QStringLiteral("focus-out of a box that goes")); };
    going->SetFocus();
    ASSERT_TRUE(going->HasFocus());
    going.reset();
    EXPECT_TRUE(ran.empty());
}

namespace {
// Builds each key event where the one before was, as the window system's delivery may do with
// the event it makes on its stack for every key.
class KeysInOnePlace
{
public:
    void Send(QWidget* w, QEvent::Type type, int key, quint64 time, bool repeat = false)
    {
        event.reset();
        event.emplace(type, key, Qt::NoModifier, QString(), repeat);
        event->setTimestamp(time);
        QApplication::sendEvent(w, &*event);
    }

private:
    std::optional<QKeyEvent> event;
};
}  // namespace

// A typing box that hides on its key hands the keys to its window; the keys that follow, built
// where that key was, still reach the form first and are not taken for it passed on.
TEST_F(FormTest, TheKeysAfterATypingBoxHidesOnItsKeyReachTheForm)
{
    InstallKeyPreview();
    LoggingForm& f = slot();
    f.KeyPreview = true;
    f.Show();
    QApplication::setActiveWindow(f.Window());
    TextBox box;
    box.SetContainer(&f);
    f.KeyDown = [this, &box](int& code, int) {
        log.push_back(QStringLiteral("down %1").arg(code));
        if (code == vbKeyReturn)
            box.SetVisible(false);
    };
    f.KeyUp = [this](int& code, int) { log.push_back(QStringLiteral("up %1").arg(code)); };
    const struct {
        const char* what;
        bool held;
        std::vector<QString> log;
    } cases[] = {
        {"released, then Space", false, {QStringLiteral("down 13"), QStringLiteral("up 13"), QStringLiteral("down 32")}},
        {"held down", true, {QStringLiteral("down 13"), QStringLiteral("down 13")}},
    };
    for (const auto& c : cases) {
        box.SetVisible(true);
        box.SetFocus();
        log.clear();
        KeysInOnePlace keys;
        keys.Send(box.Widget(), QEvent::KeyPress, Qt::Key_Return, 100);
        QWidget* window = QApplication::focusWidget();
        ASSERT_EQ(window, f.Window()) << c.what;
        if (c.held) {
            keys.Send(window, QEvent::KeyRelease, Qt::Key_Return, 130, true);
            keys.Send(window, QEvent::KeyPress, Qt::Key_Return, 130, true);
        } else {
            keys.Send(window, QEvent::KeyRelease, Qt::Key_Return, 140);
            keys.Send(window, QEvent::KeyPress, Qt::Key_Space, 300);
        }
        EXPECT_EQ(log, c.log) << c.what;
    }
}

// A colour-keyed window is cut to what it draws in other colours, so it looks the same with and
// without a compositing manager: the key colour shows what lies behind, the text stays.
TEST_F(FormTest, AColourKeyedFormIsCutToWhatItDrawsInOtherColours)
{
    LoggingForm& f = slot();
    f.SetBorderStyle(0);
    f.SetBackColor(RGB(0, 0, 255));
    f.SetTransparentColor(RGB(0, 0, 255));
    f.Move(0, 0, 3000, 900);
    Label text;
    text.SetContainer(&f);
    text.SetFont({QStringLiteral("Arial"), 20, true});
    text.SetForeColor(vbWhite);
    text.SetBackStyle(vbTransparent);
    text.SetAutoSize(true);
    text.SetCaption(QStringLiteral("WWW"));
    text.Move(300, 150);
    f.Show();
    for (int k = 0; k < 3; ++k)
        ProcessEvents();
    const QRegion shape = f.Window()->mask();
    ASSERT_FALSE(shape.isEmpty());
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_TRUE(text.PixelRect().contains(shape.boundingRect()));
    EXPECT_FALSE(f.Window()->testAttribute(Qt::WA_TranslucentBackground));
    text.SetVisible(false);
    for (int k = 0; k < 3; ++k)
        ProcessEvents();
    EXPECT_TRUE(f.Window()->mask().intersected(f.Window()->rect()).isEmpty());
    // Shown again where the shape has no pixels, the text brings its shape back.
    text.SetVisible(true);
    for (int k = 0; k < 3; ++k)
        ProcessEvents();
    EXPECT_EQ(f.Window()->mask().boundingRect(), shape.boundingRect());
}
