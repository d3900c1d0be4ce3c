#pragma once

#include <functional>

namespace platform {

class Form;

// SIGTERM (a logout, a shutdown, a kill) and SIGINT (Ctrl+C in a terminal) no longer end the
// process on the spot: from this call on, the signal handler only writes a byte to a socket that
// the event loop watches, the one thing safe to do inside a handler. Called once by main(), before
// anything else; a signal that comes before the loop runs waits in the socket.
void CatchTerminationSignals();
// Calls back on the event loop, for as long as the form's window lives, when a caught signal has
// arrived: the handler itself touches nothing of the program. Does nothing before
// CatchTerminationSignals (a test binary, whose signals keep their default).
void OnTerminationSignal(Form& form, std::function<void()> ending);

}  // namespace platform
