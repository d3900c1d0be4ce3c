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

const QString kLessonCourse = QStringLiteral("版面基准");

// A lesson of 300 sentences of twelve words each, every word a token and every gap between two
// words a token of its own, with Chinese lines long enough to wrap now and then.
QString LayoutLessonText()
{
    QStringList records;
    for (int n = 1; n <= 300; ++n) {
        QString markup = QStringLiteral("^");
        for (int k = 1; k <= 12; ++k) {
            const QString word = QStringLiteral("word%1").arg((n * 11 + k * 5) % 997);
            markup += word + u'$' + word + QStringLiteral("$$^") + (k < 12 ? QStringLiteral(" ^") : QStringLiteral("?^"));
        }
        const QString chinese = QStringLiteral("这是第%1句的中文译文").arg(n).repeated(1 + n % 4);
        records << markup + u'#' + chinese + u'#' + QString::number(n * 2) + u'#' + QString::number(n * 2 + 1)
                       + QString(12, u'#') + (n % 7 == 0 ? QStringLiteral("@#") : QString());
    }
    return u'*' + records.join(u'*') + u'*';
}

class LayoutLessonFolder
{
public:
    LayoutLessonFolder()
    {
        for (const QString& folder : {QStringLiteral("Book/") + kLessonCourse, QStringLiteral("SETTING/studylist"),
                                      QStringLiteral("SETTING/booklist"), QStringLiteral("SETTING/Results")})
            QDir().mkpath(dir.filePath(folder));
        SaveRichTextFile(dir.filePath(QStringLiteral("Book/%1/1.dat").arg(kLessonCourse)), LayoutLessonText());
        SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/booklist/%1.dat").arg(kLessonCourse)), QStringLiteral("^第一课^"));
        SetProgramFolder(dir.path());
    }
    QTemporaryDir dir;
};

// One pass of the full-text layout over a loaded 300-sentence lesson; the loader has created
// every label already, so the pass only moves, sizes, shows and hides.
void LayOutLesson(benchmark::State& state, bool withChinese)
{
    LayoutLessonFolder folder;
    App program;
    Form1& w = program.Form1();
    w.CurrentBook = kLessonCourse;
    w.LessonIndex = 1;
    w.CurrentSenIndex = 1;
    w.lesson.LoadData();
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
