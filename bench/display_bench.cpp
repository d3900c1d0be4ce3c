#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "display/display_menus.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words, every fifteenth word new.
bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), bench::LessonText({.newWordEvery = 15}),
                                      bench::SampleRecording());
    return folder;
}

// The big lesson open in the full text.
struct FullTextProgram
{
    FullTextProgram() { Folder().Open(program.Form1()); }
    App program;
};

// The text-area colour spread to every study screen (target: under 5 ms).
void BM_dml(benchmark::State& state)
{
    bench::Kept<FullTextProgram>().program.Form1();
    Form2& menus = app().Form2();
    for (auto _ : state)
        menus.dml();
}
BENCHMARK(BM_dml)->Unit(benchmark::kMicrosecond);

// A full-text font chosen in the dialog, with the lesson opened again in it (target: under 60 ms).
void BM_FullTextFontChoice(benchmark::State& state)
{
    Form1& w = bench::Kept<FullTextProgram>().program.Form1();
    const float sizes[] = {14.25f, 16.f};
    int k = 0;
    for (auto _ : state) {
        platform::FontSpec font;
        font.Name = QStringLiteral("Arial");
        font.Size = sizes[k++ % 2];
        platform::CommonDialog::script().answers.push_back({true, {}, font, 0});
        DisplayMenus(w).AllFontSize_Click(0);
    }
    state.counters["labels"] = w.AllWordCount;
}
BENCHMARK(BM_FullTextFontChoice)->Unit(benchmark::kMillisecond);
}  // namespace
