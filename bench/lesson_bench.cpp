#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// A generated lesson of the given size with new words and key sentences, and the sample course's
// recording; 300 sentences unless told.
bench::LessonFolder& Folder(int sentences = 300)
{
    static std::map<int, std::unique_ptr<bench::LessonFolder>> folders;
    std::unique_ptr<bench::LessonFolder>& folder = folders[sentences];
    if (!folder)
        folder = std::make_unique<bench::LessonFolder>(
            QStringLiteral("课程基准"),
            bench::LessonText({.sentences = sentences, .newWordEvery = 17, .keyEvery = 9}),
            bench::SampleRecording());
    return *folder;
}

// Opens the lesson from the course tree's place for it.
void OpenLesson(Form1& w, int sentences = 300)
{
    Folder(sentences).Open(w);
}

// Heap bytes in use, in kB.
long HeapKb()
{
    return long(mallinfo2().uordblks / 1024);
}

// The lesson sizes the opening is timed at: growth should stay linear, so the time per sentence
// (items_per_second counts sentences) at 10,000 stays near that at 1,000.
void LessonSizes(benchmark::internal::Benchmark* b)
{
    for (int sentences : {300, 1000, 3000, 10000})
        b->Arg(sentences);
}

// The first opening of the lesson in a fresh main window: every control is created. The heap
// counters give what the open lesson holds, in all and per sentence.
void BM_FirstLoadData(benchmark::State& state)
{
    const int sentences = int(state.range(0));
    Folder(sentences);
    long grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<App>();
        Form1& w = program->Form1();
        const long before = HeapKb();
        state.ResumeTiming();
        OpenLesson(w, sentences);
        state.PauseTiming();
        grown = HeapKb() - before;
        benchmark::DoNotOptimize(w.AllWordCount);
        state.counters["sentences"] = w.AllSenCount;
        state.counters["tokens"] = w.AllWordCount;
        program.reset();
        state.ResumeTiming();
    }
    state.counters["open_lesson_kB"] = double(grown);
    state.counters["kB_per_sentence"] = double(grown) / sentences;
    state.SetItemsProcessed(state.iterations() * sentences);
}
BENCHMARK(BM_FirstLoadData)->Apply(LessonSizes)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening it again reuses every control; the heap grows by nothing more.
void BM_ReopenLoadData(benchmark::State& state)
{
    const int sentences = int(state.range(0));
    auto program = std::make_unique<App>();
    Form1& w = program->Form1();
    OpenLesson(w, sentences);
    const long before = HeapKb();
    for (auto _ : state)
        OpenLesson(w, sentences);
    state.counters["heap_grown_kB"] = double(HeapKb() - before);
    state.counters["tokens"] = w.AllWordCount;
    state.SetItemsProcessed(state.iterations() * sentences);
}
BENCHMARK(BM_ReopenLoadData)->Apply(LessonSizes)->Unit(benchmark::kMillisecond);

struct OpenProgram
{
    OpenProgram()
    {
        Folder();
        OpenLesson(program.Form1());
    }
    App program;
};

// Shows sentence after sentence, rewrites one field of each with the value for that showing and
// saves: the save every showing makes.
void ShowRewriteAndSave(benchmark::State& state, int field, QString (*value)(int shown))
{
    Form1& w = bench::Kept<OpenProgram>().program.Form1();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
        platform::Label& record = w.BasicLabel(w.f);
        record.SetCaption(WithRecordField(record.Caption(), field, u'#', value(shown)));
        w.lesson.SaveData();
    }
}

// A sentence shown and marked studied, then the lesson and its study list written back. The
// study list's bytes stay the same (its completion is unchanged), so only the lesson file reaches
// the disk.
void BM_ShowCurrentSenAndSave(benchmark::State& state)
{
    ShowRewriteAndSave(state, 15, [](int shown) { return shown % 600 < 300 ? QStringLiteral("■") : QString(); });
}
BENCHMARK(BM_ShowCurrentSenAndSave)->Unit(benchmark::kMillisecond);

// The save after a counted study: the study count changes the lesson's average, so both files
// are written.
void BM_ShowCurrentSenAndSaveBothFiles(benchmark::State& state)
{
    ShowRewriteAndSave(state, 14, [](int shown) { return CStr(shown); });
}
BENCHMARK(BM_ShowCurrentSenAndSaveBothFiles)->Unit(benchmark::kMillisecond);

void BM_ShowCurrentSen(benchmark::State& state)
{
    Form1& w = bench::Kept<OpenProgram>().program.Form1();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
    }
}
BENCHMARK(BM_ShowCurrentSen)->Unit(benchmark::kMillisecond);
}  // namespace
