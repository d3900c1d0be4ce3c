#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/dates.h"
#include "common/records.h"
#include "common/rtf.h"
#include "lesson/formats.h"
#include "review/statistics_figures.h"
#include "scorewindows/daily_points_file.h"
#include "scorewindows/score_history.h"
#include "support/bench_main.h"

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
}  // namespace
