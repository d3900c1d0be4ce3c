#include "platform/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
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
bool g_endAsked = false;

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

// The open popup menus and modal boxes close as Escape closes them; their event loops return
// once the call that closed them is over.
void CloseOpenBoxes()
{
    for (int i = 0; i < 32; ++i) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        box->reject();
    }
}

// Runs the end from the main event loop: while a box's or a menu's own loop still runs, it looks
// again shortly, after that loop has returned.
void EndFromMainLoop(const QPointer<QWidget>& window, const std::function<void()>& ending)
{
    CloseOpenBoxes();
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(20, window, [window, ending] { EndFromMainLoop(window, ending); });
        return;
    }
    if (ending)
        ending();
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
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void OnTerminationSignal(Form& form, std::function<void()> ending)
{
    QWidget* window = form.Window();
    if (g_signalSocket[0] < 0 || !window)
        return;
    auto* notifier = new QSocketNotifier(g_signalSocket[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [window = QPointer<QWidget>(window), ending = std::move(ending)] {
                         DrainSignalSocket();
                         g_endAsked = true;
                         EndFromMainLoop(window, ending);
                     });
}

bool EndAskedBySignal()
{
    return g_endAsked;
}

}  // namespace platform
