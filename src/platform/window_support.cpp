#include "platform/window_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSessionManager>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/form.h"
#include "platform/mci_device.h"
#include "platform/gst_media_backend.h"
#include "platform/sounds.h"
#include "platform/vb.h"

namespace platform {

namespace {
bool g_endRequested = false;

// Follows the window system's state changes of one form's window.
class StateWatcher : public QObject
{
public:
    StateWatcher(Form& form, std::function<void()> changed, QObject* parent)
        : QObject(parent), form_(form), changed_(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::WindowStateChange)
            return false;
        const auto* window = static_cast<QWidget*>(obj);
        const int state = window->isMinimized() ? vbMinimized : window->isMaximized() ? vbMaximized : vbNormal;
        if (state != form_.WindowState()) {
            form_.SetWindowState(state);
            if (changed_ && !EventHandlersStopped())
                changed_();
        }
        return false;
    }

private:
    Form& form_;
    std::function<void()> changed_;
};
}  // namespace

// The event loop ends at once, every event loop running inside it too. Asking to quit instead
// would first close every window and be refused while one stays shown or ignores its close, as
// every form does to run its own unload: the program would go on with no window to end it. Under
// tests only an event loop the test runs itself is ended.
void EndProgram()
{
    g_endRequested = true;
    if (!TestMode() || QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void CommitFocusedBox()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

bool ProgramEndRequested()
{
    return g_endRequested;
}

void ClearProgramEndRequest()
{
    g_endRequested = false;
}

void ReleaseMediaForExit()
{
    mciSendString(QStringLiteral("close all"));
    ReleaseFeedbackSounds();
    FinishMediaAhead();
}

void EndProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

bool IsMailAddress(const QString& address)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]{1,63}(\\.[A-Za-z0-9-]{1,63})+$"));
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

QStringList& MailToLog()
{
    static QStringList log;
    return log;
}

bool OpenMailTo(const QString& address)
{
    if (!IsMailAddress(address))
        return false;
    if (TestMode()) {
        MailToLog() << address;
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address, QUrl::StrictMode));
}

void WatchWindowState(Form& form, std::function<void()> changed)
{
    QWidget* window = form.Window();
    if (!window)
        return;
    window->installEventFilter(new StateWatcher(form, std::move(changed), window));
}

void OnSessionEnd(Form& form, std::function<void()> ending)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !form.Window())
        return;
    QObject::connect(app, &QGuiApplication::commitDataRequest, form.Window(),
                     [ending](QSessionManager&) {
                         if (ending)
                             ending();
                     });
}

}  // namespace platform
