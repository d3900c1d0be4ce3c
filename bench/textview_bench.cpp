#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "platform/clock.h"
#include "platform/form.h"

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
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetTestMode(true);
    platform::Clock::UseTestClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
