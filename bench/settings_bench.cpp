/*
 * Times the settings steps singly and then as one round trip, each on a Form1 obtained through
 * bench::Kept. The fixture's constructor prepares a temporary program folder and saves once, so
 * the loading benchmarks have a file to start from. Setup stays outside the timed loops.
 */
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "support/bench_main.h"

// The settings file: read (load, separators, slots), the start-up application of the slots, and
// the write of all 208 values. Each write changes one counter, so every write reaches the disk.
namespace {
struct SettingsProgram
{
    SettingsProgram()
    {
        // mkpath also creates the missing parent SETTING; the temporary directory starts empty.
        QDir().mkpath(dir.filePath(QStringLiteral("SETTING/studylist")));
        // Must precede SetDat below, so that the first save goes to the temporary folder.
        SetProgramFolder(dir.path());
        Form1& w = program.Form1();
        w.LastDate = QStringLiteral("2026-3-2");
        w.Label1(kLastRunDate).SetCaption(w.LastDate);
        w.NewBook1 = QStringLiteral("[自建]课本1");
        w.settings.SetDat();
    }
    // Declared before program, so it is destroyed after it: the folder outlives the App.
    QTemporaryDir dir;
    App program;
};

void BM_SettingsRead(benchmark::State& state)
{
    Form1& w = bench::Kept<SettingsProgram>().program.Form1();
    for (auto _ : state)
        w.settings.LoadSetFile();
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

// Repeats GetTime without a LoadSetFile between iterations, which keeps file reading out of the
// figure.
void BM_SettingsApply(benchmark::State& state)
{
    Form1& w = bench::Kept<SettingsProgram>().program.Form1();
    for (auto _ : state)
        w.settings.GetTime();
}
BENCHMARK(BM_SettingsApply)->Unit(benchmark::kMicrosecond);

// The line alone, without the file.
void BM_SettingsLine(benchmark::State& state)
{
    Form1& w = bench::Kept<SettingsProgram>().program.Form1();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.settings.SettingsLine());
}
BENCHMARK(BM_SettingsLine)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrite(benchmark::State& state)
{
    Form1& w = bench::Kept<SettingsProgram>().program.Form1();
    for (auto _ : state) {
        w.StudyTime = w.StudyTime + 1;
        w.settings.SetDat();
    }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

void BM_SettingsReadApplyWrite(benchmark::State& state)
{
    Form1& w = bench::Kept<SettingsProgram>().program.Form1();
    for (auto _ : state) {
        w.settings.LoadSetFile();
        w.settings.GetTime();
        // Raised after GetTime, so that applying the loaded values cannot overwrite the change
        // before SetDat saves it.
        w.StudyTime = w.StudyTime + 1;
        w.settings.SetDat();
    }
}
BENCHMARK(BM_SettingsReadApplyWrite)->Unit(benchmark::kMicrosecond);
}  // namespace
