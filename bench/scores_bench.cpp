#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/records.h"
#include "common/rtf.h"
#include "lesson/formats.h"
#include "review/lesson_statistics.h"
#include "review/review_progress.h"
#include "review/statistics_figures.h"
#include "scorewindows/daily_points_file.h"
#include "scorewindows/score_history.h"
#include "scorewindows/score_windows.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// A study list of 500 lessons, each with a few passes of every history.
QString BigStudyList()
{
    QString list = QStringLiteral("*");
    for (int n = 1; n <= 500; ++n)
        list += QStringLiteral("第%1课#66.6666666666667#2.5#2025/3/1##$085$090$#$070$#$100$###$060$#⑴⑵⒊④⑤⑥⑦#$080$#$090$#######*").arg(n);
    return list;
}

// Appends a score to lesson 250's ordering history and saves the list as the writers do.
void BM_ScoreAppendAndSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.dat"));
    QString list = BigStudyList();
    const QString title = QStringLiteral("第250课");
    for (auto _ : state) {
        QString record = TitledRecord(list, title);
        SetStudyField(record, 5, AppendScore(StudyField(record, 5), QStringLiteral("095")));
        ReplaceTitledRecord(list, title, record);
        benchmark::DoNotOptimize(SaveRichTextFile(path, list));
    }
}
BENCHMARK(BM_ScoreAppendAndSave)->Unit(benchmark::kMillisecond);

// Ten years of days, then today's record brought up to date.
void BM_DailyPointsUpdate(benchmark::State& state)
{
    QString days = QStringLiteral("*");
    for (QDate d(2016, 3, 2); d < QDate(2026, 3, 1); d = d.addDays(1))
        days += DateText(d) + QStringLiteral("#1234####*");
    for (auto _ : state)
        benchmark::DoNotOptimize(UpdateDailyPoints(days, QStringLiteral("2026/3/2"), QStringLiteral("2345")));
    state.counters["days"] = double(days.count(u'*') - 1);
}
BENCHMARK(BM_DailyPointsUpdate)->Unit(benchmark::kMillisecond);

// A course of 60 lessons, 30,000 word tokens over 6,000 base forms, against 40,000-word lists:
// the distinct base forms and the look-up of each in five lists, sets made afresh.
void BM_CourseWordClasses(benchmark::State& state)
{
    QString text = QStringLiteral("*");
    for (int s = 0; s < 3000; ++s) {
        text += u'^';
        for (int k = 0; k < 10; ++k)
            text += QStringLiteral("w%1$w%1$$$$$^ ^").arg((s * 10 + k) % 6000);
        text += QStringLiteral("#句子#1#3#*");
    }
    QString list = QStringLiteral("$");
    for (int n = 0; n < 40000; ++n)
        list += QStringLiteral("w%1$").arg(n * 3);
    for (auto _ : state) {
        const WordListSet lists[] = {WordListSet(list), WordListSet(list), WordListSet(list), WordListSet(list),
                                     WordListSet(list)};
        int words = 0, held = 0;
        for (const QString& base : DistinctBaseForms(text, words))
            for (const WordListSet& l : lists)
                if (l.Holds(base)) {
                    ++held;
                    break;
                }
        benchmark::DoNotOptimize(held);
    }
}
BENCHMARK(BM_CourseWordClasses)->Unit(benchmark::kMillisecond);

// A course of 500 lessons, every one studied and reviewed, its first lesson (300 sentences) open
// with the bundled level lists: the title list,
// the results list and the study list are files of the program folder, read as opening the lesson reads them.
Form1& OpenBigCourse()
{
    static Form1& w = [] () -> Form1& {
        static bench::LessonFolder folder(QStringLiteral("五百课"), bench::LessonText());
        QDir().mkpath(folder.dir.filePath(QStringLiteral("SETTING/Level")));
        const QDir levels(QStringLiteral(YV_DATA_DIR "/SETTING/Level"));
        for (const QString& name : levels.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(levels.filePath(name), folder.dir.filePath(QStringLiteral("SETTING/Level/") + name));
        QString titles = QStringLiteral("^");
        for (int n = 1; n <= 500; ++n)
            titles += QStringLiteral("第%1课^").arg(n);
        SaveRichTextFile(folder.dir.filePath(QStringLiteral("SETTING/booklist/五百课.dat")), titles);
        SaveRichTextFile(folder.dir.filePath(QStringLiteral("SETTING/Results/五百课.dat")), titles);
        SaveRichTextFile(folder.dir.filePath(QStringLiteral("SETTING/studylist/五百课.dat")), BigStudyList());
        Form1& opened = (new App)->Form1();
        folder.Open(opened);
        return opened;
    }();
    return w;
}

// A table window newly opened over the course: designed, loaded, a row per lesson.
template <class Window>
void OpenTable(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        Window window;
        window.Load();
        rows = window.Label2.UBound();
    }
    state.counters["rows"] = rows;
}

// The single-exercise score window on the ordering tab.
void BM_ScoreTable500(benchmark::State& state)
{
    OpenBigCourse().ModeIndex = 10;
    OpenTable<Form25>(state);
}
BENCHMARK(BM_ScoreTable500)->Unit(benchmark::kMillisecond);

// The review progress window: the list aged and saved, then 500 rows of seven reviews.
void BM_ReviewProgressTable500(benchmark::State& state)
{
    OpenBigCourse();
    OpenTable<Form33>(state);
}
BENCHMARK(BM_ReviewProgressTable500)->Unit(benchmark::kMillisecond);

// "本课" statistics of the open 300-sentence lesson from a newly opened window: the level lists
// made into sets, both passes counted and placed.
void BM_LessonStatistics(benchmark::State& state)
{
    OpenBigCourse();
    for (auto _ : state) {
        Form29 window;
        window.Load();
        window.Timer1_Timer();
        window.Timer2_Timer();
        benchmark::DoNotOptimize(window.Label4.Caption());
    }
}
BENCHMARK(BM_LessonStatistics)->Unit(benchmark::kMillisecond);

// "本课" counted again in the open window (its sets made): a press of the option.
void BM_LessonStatisticsAgain(benchmark::State& state)
{
    OpenBigCourse();
    static Form29& window = bench::Kept<Form29>();
    window.Load();
    for (auto _ : state) {
        window.Option3_Click();
        window.Timer1_Timer();
        window.Timer2_Timer();
        benchmark::DoNotOptimize(window.Label4.Caption());
    }
}
BENCHMARK(BM_LessonStatisticsAgain)->Unit(benchmark::kMillisecond);
}  // namespace
