#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "editing/markup_builder.h"
#include "editing/sentence_editor.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"
#include "wordcard/word_library.h"

namespace {
// A library of `count` headwords "w0" … (or two-word phrases "w0 w1" …), each with its meaning.
QString Library(int count, bool phrases)
{
    QString text;
    for (int n = 0; n < count; ++n)
        text += phrases ? QStringLiteral("$w%1 w%2[短语]x").arg(n).arg(n + 1) : QStringLiteral("$w%1[词]x").arg(n);
    return text + u'$';
}

// A 40-word sentence against 20,000 words and 5,000 phrases, the indexes made: words known and
// unknown, endings that send the look-up through the base-form candidates, phrases joined.
void BM_BuildSentenceMarkup(benchmark::State& state)
{
    const QString words = Library(20000, false), phrases = Library(5000, true);
    WordLibraryIndex wordIndex, phraseIndex;
    QString sentence;
    for (int k = 0; k < 40; ++k)
        sentence += (k % 4 == 0 ? QStringLiteral("w%1s") : k % 4 == 1 ? QStringLiteral("x%1ing") : QStringLiteral("w%1"))
                        .arg(k * 37) +
                    (k % 8 == 7 ? QStringLiteral(", ") : QStringLiteral(" "));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSentenceMarkup(sentence, {words, wordIndex}, {phrases, phraseIndex}));
}
BENCHMARK(BM_BuildSentenceMarkup)->Unit(benchmark::kMicrosecond);

bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("编辑基准"), bench::LessonText());
    return folder;
}

Form1& Opened()
{
    static Form1& w = [] () -> Form1& {
        Form1& opened = (new App)->Form1();
        Folder().Open(opened, 150);
        return opened;
    }();
    return w;
}

// "修改句子" on sentence 150 of a 300-sentence lesson, then "确定": the record rebuilt, the lesson
// saved and read again at the sentence.
void BM_EditSentence(benchmark::State& state)
{
    Form1& w = Opened();
    int n = 0;
    for (auto _ : state) {
        w.editing.OpenSentenceEditor();
        Form6& editor = app().Form6();
        editor.Text2.SetText(QStringLiteral("An edited sentence number %1, with a comma.").arg(n++));
        editor.Text3.SetText(QStringLiteral("改过的句子"));
        w.editing.StoreEditedSentence();
    }
    state.counters["sentences"] = double(w.SenCountLabel.Caption().toInt());
}
BENCHMARK(BM_EditSentence)->Unit(benchmark::kMillisecond);

// A batch of 1,000 English and Chinese pairs added to an empty self-built lesson: each pair made a
// record, the lesson saved once and opened at its end.
void BM_BatchOf1000Pairs(benchmark::State& state)
{
    static bench::LessonFolder book(QStringLiteral("[自建]课本1"), QStringLiteral("*"));
    Form1& w = Opened();
    SetProgramFolder(book.dir.path());
    std::vector<SelfBooks::Pair> pairs;
    for (int k = 0; k < 1000; ++k)
        pairs.emplace_back(QStringLiteral("Sentence %1 of the batch, it has ten words or so.").arg(k),
                           QStringLiteral("批量句子"));
    const QString lesson = book.dir.filePath(QStringLiteral("Book/[自建]课本1/1.dat"));
    for (auto _ : state) {
        state.PauseTiming();
        SaveRichTextFile(lesson, QStringLiteral("*"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.selfbooks.AddSentences(book.course, 1, pairs));
    }
    state.counters["records"] = double(LoadRichTextFile(lesson).text.count(u'*') - 1);
    Folder().Open(w, 150);
}
BENCHMARK(BM_BatchOf1000Pairs)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
