#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// While alive, message boxes show and wait as in the running program, and each box is answered
// by a press of `answerKey` into it once it stands open; the key's release is the test's to send
// where the keys go after the box. `whileOpen` runs in each box before the answer (a key released
// into the box, the test clock moved on). The prompts of the boxes shown are kept in order.
class RealMessageBoxes
{
public:
    explicit RealMessageBoxes(int answerKey, std::function<void()> whileOpen = {});
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    QStringList prompts;

private:
    void AnswerOpenBox();
    int answerKey_;
    std::function<void()> whileOpen_;
    QTimer poll_;
    QPointer<QWidget> answered_;     // a box answered is hidden at once, but its loop ends later
};
