/*
 * Drives an exercise screen with map keys and synthetic Qt mouse events, and collects the message
 * prompts and sounds the program logs in response. The label helpers work out a label's centre in
 * the panel's twips, and every mouse path ends in MouseAt, which turns twips into pixels and sends
 * the event to the panel's widget. The two Take methods empty shared logs, so each call reports
 * only what was added since the last.
 */
#include "exercise_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>

#include "app/app.h"
#include "app/form1.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sounds.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"

void ExerciseTest::SetUp()
{
    LessonTest::SetUp();
    platform::InstallKeyPreview();
    for (const char* sound : {"WordRight.wav", "wrong.wav", "type.wav"})
        WriteProgramFile(QStringLiteral("SETTING/Sound/") + QLatin1String(sound), QByteArrayLiteral("RIFF"));
}

void ExerciseTest::OpenInMode(const QStringList& records, int mode)
{
    WriteLesson(1, records);
    Open(1);
    EnterMode(w(), mode);
    // A failed ASSERT returns from this method only, so the calling test runs on, with the logs
    // below not emptied.
    ASSERT_EQ(w().ModeIndex, mode);
    // Drops whatever opening the lesson and changing mode logged, so a test's first Take call
    // starts from empty.
    TakeMessages();
    TakeSounds();
}

void ExerciseTest::Press(int code)
{
    PressMapKey(w(), code);
}

void ExerciseTest::ClickLabel(platform::PictureBox& panel, const platform::Label& label, Qt::MouseButton button)
{
    ClickAt(panel, label.Left() + label.Width() / 2, label.Top() + label.Height() / 2, button);
}

void ExerciseTest::ClickAt(platform::PictureBox& panel, double x, double y, Qt::MouseButton button)
{
    MouseAt(panel, x, y, QEvent::MouseButtonPress, button);
    MouseAt(panel, x, y, QEvent::MouseButtonRelease, button);
}

void ExerciseTest::MouseAt(platform::PictureBox& panel, double x, double y, QEvent::Type type, Qt::MouseButton button)
{
    QWidget* widget = panel.Widget();
    ASSERT_NE(widget, nullptr);
    const QPointF at(platform::Screen::ToPixelsX(x), platform::Screen::ToPixelsY(y));
    const QPointF global = widget->mapToGlobal(at);
    // Qt's held buttons describe the state after the event: a left press reports left as held, a
    // left release reports none.
    const bool held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, global, which, held ? button : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the event can live on the stack and its handlers have
    // run on return.
    QCoreApplication::sendEvent(widget, &event);
}

void ExerciseTest::MouseOnLabel(platform::PictureBox& panel, const platform::Label& label, QEvent::Type type,
                                Qt::MouseButton button)
{
    MouseAt(panel, label.Left() + label.Width() / 2, label.Top() + label.Height() / 2, type, button);
}

void ExerciseTest::DoubleClickLabel(platform::PictureBox& panel, const platform::Label& label)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        MouseOnLabel(panel, label, type);
}

QStringList ExerciseTest::TakeMessages()
{
    QStringList prompts;
    for (const auto& shown : platform::MsgBox::script().shown)
        prompts << shown.prompt;
    platform::MsgBox::script().shown.clear();
    return prompts;
}

QStringList ExerciseTest::TakeSounds()
{
    QStringList names;
    for (const QString& path : platform::FeedbackSoundLog())
        names << QFileInfo(path).fileName();
    platform::FeedbackSoundLog().clear();
    return names;
}
