#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "support/bench_main.h"
#include "support/figures.h"
#include "support/lesson_folder.h"

// The reading loop's stop on the real GStreamer backend, through the program's own loop: a lesson
// of 50 short sentences cut from the sample course's recording is read in sentence study, which
// moves on by itself. Reported in milliseconds: how far past each sentence's end the 10 ms poll
// found the player when it paused it, median and maximum.
namespace {
[[maybe_unused]] const bool kRealMedia = bench::UseSetup(bench::Setup::RealMedia);

// Sentence n: one word, its Chinese line and its place in the recording.
QString Sentence(int n, double start, double end)
{
    return QStringLiteral("^w%1$w%1$$$$$^#句%1#").arg(n) + QString::number(start, 'f', 2) + u'#' +
           QString::number(end, 'f', 2) + QString(13, u'#');
}

// 50 sentences of half a second to a second, drawn from the first 33 seconds of the recording.
QString LoopLessonText()
{
    std::mt19937 draw(11);
    std::uniform_real_distribution<double> start(0.3, 32.0), span(0.5, 1.0);
    QStringList records;
    for (int n = 1; n <= 50; ++n) {
        const double a = start(draw);
        records << Sentence(n, a, a + span(draw));
    }
    return u'*' + records.join(u'*') + u'*';
}

void BM_ReadingLoopStopOvershoot(benchmark::State& state)
{
    const bench::LessonFolder folder(QStringLiteral("基准课程"), LoopLessonText(), bench::SampleRecording());
    App program;
    Form1& w = program.Form1();
    w.TM14 = QStringLiteral("0");
    w.PlayMode = 1;
    w.SenReadCount = 1;
    w.Timer3Interval = 10;
    std::vector<double> overshoot;
    platform::Timer& poll = w.ReadTimer;
    poll.Timer_ = [&, tick = poll.Timer_] {
        const bool reading = poll.Enabled();
        tick();
        if (reading && !poll.Enabled())
            overshoot.push_back((w.GetCurrentPosition - Val(w.S2)) * 1000);
    };
    for (auto _ : state) {
        overshoot.clear();
        w.ModeIndex = SentenceStudyMode;
        folder.Open(w);
        QElapsedTimer t;
        t.start();
        while (overshoot.size() < 50 && t.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.playback.VoicePause();
        w.ReadTimer.SetEnabled(false);
    }
    if (overshoot.size() < 50) {
        state.SkipWithError("the lesson did not play through");
        return;
    }
    state.counters["sentences"] = double(overshoot.size());
    state.counters["overshoot_median_ms"] = bench::Median(overshoot);
    state.counters["overshoot_max_ms"] = *std::max_element(overshoot.begin(), overshoot.end());
}
BENCHMARK(BM_ReadingLoopStopOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
