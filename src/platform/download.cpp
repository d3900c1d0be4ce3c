/*
 * Fetches one web file at a time to disk, holding the caller in a nested event loop while network
 * events and progress reports still run. StartDownloading opens the file and sends the request,
 * Received appends each arrival, and Finish decides whether the result is kept. An abort goes
 * through the same Finish, which then discards the data. The base addresses at the end are kept in
 * the settings and checked when read.
 */
#include "platform/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include <memory>

#include "platform/settings_store.h"

namespace platform {

namespace {
bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString DownloadKey(int which) { return QStringLiteral("Base%1").arg(which); }
}  // namespace

FileDownload::FileDownload() = default;

FileDownload::~FileDownload()
{
    *alive_ = false;
    AbortDownloading();
    delete file_;
}

bool FileDownload::StartDownloading(const QString& source, const QString& destination)
{
    const QUrl url(source, QUrl::StrictMode);
    if (Transferring() || !IsWebAddress(url) || destination.isEmpty())
        return false;
    // Opened before the request, so a destination that cannot be written costs no network traffic.
    auto file = std::make_unique<QSaveFile>(destination);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    if (!network_)
        network_ = new QNetworkAccessManager(&context_);
    file_ = file.release();
    aborted_ = writeFailed_ = false;
    received_ = 0;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    QObject::connect(reply_.data(), &QNetworkReply::readyRead, &context_, [this] { Received(); });
    QEventLoop loop;
    loop_ = &loop;
    QObject::connect(reply_.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    Report(0, 0, StatusConnecting, QStringLiteral("Connecting to ") + url.host());
    // This copy outlives the object: a handler run by the loop may destroy it, and the flag then
    // says that no member may be touched.
    const std::shared_ptr<bool> alive = alive_;
    // A reply aborted during the report above has already finished; its quit came before exec and
    // would not end the loop.
    if (reply_ && !reply_->isFinished())
        loop.exec();
    if (!*alive)
        return false;
    loop_ = nullptr;
    return Finish();
}

void FileDownload::Received()
{
    if (!reply_ || !file_)
        return;
    const QByteArray data = reply_->readAll();
    received_ += data.size();
    // One short write marks the whole transfer as failed, and Finish then never commits.
    if (file_->write(data) != data.size())
        writeFailed_ = true;
    // Reported from each arrival: the reply's own progress signal is held back to a few a second.
    const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // Without a Content-Length header the total converts to 0, so a maximum of 0 means the size is
    // unknown.
    Report(received_, total > 0 ? total : 0, StatusDownloading, QStringLiteral("Downloading"));
}

// Keeps the file only for a whole transfer with a success status; the temporary file of any
// other ends with the save file, so no partial file is left.
bool FileDownload::Finish()
{
    std::unique_ptr<QSaveFile> file(file_);
    file_ = nullptr;
    QNetworkReply* reply = reply_.data();
    reply_ = nullptr;
    if (!reply)
        return false;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status reads as 0 and fails the range test; 204 passes.
    if (aborted_ || reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        file->cancelWriting();
        return false;
    }
    // Takes the bytes not yet read by Received; when none are left, 0 written equals 0 expected.
    const QByteArray rest = reply->readAll();
    received_ += rest.size();
    writeFailed_ = writeFailed_ || file->write(rest) != rest.size();
    if (writeFailed_ || !file->commit())
        return false;
    Report(received_, received_, StatusEnded, QStringLiteral("Done"));
    return true;
}

void FileDownload::AbortDownloading()
{
    if (!reply_)
        return;
    // Set before the abort, which can signal the finish at once.
    aborted_ = true;
    reply_->abort();
    if (loop_)
        loop_->quit();
}

// Reports run inside the nested loop, so the program's pending events run between them.
void FileDownload::Report(std::int64_t progress, std::int64_t max, int code, const QString& text)
{
    if (OnProgress)
        OnProgress(progress, max, code, text);
}

QString DownloadBaseAddress(int which)
{
    const QString a = GetSetting(QStringLiteral("Yarvenly"), QStringLiteral("Download"), DownloadKey(which));
    return IsWebAddress(QUrl(a, QUrl::StrictMode)) ? a : QString();
}

void SetDownloadBaseAddress(int which, const QString& address)
{
    SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Download"), DownloadKey(which), address);
}

}  // namespace platform
