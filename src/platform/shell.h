#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>
#include <vector>

namespace platform {

// A web address built from parts: base is "http://host" or "https://host[/path]", path is
// appended as text (each character that needs it percent-encoded), and the query items are
// percent-encoded name=value pairs. Invalid when base is not an http or https address.
QUrl WebAddress(const QString& base, const QString& path,
                const std::vector<std::pair<QString, QString>>& query = {});

// Opens a web page in the browser, as the old shell "open" did; only http and https
// addresses with a host. Anything else is refused (false) and logged to the debug output.
bool ShellOpenWebPage(const QUrl& url);
// Opens an existing local file or folder with its program; only inside the program folder.
bool ShellOpenPath(const QString& path);

// Under tests nothing is opened: the addresses that would have been are logged here instead.
QStringList& ShellOpenLog();

}  // namespace platform
