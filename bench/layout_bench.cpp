#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

#include "app/app.h"
#include "app/form1.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// A program folder with the big lesson, and the main window with it open at its middle sentence,
// maximised.
class OpenLesson
{
public:
    OpenLesson()
    {
        Form1& w = program.Form1();
        folder.Open(w, 150);
        w.layout.MaxCommand_Click();
    }
    bench::LessonFolder folder{QStringLiteral("基准课程"), bench::LessonText()};
    App program;
};

// The events a change leaves behind, the repaint of a shown window among them, all processed.
void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window as the learner finds it before a click: shown and left alone until nothing more comes
// for a tenth of a second (a second at most). A window manager maps, maximises and exposes a window
// some time after it was shown, and the repaints that brings belong to the showing, not the click.
void Settle()
{
    QElapsedTimer all, quiet;
    all.start();
    quiet.start();
    while (quiet.elapsed() < 100 && all.elapsed() < 1000) {
        QCoreApplication::sendPostedEvents();
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            quiet.restart();
        else
            QThread::msleep(2);
    }
}

// The kept window with the big lesson, shown on the screen or hidden, as the benchmark asks.
Form1& LessonWindow(bool shown)
{
    Form1& w = bench::Kept<OpenLesson>().program.Form1();
    if (shown)
        w.Show();
    else
        w.Hide();
    ProcessEvents();
    return w;
}

// Tab clicks in turn over six modes. Hidden: the handlers alone. Shown: what the learner waits
// for, the handlers and then the events and the repaint of the window.
void BM_ModeSwitch(benchmark::State& state, bool shown)
{
    Form1& w = LessonWindow(shown);
    const int modes[] = {1, 2, 3, 6, 8, 10};
    int k = 0;
    for (auto _ : state) {
        w.modes.TabImage_Click(modes[k++ % 6]);
        if (shown)
            ProcessEvents();
    }
    state.counters["sentences"] = w.AllSenCount;
    state.counters["tokens"] = w.AllWordCount;
}
BENCHMARK_CAPTURE(BM_ModeSwitch, hidden, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModeSwitch, shown, true)->Unit(benchmark::kMillisecond);

// The relayout of the whole window in the full-text mode, hidden or shown as above.
void BM_FullRelayout(benchmark::State& state, bool shown)
{
    Form1& w = LessonWindow(shown);
    w.modes.TabImage_Click(1);
    for (auto _ : state) {
        w.layout.WinMax();
        if (shown)
            ProcessEvents();
    }
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK_CAPTURE(BM_FullRelayout, hidden, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRelayout, shown, true)->Unit(benchmark::kMillisecond);

void BM_ResizeAndRelayout(benchmark::State& state)
{
    Form1& w = LessonWindow(false);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        w.Move(0, 0, wide ? 27000 : 18000, wide ? 15000 : 12000);
        w.layout.EndGripResize();
    }
}
BENCHMARK(BM_ResizeAndRelayout)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// Building the main window, every panel designed, as start-up does before its first paint
// (after the first build, so the fonts and pictures are already loaded once).
void BM_BuildMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto program = std::make_unique<App>();
        benchmark::DoNotOptimize(&program->Form1());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);

// The first tab click into a mode in a fresh main window, shown and settled with the big lesson
// open in the full-text mode, the events and the repaint processed: what the learner waits for the
// first time a mode is entered after start-up.
void BM_FirstModeSwitch(benchmark::State& state)
{
    static const bench::LessonFolder folder{QStringLiteral("基准课程"), bench::LessonText()};
    const int mode = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<App>();
        Form1& w = program->Form1();
        folder.Open(w, 150);
        w.layout.MaxCommand_Click();
        w.Show();
        Settle();
        state.ResumeTiming();
        w.modes.TabImage_Click(mode);
        ProcessEvents();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstModeSwitch)->ArgName("mode")->Arg(2)->Arg(3)->Arg(6)->Arg(8)->Arg(10)->Iterations(8)
    ->Unit(benchmark::kMillisecond);
}  // namespace
