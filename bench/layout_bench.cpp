#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace {
const QString kCourse = QStringLiteral("基准课程");

// One sentence record of about twenty tokens: words with their base forms, blanks, a full stop.
QString Record(int n)
{
    QString markup = QStringLiteral("^");
    for (int k = 0; k < 10; ++k) {
        const QString word = QStringLiteral("word%1x").arg((n * 10 + k) % 997);
        markup += word + u'$' + word + QStringLiteral("$$$$$^") + (k < 9 ? QStringLiteral(" ^") : QStringLiteral(".^"));
    }
    const QString start = QString::number(n * 2.5, 'f', 2), end = QString::number(n * 2.5 + 2.2, 'f', 2);
    return markup + QStringLiteral("#这是第") + QString::number(n) + QStringLiteral("句的中文译文。#") + start + u'#' + end +
           QString(13, u'#');
}

// A program folder with one lesson of 300 sentences, and the main window with it open.
class OpenLesson
{
public:
    OpenLesson()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Book/") + kCourse));
        QDir().mkpath(dir.filePath(QStringLiteral("SETTING/studylist")));
        QDir().mkpath(dir.filePath(QStringLiteral("SETTING/booklist")));
        QStringList records;
        for (int n = 1; n <= 300; ++n)
            records << Record(n);
        SaveRichTextFile(dir.filePath(QStringLiteral("Book/") + kCourse + QStringLiteral("/1.dat")),
                         u'*' + records.join(u'*') + u'*');
        SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/booklist/") + kCourse + QStringLiteral(".dat")),
                         QStringLiteral("^第一课^"));
        SetProgramFolder(dir.path());
        platform::Screen::SetTestScreen(QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1040));
        Form1& w = program.Form1();
        w.CurrentBook = kCourse;
        w.LessonIndex = 1;
        w.CurrentSenIndex = 150;
        w.lesson.LoadData();
        w.layout.MaxCommand_Click();
    }
    QTemporaryDir dir;
    App program;
};

// Made once and kept to the end: its windows must not outlive the application object.
OpenLesson& Lesson()
{
    static OpenLesson* lesson = new OpenLesson;
    return *lesson;
}

void BM_ModeSwitch(benchmark::State& state)
{
    Form1& w = Lesson().program.Form1();
    const int modes[] = {1, 2, 3, 6, 8, 10};
    int k = 0;
    for (auto _ : state)
        w.modes.TabImage_Click(modes[k++ % 6]);
    state.counters["sentences"] = w.AllSenCount;
    state.counters["tokens"] = w.AllWordCount;
}
BENCHMARK(BM_ModeSwitch)->Unit(benchmark::kMillisecond);

void BM_FullRelayout(benchmark::State& state)
{
    Form1& w = Lesson().program.Form1();
    w.modes.TabImage_Click(1);
    for (auto _ : state)
        w.layout.WinMax();
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK(BM_FullRelayout)->Unit(benchmark::kMillisecond);

void BM_ResizeAndRelayout(benchmark::State& state)
{
    Form1& w = Lesson().program.Form1();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        w.Move(0, 0, wide ? 27000 : 18000, wide ? 15000 : 12000);
        w.layout.EndGripResize();
    }
}
BENCHMARK(BM_ResizeAndRelayout)->Unit(benchmark::kMillisecond);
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
