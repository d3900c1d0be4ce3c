// A bare Qt window of the main window's size, closed right after its first paint: the yardstick
// for the program's own start-up. With the argument "media" it also creates a media player, as
// the program does, to show what the media libraries cost by themselves.
#include <QApplication>
#include <QEvent>
#include <QMediaPlayer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    std::unique_ptr<QMediaPlayer> player;
    if (argc > 1 && QByteArray(argv[1]) == "media")
        player = std::make_unique<QMediaPlayer>();
    QWidget window;
    window.resize(817, 608);
    FirstPaint filter;
    window.installEventFilter(&filter);
    window.show();
    return QApplication::exec();
}
