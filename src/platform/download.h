#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QSaveFile;

namespace platform {

// Downloads one web address into one file, as the old blocking download with a status callback
// did. StartDownloading returns when the transfer has ended; meanwhile a nested event loop runs
// the program's window events and timers, and OnProgress reports each step. Only a complete
// transfer with an HTTP success status is kept: the data go to a temporary file beside the
// destination that is renamed over it at the end; otherwise nothing is left behind.
class FileDownload
{
public:
    // Status codes passed to OnProgress: connecting, receiving data, finished.
    enum StatusCode { StatusConnecting = 2, StatusDownloading = 5, StatusEnded = 6 };

    FileDownload();
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // False at once while a transfer runs, for a source that is not http or https, and for
    // every transfer that does not complete (refused, HTTP error, aborted, not writable).
    bool StartDownloading(const QString& source, const QString& destination);
    // Ends the running transfer; StartDownloading then returns false.
    void AbortDownloading();
    bool Transferring() const { return reply_ != nullptr; }

    // Bytes so far, expected total (0 when the server gave none), a status code and a status text.
    std::function<void(std::int64_t progress, std::int64_t maxProgress, int statusCode, const QString& text)>
        OnProgress;

private:
    void Report(std::int64_t progress, std::int64_t max, int code, const QString& text);
    void Received();
    bool Finish();

    QObject context_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QSaveFile* file_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool aborted_ = false, writeFailed_ = false;
    std::int64_t received_ = 0;
    // Cleared when the object is destroyed from inside its own transfer (a handler run by the
    // nested loop unloads the window that owns it).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The base address of the lesson voice downloads (1 the primary host, 2 the fallback), from the
// per-user settings store; empty when none is set. Only http and https addresses are given.
QString DownloadBaseAddress(int which);
void SetDownloadBaseAddress(int which, const QString& address);

}  // namespace platform
