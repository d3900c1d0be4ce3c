#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::Heard;

namespace {
// The first lesson of the sample course reads itself at a first start, its English and its
// Chinese, for about eighty seconds. Between two readings the loop rests about a second, and the
// speech engine takes a moment to make a Chinese line (on a busy machine up to a few seconds): a
// longer silence is a reading that made no sound. A player that stalls leaves the lesson silent
// for the rest of it.
constexpr int kLessonReadsMs = 75000;
constexpr int kLongestRestMs = 6000;

const QString kFirstLessonVoice = QStringLiteral("/Sound/日常英语口语句库/1.mp3");
const QString kFirstLessonFile = QStringLiteral("/Book/日常英语口语句库/1.dat");

// A desktop with the program started on a fresh folder, its monitor recorded from before the
// start, and the main window up.
struct Started
{
    Desktop d;
    desktop::WindowInfo main;
    bool ok = false;
    Started()
    {
        ok = d.Ready() && d.StartListening() && d.StartProgram() && (main = d.WaitForMainWindow()).Valid();
    }
    void Click(QPoint at) const { d.Click(main, at); }
};

// A desktop on PulseAudio, or on PipeWire.
Desktop::Options OnServer(bool pipeWire)
{
    Desktop::Options options;
    if (pipeWire)
        options.server = Desktop::Options::Server::PipeWire;
    return options;
}

#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()
}  // namespace

// Fresh starts, three side by side at a time, each on a desktop of its own, the third of each
// three on PipeWire: every one reads the whole first lesson aloud, with no reading left silent.
// YV_READING_STARTS sets how many (three unless told; the hand run before a release makes twenty).
TEST(Reading, FreshStartsReadTheFirstLessonWithSoundAtEverySentence)
{
    const int total =
        qEnvironmentVariableIsSet("YV_READING_STARTS") ? std::max(1, qEnvironmentVariableIntValue("YV_READING_STARTS")) : 3;
    for (int batch = 0; batch < total; batch += 3) {
        std::vector<std::unique_ptr<Desktop>> desktops;
        for (int i = batch; i < std::min(total, batch + 3); ++i) {
            desktops.push_back(std::make_unique<Desktop>(OnServer(i % 3 == 2)));
            SKIP_WITHOUT(*desktops.back());
        }
        for (auto& d : desktops) {
            ASSERT_TRUE(d->StartListening());
            ASSERT_TRUE(d->StartProgram());
        }
        desktop::Wait(kLessonReadsMs + 8000);
        for (size_t i = 0; i < desktops.size(); ++i) {
            Desktop& d = *desktops[i];
            const Heard heard = d.StopListening();
            const int first = heard.FirstSoundMs();
            SCOPED_TRACE(QStringLiteral("start %1%2 heard: %3")
                             .arg(batch + int(i) + 1)
                             .arg((batch + int(i)) % 3 == 2 ? QStringLiteral(" on PipeWire") : QString())
                             .arg(heard.Outline())
                             .toStdString());
            ASSERT_GE(first, 0) << "nothing was heard";
            EXPECT_LT(first, 8000) << "the first sentence came late";
            EXPECT_LT(heard.LongestSilenceMs(first, first + kLessonReadsMs), kLongestRestMs)
                << "a reading made no sound";
            EXPECT_EQ(d.CloseProgram(), 0) << "the program's log:\n" << d.ProgramLog().toStdString();
        }
    }
}

// The reading loop's pattern on the program's media back end alone, on three desktops side by
// side: a seek to the sentence's span on the paused player, play, the player stopping at the
// sentence's end, a second's rest, the next sentence, thirty times, the first two seconds after the
// recording has opened. The first desktop records its monitor at a second's latency, so that
// nothing holds PulseAudio's output at a short one (a stream started afresh there waited up to a
// second behind what the output had already mixed ahead); the second records it at 20 ms; the
// third is on PipeWire. Every reading sounds, none stalls with its position standing still, and
// each sounds its sentence to its end; the readings start within 0.15 s of their play, but for a
// few on a busy machine, whose stream stood still and which the player went on with on a new one.
// What was lost at either end of a sentence is measured against the sentence's own sound in the
// recording, the recording tied to the clock by a mark before the readings and one after them.
TEST(Reading, EveryReadingOfTheMediaBackEndStartsAtOnceAndSoundsWhole)
{
    constexpr int kReadings = 30;
    constexpr int kStartsWithinMs = 150, kLostAtStartAtMostMs = 20, kLostAtEndAtMostMs = 30;
    // On two busy processors a program starved of its processor now and then starts a reading
    // late: at most two of thirty, never a silent one.
    constexpr int kLateAtMost = 2, kStartsAtLatestMs = 2000;
    struct Probe
    {
        const char* name;
        int latencyMs;
        bool pipeWire;
        std::unique_ptr<Desktop> desktop;
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        qint64 firstMark = 0;
    };
    std::vector<Probe> probes;
    probes.push_back({"PulseAudio left alone", 1000, false, {}});
    probes.push_back({"PulseAudio held at 20 ms", 20, false, {}});
    probes.push_back({"PipeWire", 20, true, {}});
    for (Probe& p : probes)
        p.desktop = std::make_unique<Desktop>(OnServer(p.pipeWire));
    for (Probe& p : probes) {
        SKIP_WITHOUT(*p.desktop);
        ASSERT_TRUE(p.desktop->StartListening(p.latencyMs));
    }
    desktop::Wait(2500);
    for (Probe& p : probes) {
        p.firstMark = p.desktop->PlayMark();
        const QString folder = p.desktop->ProgramFolder();
        p.process->setProcessEnvironment(p.desktop->Environment());
        p.process->start(QStringLiteral(YV_VOICE_PROBE), {folder + kFirstLessonVoice, folder + kFirstLessonFile,
                                                          QString::number(kReadings), QStringLiteral("1000"),
                                                          QStringLiteral("2000")});
    }
    const std::vector<qint16> source = desktop::DecodedSound(desktop::DataFolder() + kFirstLessonVoice);
    ASSERT_FALSE(source.empty());
    for (Probe& p : probes) {
        ASSERT_TRUE(p.process->waitForFinished(300000));
        desktop::Wait(1500);
        const qint64 lastMark = p.desktop->PlayMark();
        desktop::Wait(p.latencyMs + 1500);
        const Heard heard = p.desktop->StopListening();
        ASSERT_EQ(p.process->exitCode(), 0) << p.process->readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(p.process->readAllStandardOutput());
        SCOPED_TRACE(QStringLiteral("%1 heard: %2\nprobe: %3").arg(QLatin1String(p.name), heard.Outline(), out).toStdString());
        EXPECT_EQ(out.count(QStringLiteral("stalled ")), 0) << "a reading's position stopped moving";
        std::vector<desktop::SentencePlay> plays;
        for (const QString& line : out.split(u'\n'))
            if (const QStringList f = line.split(u' '); f.size() == 4 && f[0] == QStringLiteral("play"))
                plays.push_back({f[1].toLongLong(), f[2].toInt(), f[3].toInt()});
        ASSERT_EQ(int(plays.size()), kReadings);
        const auto found = desktop::HearSentences(heard, p.firstMark, lastMark, source, plays);
        QString table;
        for (size_t i = 0; i < found.size(); ++i)
            table += found[i].heard ? QStringLiteral("%1: starts %2 ms after its play, loses %3 ms at its start, %4 at its end\n")
                                          .arg(i + 1).arg(found[i].startMs).arg(found[i].lostAtStartMs).arg(found[i].lostAtEndMs)
                                    : QStringLiteral("%1: not heard\n").arg(i + 1);
        SCOPED_TRACE(table.toStdString());
        int late = 0;
        std::vector<int> starts;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_TRUE(found[i].heard) << "reading " << i + 1 << " made no sound";
            if (!found[i].heard)
                continue;
            starts.push_back(found[i].startMs);
            late += found[i].startMs > kStartsWithinMs;
            EXPECT_LE(found[i].startMs, kStartsAtLatestMs) << "reading " << i + 1 << " started late";
            EXPECT_LE(found[i].lostAtStartMs, kLostAtStartAtMostMs) << "reading " << i + 1 << " lost its start";
            EXPECT_LE(found[i].lostAtEndMs, kLostAtEndAtMostMs) << "reading " << i + 1 << " lost its end";
        }
        EXPECT_LE(late, kLateAtMost) << "readings that started late";
        std::sort(starts.begin(), starts.end());
        if (!starts.empty()) {
            EXPECT_LE(starts[starts.size() / 2], kStartsWithinMs * 2 / 3) << "the median reading's start";
        }
    }
}

// Half a minute after a start, past where the reading used to fall silent, 播放 in sentence study
// reads the sentence each of five times (a reading and its repeats take about five seconds).
TEST(Reading, SentenceStudyPlaysEveryTimeAfterHalfAMinute)
{
    Started s;
    SKIP_WITHOUT(s.d);
    ASSERT_TRUE(s.ok);
    desktop::Wait(30000);
    s.Click(places::kSentenceStudyTab);
    desktop::Wait(8000);
    // Each play is heard on a recording of its own: a busy null sink skips what it falls behind
    // with, so times within one long recording do not keep step with the clicks.
    for (int i = 0; i < 5; ++i) {
        s.d.StopListening();
        ASSERT_TRUE(s.d.StartListening());
        s.Click(places::kPlayButton);
        desktop::Wait(7000);
        const Heard heard = s.d.StopListening();
        SCOPED_TRACE(QStringLiteral("play %1 heard: %2").arg(i + 1).arg(heard.Outline()).toStdString());
        const int first = heard.FirstSoundMs();
        EXPECT_TRUE(first >= 0 && first < 2500) << "the play made no sound";
        EXPECT_GE(heard.SoundingMs(0, heard.LengthMs()), 1000);
    }
    EXPECT_EQ(s.d.CloseProgram(), 0);
}

// Past the half minute where the reading used to fall silent for good, a click on a sentence in
// the full text reads it, and the reading goes on from there.
TEST(Reading, AClickOnASentenceAfterHalfAMinuteReadsOn)
{
    Started s;
    SKIP_WITHOUT(s.d);
    ASSERT_TRUE(s.ok);
    desktop::Wait(35000);
    s.d.StopListening();
    ASSERT_TRUE(s.d.StartListening());
    s.Click(places::kFourthSentence);
    desktop::Wait(20000);
    const Heard heard = s.d.StopListening();
    SCOPED_TRACE(("heard: " + heard.Outline()).toStdString());
    const int first = heard.FirstSoundMs();
    ASSERT_GE(first, 0) << "the sentence clicked was not read";
    EXPECT_LT(first, 2500);
    EXPECT_LT(heard.LongestSilenceMs(first, heard.LengthMs()), kLongestRestMs) << "the reading did not go on";
    EXPECT_EQ(s.d.CloseProgram(), 0);
}

// With 跳转下一课 chosen for the end of continuous play, the reading goes from the first lesson's
// last sentences into the second lesson, with sound all the way; the tree shows the second lesson.
TEST(Reading, ContinuousPlayGoesOnIntoTheNextLessonWithSound)
{
    Started s;
    SKIP_WITHOUT(s.d);
    ASSERT_TRUE(s.ok);
    const QImage before = s.d.Screenshot();
    const QPoint firstRow = s.main.frame.topLeft() + places::kFirstLessonRow;
    const QRgb selected = before.pixel(firstRow);
    ASSERT_TRUE(s.d.WalkMenu(s.main, places::kMenuButton,
                             {places::kVoiceOptionsItem, places::kAfterContinuousPlayItem, places::kIntoNextLessonItem}));
    s.d.Settle();
    const int clicked = s.d.ListeningMs();
    s.Click(places::kEleventhSentence);
    desktop::Wait(40000);
    const Heard heard = s.d.StopListening();
    SCOPED_TRACE(("heard: " + heard.Outline(clicked)).toStdString());
    EXPECT_LT(heard.LongestSilenceMs(clicked + 2500, clicked + 40000), kLongestRestMs) << "a reading made no sound";
    const QImage after = s.d.Screenshot();
    EXPECT_EQ(after.pixel(s.main.frame.topLeft() + places::kSecondLessonRow), selected)
        << "the tree shows the second lesson";
    EXPECT_NE(after.pixel(firstRow), selected);
    EXPECT_EQ(s.d.CloseProgram(), 0);
}

// The video lesson opened from the tree reads its sentences aloud.
TEST(Reading, TheVideoLessonSounds)
{
    Started s;
    SKIP_WITHOUT(s.d);
    ASSERT_TRUE(s.ok);
    s.Click(places::kVideoCourseExpander);
    s.d.Settle();
    const int clicked = s.d.ListeningMs();
    s.Click(places::kFirstVideoLesson);
    desktop::Wait(20000);
    const Heard heard = s.d.StopListening();
    SCOPED_TRACE(("heard: " + heard.Outline(clicked)).toStdString());
    const int first = heard.FirstSoundMs(clicked);
    ASSERT_GE(first, 0);
    EXPECT_LT(first - clicked, 5000);
    EXPECT_LT(heard.LongestSilenceMs(first, clicked + 20000), kLongestRestMs);
    EXPECT_EQ(s.d.CloseProgram(), 0);
}
