#pragma once

#include <QString>

#include <deque>
#include <vector>

namespace platform {

// A modal message box; the value converts to the old answer code (vbOK, vbYes …). Timers keep
// running while it is open. Under tests it never shows: it records the prompt and returns the
// next scripted answer, or the first button's answer when none is queued.
class MsgBox
{
public:
    MsgBox(const QString& prompt, int buttons = 0, const QString& title = QString());
    operator int() const { return result_; }

    struct Shown
    {
        QString prompt;
        int buttons;
        QString title;
    };
    struct Script
    {
        std::deque<int> answers;
        std::vector<Shown> shown;
        void Clear() { answers.clear(), shown.clear(); }
    };
    static Script& script();
    // Tests of what a real box does with the keys turn this on: the boxes then show and wait in
    // test mode too.
    static void ShowInTestMode(bool on);

private:
    int result_;
};

// A modal input box; converts to the text entered, or an empty text when cancelled.
class InputBox
{
public:
    InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
    operator QString() const { return result_; }

    struct Script
    {
        std::deque<QString> answers;
        std::vector<QString> prompts;
        void Clear() { answers.clear(), prompts.clear(); }
    };
    static Script& script();

private:
    QString result_;
};

// The program's title, shown by message boxes that name none.
const QString& AppTitle();

}  // namespace platform
