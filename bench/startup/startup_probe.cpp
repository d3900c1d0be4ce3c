// The program's own start-up, run as the program runs it on a program folder, ended at a chosen
// point so that the whole process can be timed from outside:
//   startup_probe FOLDER paint   ends right after the main window's first paint;
//   startup_probe FOLDER ready   ends when the first sentence is shown and its voice is loaded.
// It prints the milliseconds from the start of main() to the first paint and to ready.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/media_backend.h"
#include "video/video_form.h"

namespace {
QElapsedTimer sinceMain;
qint64 paintedAt = -1;

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && paintedAt < 0)
            paintedAt = sinceMain.elapsed();
        return QObject::eventFilter(o, e);
    }
};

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
}  // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe FOLDER paint|ready\n");
        return 2;
    }
    platform::PreferPlatforms();
    QApplication qapp(argc, argv);
    SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallFontSubstitutions();
    platform::InstallKeyPreview();
    const bool toReady = QByteArray(argv[2]) == "ready";

    platform::HoldMediaOpening();
    App program;
    FirstPaint filter;
    Form1& w = program.Form1();
    w.Window()->installEventFilter(&filter);
    w.Show();
    platform::OpenHeldMediaAfterFirstPaint(w.Window());

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (paintedAt < 0 || (toReady && !VoiceReady(program)) || !poll.isActive())
            return;
        std::printf("painted %lld ms", static_cast<long long>(paintedAt));
        if (toReady)
            std::printf(", ready %lld ms", static_cast<long long>(sinceMain.elapsed()));
        std::printf("\n");
        std::fflush(stdout);
        poll.stop();
        QCoreApplication::exit(0);
    });
    poll.start(1);
    QTimer::singleShot(20000, &QApplication::quit);
    return QApplication::exec();
}
