#pragma once

#include <QString>
#include <QEvent>
#include <QStringList>

#include "support/lesson_fixture.h"

namespace platform {
class Label;
class PictureBox;
}

// Lesson 1 of course "英语口语句型速成" opened in an exercise screen by its tab, with the main window's key
// preview in place, so that keys and clicks reach the program as they do when it runs.
class ExerciseTest : public LessonTest
{
protected:
    void SetUp() override;

    // Writes the lesson, opens it and clicks the tab of `mode`.
    void OpenInMode(const QStringList& records, int mode);
    // A key of the main window's keyboard map.
    void Press(int code);
    // A press and release of `button` on a panel at a point in twips, and on a windowless label of
    // the panel at its centre.
    void ClickAt(platform::PictureBox& panel, double x, double y, Qt::MouseButton button = Qt::LeftButton);
    void ClickLabel(platform::PictureBox& panel, const platform::Label& label, Qt::MouseButton button = Qt::LeftButton);
    // One mouse event on a panel at the centre of a windowless label of it: a press, a release, the
    // second press of a double click, or a move with no button held.
    void MouseOnLabel(platform::PictureBox& panel, const platform::Label& label, QEvent::Type type,
                      Qt::MouseButton button = Qt::LeftButton);
    // A left double click as the window system delivers it: press, release, double click, release.
    void DoubleClickLabel(platform::PictureBox& panel, const platform::Label& label);
    void MouseAt(platform::PictureBox& panel, double x, double y, QEvent::Type type, Qt::MouseButton button);
    // The plain text of lesson 1 as stored.
    QString LessonText() const { return ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")); }
    // Message boxes shown since the last call, their prompts only.
    QStringList TakeMessages();
    // Feedback sounds played since the last call, their file names only.
    QStringList TakeSounds();
};
