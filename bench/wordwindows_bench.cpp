#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"
#include "common/rtf.h"
#include "reference/text_viewer.h"
#include "wordwindows/tip_lookup.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

namespace {
// 300 sentences of ten words (about a thousand distinct words), every fifteenth word new, with
// the bundled frequency and exam lists: the generated words are on none of them, so every word
// is searched for in every list, the slowest case of the build.
bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(QStringLiteral("课程基准"), bench::LessonText({.newWordEvery = 15}));
    static const bool listsCopied = [] {
        QDir().mkpath(folder.dir.filePath(QStringLiteral("SETTING/Level")));
        const QDir lists(QStringLiteral(YV_DATA_DIR "/SETTING/Level"));
        for (const QString& name : lists.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(lists.filePath(name), folder.dir.filePath(QStringLiteral("SETTING/Level/") + name));
        return true;
    }();
    (void)listsCopied;
    return folder;
}

// 10,000 word study records, three in four marked new, counts 0 to 29.
QString WordStudyRecords()
{
    QString data = QStringLiteral("*");
    for (int n = 0; n < 10000; ++n)
        data += QStringLiteral("word%1$%2$%3$2026-3-1$*").arg(n).arg(n % 30).arg(n % 4 ? QStringLiteral("◆") : QString());
    return data;
}

// The big lesson open in the full text, the word lists read from the folder.
struct WordWindowsProgram
{
    WordWindowsProgram()
    {
        Folder();
        Form1& w = program.Form1();
        Folder().Open(w);
        program.Form4.Unload();
        program.Form4();
        w.WordStudyData = WordStudyRecords();
    }
    App program;
};

// The selector's list built from the lesson: by frequency star (0) or by exam level (1).
void BM_SelectorBuild(benchmark::State& state)
{
    App& program = bench::Kept<WordWindowsProgram>().program;
    Form18& selector = program.Form18();
    for (auto _ : state) {
        if (state.range(0) == 0)
            selector.Timer1_Timer();
        else
            selector.Timer2_Timer();
    }
    state.counters["rows"] = selector.List2.ListCount();
}
BENCHMARK(BM_SelectorBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The progress window's three lists built again from 10,000 word records.
void BM_ProgressLists(benchmark::State& state)
{
    App& program = bench::Kept<WordWindowsProgram>().program;
    Form21& progress = program.Form21();
    for (auto _ : state)
        progress.Command2_Click();
    state.counters["learned"] = progress.List2.ListCount();
}
BENCHMARK(BM_ProgressLists)->Unit(benchmark::kMillisecond);

// A word of the tip looked up in a 20,000-entry library, its entry near the end and found through
// an ending ("ing"), as the word lists' tips do.
void BM_FindTipWord(benchmark::State& state)
{
    QString library;
    for (int n = 0; n < 20000; ++n)
        library += QStringLiteral("$w%1[w%1]词义%1").arg(n);
    library += u'$';
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTipWord(library, QStringLiteral("w19990ing")));
}
BENCHMARK(BM_FindTipWord)->Unit(benchmark::kMicrosecond);

// A 100 KB RTF article shown in the text viewer, its formatting kept.
void BM_ShowArticle(benchmark::State& state)
{
    App& program = bench::Kept<WordWindowsProgram>().program;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("article.rtf"));
    QString text;
    while (text.size() < 50000)
        text += QStringLiteral("The article goes on with its lesson on grammar. 文章继续讲解语法。\r\n");
    SaveRichTextFile(path, text);
    Form11& viewer = program.Form11();
    for (auto _ : state)
        viewer.ShowDocument(&program.Form1(), QStringLiteral("语法"), path);
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ShowArticle)->Unit(benchmark::kMillisecond);
}  // namespace
