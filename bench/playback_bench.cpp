#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/form.h"
#include "platform/media_backend.h"

// The reading loop's stop on the real GStreamer backend, through the program's own loop: a lesson
// of 50 short sentences cut from the sample course's recording is read in sentence study, which
// moves on by itself. Reported in milliseconds: how far past each sentence's end the 10 ms poll
// found the player when it paused it, median and maximum.
namespace {
const QString kCourse = QStringLiteral("基准课程");

QString Sentence(int n, double start, double end)
{
    return QStringLiteral("^w%1$w%1$$$$$^#句%1#").arg(n) + QString::number(start, 'f', 2) + u'#' +
           QString::number(end, 'f', 2) + QString(13, u'#');
}

class LoopFolder
{
public:
    LoopFolder()
    {
        for (const QString& folder : {QStringLiteral("Book/") + kCourse, QStringLiteral("Sound/") + kCourse,
                                      QStringLiteral("SETTING/studylist"), QStringLiteral("SETTING/booklist"),
                                      QStringLiteral("SETTING/Results")})
            QDir().mkpath(dir.filePath(folder));
        const QString here = QFileInfo(QStringLiteral(__FILE__)).absolutePath();
        QFile::copy(here + QStringLiteral("/../data/Sound/日常英语口语句库/1.mp3"),
                    dir.filePath(QStringLiteral("Sound/%1/1.mp3").arg(kCourse)));
        std::mt19937 draw(11);
        std::uniform_real_distribution<double> start(0.3, 32.0), span(0.5, 1.0);
        QStringList records;
        for (int n = 1; n <= 50; ++n) {
            const double a = start(draw);
            records << Sentence(n, a, a + span(draw));
        }
        SaveRichTextFile(dir.filePath(QStringLiteral("Book/%1/1.dat").arg(kCourse)), u'*' + records.join(u'*') + u'*');
        SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/booklist/%1.dat").arg(kCourse)), QStringLiteral("^第一课^"));
        SetProgramFolder(dir.path());
    }
    QTemporaryDir dir;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ReadingLoopStopOvershoot(benchmark::State& state)
{
    LoopFolder folder;
    App program;
    Form1& w = program.Form1();
    w.TM14 = QStringLiteral("0");
    w.PlayMode = 1;
    w.SenReadCount = 1;
    w.Timer3Interval = 10;
    std::vector<double> overshoot;
    platform::Timer& poll = w.ReadTimer;
    poll.Timer_ = [&, tick = poll.Timer_] {
        const bool reading = poll.Enabled();
        tick();
        if (reading && !poll.Enabled())
            overshoot.push_back((w.GetCurrentPosition - Val(w.S2)) * 1000);
    };
    for (auto _ : state) {
        overshoot.clear();
        w.ModeIndex = SentenceStudyMode;
        w.CurrentBook = kCourse;
        w.LessonIndex = 1;
        w.CurrentSenIndex = 1;
        w.lesson.LoadData();
        QElapsedTimer t;
        t.start();
        while (overshoot.size() < 50 && t.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.playback.VoicePause();
        w.ReadTimer.SetEnabled(false);
    }
    if (overshoot.size() < 50) {
        state.SkipWithError("the lesson did not play through");
        return;
    }
    state.counters["sentences"] = double(overshoot.size());
    state.counters["overshoot_median_ms"] = Median(overshoot);
    state.counters["overshoot_max_ms"] = *std::max_element(overshoot.begin(), overshoot.end());
}
BENCHMARK(BM_ReadingLoopStopOvershoot)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetTestMode(true);
    platform::SetMediaChoice(platform::MediaChoice::Real);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
