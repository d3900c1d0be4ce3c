/*
 * Runs FileDownload against an HTTP server living in the same thread. StartDownloading returns the
 * outcome of the whole transfer, and the server answers through Qt signals, so events have to be
 * processed while that call is still running. OnProgress is called inside it too, which lets a
 * test act in the middle of a transfer. Googletest builds a new fixture for each test, so no
 * server or download object is shared between them.
 */
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include "platform/download.h"
#include "platform/settings_store.h"
#include "support/services_fixture.h"

using platform::FileDownload;

namespace {
// A small web server for the download: "/lesson.mp3" sends 10,000 bytes, "/slow.mp3" sends half
// of its 10,000 bytes and then waits, anything else is "404 Not Found".
class LocalServer
{
public:
    LocalServer()
    {
        // With no port given the system picks a free one, which Url() reads back, so nothing
        // depends on a fixed port being unused.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One newConnection signal may cover several waiting connections, so the loop takes
            // them until it gets null.
            while (QTcpSocket* s = server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] { Answer(s); });
        });
    }
    QString Url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }
    static QByteArray Body() { return QByteArray(10000, 'x'); }

private:
    static void Answer(QTcpSocket* s)
    {
        const QByteArray request = s->readAll();
        const bool ok = request.startsWith("GET /lesson.mp3"), slow = request.startsWith("GET /slow.mp3");
        if (!ok && !slow) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
            // The bytes still queued are sent before the socket closes, so the client gets the
            // whole 404 answer.
            s->disconnectFromHost();
            return;
        }
        s->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: 10000\r\n\r\n");
        // The header promises 10000 bytes in both cases. After 5000 the slow answer leaves the
        // socket open, so the client still expects the rest and the transfer stays unfinished.
        s->write(slow ? Body().left(5000) : Body());
        s->flush();
    }
    QTcpServer server;
};

class DownloadTest : public ServiceTest
{
protected:
    QString dest() const { return Path(QStringLiteral("1.mp3")); }
    // Nothing but the finished file may stay in the folder: no temporary or partial files.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    LocalServer server;
    FileDownload download;
};

TEST_F(DownloadTest, WritesTheWholeFileAndReportsProgress)
{
    // Starting at -1, a value no transfer reports as its size, keeps a missing report from passing
    // as a real one.
    std::int64_t last = -1, max = -1;
    download.OnProgress = [&](std::int64_t p, std::int64_t m, int, const QString&) { last = p, max = m; };
    ASSERT_TRUE(download.StartDownloading(server.Url("/lesson.mp3"), dest()));
    QFile f(dest());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), LocalServer::Body());
    EXPECT_EQ(last, 10000);
    EXPECT_EQ(max, 10000);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("1.mp3")});
    EXPECT_FALSE(download.Transferring());
}

TEST_F(DownloadTest, RefusesWhatItCannotFetchAndLeavesNoFile)
{
    // The 404 answer has a body of 9 bytes, which must not end up saved as the lesson.
    EXPECT_FALSE(download.StartDownloading(server.Url("/missing.mp3"), dest()));   // HTTP 404
    const QString sources[] = {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/a.mp3"),
                               QStringLiteral("http://"), QString()};
    for (const QString& s : sources)
        EXPECT_FALSE(download.StartDownloading(s, dest())) << s.toStdString();
    EXPECT_TRUE(Files().isEmpty());
}

// Aborting half-way from the progress report ends the transfer with false; a second start
// while the first runs is refused; the file that was there before stays as it was.
TEST_F(DownloadTest, AbortHalfWayKeepsTheOldFileAndRefusesASecondStart)
{
    QFile old(dest());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Starts as true so that the check below fails if the callback never gets as far as the second
    // start.
    bool secondStarted = true;
    download.OnProgress = [&](std::int64_t p, std::int64_t, int, const QString&) {
        if (p < 5000)
            return;
        // This must come before the abort, while the outer transfer is still running, or there
        // would be nothing to refuse.
        secondStarted = download.StartDownloading(server.Url("/lesson.mp3"), Path(QStringLiteral("2.mp3")));
        download.AbortDownloading();
    };
    EXPECT_FALSE(download.StartDownloading(server.Url("/slow.mp3"), dest()));
    EXPECT_FALSE(secondStarted);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("1.mp3")});
    // The old handler would abort the next download as well, once it had passed 5000 of its 10000
    // bytes.
    download.OnProgress = nullptr;
    EXPECT_TRUE(download.StartDownloading(server.Url("/lesson.mp3"), dest()));   // free again
}

TEST_F(DownloadTest, BaseAddressesAreSettingsOnlyForWebAddresses)
{
    platform::UseSettingsFile(Path(QStringLiteral("settings.ini")));
    EXPECT_EQ(platform::DownloadBaseAddress(1), QString());        // none is built in
    platform::SetDownloadBaseAddress(1, QStringLiteral("https://files.example.org/down/7/download/"));
    platform::SetDownloadBaseAddress(2, QStringLiteral("file:///home/"));
    EXPECT_EQ(platform::DownloadBaseAddress(1), QStringLiteral("https://files.example.org/down/7/download/"));
    EXPECT_EQ(platform::DownloadBaseAddress(2), QString());
    // The settings file is set through a free function, not the fixture, so the choice would
    // outlast this test.
    platform::UseSettingsFile(QString());
}
}  // namespace
