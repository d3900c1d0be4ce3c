/*
 * Turns positions in twips into mouse events for a form's window and puts files into the program
 * folder of a test. Press, Release and Click all go through Send, which delivers the event at
 * once, so a test can check the effect on its next line.
 */
#include "reference_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

#include "platform/form.h"
#include "platform/screen.h"

namespace {
void Send(platform::Form& form, QEvent::Type type, double x, double y, Qt::MouseButton button)
{
    QWidget* window = form.Window();
    const QPointF at(platform::Screen::ToPixelsX(x), platform::Screen::ToPixelsY(y));
    // Qt reports the buttons still down after the event: the pressed one for a press, none for a
    // release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}
}  // namespace

void ReferenceTest::Press(platform::Form& form, double x, double y, Qt::MouseButton button)
{
    Send(form, QEvent::MouseButtonPress, x, y, button);
}

void ReferenceTest::Release(platform::Form& form, double x, double y, Qt::MouseButton button)
{
    Send(form, QEvent::MouseButtonRelease, x, y, button);
}

void ReferenceTest::Click(platform::Form& form, double x, double y)
{
    Press(form, x, y);
    Release(form, x, y);
}

// Asking for a path already creates its folders, even if no file is written afterwards.
QString ReferenceTest::ProgramFilePath(const QString& relative) const
{
    const QString path = ProgramFolder() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void ReferenceTest::WriteProgramFile(const QString& relative, const QByteArray& bytes)
{
    QFile f(ProgramFilePath(relative));
    // Opening for writing empties an existing file, so a test can replace its contents. The file
    // is closed when f goes out of scope, before the caller reads it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
