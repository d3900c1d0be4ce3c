// A bare Qt window of the main window's size as it first shows (its default normal size, 14,700 by
// 10,200 twips): the yardstick for the program's own start-up.
//   bare_window              ends at the window's first paint;
//   bare_window media FILE   also creates a media player with a sound output, as the program does,
//                            loads FILE into it
//                            and ends when the window has painted and the media is loaded, as
//                            the program's first sentence is ready to play;
//   bare_window play FILE MS also plays FILE from MS ms once it is loaded, and goes on until it
//                            is ended: the yardstick for the first sentence as heard.
//   bare_window chinese      a plain window of the same size with what the program's first screen
//                            holds at its least: a Chinese menu bar, a tree of Chinese course
//                            titles and a few Chinese labels, in the program's Chinese face and
//                            sizes, ended at its first paint;
//   bare_window playbin FILE the bare window with a plain GStreamer playbin prerolled on FILE
//                            (paused at its start, as the program's first sentence is loaded),
//                            ended when the window has painted and the preroll is done: the
//                            yardstick for the first sentence playable;
//   bare_window playbin FILE MS  plays FILE from MS ms through that playbin once the window has
//                            painted and the preroll is done, and goes on until it is ended: the
//                            yardstick for the first sentence as heard.
// Like the start-up probe it ends the process at once at that point, without tearing down.
#include <QApplication>
#include <QAudioOutput>
#include <QEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QTreeWidget>
#include <QUrl>
#include <QWidget>

#include <gst/gst.h>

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

// The Chinese face the program draws its first screen in, at the sizes it uses there.
QFont ChineseFont(double points, bool bold = false)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// What the first screen shows at its least: a menu bar, the course tree as long as the sample
// course's, a title and a few captions.
void FillChineseWindow(QWidget& window)
{
    auto* bar = new QMenuBar(&window);
    bar->setFont(ChineseFont(9));
    for (const char* title : {"全文浏览", "句子学习", "课文回想", "单词浏览", "听写练习", "听辨句子", "句子填空", "句子排序"})
        bar->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("设置"));
    bar->setGeometry(230, 90, 750, 24);
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    tree->setFont(ChineseFont(9));
    tree->setGeometry(6, 111, 230, 400);
    const char* const titles[] = {"视频教材", "品牌教材", "走遍美国", "纵横美国", "英语900句视频版", "实用英语情景会话",
                                  "365天口语大全", "经典四册教程视频版", "电影", "美剧", "实用口语", "日常英语口语句库",
                                  "见面问候", "逛街购物", "问路指路", "英语900句", "常用英语会话", "英语口语句型速成",
                                  "常用口语1000句", "英语会话入门与提高", "真实生活口语", "英语会话300句",
                                  "从ABC到流利口语", "轻松美语会话", "轻松美语会话口袋丛书", "口语培训课程入门篇",
                                  "口语培训课程提高篇", "英语口语900句", "新英语900句基础篇", "新英语900句生活篇"};
    for (const char* title : titles)
        new QTreeWidgetItem(tree, {QString::fromUtf8(title)});
    auto label = [&window](const char* text, const QFont& font, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), &window);
        l->setFont(font);
        l->move(x, y);
    };
    label("英语口语学习", ChineseFont(10.5), 25, 48);
    label("见面问候", ChineseFont(9), 240, 115);
    label("点击句子朗读，右键点击查词", ChineseFont(9), 250, 640);
    label("上一课", ChineseFont(9, true), 780, 640);
    label("下一课", ChineseFont(9, true), 880, 640);
}

// A plain playbin on a file, to be paused at its start; `prerolled` runs on the window's thread
// once it is.
GstElement* PrerollingPlaybin(const char* file, std::function<void()>* prerolled)
{
    gst_init(nullptr, nullptr);
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        return nullptr;
    const QByteArray uri = QUrl::fromLocalFile(QString::fromLocal8Bit(file)).toEncoded();
    g_object_set(playbin, "uri", uri.constData(), nullptr);
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(
        bus,
        [](GstBus*, GstMessage* message, gpointer done) {
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE)
                QMetaObject::invokeMethod(qApp, *static_cast<std::function<void()>*>(done), Qt::QueuedConnection);
            return GST_BUS_DROP;
        },
        prerolled, nullptr);
    gst_object_unref(bus);
    gst_element_set_state(playbin, GST_STATE_PAUSED);
    return playbin;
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
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool play = argc > 3 && mode == "play";
    if ((mode == "media" || mode == "playbin" || play) && argc < 3) {
        std::fprintf(stderr, "usage: bare_window [chinese | media FILE | playbin FILE [MS] | play FILE MS]\n");
        return 2;
    }
    bool painted = false, prerolled = false, started = false;
    GstElement* playbin = nullptr;
    // Both done, the playbin's side ends, or plays from the place asked for.
    auto playbinReady = [&] {
        if (!painted || !prerolled || std::exchange(started, true))
            return;
        if (argc < 4) {
            QCoreApplication::exit(0);
            return;
        }
        gst_element_seek_simple(playbin, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                gint64(atoi(argv[3])) * GST_MSECOND);
        gst_element_set_state(playbin, GST_STATE_PLAYING);
    };
    std::function<void()> whenPrerolled = [&] {
        prerolled = true;
        playbinReady();
    };
    if (mode == "playbin")
        playbin = PrerollingPlaybin(argv[2], &whenPrerolled);
    if (mode == "playbin" && !playbin) {
        std::fprintf(stderr, "no playbin\n");
        return 1;
    }
    if (mode == "media" || play) {
        player = std::make_unique<QMediaPlayer>();
        // The voice is played to the default output, as the program's is.
        player->setAudioOutput(new QAudioOutput(player.get()));
        player->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    }
    QWidget window;
    window.resize(980, 680);
    if (mode == "chinese")
        FillChineseWindow(window);
    bool playing = false;
    auto ready = [&] {
        if (playbin) {
            painted = true;
            playbinReady();
        } else if (!play) {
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
