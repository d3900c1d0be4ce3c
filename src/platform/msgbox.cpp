/*
 * Asks the user a question in a modal box and keeps the answer, or settles it without a window
 * when none may be shown. Both constructors go through the same order: test mode takes the next
 * scripted answer, a signal that has asked for the end sends the text to standard error, and
 * otherwise a Qt dialog runs. For message boxes one style number carries the buttons, the icon and
 * the default button in separate bits, which the helpers mask out. Each box class has its own
 * script, shared by all its boxes.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "platform/form.h"
#include "platform/keyboard.h"
#include "platform/termination_signals.h"
#include "platform/vb.h"

namespace platform {

namespace {
// Read by MsgBox alone; an InputBox in test mode is answered from its script whatever this says.
bool g_showInTestMode = false;

struct ButtonSpec
{
    const char* text;
    int answer;
    QMessageBox::ButtonRole role;
};

// The low three bits pick the set, so vbYesNo + vbQuestion (4 + 32 = 36) gives 36 & 7 = 4, the
// Yes/No pair; unknown values get a lone OK. Order matters: the first entry is the default button
// and the answer when a test has scripted none.
std::vector<ButtonSpec> ButtonsFor(int style)
{
    switch (style & 7) {
    case vbOKCancel: return {{"确定", vbOK, QMessageBox::AcceptRole}, {"取消", vbCancel, QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{"中止(&A)", vbAbort, QMessageBox::RejectRole}, {"重试(&R)", vbRetry, QMessageBox::AcceptRole},
                {"忽略(&I)", vbIgnore, QMessageBox::AcceptRole}};
    case vbYesNoCancel:
        return {{"是(&Y)", vbYes, QMessageBox::YesRole}, {"否(&N)", vbNo, QMessageBox::NoRole},
                {"取消", vbCancel, QMessageBox::RejectRole}};
    case vbYesNo: return {{"是(&Y)", vbYes, QMessageBox::YesRole}, {"否(&N)", vbNo, QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{"重试(&R)", vbRetry, QMessageBox::AcceptRole}, {"取消", vbCancel, QMessageBox::RejectRole}};
    default: return {{"确定", vbOK, QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon IconFor(int style)
{
    // Bits 4 to 6 hold the icon: 36 & 0x70 is 32, vbQuestion.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The answer of a box closed without a button (Escape, the window frame, a signal that ends the
// program): the cancel answer when there is one.
int UnansweredAnswer(const std::vector<ButtonSpec>& specs)
{
    for (const ButtonSpec& b : specs)
        if (b.answer == vbCancel || b.answer == vbNo)
            return b.answer;
    // Reached by sets without Cancel or No: a lone OK answers vbOK, and Abort/Retry/Ignore answers
    // vbAbort. The list must not be empty, which ButtonsFor ensures.
    return specs.front().answer;
}

// Once a signal has asked for the end, a box does not wait: its text goes to the program's
// standard error, where a terminal or the session's log keeps it, as does the text of a box that
// the signal closed.
void LeaveUnshown(const QString& title, const QString& prompt)
{
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), prompt.toLocal8Bit().constData());
}

int Ask(const QString& prompt, int style, const QString& title)
{
    const std::vector<ButtonSpec> specs = ButtonsFor(style);
    QMessageBox box(IconFor(style), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    // Without this Qt guesses the format, and a prompt containing tags could be drawn as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    // Buttons are added in the order of specs, since the answer is later looked up by the same
    // index.
    for (const ButtonSpec& b : specs)
        buttons.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
    // vbYesNo + vbDefaultButton2 gives index 1, the No button.
    const int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // A third default asked of a box with fewer buttons is out of range, and the choice is left to
    // Qt.
    if (def < int(buttons.size()))
        box.setDefaultButton(buttons[def]);
    {
        // The inner scope ends this object as soon as the box closes, before the answer is worked
        // out.
        const KeysOfModalBox answering;
        box.exec();
    }
    // A button that was really clicked still counts, even if the signal came meanwhile.
    if (EndAskedBySignal() && !box.clickedButton()) {
        LeaveUnshown(title, prompt);     // closed unanswered by the signal that ends the program
        return UnansweredAnswer(specs);
    }
    // The clicked button is compared by pointer because exec() returns no usable answer code for
    // custom buttons.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return specs[i].answer;
    return UnansweredAnswer(specs);
}
}  // namespace

const QString& AppTitle()
{
    static const QString t = QStringLiteral("Yarvenly");
    return t;
}

MsgBox::Script& MsgBox::script()
{
    static Script s;
    return s;
}

MsgBox::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    const QString t = title.isEmpty() ? AppTitle() : title;
    if (TestMode() && !g_showInTestMode) {
        // The title is recorded after the default has been filled in, so a test sees what the user
        // would have seen.
        script().shown.push_back({prompt, buttons, t});
        // Scripted answers are used up first in, first out. Once they run out the first button
        // answers, such as vbYes for vbYesNo, whatever default button the style names.
        if (!script().answers.empty()) {
            result_ = script().answers.front();
            script().answers.pop_front();
        } else {
            result_ = ButtonsFor(buttons).front().answer;
        }
        return;
    }
    // Tested before a box is built, so no new modal loop starts while the program is ending.
    if (EndAskedBySignal()) {
        LeaveUnshown(t, prompt);
        result_ = UnansweredAnswer(ButtonsFor(buttons));
        return;
    }
    result_ = Ask(prompt, buttons, t);
}

void MsgBox::ShowInTestMode(bool on)
{
    g_showInTestMode = on;
}

InputBox::Script& InputBox::script()
{
    static Script s;
    return s;
}

InputBox::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (TestMode()) {
        // Only the prompt is recorded; with no scripted answer result_ is left as it was
        // initialised, and defaultText is not used.
        script().prompts.push_back(prompt);
        if (!script().answers.empty()) {
            result_ = script().answers.front();
            script().answers.pop_front();
        }
        return;
    }
    if (EndAskedBySignal()) {
        LeaveUnshown(title.isEmpty() ? AppTitle() : title, prompt);
        return;
    }
    bool ok = false;
    const KeysOfModalBox answering;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? AppTitle() : title,
                                               prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives a null string, which isEmpty() cannot tell from an empty text that was
    // accepted.
    result_ = ok ? text : QString();
}

}  // namespace platform
