#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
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
    static Form1& w = Folder().OpenInNewProgram(Mode);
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

// One key in the fill-in answer box, the check it runs included: the box holds a growing part of
// the current word ("w", "wo", "wor", "word": every word of the lesson begins so), then nothing.
void BM_FillInCheckPerKey(benchmark::State& state)
{
    Form1& w = OpenIn<WordFillInMode>();
    static const QString keys[] = {QStringLiteral("w"), QStringLiteral("wo"), QStringLiteral("wor"),
                                   QStringLiteral("word"), QString()};
    int typed = 0;
    for (auto _ : state)
        w.CurrentWordWriteText.SetText(keys[typed++ % 5]);
}
BENCHMARK(BM_FillInCheckPerKey)->Unit(benchmark::kMicrosecond);

// A sentence of 40 words: its pool sorted and laid out, by word and by length in turn.
void BM_OrderingPoolOf40Words(benchmark::State& state)
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), bench::LessonText({.wordsPerSentence = 40}),
                                      bench::SampleRecording());
    static Form1& w = folder.OpenInNewProgram(OrderingMode);
    int built = 0;
    for (auto _ : state) {
        const int order = built++ % 2;
        app().Form2().WordOrderTab(order).Checked = true;
        app().Form2().WordOrderTab(1 - order).Checked = false;
        w.exercises.ShowClickSet();
    }
    state.counters["words"] = w.SenWriteWordCount;
}
BENCHMARK(BM_OrderingPoolOf40Words)->Unit(benchmark::kMillisecond);

// The ordering results panel counted again from the 300 sentences' accuracies.
void BM_OrderRes(benchmark::State& state)
{
    Form1& w = OpenIn<OrderingMode>();
    for (auto _ : state)
        w.exercises.OrderRes();
}
BENCHMARK(BM_OrderRes)->Unit(benchmark::kMillisecond);

// "再次测试" of word fill-in: the pass label, every spelling result removed from the 300 records,
// the lesson saved and read again at its first new word. The results come back between runs.
void BM_FillInRetestWithSave(benchmark::State& state)
{
    static const QString tested = Replace(StudiedLesson(), QStringLiteral("◆$$$$^"),
                                          QStringLiteral("◆$（拼写正确）$$$^"));
    Form1& w = OpenIn<WordFillInMode>();
    for (auto _ : state) {
        state.PauseTiming();
        SaveRichTextFile(Folder().dir.filePath(QStringLiteral("Book/课程基准/1.dat")), tested);
        Folder().Open(w);
        state.ResumeTiming();
        w.exercises.WordReturn();
    }
}
BENCHMARK(BM_FillInRetestWithSave)->Unit(benchmark::kMillisecond);
}  // namespace
