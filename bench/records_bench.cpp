#include <benchmark/benchmark.h>

#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "notebook/key_sentence_selector.h"
#include "records/key_set.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// 300 sentences of ten words from a vocabulary of 1,009 words, some studied and marked new.
bench::LessonFolder& Folder()
{
    static bench::LessonFolder folder(
        QStringLiteral("课程基准"), bench::LessonText({.newWordEvery = 15, .keyEvery = 7, .studied = true}),
        bench::SampleRecording());
    return folder;
}

// A "*"-framed key set of `count` sentence keys (node and number joined) starting at `first`.
QString KeySet(int count, int first = 1000)
{
    QString set = QStringLiteral("*");
    set.reserve(count * 8);
    for (int n = 0; n < count; ++n)
        set += QString::number(first + n) + u'*';
    return set;
}

// The big lesson open in sentence study.
struct StudyProgram
{
    StudyProgram()
    {
        Form1& w = program.Form1();
        Folder().Open(w);
        w.ModeIndex = SentenceStudyMode;
        w.modes.ModeSelect();
    }
    App program;
};

// A present key looked up and a new key looked up and added, in a set of 200,000 keys.
void BM_KeySetLookUpAndAdd(benchmark::State& state)
{
    QString set = KeySet(200000);
    const QString present = QStringLiteral("150000");
    int next = 900000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InKeySet(set, present));
        const QString key = QString::number(next++);
        if (!InKeySet(set, key))
            AddKey(set, key);
    }
    state.counters["keys"] = double(200000 + next - 900000);
}
BENCHMARK(BM_KeySetLookUpAndAdd)->Unit(benchmark::kMicrosecond);

// One sentence study counted with its save, the key sets holding 200,000 keys: each step shows
// another sentence, so each counts.
void BM_SenStudyAdd(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    w.SenStudyData = KeySet(200000);
    w.SenStudyData2 = KeySet(2000);
    int k = 0;
    for (auto _ : state) {
        w.f = k % 300 + 1;
        w.ShownSentenceNumber = w.f;
        w.ShownSentenceKey = QString::number(++k);
        w.records.SenStudyAdd();
    }
}
BENCHMARK(BM_SenStudyAdd)->Unit(benchmark::kMillisecond);

// The current sentence marked studied in the study pass, with the lesson's save.
void BM_StudySave(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    int k = 0;
    for (auto _ : state) {
        w.f = k++ % 300 + 1;
        w.records.StudySave();
    }
}
BENCHMARK(BM_StudySave)->Unit(benchmark::kMillisecond);

// The lesson's studied sentences counted into the study-pass holder.
void BM_StudyWin(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    for (auto _ : state)
        w.records.StudyWin();
}
BENCHMARK(BM_StudyWin)->Unit(benchmark::kMillisecond);

// The four key-set files, 3 MB together, read and counted; then written back at exit.
void WriteKeySetFiles()
{
    const QString sets[] = {KeySet(250000), KeySet(50000), KeySet(40000, 5000000), KeySet(20000, 6000000)};
    const char16_t* const paths[] = {u"\\SETTING\\StudyData.dat", u"\\SETTING\\StudyData2.dat",
                                     u"\\SETTING\\WordData.dat", u"\\SETTING\\WordData2.dat"};
    for (int i = 0; i < 4; ++i)
        WriteTextFile(ProgramPath(QString::fromUtf16(paths[i])), sets[i]);
}

void BM_OpenData(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    WriteKeySetFiles();
    for (auto _ : state)
        w.records.OpenData();
    state.counters["chars"] = double(w.SenStudyData.size() + w.SenStudyData2.size() + w.WordStudyData.size() +
                                     w.WordStudyData2.size());
}
BENCHMARK(BM_OpenData)->Unit(benchmark::kMillisecond);

void BM_SaveWordLib(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    WriteKeySetFiles();
    w.records.OpenData();
    for (auto _ : state)
        w.records.SaveWordLib();
}
BENCHMARK(BM_SaveWordLib)->Unit(benchmark::kMillisecond);

// Every figure of the study overview refreshed.
void BM_StudyFace(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    for (auto _ : state)
        w.records.StudyFace();
}
BENCHMARK(BM_StudyFace)->Unit(benchmark::kMillisecond);

// The key-sentence selector's difficulty order of the 300 sentences against seven exam lists
// of 30,000 words in all, the lesson's words among them.
void BM_RankByDifficulty(benchmark::State& state)
{
    Form1& w = bench::Kept<StudyProgram>().program.Form1();
    QStringList records;
    for (int i = 1; i <= w.AllSenCount; ++i)
        records << w.BasicLabel(i).Caption();
    QStringList lists;
    for (int l = 0; l < 7; ++l) {
        QString list = QStringLiteral("$");
        for (int n = 0; n < 30000 / 7; ++n)
            list += QStringLiteral("word%1$").arg(l * 1000 + n * 7 % 5000);
        lists << list;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RankByDifficulty(records, lists));
    state.counters["sentences"] = double(records.size());
}
BENCHMARK(BM_RankByDifficulty)->Unit(benchmark::kMillisecond);
}  // namespace
