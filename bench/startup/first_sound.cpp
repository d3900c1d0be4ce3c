// The first sentence as the learner hears it: from the launch to the first sound on a private
// sound server's monitor, on a desktop like a learner's (an X server that never resets, a window
// manager, a PulseAudio server with a null sink), for the program on a fresh program folder (a
// first start reads the first lesson at once) and for the bare window playing the same recording
// from the same place through a plain GStreamer playbin and through Qt's media player, by turns.
//   first_sound [RUNS [DISPLAY]]  prints each run's figures, then min, median and max of each side
//                                 and the ratio of the medians; the X server on display DISPLAY
//                                 where told, else on the first free one.
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

#include "../support/sanitized_build.h"
#include "desktop_session.h"

namespace {
const QString kVoice = QStringLiteral("/Sound/日常英语口语句库/1.mp3");
constexpr int kFirstSentenceMs = 350;       // where the first lesson's first sentence starts

struct Figures
{
    std::vector<int> ms;
    void Print(const char* name)
    {
        std::sort(ms.begin(), ms.end());
        if (ms.empty())
            return;
        std::printf("%-12s min %5d  median %5d  max %5d ms  (%zu runs)\n", name, ms.front(), ms[ms.size() / 2],
                    ms.back(), ms.size());
    }
    int Median() const { return ms.empty() ? 0 : ms[ms.size() / 2]; }
};

enum Side { kProgram, kPlaybin, kQtMedia, kSides };
const char* const kSideNames[kSides] = {"program", "playbin", "Qt media"};

// Launch to the first sound, or -1; the process is then ended and the output left to go quiet.
int Heard(desktop::Desktop& d, Side side)
{
    const QString folder = d.FreshProgramFolder();
    const QString from = QString::number(kFirstSentenceMs);
    const bool started = side == kProgram
        ? d.StartProgram()
        : d.StartCommand(QStringLiteral(YV_BARE_WINDOW),
                         {side == kPlaybin ? QStringLiteral("playbin") : QStringLiteral("play"), folder + kVoice, from});
    const int ms = started ? d.MsUntilHeard(20000) : -1;
    d.SignalProgram({SIGKILL}, 5000);
    desktop::Wait(1500);
    return ms;
}
}  // namespace

int main(int argc, char** argv)
{
    if (bench::RefusedOnSanitizedBuild())
        return 2;
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    desktop::Desktop::Options options{.steadySink = true};
    if (argc > 2)
        options.display = atoi(argv[2]);
    desktop::Desktop d(options);
    if (!d.Ready() || !d.StartListening()) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(d.Error()));
        return 1;
    }
    Figures figures[kSides];
    for (int i = 0; i < runs; ++i) {
        // By turns, so that no side always runs on a machine another has warmed.
        for (int k = 0; k < kSides; ++k) {
            const Side side = Side((k + i) % kSides);
            const int ms = Heard(d, side);
            figures[side].ms.push_back(ms);
            std::printf("run %2d  %-12s %5d ms\n", i + 1, kSideNames[side], ms);
            std::fflush(stdout);
        }
    }
    for (int k = 0; k < kSides; ++k)
        figures[k].Print(kSideNames[k]);
    for (const Side side : {kPlaybin, kQtMedia})
        if (figures[side].Median() > 0)
            std::printf("program / %s, ratio of the medians: %.2f\n", kSideNames[side],
                        double(figures[kProgram].Median()) / figures[side].Median());
    return 0;
}
