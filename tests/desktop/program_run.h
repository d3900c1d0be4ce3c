#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <vector>

#include "desktop_session.h"

namespace desktop {

// Every file of the program folder but the program, by its path, with a digest of its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder);

// One start of the program on a desktop, watched from its start to its close.
class ProgramRun
{
public:
    explicit ProgramRun(Desktop& d, bool sound = true);
    bool Started() const { return ok_; }
    const WindowInfo& Main() const { return main_; }

    // A key that opens one window of the program: the window is waited for.
    void KeyOpeningAWindow(const QString& key);

    // Closes the program through the window manager, or by the given signals sent at once, and
    // checks what the close left: status 0, no core, the settings written, the libraries' exit
    // handlers not run, and no file changed that no close changes (besides those that match
    // `alsoChanged`).
    void CloseAndCheck(const std::vector<int>& sent = {}, const QRegularExpression& alsoChanged = {});
    // The same checks of a program that was asked to end some other way (its window's own ×):
    // its end is waited for.
    void CheckEnd(const QRegularExpression& alsoChanged = {});

private:
    Desktop& d_;
    QString folder_;
    QMap<QString, QByteArray> before_;
    QDateTime started_;
    WindowInfo main_;
    bool ok_ = false;

    void Check(int status, qint64 pid, const QRegularExpression& alsoChanged);
};

}  // namespace desktop
