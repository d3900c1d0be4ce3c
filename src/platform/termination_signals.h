#pragma once

#include <functional>

namespace platform {

class Form;

// SIGTERM (a logout, a shutdown, a kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
// the program was started from closed) no longer end the process on the spot: from this call on,
// the signal handler only writes a byte to a socket that the event loop watches, the one thing
// safe to do inside a handler. Called once by main(), before anything else; a signal that comes
// before the loop runs waits in the socket.
void CatchTerminationSignals();
// Calls back on the event loop, for as long as the form's window lives, when a caught signal has
// arrived: the handler itself touches nothing of the program. A signal never waits for a box: the
// boxes and menus open at that moment are closed unanswered, as Escape closes them, and the call
// back comes once their own event loops have returned, from the program's main loop, so that no
// code that waited on a box runs on after the windows it works on are gone. Does nothing before
// CatchTerminationSignals (a test binary, whose signals keep their default).
void OnTerminationSignal(Form& form, std::function<void()> ending);
// Whether a signal has asked for the program's end: from then on no box waits for an answer.
bool EndAskedBySignal();

}  // namespace platform
