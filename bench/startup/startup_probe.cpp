// The program's own start-up, run as the program runs it on a program folder, ended at a chosen
// point so that the whole process can be timed from outside:
//   startup_probe FOLDER paint   ends at the main window's first paint, from inside its paint
//                                watch, before anything queued behind the paint runs (the last
//                                lesson, the held voice);
//   startup_probe FOLDER ready   ends when the first sentence is playable: shown, with its voice
//                                loaded.
// It starts as the program does: the last lesson opens right after the first paint and its first
// voice after that. It prints the milliseconds from the process's start (as the kernel counts it,
// to its clock tick) to the first paint and to ready, and when main() began, then ends the
// process at once: what is timed is the way to that point, not the teardown of the windows.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "../support/sanitized_build.h"
#include "process_maps.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalog.h"
#include "common/paths.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/media_backend.h"
#include "platform/pictures_ahead.h"
#include "platform/qt_texts.h"
#include "video/video_form.h"

namespace {
QElapsedTimer sinceMain;
// Milliseconds from the process's start to the start of main().
double mainAt = 0;

// The process's age now, from its start time in /proc (field 22, clock ticks since boot) and the
// boot clock; -1 when it cannot be read.
double ProcessAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name in brackets may hold blanks; the fields count from after it.
    const int close = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields[19].toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerMs = double(sysconf(_SC_CLK_TCK)) / 1000.0;
    return (double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6) - startTicks / ticksPerMs;
}

double SinceStart()
{
    return mainAt + double(sinceMain.nsecsElapsed()) / 1e6;
}

void Report(double paintedAt, double readyAt)
{
    std::printf("painted %.0f ms", paintedAt);
    if (readyAt >= 0)
        std::printf(", ready %.0f ms", readyAt);
    std::printf(" (from process start; main() at %.0f ms)\n", mainAt);
    std::fflush(stdout);
}

// The sentence is on the screen and its voice file is loaded: stopped, playing or paused.
bool VoiceReady(App& program)
{
    using State = platform::MediaBackend::State;
    VideoForm* video = program.VideoForm.IfLoaded();
    if (!video || program.Form1().AllSenCount <= 0)
        return false;
    const State s = video->WindowsMediaPlayer1.Backend().state();
    return s == State::Stopped || s == State::Playing || s == State::Paused;
}

// Notes the first paint of the main window. Installed after the program's own watches, it sees
// the paint first; in the "paint" run it ends the event loop there, so that what the paint queues
// for later never runs.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(bool quit) : quit_(quit) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && paintedAt < 0) {
            paintedAt = SinceStart();
            if (quit_)
                QCoreApplication::exit(0);
        }
        return QObject::eventFilter(o, e);
    }
    double paintedAt = -1;

private:
    bool quit_;
};
}  // namespace

int main(int argc, char** argv)
{
    if (bench::RefusedOnSanitizedBuild())
        return 2;
    sinceMain.start();
    mainAt = std::max(0.0, ProcessAgeMs());
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe FOLDER paint|ready\n");
        return 2;
    }
    platform::FontConfigAhead fontConfig;
    platform::PreferPlatforms();
    QApplication qapp(argc, argv);
    const platform::QtChineseTexts qtTexts;
    const platform::PictureReadersAhead pictureReaders;
    SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    Catalog::ReadBookListsAhead();
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallFontSubstitutions();
    platform::InstallKeyPreview();
    const bool toReady = QByteArray(argv[2]) == "ready";

    platform::HoldMediaOpening();
    StartUp::OpenLessonAfterFirstPaint();
    fontConfig.Wait();
    App program;
    Form1& w = program.Form1();
    w.Show();
    platform::OpenHeldMediaAfterFirstPaint(w.Window());
    FirstPaint filter(!toReady);
    w.Window()->installEventFilter(&filter);

    QTimer poll;
    if (toReady) {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (filter.paintedAt < 0 || !VoiceReady(program) || !poll.isActive())
                return;
            Report(filter.paintedAt, SinceStart());
            poll.stop();
            QCoreApplication::exit(0);
        });
        poll.start(1);
    }
    QTimer::singleShot(20000, &QApplication::quit);
    const int code = QApplication::exec();
    if (!toReady) {
        Report(filter.paintedAt, -1);
        // The run ends at the paint: nothing the paint let go may have run.
        using State = platform::MediaBackend::State;
        VideoForm* video = program.VideoForm.IfLoaded();
        const State voice = video ? video->WindowsMediaPlayer1.Backend().state() : State::Closed;
        if (voice != State::Closed && voice != State::Loading)
            std::fprintf(stderr, "the held voice opened before the run ended\n");
        if (w.AllSenCount > 0)
            std::fprintf(stderr, "the last lesson opened before the run ended\n");
    }
    std::fflush(stderr);
    CopyProcessMaps();
    _exit(code);
}
