#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// A program folder whose 119 title lists (every course, the notebook and the five self-built
// textbooks) hold 100 titles each.
class CatalogueFolder
{
public:
    CatalogueFolder()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("SETTING/BookList")));
        QStringList titles;
        for (int i = 1; i <= 100; ++i)
            titles << QStringLiteral("第%1课 日常对话").arg(i);
        const QString text = u'^' + titles.join(u'^') + u'^';
        for (const CatalogueEntry& e : BuiltInCatalogue()) {
            const QString name = e.kind == CatalogueEntry::SelfBuilt ? DefaultSelfBuiltName(e.selfBuilt) : e.text;
            if (e.kind != CatalogueEntry::Group)
                SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/BookList/") + name + QStringLiteral(".dat")), text);
        }
        SetProgramFolder(dir.path());
    }
    QTemporaryDir dir;
};

void BM_BuildCatalogueTree(benchmark::State& state)
{
    CatalogueFolder folder;
    App program;
    Form1& w = program.Form1();
    for (auto _ : state) {
        w.TreeView1.Nodes.Clear();
        ForgetAllFolderListings();
        const bool whole = w.catalog.dmn();
        benchmark::DoNotOptimize(whole);
    }
    state.counters["nodes"] = w.TreeView1.Nodes.Count();
}
BENCHMARK(BM_BuildCatalogueTree)->Unit(benchmark::kMillisecond);

// The big lesson with twelve words a sentence, key sentences, and Chinese lines long enough to
// wrap now and then.
const bench::LessonShape kLayoutLesson{.wordsPerSentence = 12, .keyEvery = 7, .chineseSpread = 4};

// One pass of the full-text layout over a loaded 300-sentence lesson; the loader has created
// every label already, so the pass only moves, sizes, shows and hides.
void LayOutLesson(benchmark::State& state, bool withChinese)
{
    const bench::LessonFolder folder(QStringLiteral("版面基准"), bench::LessonText(kLayoutLesson));
    App program;
    Form1& w = program.Form1();
    folder.Open(w);
    for (auto _ : state) {
        if (withChinese)
            w.textview.ShowEnglishChinese();
        else
            w.textview.OnlyShowEnglish();
        benchmark::DoNotOptimize(w.AllWordMainPicture.Height());
    }
    state.counters["sentences"] = w.AllSenCount;
    state.counters["labels"] = w.AllWordCount;
}

void BM_LayOutLessonWithChinese(benchmark::State& state)
{
    LayOutLesson(state, true);
}
BENCHMARK(BM_LayOutLessonWithChinese)->Unit(benchmark::kMillisecond);

void BM_LayOutLessonEnglishOnly(benchmark::State& state)
{
    LayOutLesson(state, false);
}
BENCHMARK(BM_LayOutLessonEnglishOnly)->Unit(benchmark::kMillisecond);
}  // namespace
