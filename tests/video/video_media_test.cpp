#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "platform/media_player.h"
#include "platform/windowed.h"
#include "support/services_fixture.h"

using platform::MediaPlayer;

namespace {
const QString kCourse = QStringLiteral("实用英语情景会话");

QString DataFile(const QString& relative)
{
    return QStringLiteral(YV_DATA_DIR "/") + relative;
}

// The bundled videos on the real GStreamer backend and the real clock; no sound card is needed.
class VideoMedia : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetTestMode(true);
        platform::Clock::UseRealClock();
    }
    platform::ScopedMediaChoice real{platform::MediaChoice::Real};
};

struct VideoFile
{
    QString path;
    double seconds;
};

const VideoFile kVideos[] = {
    {MediaFixture("counter20s.wmv"), 20},
    {MediaFixture("counter20s.mp4"), 20},
    {DataFile(QStringLiteral("Sound/") + kCourse + QStringLiteral("/1.wmv")), 20.6},
    {DataFile(QStringLiteral("Sound/") + kCourse + QStringLiteral("/2.wmv")), 23.7},
};
}  // namespace

// Each video opens in a picture box, plays with frames reaching the picture's sink, seeks ahead and
// reports the new position, and plays on from there.
TEST_F(VideoMedia, BundledVideosPlaySeekAndShowFrames)
{
    for (const VideoFile& v : kVideos) {
        SCOPED_TRACE(v.path.toStdString());
        ASSERT_TRUE(QFileInfo::exists(v.path));
        platform::PictureBox box;
        box.Widget()->resize(320, 240);
        MediaPlayer player;
        player.SetContainer(&box);
        player.SetURL(v.path);
        ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > 0.3; }, 8000));
        EXPECT_TRUE(player.Backend().HasVideo());
        EXPECT_NEAR(player.currentMedia.duration(), v.seconds, 0.3);
        auto* picture = box.Widget()->findChild<QVideoWidget*>();
        ASSERT_NE(picture, nullptr);
        int frames = 0;
        QObject::connect(picture->videoSink(), &QVideoSink::videoFrameChanged,
                         [&frames](const QVideoFrame& f) { frames += f.isValid(); });
        player.controls.SetCurrentPosition(12);
        ASSERT_TRUE(WaitFor([&] { return frames >= 3 && player.controls.currentPosition() > 12.2; }, 8000))
            << frames << " frames at " << player.controls.currentPosition();
        EXPECT_LT(player.controls.currentPosition(), 14);
        player.controls.stop();
    }
}

// The file the player holds, given to it again as a reopened lesson does, opens again at its start
// and plays from there, also after a play to its end.
TEST_F(VideoMedia, TheSameFileOpenedAgainPlaysFromItsStart)
{
    const QString path = MediaFixture("counter20s.wmv");
    MediaPlayer player;
    player.settings.SetAutoStart(false);
    for (const double from : {1.0, 19.5}) {
        SCOPED_TRACE(from);
        player.SetURL(path);
        player.controls.SetCurrentPosition(from);
        player.controls.play();
        ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > from + 0.3; }, 8000));
        if (from > 19) {
            ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsStopped; }, 8000));
        }
        player.SetURL(path);
        EXPECT_LT(player.controls.currentPosition(), 0.5);
        player.controls.play();
        ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPlaying; }, 8000));
        ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > 0.5; }, 8000));
        player.controls.pause();
    }
}

// Every sentence of the two lessons lies inside its video, in order, none overlapping the next.
TEST_F(VideoMedia, LessonTimesLieInsideTheirVideos)
{
    for (int n : {1, 2}) {
        const QString text = LoadRichTextFile(DataFile(QStringLiteral("Book/") + kCourse + u'/' + QString::number(n) +
                                                       QStringLiteral(".dat")))
                                 .text;
        const QStringList records = text.split(u'*', Qt::SkipEmptyParts);
        ASSERT_GE(records.size(), 7) << n;
        double last = 0;
        for (const QString& record : records) {
            const QStringList fields = record.split(u'#');
            ASSERT_GE(fields.size(), 16) << record.toStdString();
            const double start = fields[2].toDouble(), end = fields[3].toDouble();
            EXPECT_GT(start, last) << record.toStdString();
            EXPECT_GT(end, start) << record.toStdString();
            last = end;
        }
        EXPECT_LT(last, kVideos[n + 1].seconds) << n;
    }
}

// Every word of the two lessons has its headword in the word library and a dictionary entry, so a
// subtitle word clicked in either lesson shows its card and its entry.
TEST_F(VideoMedia, LessonWordsAreInTheWordData)
{
    const QString library = ReadTextFile(DataFile(QStringLiteral("SETTING/lib.dll"))).text;
    ASSERT_FALSE(library.isEmpty());
    for (int n : {1, 2}) {
        const QString text = LoadRichTextFile(DataFile(QStringLiteral("Book/") + kCourse + u'/' + QString::number(n) +
                                                       QStringLiteral(".dat")))
                                 .text;
        for (int r = 1; r <= ListRecordCount(text); ++r) {
            const QString markup = RecordField(ListRecord(text, r), 1);
            for (int j = 1; j <= TokenCount(markup); ++j) {
                const QString token = Token(markup, j);
                if (!IsWordToken(token))
                    continue;
                const QString base = TokenField(token, 2);
                SCOPED_TRACE(QStringLiteral("lesson %1: %2").arg(n).arg(base).toStdString());
                EXPECT_TRUE(library.contains(u'$' + base + u'[', Qt::CaseInsensitive));
                EXPECT_TRUE(QFileInfo::exists(DataFile(QStringLiteral("Dic/") + base.left(1).toLower() + u'/' + base +
                                                       QStringLiteral(".txt"))));
            }
        }
    }
}

// An empty file, text named as a video and the first 20 KB of a video: the real player opens each
// without a crash and either fails or plays what there is to its end, so continuous play ends.
TEST_F(VideoMedia, BrokenVideosFailOrEndWithoutACrash)
{
    QTemporaryDir dir;
    QFile whole(MediaFixture("counter20s.wmv"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {{"empty.wmv", {}}, {"text.wmv", "<html>not a video</html>"}, {"cut.wmv", whole.read(20000)}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        QFile out(dir.filePath(QLatin1String(file.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        out.close();
        platform::PictureBox box;
        MediaPlayer player;
        player.SetContainer(&box);
        player.SetURL(out.fileName());
        player.controls.play();
        EXPECT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsStopped; }, 10000))
            << "state " << player.playState() << " at " << player.controls.currentPosition();
        EXPECT_LT(player.controls.currentPosition(), 20);
    }
}
