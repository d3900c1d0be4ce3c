/*
 * Tests the fetching of a lesson's voice file against a web server inside the test process. The
 * fixture points the primary and fallback addresses at LocalServer, opens a lesson and clears the
 * traces of the fetch that opening starts. A test then sets the size of each answer, starts the
 * download and lets time run with Advance(). It judges the result by the paths asked, the files
 * left in the sound folder and the messages shown.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/download_window.h"
#include "catalog_fixture.h"
#include "common/rtf.h"
#include "platform/download.h"
#include "platform/msgbox.h"
#include "support/lesson_opener.h"

using platform::MsgBox;

namespace {
// Failures() compares the whole prompt with this text, so it must match the program's message
// character for character.
const QString kFailure = QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。");

// A local web server. Each path answers with a body of the given size; a path it does not know
// gets "404 Not Found"; a held path sends half of its body and then waits.
class LocalServer
{
public:
    LocalServer()
    {
        // No port is given, so the system picks a free one, and Base() reads it back. Listening
        // starts in the constructor so that the port is known when SetUp() builds the addresses.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal may stand for several waiting connections, hence the loop.
            while (QTcpSocket* s = server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
        });
    }
    QString Base(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }
    // The body size for each path; leaving a path out is how a test asks for a 404.
    QHash<QString, int> sizes;
    QString held;
    // Every path requested, in order, including those answered with 404.
    QStringList asked;

private:
    void Answer(QTcpSocket* s)
    {
        // A request begins "GET /path HTTP/1.1", so the second piece between blanks is the path.
        const QList<QByteArray> line = s->readAll().split(' ');
        const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        asked << path;
        if (!sizes.contains(path)) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
            s->disconnectFromHost();
            return;
        }
        const int size = sizes.value(path);
        // The length announced is the full one even for a held path: of 20000 bytes 10000 are
        // sent, and the client goes on waiting for the rest because the connection stays open.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n");
        s->write(QByteArray(path == held ? size / 2 : size, 'x'));
        s->flush();
    }
    QTcpServer server;
};

// The code yy900 in both paths is the download code of 英语900句, the course the fixture opens.
constexpr const char* kPrimary = "/down/42/download/yy900/3.mp3";
constexpr const char* kFallback = "/download/yy900/3.mp3";
}  // namespace

class VoiceDownload : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        // The addresses must be in place before a lesson is opened, since opening one already
        // starts a fetch.
        platform::SetDownloadBaseAddress(1, server.Base("/down/42/download/"));
        platform::SetDownloadBaseAddress(2, server.Base("/download"));
        // Only this course gets a sound folder. 英语会话300句 goes without, and the test of a missing
        // folder depends on that.
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Sound/英语900句"));
        WriteAllTitleLists(5);
        for (int n : {3, 4, 5})
            WriteLesson(QStringLiteral("英语900句"), n);
        WriteLesson(QStringLiteral("英语会话300句"), 3);
        RestartApp();
        OpenLessonQuietly(3);
    }
    void TearDown() override
    {
        // The addresses are set outside the fixture object and would otherwise still name this
        // test's server when the next test runs.
        platform::SetDownloadBaseAddress(1, QString());
        platform::SetDownloadBaseAddress(2, QString());
        CatalogTest::TearDown();
    }
    void WriteLesson(const QString& course, int n)
    {
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/") + course);
        ASSERT_TRUE(SaveRichTextFile(ProgramFolder() + QStringLiteral("/Book/%1/%2.dat").arg(course).arg(n),
                                     QStringLiteral("*^Go$go$$$$$^#走#1#2#*")));
    }
    // Opens lesson n of a course from the course tree; the loader starts fetching its missing
    // voice at once, as it does for every ordinary course.
    void OpenLesson(int n, const QString& course = QStringLiteral("英语900句"))
    {
        ClickLessonNode(w(), course, n);
    }
    // The same, with what that first fetch asked and told let run out and forgotten.
    void OpenLessonQuietly(int n, const QString& course = QStringLiteral("英语900句"))
    {
        // With no sizes set, both steps of the first fetch get a 404 and leave no file. The 2000
        // ms outlast the second's wait before the fallback. Tests must therefore set their sizes
        // after this call, not before it.
        server.sizes.clear();
        OpenLesson(n, course);
        Advance(2000);
        server.asked.clear();
        MsgBox::script().Clear();
    }
    DownLoadForm& window() { return a().DownLoadForm(); }
    // Opens the window for the open lesson and lets its primary step run.
    void Start()
    {
        w().catalog.StartVoiceDownload();
        // Long enough for the primary step but shorter than the wait before the fallback, so a
        // test can look at the state between the two.
        Advance(300);
    }
    qint64 VoiceSize(int n) const
    {
        QFile f(ProgramFolder() + QStringLiteral("/Sound/英语900句/") + QString::number(n) + QStringLiteral(".mp3"));
        // -1 tells a missing file from an empty one, whose size is 0.
        return f.exists() ? f.size() : -1;
    }
    QStringList Files() const
    {
        // Lists whatever is in the folder, so a partial file left under another name would show up
        // too.
        return QDir(ProgramFolder() + QStringLiteral("/Sound/英语900句")).entryList(QDir::Files);
    }
    int Failures() const
    {
        int n = 0;
        for (const MsgBox::Shown& s : MsgBox::script().shown)
            n += s.prompt == kFailure;
        return n;
    }
    LocalServer server;
};

// Each step keeps a file of at least its limit (10000 bytes from the primary address, 30000 from
// the fallback) and deletes a shorter one; after two failures the learner is told once.
TEST_F(VoiceDownload, JudgesEachStepByTheSizeOfTheFileItWrote)
{
    const struct
    {
        int primary, fallback;      // body sizes; 0 answers 404
        qint64 kept;                // size of the voice file at the end; -1 none
        QStringList asked;
        int failures;
    } cases[] = {
        {10000, 0, 10000, {kPrimary}, 0},
        {9999, 30000, 30000, {kPrimary, kFallback}, 0},
        {0, 30000, 30000, {kPrimary, kFallback}, 0},
        {9999, 29999, -1, {kPrimary, kFallback}, 1},
        {0, 0, -1, {kPrimary, kFallback}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.primary << " then " << c.fallback);
        // The cases share one lesson and one window, so the file, messages and requests of the
        // case before are cleared first.
        QFile::remove(ProgramFolder() + QStringLiteral("/Sound/英语900句/3.mp3"));
        MsgBox::script().Clear();
        server.asked.clear();
        server.sizes.clear();
        if (c.primary)
            server.sizes.insert(QLatin1String(kPrimary), c.primary);
        if (c.fallback)
            server.sizes.insert(QLatin1String(kFallback), c.fallback);
        Start();
        Advance(1000);
        Advance(1000);
        EXPECT_EQ(VoiceSize(3), c.kept);
        EXPECT_EQ(server.asked, c.asked);
        EXPECT_EQ(Failures(), c.failures);
        EXPECT_EQ(Files(), c.kept < 0 ? QStringList() : QStringList{QStringLiteral("3.mp3")});
        // Success and failure must both leave the window hidden, idle and ready for another start.
        EXPECT_FALSE(window().Visible());
        EXPECT_TRUE(window().cmdStart.Enabled());
        EXPECT_EQ(window().Caption(), QStringLiteral("空闲中"));
    }
}

TEST_F(VoiceDownload, TheFallbackWaitsASecondAfterAShortFile)
{
    server.sizes.insert(QLatin1String(kPrimary), 9999);
    server.sizes.insert(QLatin1String(kFallback), 30000);
    Start();
    EXPECT_EQ(server.asked, QStringList{kPrimary});
    // The short file of 9999 bytes is already gone before the wait begins, not merely overwritten
    // by the fallback.
    EXPECT_EQ(VoiceSize(3), -1);
    Advance(999);
    EXPECT_EQ(server.asked.size(), 1);
    Advance(1);
    EXPECT_EQ(VoiceSize(3), 30000);
}

TEST_F(VoiceDownload, FailsCleanlyWithoutAddressesCodeOrFolder)
{
    const struct
    {
        const char* what;
        // Runs after the addresses, lesson and primary answer have been set up, so each case
        // spoils just one thing.
        std::function<void(VoiceDownload&)> setUp;
    } cases[] = {
        {"no addresses", [](VoiceDownload&) {
             platform::SetDownloadBaseAddress(1, QString());
             platform::SetDownloadBaseAddress(2, QString());
         }},
        {"a course without a code", [](VoiceDownload& t) { t.w().DownLoadIndex.clear(); }},
        {"no folder for the course", [this](VoiceDownload&) {
             OpenLessonQuietly(3, QStringLiteral("英语会话300句"));
             // Set after the lesson is opened, which clears the sizes. The server would answer
             // with enough bytes, so the failure comes from the missing folder and not from a 404.
             server.sizes.insert(QStringLiteral("/down/42/download/yyhh300/3.mp3"), 10000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MsgBox::script().Clear();
        platform::SetDownloadBaseAddress(1, server.Base("/down/42/download/"));
        platform::SetDownloadBaseAddress(2, server.Base("/download"));
        OpenLessonQuietly(3);
        server.sizes.insert(QLatin1String(kPrimary), 10000);
        c.setUp(*this);
        Start();
        Advance(2000);
        EXPECT_EQ(Failures(), 1);
        // One message in all, not just one of this text; nothing else may be shown beside it.
        EXPECT_EQ(MsgBox::script().shown.size(), 1u);
        EXPECT_EQ(VoiceSize(3), -1);
        EXPECT_FALSE(QDir(ProgramFolder() + QStringLiteral("/Sound/英语会话300句")).exists());
    }
}

TEST_F(VoiceDownload, StopEndsTheTransferAndTheFallbackTakesOver)
{
    server.sizes.insert(QLatin1String(kPrimary), 20000);
    // The half sent is 10000 bytes, which would meet the primary limit; a stopped transfer is
    // still expected to go on to the fallback.
    server.held = QLatin1String(kPrimary);
    server.sizes.insert(QLatin1String(kFallback), 30000);
    // Set before Start() so that it fires while the transfer is waiting for its second half, the
    // only time the window shows its busy state.
    QTimer::singleShot(100, [this] {
        EXPECT_FALSE(window().cmdStart.Enabled());
        EXPECT_EQ(window().Caption(), QStringLiteral("下载中……"));
        window().cmdStop_Click();
    });
    Start();
    Advance(1000);
    EXPECT_EQ(server.asked, (QStringList{kPrimary, kFallback}));
    EXPECT_EQ(VoiceSize(3), 30000);
    EXPECT_EQ(Failures(), 0);
}

// A transfer belongs to the lesson it was started for: the file lands in that lesson's place when
// a lesson with its voice is opened meanwhile, and opening another lesson without voice starts
// over for that lesson.
TEST_F(VoiceDownload, StaysWithTheLessonItWasStartedFor)
{
    const QString voice5 = ProgramFolder() + QStringLiteral("/Sound/英语900句/5.mp3");
    {
        QFile f(voice5);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("voice 5");
    }
    server.sizes.insert(QLatin1String(kPrimary), 20000);
    // Fires as soon as events run in Start(), so lesson 5 is opened during the transfer for lesson
    // 3. The 7 bytes of its voice file must survive, which shows that the transfer did not write
    // to the newly opened lesson.
    QTimer::singleShot(0, [this] { OpenLesson(5); });
    Start();
    EXPECT_EQ(w().LessonIndex, 5);
    EXPECT_EQ(VoiceSize(3), 20000);
    EXPECT_EQ(VoiceSize(5), 7);
    QFile::remove(voice5);

    // Lesson 3 opened again without its voice fetches it; while that transfer waits, lesson 4,
    // without voice too, is opened from the tree.
    QFile::remove(ProgramFolder() + QStringLiteral("/Sound/英语900句/3.mp3"));
    MsgBox::script().Clear();
    server.held = QLatin1String(kPrimary);
    // Lesson 4 is answered in full and above the limit, so it needs no fallback. Lesson 3 is held,
    // so its transfer cannot finish before lesson 4 is opened.
    server.sizes.insert(QStringLiteral("/down/42/download/yy900/4.mp3"), 12000);
    QTimer::singleShot(100, [this] { OpenLesson(4); });
    OpenLesson(3);
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(Failures(), 0);
    Advance(300);
    Advance(2000);
    EXPECT_EQ(VoiceSize(4), 12000);
    EXPECT_EQ(VoiceSize(3), -1);
    // The abandoned transfer of lesson 3 must not go on to its own fallback, show a failure or
    // leave its half file behind.
    EXPECT_FALSE(server.asked.contains(QLatin1String(kFallback)));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("4.mp3")});
    EXPECT_EQ(Failures(), 0);
}

TEST_F(VoiceDownload, ShowsTheProgressRoundedDown)
{
    // A maximum of 0 gives 0% instead of a division by zero. 2 of 3 is 66.67 and shows 66. 5 of 4
    // shows 125% in the label while the bar stops at 100.
    const struct { qint64 progress, max; float bar; const char* label; } cases[] = {
        {500, 0, 0, "已下载0%"}, {1, 3, 33, "已下载33%"}, {2, 3, 66, "已下载66%"},
        {3, 3, 100, "已下载100%"}, {5, 4, 100, "已下载125%"},
    };
    for (const auto& c : cases) {
        window().m_oFileDownload_OnProgress(c.progress, c.max, 5, QStringLiteral("step"));
        EXPECT_EQ(window().pb.Value(), c.bar) << c.progress << "/" << c.max;
        EXPECT_EQ(window().lblProgress.Caption(), QString::fromUtf8(c.label));
    }
    // Each call adds its own line to the status text, so the last two calls leave two.
    EXPECT_TRUE(window().txtStatusText.Text().endsWith(QStringLiteral("step\r\nstep\r\n")));
}

TEST_F(VoiceDownload, AnUnloadDuringATransferEndsItQuietly)
{
    server.sizes.insert(QLatin1String(kPrimary), 20000);
    server.held = QLatin1String(kPrimary);
    QTimer::singleShot(100, [this] { a().DownLoadForm.Unload(); });
    Start();
    // Longer than the wait before the fallback, so a step still pending after the unload would
    // have time to load the window again, write a file or show a message.
    Advance(3000);
    EXPECT_FALSE(a().DownLoadForm.Loaded());
    EXPECT_EQ(Failures(), 0);
    EXPECT_EQ(Files(), QStringList());
}
