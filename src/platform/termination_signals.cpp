#include "platform/termination_signals.h"

#include <QObject>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/form.h"

namespace platform {
namespace {
// The socket pair: the handler writes to [1], the event loop reads [0]. Both ends never block,
// so a burst of signals that fills the socket loses only bytes, never the handler's return.
int g_signalSocket[2] = {-1, -1};

extern "C" void HandOverSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[1], &byte, 1);
    errno = saved;
}

void DrainSignalSocket()
{
    char bytes[64];
    while (::read(g_signalSocket[0], bytes, sizeof bytes) > 0) {
    }
}
}  // namespace

void CatchTerminationSignals()
{
    if (g_signalSocket[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalSocket) != 0) {
        g_signalSocket[0] = g_signalSocket[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = HandOverSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void OnTerminationSignal(Form& form, std::function<void()> ending)
{
    QWidget* window = form.Window();
    if (g_signalSocket[0] < 0 || !window)
        return;
    auto* notifier = new QSocketNotifier(g_signalSocket[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [ending = std::move(ending)] {
        DrainSignalSocket();
        if (ending)
            ending();
    });
}

}  // namespace platform
