// A bare Qt window of the main window's size as it first shows (its default normal size, 14,700 by
// 10,200 twips): the yardstick for the program's own start-up.
//   bare_window              ends at the window's first paint;
//   bare_window media FILE   also creates a media player with a sound output, as the program does,
//                            loads FILE into it
//                            and ends when the window has painted and the media is loaded, as
//                            the program's first sentence is ready to play;
//   bare_window play FILE MS also plays FILE from MS ms once it is loaded, and goes on until it
//                            is ended: the yardstick for the first sentence as heard.
// Like the start-up probe it ends the process at once at that point, without tearing down.
#include <QApplication>
#include <QAudioOutput>
#include <QEvent>
#include <QMediaPlayer>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "process_maps.h"

namespace {
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> painted) : painted_(std::move(painted)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            painted_();
        }
        return QObject::eventFilter(o, e);
    }
    bool seen = false;

private:
    std::function<void()> painted_;
};

bool Loaded(const QMediaPlayer& player)
{
    const QMediaPlayer::MediaStatus s = player.mediaStatus();
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia;
}
}  // namespace

int main(int argc, char** argv)
{
    // The media stack the program uses: the GStreamer backend with GStreamer's own MP3 decoder.
    // Left to itself GStreamer decodes MP3 with its libav plugin, which loads about a hundred
    // more libraries and 30 MB more memory than the program ever uses.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "mpg123audiodec:MAX");
    QApplication app(argc, argv);
    std::unique_ptr<QMediaPlayer> player;
    const bool play = argc > 3 && QByteArray(argv[1]) == "play";
    if (argc > 1 && (QByteArray(argv[1]) == "media" || play)) {
        if (argc < 3) {
            std::fprintf(stderr, "usage: bare_window [media FILE | play FILE MS]\n");
            return 2;
        }
        player = std::make_unique<QMediaPlayer>();
        // The voice is played to the default output, as the program's is.
        player->setAudioOutput(new QAudioOutput(player.get()));
        player->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    }
    QWidget window;
    window.resize(980, 680);
    bool playing = false;
    auto ready = [&] {
        if (!play) {
            QCoreApplication::exit(0);
        } else if (!std::exchange(playing, true)) {
            player->setPosition(atoi(argv[3]));
            player->play();
        }
    };
    FirstPaint filter([&] {
        if (!player || Loaded(*player))
            ready();
    });
    if (player)
        QObject::connect(player.get(), &QMediaPlayer::mediaStatusChanged, &window, [&] {
            if (filter.seen && Loaded(*player))
                ready();
        });
    window.installEventFilter(&filter);
    window.show();
    const int code = QApplication::exec();
    CopyProcessMaps();
    _exit(code);
}
