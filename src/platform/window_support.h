#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class Form;

// Ends the program once its windows are unloaded; under tests it only records that it was asked.
void EndProgram();
bool ProgramEndRequested();
void ClearProgramEndRequest();

// The box that has the keyboard focus gives it up, so that its focus-out handler keeps what the
// learner typed where the program keeps it while every window still stands: the first step of
// the program's end.
void CommitFocusedBox();

// The sound and media the program holds outside its windows, released after the windows are gone
// and while the application object still stands: the devices opened by string commands (the
// recorder's), the feedback sounds still playing or finishing, and the media libraries' loading.
void ReleaseMediaForExit();
// Ends the process with the status once main's own objects are gone, without the libraries' exit
// handlers: Qt Multimedia's sound-server connection, a static of its own, is torn down there from
// the main thread while its sound thread still runs, unlocked, which now and then aborts the
// process at its end ("Assertion 'm->io_events_please_scan == 0' failed"). The system closes
// the connection instead.
[[noreturn]] void EndProcess(int status);

// Whether a text is one plain mail address (local part, "@", a domain with a dot), with nothing
// that could add headers or a second recipient to a mailto address.
bool IsMailAddress(const QString& address);
// Opens a new message to the address in the mail program; false, and nothing opened, when the
// address is not a plain mail address. Under tests the opened addresses are logged instead.
bool OpenMailTo(const QString& address);
QStringList& MailToLog();

// Calls back when the window system minimises, restores or maximises a form's window (the
// task-bar button, a window-manager key): the form's WindowState follows first.
void WatchWindowState(Form& form, std::function<void()> changed);
// Calls back when the desktop session is ending, before the program is closed, for as long as
// the form's window lives.
void OnSessionEnd(Form& form, std::function<void()> ending);

}  // namespace platform
