#include <benchmark/benchmark.h>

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

void BM_ModeSwitch(benchmark::State& state)
{
    Form1& w = bench::Kept<OpenLesson>().program.Form1();
    const int modes[] = {1, 2, 3, 6, 8, 10};
    int k = 0;
    for (auto _ : state)
        w.modes.TabImage_Click(modes[k++ % 6]);
    state.counters["sentences"] = w.AllSenCount;
    state.counters["tokens"] = w.AllWordCount;
}
BENCHMARK(BM_ModeSwitch)->Unit(benchmark::kMillisecond);

void BM_FullRelayout(benchmark::State& state)
{
    Form1& w = bench::Kept<OpenLesson>().program.Form1();
    w.modes.TabImage_Click(1);
    for (auto _ : state)
        w.layout.WinMax();
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK(BM_FullRelayout)->Unit(benchmark::kMillisecond);

void BM_ResizeAndRelayout(benchmark::State& state)
{
    Form1& w = bench::Kept<OpenLesson>().program.Form1();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        w.Move(0, 0, wide ? 27000 : 18000, wide ? 15000 : 12000);
        w.layout.EndGripResize();
    }
}
BENCHMARK(BM_ResizeAndRelayout)->Unit(benchmark::kMillisecond);
}  // namespace
