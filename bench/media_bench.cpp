#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/media_player.h"
#include "platform/timer.h"
#include "support/bench_main.h"
#include "support/figures.h"
#include "support/lesson_folder.h"

// The reading loop's stop on the real GStreamer backend: play a sentence from its start, poll the
// position every 10 ms with the platform Timer, pause at the first poll past the end. Reported in
// milliseconds: the overshoot the poll saw (position at the pause - end) and the overshoot after
// the pause settled, median and maximum over 50 sentences; the time from a seek plus play until
// the position is seen moving; and how far from its target a paused seek settles.
namespace {
[[maybe_unused]] const bool kRealMedia = bench::UseSetup(bench::Setup::RealMedia);

struct Sentence
{
    double start, end;
};

std::vector<Sentence> Sentences(double length, int count)
{
    std::mt19937 draw(7);
    std::uniform_real_distribution<double> start(0.2, length - 2.0), span(0.6, 1.5);
    std::vector<Sentence> s;
    for (int i = 0; i < count; ++i) {
        const double a = start(draw);
        s.push_back({a, a + span(draw)});
    }
    return s;
}

bool WaitUntil(platform::MediaPlayer& p, int state, int ms)
{
    QElapsedTimer t;
    t.start();
    while (p.playState() != state && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return p.playState() == state;
}

// Plays one sentence under the 10 ms poll; returns the poll's and the settled overshoot, ms.
std::pair<double, double> ReadSentence(platform::MediaPlayer& p, const Sentence& s)
{
    platform::Timer readTimer;
    readTimer.SetEnabled(false);
    readTimer.SetInterval(10);
    QEventLoop loop;
    double seen = 0;
    readTimer.Timer_ = [&] {
        seen = p.controls.currentPosition();
        if (seen < s.end)
            return;
        p.controls.pause();
        readTimer.SetEnabled(false);
        loop.quit();
    };
    p.controls.SetCurrentPosition(s.start);
    p.controls.play();
    readTimer.SetEnabled(true);
    loop.exec();
    WaitUntil(p, platform::MediaPlayer::wmppsPaused, 1000);
    return {(seen - s.end) * 1000, (p.controls.currentPosition() - s.end) * 1000};
}

// Milliseconds from seek plus play until two reads in a row show the position moving on.
double SeekPlayLatency(platform::MediaPlayer& p, double start)
{
    QElapsedTimer t;
    p.controls.SetCurrentPosition(start);
    t.start();
    p.controls.play();
    double before = p.controls.currentPosition(), now = before;
    while (t.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        now = p.controls.currentPosition();
        if (now > before + 0.0005)
            break;
        before = now;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    p.controls.pause();
    WaitUntil(p, platform::MediaPlayer::wmppsPaused, 1000);
    return ms;
}

// Milliseconds between a seek target and where the paused player settles.
double SeekLanding(platform::MediaPlayer& p, double target)
{
    p.controls.SetCurrentPosition(target);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return std::abs(p.controls.currentPosition() - target) * 1000;
}

bool WaitForDuration(platform::MediaPlayer& p)
{
    QElapsedTimer t;
    t.start();
    while (p.currentMedia.duration() <= 3 && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return p.currentMedia.duration() > 3;
}

void BM_ReadingLoopStop(benchmark::State& state)
{
    platform::MediaPlayer p;
    p.settings.SetAutoStart(false);
    p.SetURL(bench::SampleRecording());
    p.controls.play();
    if (!WaitUntil(p, platform::MediaPlayer::wmppsPlaying, 5000) || !WaitForDuration(p)) {
        state.SkipWithError("the lesson file does not play");
        return;
    }
    p.controls.pause();
    WaitUntil(p, platform::MediaPlayer::wmppsPaused, 1000);
    std::vector<double> polled, settled, latency, landing;
    for (auto _ : state) {
        for (const Sentence& s : Sentences(p.currentMedia.duration(), 50)) {
            const auto [a, b] = ReadSentence(p, s);
            polled.push_back(a);
            settled.push_back(b);
            latency.push_back(SeekPlayLatency(p, s.start));
            landing.push_back(SeekLanding(p, s.start));
        }
    }
    state.counters["overshoot_median_ms"] = bench::Median(polled);
    state.counters["overshoot_max_ms"] = *std::max_element(polled.begin(), polled.end());
    state.counters["settled_median_ms"] = bench::Median(settled);
    state.counters["settled_max_ms"] = *std::max_element(settled.begin(), settled.end());
    state.counters["seek_play_median_ms"] = bench::Median(latency);
    state.counters["seek_play_max_ms"] = *std::max_element(latency.begin(), latency.end());
    state.counters["seek_landing_max_ms"] = *std::max_element(landing.begin(), landing.end());
}
BENCHMARK(BM_ReadingLoopStop)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
