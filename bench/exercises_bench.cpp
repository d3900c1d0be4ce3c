#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words, every 15th word new, studied before: every test has its results to
// clear at the exam's start.
const QString& StudiedLesson()
{
    static const QString text = bench::LessonText({.newWordEvery = 15, .keyEvery = 7, .studied = true});
    return text;
}

bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), StudiedLesson(), bench::SampleRecording());
    return folder;
}

// The main window of a program kept for the run (never destroyed, as bench::Kept keeps its
// programs), with the big lesson open in the screen of `Mode`.
template <int Mode>
Form1& OpenIn()
{
    static Form1& w = [] () -> Form1& {
        Form1& opened = (new App)->Form1();
        Folder().Open(opened);
        opened.ModeIndex = Mode;
        opened.modes.ModeSelect();
        return opened;
    }();
    return w;
}

// Sentence after sentence shown in a screen: the ordering pool sorted and laid out, or the
// fill-in sentence with its current word, boxes and hint rows.
template <int Mode>
void SwitchSentences(benchmark::State& state)
{
    Form1& w = OpenIn<Mode>();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
    }
}

void BM_OrderingSwitchSentence(benchmark::State& state)
{
    SwitchSentences<OrderingMode>(state);
}
BENCHMARK(BM_OrderingSwitchSentence)->Unit(benchmark::kMillisecond);

void BM_FillInSwitchSentence(benchmark::State& state)
{
    SwitchSentences<WordFillInMode>(state);
}
BENCHMARK(BM_FillInSwitchSentence)->Unit(benchmark::kMillisecond);

// "开始测试" from the full text: the options kept and the settings written, the five retests with
// their saves, the lesson read again and meaning choice opened on its first new word. The banner
// is taken down between runs, as leaving the exam does, and the lesson gets its results back.
void BM_StartExam(benchmark::State& state)
{
    Form1& w = OpenIn<FullTextMode>();
    for (auto _ : state) {
        w.exercises.StartExam();
        state.PauseTiming();
        w.Picture7(kExamBanner).SetVisible(false);
        w.Image1.SetVisible(false);
        w.exercises.MenuReturn();
        w.ModeIndex = FullTextMode;
        w.modes.ModeSelect();
        SaveRichTextFile(Folder().dir.filePath(QStringLiteral("Book/课程基准/1.dat")), StudiedLesson());
        Folder().Open(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartExam)->Unit(benchmark::kMillisecond);
}  // namespace
