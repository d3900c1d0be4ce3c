/*
 * Builds encoded web addresses and hands web pages and local files to the desktop to open. Both
 * opening functions check their argument first and then go through one helper, which under tests
 * logs the address and reports success.
 */
#include "platform/shell.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

#include "common/paths.h"
#include "platform/form.h"

namespace platform {

namespace {
bool IsWebPage(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool Open(const QUrl& url)
{
    if (TestMode()) {
        ShellOpenLog() << url.toString(QUrl::FullyEncoded);
        return true;
    }
    return QDesktopServices::openUrl(url);
}
}  // namespace

QStringList& ShellOpenLog()
{
    static QStringList log;
    return log;
}

QUrl WebAddress(const QString& base, const QString& path, const std::vector<std::pair<QString, QString>>& query)
{
    QUrl url(base, QUrl::StrictMode);
    // A base with a query of its own is refused, since setQuery below would replace it.
    if (!IsWebPage(url) || url.hasQuery() || url.hasFragment())
        return QUrl();
    url.setPath(url.path(QUrl::FullyDecoded) + path, QUrl::DecodedMode);
    if (!query.empty()) {
        // Every character that could end a pair is encoded, "+" and "&" included; a pair with an
        // empty value keeps its "=".
        QStringList pairs;
        for (const auto& [name, value] : query)
            pairs << QString::fromUtf8(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
        url.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    }
    return url;
}

bool ShellOpenWebPage(const QUrl& url)
{
    if (!IsWebPage(url)) {
        qDebug() << "Refused to open a page that is not an http or https address:" << url.toString();
        return false;
    }
    return Open(url);
}

bool ShellOpenPath(const QString& path)
{
    const QFileInfo info(path);
    // The absolute path is both checked and opened, so a relative one is resolved against the
    // current folder.
    if (path.isEmpty() || !info.exists() || !IsInProgramFolder(info.absoluteFilePath())) {
        qDebug() << "Refused to open a path that is missing or outside the program folder:" << path;
        return false;
    }
    return Open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace platform
