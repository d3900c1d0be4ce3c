#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "app/app.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace {
const QString kCourse = QStringLiteral("课程基准");

// Sentence n: ten words with base forms and new-word marks on some, blanks between them, a full
// stop: twenty tokens, so the lesson has about 6,000 of them.
QString SentenceRecord(int n)
{
    QString markup = QStringLiteral("^");
    for (int k = 0; k < 10; ++k) {
        const QString word = QStringLiteral("term%1").arg((n * 7 + k * 13) % 1009);
        const QString mark = (n + k) % 17 == 0 ? QStringLiteral("◆") : QString();
        markup += word + u'$' + word + u'$' + mark + QStringLiteral("$$$$^") +
                  (k < 9 ? QStringLiteral(" ^") : QStringLiteral(".^"));
    }
    const QString start = QString::number(n * 3.1, 'f', 2), end = QString::number(n * 3.1 + 2.7, 'f', 2);
    return markup + QStringLiteral("#第") + QString::number(n) + QStringLiteral("句的译文，较长一些。#") + start + u'#' + end +
           QString(13, u'#') + (n % 9 == 0 ? QStringLiteral("@#") : QString());
}

// A program folder holding the 300-sentence lesson, its title list and its voice file.
class LessonFolder
{
public:
    LessonFolder()
    {
        for (const QString& folder : {QStringLiteral("Book/") + kCourse, QStringLiteral("Sound/") + kCourse,
                                      QStringLiteral("SETTING/studylist"), QStringLiteral("SETTING/booklist"),
                                      QStringLiteral("SETTING/Results")})
            QDir().mkpath(dir.filePath(folder));
        QStringList records;
        for (int n = 1; n <= 300; ++n)
            records << SentenceRecord(n);
        SaveRichTextFile(dir.filePath(QStringLiteral("Book/%1/1.dat").arg(kCourse)), u'*' + records.join(u'*') + u'*');
        SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/booklist/%1.dat").arg(kCourse)), QStringLiteral("^第一课^"));
        QFile(dir.filePath(QStringLiteral("Sound/%1/1.mp3").arg(kCourse))).open(QIODevice::WriteOnly);
        SetProgramFolder(dir.path());
    }
    QTemporaryDir dir;
};

LessonFolder& Folder()
{
    static LessonFolder* folder = new LessonFolder;
    return *folder;
}

// Opens the lesson from the course tree's place for it.
void OpenLesson(Form1& w)
{
    w.CurrentBook = kCourse;
    w.LessonIndex = 1;
    w.CurrentSenIndex = 1;
    w.lesson.LoadData();
}

// Heap bytes in use, in kB.
long HeapKb()
{
    return long(mallinfo2().uordblks / 1024);
}

// The first opening of the lesson in a fresh main window: every control is created.
void BM_FirstLoadData(benchmark::State& state)
{
    Folder();
    long grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<App>();
        Form1& w = program->Form1();
        const long before = HeapKb();
        state.ResumeTiming();
        OpenLesson(w);
        state.PauseTiming();
        grown = HeapKb() - before;
        benchmark::DoNotOptimize(w.AllWordCount);
        state.counters["sentences"] = w.AllSenCount;
        state.counters["tokens"] = w.AllWordCount;
        program.reset();
        state.ResumeTiming();
    }
    state.counters["open_lesson_kB"] = double(grown);
}
BENCHMARK(BM_FirstLoadData)->Unit(benchmark::kMillisecond)->Iterations(5);

struct OpenProgram
{
    OpenProgram()
    {
        Folder();
        OpenLesson(program.Form1());
    }
    App program;
};

OpenProgram& Program()
{
    static OpenProgram* open = new OpenProgram;
    return *open;
}

// Opening it again reuses every control.
void BM_ReopenLoadData(benchmark::State& state)
{
    Form1& w = Program().program.Form1();
    for (auto _ : state)
        OpenLesson(w);
    state.counters["tokens"] = w.AllWordCount;
}
BENCHMARK(BM_ReopenLoadData)->Unit(benchmark::kMillisecond);

// A sentence shown and marked studied, then the lesson and its study list written back: the save
// every showing makes. The study list's bytes stay the same (its completion is unchanged), so
// only the lesson file reaches the disk.
void BM_ShowCurrentSenAndSave(benchmark::State& state)
{
    Form1& w = Program().program.Form1();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
        platform::Label& record = w.BasicLabel(w.f);
        record.SetCaption(WithRecordField(record.Caption(), 15, u'#', shown % 600 < 300 ? QStringLiteral("■") : QString()));
        w.lesson.SaveData();
    }
}
BENCHMARK(BM_ShowCurrentSenAndSave)->Unit(benchmark::kMillisecond);

// The save after a counted study: the study count changes the lesson's average, so both files
// are written.
void BM_ShowCurrentSenAndSaveBothFiles(benchmark::State& state)
{
    Form1& w = Program().program.Form1();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
        platform::Label& record = w.BasicLabel(w.f);
        record.SetCaption(WithRecordField(record.Caption(), 14, u'#', CStr(shown)));
        w.lesson.SaveData();
    }
}
BENCHMARK(BM_ShowCurrentSenAndSaveBothFiles)->Unit(benchmark::kMillisecond);

void BM_ShowCurrentSen(benchmark::State& state)
{
    Form1& w = Program().program.Form1();
    int shown = 0;
    for (auto _ : state) {
        w.f = shown++ % 300 + 1;
        w.sentence.ShowCurrentSen();
    }
}
BENCHMARK(BM_ShowCurrentSen)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetTestMode(true);
    platform::Clock::UseTestClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    platform::Screen::SetTestScreen(QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1040));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
