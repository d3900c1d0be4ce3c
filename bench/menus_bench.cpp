#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// The program with a 300-sentence lesson open in sentence study.
Form1& Opened()
{
    static bench::LessonFolder folder(QStringLiteral("菜单基准"), bench::LessonText(), bench::SampleRecording());
    static Form1& w = [] () -> Form1& {
        Form1& opened = (new App)->Form1();
        folder.Open(opened);
        opened.ModeIndex = SentenceStudyMode;
        opened.modes.ModeSelect();
        return opened;
    }();
    return w;
}

// The menu holder made and loaded: every menu, the notebook names and the round bullets.
void BM_LoadMenuHolder(benchmark::State& state)
{
    Opened();
    for (auto _ : state) {
        Form2 holder;
        holder.Load();
        benchmark::DoNotOptimize(holder.TopMenus());
    }
}
BENCHMARK(BM_LoadMenuHolder)->Unit(benchmark::kMillisecond);

// A gap item of sentence study chosen, one after the other: the group ticked, the timer given
// its gap, the choice kept.
void BM_GapOption(benchmark::State& state)
{
    Form1& w = Opened();
    Form2& menus = app().Form2();
    int k = 0;
    for (auto _ : state)
        w.menus.ReadTimeSet_Click(menus.SenReadTimeSet, k++ % 5);
}
BENCHMARK(BM_GapOption)->Unit(benchmark::kMicrosecond);

// The speed applied to every speed menu and the sentence player, the sentence read again.
void BM_SetRateMenu(benchmark::State& state)
{
    Form1& w = Opened();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.menus.SetRateMenu());
}
BENCHMARK(BM_SetRateMenu)->Unit(benchmark::kMicrosecond);
}  // namespace
