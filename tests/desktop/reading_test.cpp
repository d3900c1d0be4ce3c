#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop_session.h"

using desktop::Desktop;
using desktop::Heard;

namespace {
// The first lesson of the sample course reads itself at a first start, its English and its
// Chinese, for about eighty seconds. Between two readings the loop rests about a second and the
// speech engine takes a moment to start: a longer silence is a reading that made no sound.
constexpr int kLessonReadsMs = 75000;
constexpr int kLongestRestMs = 3500;

const QString kFirstLessonVoice = QStringLiteral("/Sound/日常英语口语句库/1.mp3");
const QString kFirstLessonFile = QStringLiteral("/Book/日常英语口语句库/1.dat");

#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()
}  // namespace

// Three fresh starts side by side, each on a desktop of its own: every one reads the whole first
// lesson aloud, with no reading left silent.
TEST(Reading, FreshStartsReadTheFirstLessonWithSoundAtEverySentence)
{
    constexpr int kStarts = 3;
    std::vector<std::unique_ptr<Desktop>> desktops;
    for (int i = 0; i < kStarts; ++i) {
        desktops.push_back(std::make_unique<Desktop>());
        SKIP_WITHOUT(*desktops.back());
    }
    for (auto& d : desktops) {
        ASSERT_TRUE(d->StartListening());
        ASSERT_TRUE(d->StartProgram());
    }
    desktop::Wait(kLessonReadsMs + 8000);
    for (int i = 0; i < kStarts; ++i) {
        Desktop& d = *desktops[size_t(i)];
        const Heard heard = d.StopListening();
        const int first = heard.FirstSoundMs();
        SCOPED_TRACE(QStringLiteral("start %1 heard: %2").arg(i + 1).arg(heard.Outline()).toStdString());
        ASSERT_GE(first, 0) << "nothing was heard";
        EXPECT_LT(first, 8000) << "the first sentence came late";
        EXPECT_LT(heard.LongestSilenceMs(first, first + kLessonReadsMs), kLongestRestMs)
            << "a reading made no sound";
        EXPECT_EQ(d.CloseProgram(), 0) << d.ProgramLog().toStdString();
    }
}

// The reading loop's pattern on the program's media back end alone, on three desktops side by
// side: a seek on the paused player, play, pause at the sentence's end, a second's rest, the next
// sentence, thirty times. Every reading sounds, and none stalls with its position standing still.
// The readings are counted as the separate sounds heard: a busy null sink skips what it falls
// behind with, so the recording's time does not keep step with the probe's clock.
TEST(Reading, EveryReadingOfTheMediaBackEndSounds)
{
    constexpr int kProbes = 3, kReadings = 30;
    struct Probe
    {
        std::unique_ptr<Desktop> desktop = std::make_unique<Desktop>();
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    };
    std::vector<Probe> probes(kProbes);
    for (Probe& p : probes) {
        SKIP_WITHOUT(*p.desktop);
        const QString folder = p.desktop->ProgramFolder();
        ASSERT_TRUE(p.desktop->StartListening());
        p.process->setProcessEnvironment(p.desktop->Environment());
        p.process->start(QStringLiteral(YV_VOICE_PROBE), {folder + kFirstLessonVoice, folder + kFirstLessonFile,
                                                          QString::number(kReadings), QStringLiteral("1000")});
    }
    for (Probe& p : probes) {
        ASSERT_TRUE(p.process->waitForFinished(300000));
        const Heard heard = p.desktop->StopListening();
        ASSERT_EQ(p.process->exitCode(), 0) << p.process->readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(p.process->readAllStandardOutput());
        SCOPED_TRACE(("heard: " + heard.Outline() + "\nprobe: " + out).toStdString());
        EXPECT_EQ(out.count(QStringLiteral("play ")), kReadings);
        EXPECT_EQ(out.count(QStringLiteral("stalled ")), 0) << "a reading's position stopped moving";
        // A sentence's words are parted by less than the rest between two readings.
        EXPECT_EQ(heard.Bursts(0, heard.LengthMs(), 650), kReadings) << "a reading made no sound";
    }
}
