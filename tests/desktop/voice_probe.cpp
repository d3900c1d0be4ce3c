// Reads the sentences of a lesson from its recording as the reading loop does, through the
// program's own media back end: a seek to the sentence's span on the paused player, play, a poll
// every 10 ms until the player has stopped at the sentence's end, pause, a second's rest, the next
// sentence. Prints, for each reading, the moment its play was asked for (ms since the epoch),
// the sentence's start and end in the recording, and how it ended, so that a test can hear whether
// and when each one sounded. The first reading waits FIRST_WAIT_MS after the recording has opened,
// as a learner's first click comes a while after the lesson has opened.
// Usage: voice_probe RECORDING LESSON_FILE [READINGS [REST_MS [FIRST_WAIT_MS]]]

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <utility>
#include <vector>

#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/media_backend.h"

namespace {
// The start and end of each sentence of a lesson file, in ms.
std::vector<std::pair<qint64, qint64>> SentenceTimes(const QString& path)
{
    std::vector<std::pair<qint64, qint64>> times;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return times;
    const QString text = RichFileText(f.readAll());
    for (const QString& record : ListRecords(text)) {
        const double s1 = Val(RecordField(record, 3)), s2 = Val(RecordField(record, 4));
        if (s2 > s1)
            times.emplace_back(qint64(s1 * 1000), qint64(s2 * 1000));
    }
    return times;
}

void RunFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    platform::PreferPlatforms();
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    platform::SetMediaChoice(platform::MediaChoice::Real);
    const auto times = SentenceTimes(QString::fromLocal8Bit(argv[2]));
    const int readings = argc > 3 ? atoi(argv[3]) : int(times.size());
    const int restMs = argc > 4 ? atoi(argv[4]) : 1000;
    const int firstWaitMs = argc > 5 ? atoi(argv[5]) : 0;
    if (times.empty())
        return 2;
    auto player = platform::MakeMediaBackend();
    player->Open(QString::fromLocal8Bit(argv[1]));
    for (int i = 0; i < 500 && player->state() == platform::MediaBackend::State::Loading; ++i)
        RunFor(10);
    if (player->state() != platform::MediaBackend::State::Stopped)
        return 3;
    RunFor(firstWaitMs);
    QTextStream out(stdout);
    for (int i = 0; i < readings; ++i) {
        const auto [start, end] = times[size_t(i) % times.size()];
        player->SetSpanMs(start, end);
        player->Play();
        out << "play " << QDateTime::currentMSecsSinceEpoch() << ' ' << start << ' ' << end << Qt::endl;
        QElapsedTimer t;
        t.start();
        // Past the sentence's length and a margin, the reading is given up: the player stalled.
        const qint64 bound = end - start + 3000;
        while (player->state() == platform::MediaBackend::State::Playing && player->PositionMs() <= end &&
               t.elapsed() < bound)
            RunFor(10);
        player->Pause();
        out << (t.elapsed() < bound ? "ended " : "stalled ") << t.elapsed() << Qt::endl;
        RunFor(restMs);
    }
    return 0;
}
