#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words, studied before, so that every sentence has a dictation score.
const QString& StudiedLesson()
{
    static const QString text = bench::LessonText({.newWordEvery = 15, .keyEvery = 7, .studied = true});
    return text;
}

bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("听写基准"), StudiedLesson(), bench::SampleRecording());
    return folder;
}

// The main window of the program kept for the run, with the big lesson open.
Form1& Window()
{
    static Form1& w = []() -> Form1& {
        Form1& opened = (new App)->Form1();
        Folder().Open(opened);
        return opened;
    }();
    return w;
}

// Sentence after sentence shown in a dictation screen, chosen as the learner chooses it: the
// write mode set, then the dictation tab. Word dictation lays out its blanks, moves the box onto
// the first and places the level tip; reverse dictation hides its words in slots and points at
// the first; free spelling masks, measures and wraps the sentence.
void SwitchSentences(benchmark::State& state, int mode, const char* writeMode)
{
    Form1& w = Window();
    w.WriteMode = QString::fromLatin1(writeMode);
    w.ModeIndex = mode;
    w.modes.ModeSelect();
    if (w.ModeIndex != mode) {
        state.SkipWithError("the dictation tab opened another screen");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
    }
}

void BM_WordDictationSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, WordDictationMode, "2");
}
BENCHMARK(BM_WordDictationSwitchSentence)->Unit(benchmark::kMillisecond);

void BM_ReverseDictationSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, ReverseDictationMode, "5");
}
BENCHMARK(BM_ReverseDictationSwitchSentence)->Unit(benchmark::kMillisecond);

void BM_FreeSpellingSwitchSentence(benchmark::State& state)
{
    SwitchSentences(state, SentenceTypingMode, "1");
}
BENCHMARK(BM_FreeSpellingSwitchSentence)->Unit(benchmark::kMillisecond);
}  // namespace
