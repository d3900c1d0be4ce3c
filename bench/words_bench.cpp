#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "platform/vb.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words, every fifteenth word new: 200 new words.
bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), bench::LessonText({.newWordEvery = 15}),
                                      bench::SampleRecording());
    return folder;
}

// A word library of 20,000 entries "$word<n>[ph]义<n>": it holds the lesson's words, as a
// learner's library holds the words of the lessons studied.
QString BigLibrary()
{
    QString library = QStringLiteral("$");
    for (int n = 0; n < 20000; ++n)
        library += QStringLiteral("word%1[ph]义%1$").arg(n);
    return library;
}

// The big lesson open in word browse, its new-word list built, on a 20,000-entry library.
struct WordBrowseProgram
{
    WordBrowseProgram()
    {
        Form1& w = program.Form1();
        Folder().Open(w);
        w.WordData = BigLibrary();
        w.words.LoadWordList();
        w.ModeIndex = WordBrowseMode;
        w.modes.ModeSelect();
    }
    App program;
};

// Steps through the lesson's new words, back to the first after the last: the sentence shown
// paused and the word made current on every step.
void BM_NextWord(benchmark::State& state)
{
    Form1& w = bench::Kept<WordBrowseProgram>().program.Form1();
    w.words.WordFrist();
    int steps = 0;
    for (auto _ : state) {
        if (w.Command1.Enabled())
            w.words.NextWord();
        else
            w.words.WordFrist();
        ++steps;
    }
    state.counters["new_words"] = w.WordListCount;
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_NextWord)->Unit(benchmark::kMillisecond);

// A change of the current word with the word-browse screen filled for it: meaning options from
// the library, the sentence laid out, the dictionary entry.
void BM_WordView(benchmark::State& state)
{
    Form1& w = bench::Kept<WordBrowseProgram>().program.Form1();
    int k = 0;
    for (auto _ : state) {
        w.ChosenWordIndex = k++ % 10 * 2 + 1;
        w.words.GetWord();
        w.words.WordView();
    }
}
BENCHMARK(BM_WordView)->Unit(benchmark::kMillisecond);

// The new-word list rebuilt from the full text's 200 marked words.
void BM_LoadWordList(benchmark::State& state)
{
    Form1& w = bench::Kept<WordBrowseProgram>().program.Form1();
    for (auto _ : state)
        w.words.LoadWordList();
    state.counters["rows"] = w.WordListCount;
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

// One study counted in a word set of 20,000 records, alternating two words so that each counts.
void BM_WordStudyAdd(benchmark::State& state)
{
    Form1& w = bench::Kept<WordBrowseProgram>().program.Form1();
    QString set = QStringLiteral("*");
    for (int n = 0; n < 20000; ++n)
        set += QStringLiteral("w%1$3$◆$$$$$*").arg(n);
    w.WordStudyData = set;
    int k = 0;
    for (auto _ : state) {
        w.CurrentWord = QStringLiteral("w%1").arg(k++ % 2 ? 19990 : 10);
        w.words.WordStudyAdd();
    }
}
BENCHMARK(BM_WordStudyAdd)->Unit(benchmark::kMicrosecond);
// The first plain letter word of the full text's second sentence: a word the lesson does not mark.
int PlainWordOfSecondSentence(Form1& w)
{
    const platform::VbColor plain = w.AllWordTextLabel(0).ForeColor();
    int closings = 0;
    for (int i = 1; i <= w.AllWordCount; ++i) {
        const platform::Label& label = w.AllWordTextLabel(i);
        closings += label.Caption().startsWith(u'#') ? 1 : 0;
        const QChar first = label.Caption().isEmpty() ? QChar() : label.Caption().front().toLower();
        if (closings == 1 && first >= u'a' && first <= u'z' && label.ForeColor() == plain)
            return i;
    }
    return 1;
}

// Ctrl with a right press on a full-text word, as the learner marks a new word and takes the mark
// away again: the look-up and card of the press, the token changed, the lesson saved and the
// new-word list rebuilt with its study mode. Each iteration is one press, marking and unmarking in
// turn.
void BM_ToggleNewWord(benchmark::State& state)
{
    Form1& w = bench::Kept<WordBrowseProgram>().program.Form1();
    if (w.ModeIndex != FullTextMode) {
        w.ModeIndex = FullTextMode;
        w.modes.ModeSelect();
    }
    const int word = PlainWordOfSecondSentence(w);
    int ctrl = 17;
    for (auto _ : state) {
        w.KeyDown(ctrl, 2);
        w.AllWordTextLabel.MouseDown(word, platform::vbRightButton, 2, 0, 0);
        w.AllWordTextLabel.MouseUp(word, platform::vbRightButton, 2, 0, 0);
        w.KeyUp(ctrl, 0);
    }
    state.counters["rows"] = w.WordListCount;
}
BENCHMARK(BM_ToggleNewWord)->Unit(benchmark::kMillisecond);
}  // namespace
