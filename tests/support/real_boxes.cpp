/*
 * Answers modal message boxes from inside their own event loop: a zero-interval timer keeps firing
 * while a box blocks the test, finds it as the active modal widget and sends it the key.
 */
#include "support/real_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/msgbox.h"

RealMessageBoxes::RealMessageBoxes(int answerKey, std::function<void()> whileOpen)
    : answerKey_(answerKey), whileOpen_(std::move(whileOpen))
{
    platform::MsgBox::ShowInTestMode(true);
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { AnswerOpenBox(); });
    poll_.start();
}

RealMessageBoxes::~RealMessageBoxes()
{
    platform::MsgBox::ShowInTestMode(false);
}

void RealMessageBoxes::AnswerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered_)
        return;
    // Marked before whileOpen_ runs, since that may process events and bring the timer back to
    // this same box.
    answered_ = box;
    prompts << box->text();
    if (whileOpen_)
        whileOpen_();
    const QString text = answerKey_ == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, answerKey_, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}
