// Data far beyond any real course: a lesson whose one sentence carries a Chinese field of 10 MB
// in the code page, and a course whose title list holds 800,000 titles (10 MB). Each figure is the
// time from nothing loaded to the window painted, which must stay under a second; the first
// showing of the big lesson also writes its whole file, as any change to it does.
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// Five million Chinese characters: 10 MB in the code page.
constexpr int kBigChineseChars = 5'000'000;
constexpr int kManyTitles = 800'000;

// A program folder whose one lesson holds the one big sentence.
bench::LessonFolder BigSentenceFolder(const QString& course)
{
    return bench::LessonFolder(course, bench::LessonText({.sentences = 1, .chineseChars = kBigChineseChars}));
}

// Paints the whole main window once, as its first showing does.
void PaintWindow(Form1& w)
{
    QWidget* window = w.Window();
    QPixmap target(window->size());
    window->render(&target);
}

// A fresh main window, shown; then the lesson opens at its one sentence and the window paints.
void OpenAndShow(benchmark::State& state, bench::LessonFolder& folder)
{
    state.PauseTiming();
    auto program = std::make_unique<App>();
    Form1& w = program->Form1();
    w.Show();
    state.ResumeTiming();
    folder.Open(w);
    PaintWindow(w);
    state.PauseTiming();
    benchmark::DoNotOptimize(w.SenChineseLabel.Height());
    program.reset();
    state.ResumeTiming();
}

// The lesson as it stands after its first showing, which marked its sentence studied: showing it
// again changes nothing, so nothing is written.
void BM_OpenAndShowTenMegabyteSentence(benchmark::State& state)
{
    bench::LessonFolder folder = BigSentenceFolder(QStringLiteral("大句基准"));
    {
        App first;
        first.Form1().Show();
        folder.Open(first.Form1());
    }
    for (auto _ : state)
        OpenAndShow(state, folder);
}
BENCHMARK(BM_OpenAndShowTenMegabyteSentence)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first showing of the lesson: its sentence takes the studied mark and the whole lesson file
// (40 MB of RTF) is written again.
void BM_FirstShowingOfTenMegabyteSentence(benchmark::State& state)
{
    bench::LessonFolder folder = BigSentenceFolder(QStringLiteral("大句首次"));
    const QString lesson = folder.dir.filePath(QStringLiteral("Book/大句首次/1.dat"));
    const QString unstudied = folder.dir.filePath(QStringLiteral("unstudied.dat"));
    QFile::copy(lesson, unstudied);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(lesson);
        QFile::copy(unstudied, lesson);
        state.ResumeTiming();
        OpenAndShow(state, folder);
    }
}
BENCHMARK(BM_FirstShowingOfTenMegabyteSentence)->Unit(benchmark::kMillisecond)->Iterations(3);

// A program folder whose first built-in course has a title list of 800,000 titles.
class ManyTitlesFolder
{
public:
    ManyTitlesFolder()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("SETTING/BookList")));
        QString text = QStringLiteral("^");
        text.reserve(kManyTitles * 12);
        for (int i = 1; i <= kManyTitles; ++i)
            text += QStringLiteral("第%1课^").arg(i);
        SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/BookList/%1.dat").arg(FirstCourse())), text,
                         RichFileType::Text);
        SetProgramFolder(dir.path());
    }
    static QString FirstCourse();
    QTemporaryDir dir;
};

QString ManyTitlesFolder::FirstCourse()
{
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == CatalogueEntry::Course)
            return e.text;
    return QString();
}

// The course tree built from the title lists, the big one among them, and the window painted
// with it, as start-up does before the window shows.
void BM_BuildTreeAndShowWith800000Titles(benchmark::State& state)
{
    ManyTitlesFolder folder;
    App program;
    Form1& w = program.Form1();
    w.Show();
    for (auto _ : state) {
        state.PauseTiming();
        w.TreeView1.Nodes.Clear();
        ForgetAllFolderListings();
        state.ResumeTiming();
        const bool whole = w.catalog.dmn();
        PaintWindow(w);
        benchmark::DoNotOptimize(whole);
    }
    state.counters["nodes"] = w.TreeView1.Nodes.Count();
}
BENCHMARK(BM_BuildTreeAndShowWith800000Titles)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
