#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <glib.h>

#include "platform/mci_device.h"
#include "platform/media_player.h"
#include "platform/speech.h"
#include "platform/wave_recorder.h"
#include "platform/windowed.h"
#include "support/services_fixture.h"

using platform::MediaPlayer;

namespace {
// Where the player plays once it reads another position than the one asked for: until the seek is
// made, the position reads as asked.
double PlayedFrom(MediaPlayer& player, double asked)
{
    double at = asked;
    WaitFor([&] { return (at = player.controls.currentPosition()) != asked; }, 5000);
    return at;
}

// Counts the critical warnings GStreamer writes to the log (a call it refused) while it lives.
class GStreamerCriticals
{
public:
    GStreamerCriticals()
        : id_(g_log_set_handler("GStreamer", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL),
                                &GStreamerCriticals::Count, this))
    {
    }
    ~GStreamerCriticals() { g_log_remove_handler("GStreamer", id_); }
    int count = 0;

private:
    static void Count(const gchar*, GLogLevelFlags, const gchar* message, gpointer self)
    {
        ++static_cast<GStreamerCriticals*>(self)->count;
        ADD_FAILURE() << "GStreamer: " << message;
    }
    guint id_;
};

// The real backends on the real clock: GStreamer through Qt Multimedia, libespeak-ng, and the
// recorder without an input device. No sound card is needed. A seek or play that GStreamer
// refuses with a critical warning on the log fails the test.
class MediaIntegrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetTestMode(true);
        platform::Clock::UseRealClock();
    }
    void TearDown() override { platform::OpenHeldMedia(); }
    GStreamerCriticals criticals;
    platform::ScopedMediaChoice real{platform::MediaChoice::Real};
    QTemporaryDir dir;
};

// A seek asked before the file is loaded holds; the player plays on from it, its position moving
// with the clock, never back and never ahead of it; a pause keeps the place the poll saw and
// holds it; a seek while paused reads back and holds. How closely the position follows what is
// heard is measured in bench/.
TEST_F(MediaIntegrationTest, Mp3SeeksPlaysAndPausesWhereThePollSawIt)
{
    platform::PictureBox box;
    MediaPlayer player;
    player.SetContainer(&box);
    player.settings.SetAutoStart(false);
    player.SetURL(MediaFixture("tone3s.mp3"));
    player.controls.SetCurrentPosition(0.5);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.5);     // before the file is even loaded
    player.controls.play();
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPlaying; }, 10000));
    EXPECT_NEAR(player.currentMedia.duration(), 3.05, 0.1);
    QElapsedTimer clock;
    clock.start();
    double seen = player.controls.currentPosition();
    EXPECT_GE(seen, 0.5) << "playing starts at the seek";
    std::int64_t seenAtMs = 0;
    double back = 0, ahead = 0;     // the largest step back, and ahead of the clock, seconds
    ASSERT_TRUE(WaitFor([&] {
        const double now = player.controls.currentPosition();
        const std::int64_t nowMs = clock.elapsed();
        back = std::max(back, seen - now);
        ahead = std::max(ahead, now - seen - (nowMs - seenAtMs) / 1000.0);
        seen = now;
        seenAtMs = nowMs;
        return now > 1.0;
    }, 10000));
    EXPECT_LT(back, 0.005) << "a playing position never goes back (a seek lands within milliseconds of its target)";
    EXPECT_LT(ahead, 0.05) << "nor runs ahead of the clock";
    player.controls.pause();
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPaused; }, 5000));
    const double held = player.controls.currentPosition();
    EXPECT_GE(held, seen) << "the pause keeps the place the poll saw, not an earlier one";
    EXPECT_LT(held, seen + 0.5) << "the player pauses when told";
    WaitFor([] { return false; }, 300);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), held) << "a paused player stays where it paused";
    player.controls.SetCurrentPosition(0.2);                       // a seek while paused reads back
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.2);
    WaitFor([] { return false; }, 300);
    EXPECT_NEAR(player.controls.currentPosition(), 0.2, 0.01);
    // A voice has no picture: its player makes no surface for one.
    EXPECT_EQ(box.Widget()->findChild<QVideoWidget*>(), nullptr);
}

// A reading's span plays to its stop and pauses there, with no end of the file told; a
// play goes on from the stop to the file's end; a span sought again plays again, and a seek of its
// own plays on past where the last span stopped.
TEST_F(MediaIntegrationTest, ASpanPlaysToItsStopAndPausesThere)
{
    MediaPlayer player;
    player.settings.SetAutoStart(false);
    player.SetURL(MediaFixture("voice3s.mp3"));
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsReady; }, 10000));
    std::vector<int> states;
    player.PlayStateChange = [&](int s) { states.push_back(s); };
    const auto stopsAt = [&](double from, double to) {
        states.clear();
        player.controls.SetCurrentSpan(from, to);
        player.controls.play();
        double seen = 0;
        EXPECT_TRUE(WaitFor([&] {
            seen = std::max(seen, player.controls.currentPosition());
            return player.playState() == MediaPlayer::wmppsPaused;
        }, 10000)) << "the span from " << from << " s ends by itself";
        EXPECT_LE(seen, to + 0.001) << "the player never plays past the stop";
        EXPECT_DOUBLE_EQ(player.controls.currentPosition(), to) << "it stands at the stop";
        EXPECT_EQ(std::count(states.begin(), states.end(), int(MediaPlayer::wmppsMediaEnded)), 0);
    };
    stopsAt(0.5, 1.2);
    stopsAt(0.2, 0.6);
    player.controls.pause();                        // the reading loop's pause after the end
    states.clear();
    player.controls.play();
    ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > 0.8; }, 10000)) << "a play goes on from the stop";
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsStopped; }, 10000));
    EXPECT_EQ(std::count(states.begin(), states.end(), int(MediaPlayer::wmppsMediaEnded)), 1) << "to the file's end";
    stopsAt(1.0, 1.4);
    player.controls.SetCurrentPosition(1.0);
    player.controls.play();
    EXPECT_TRUE(WaitFor([&] { return player.controls.currentPosition() > 1.6; }, 10000)) << "a seek of its own plays past 1.4 s";
    player.controls.stop();
}

// Each reading of a video shows the pictures of the place it was sent to, never the file's first
// picture, and a sentence stepped to in silence (played and paused at once, as the word screens do)
// leaves its own picture on the screen.
TEST_F(MediaIntegrationTest, AVideoShowsThePictureOfThePlaceItIsSentTo)
{
    platform::PictureBox box;
    MediaPlayer player;
    player.SetContainer(&box);
    player.settings.SetAutoStart(false);
    player.SetURL(MediaFixture("counter20s.wmv"));
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsReady; }, 10000));
    QVideoWidget* surface = box.Widget()->findChild<QVideoWidget*>();
    ASSERT_NE(surface, nullptr);
    std::vector<qint64> shownMs;
    QObject::connect(surface->videoSink(), &QVideoSink::videoFrameChanged, surface,
                     [&](const QVideoFrame& f) { shownMs.push_back(f.startTime() / 1000); });
    for (const double from : {4.0, 8.0, 12.0}) {
        SCOPED_TRACE(from);
        shownMs.clear();
        player.controls.SetCurrentPosition(from);
        player.controls.play();
        ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > from + 0.6; }, 10000));
        player.controls.pause();
        WaitFor([] { return false; }, 200);
        ASSERT_FALSE(shownMs.empty()) << "the reading shows its pictures";
        EXPECT_GE(*std::min_element(shownMs.begin(), shownMs.end()), qint64(from * 1000) - 100)
            << "no picture of another place is shown";
    }
    shownMs.clear();
    player.controls.SetCurrentPosition(16.0);
    player.controls.play();
    player.controls.pause();
    WaitFor([] { return false; }, 1500);
    ASSERT_FALSE(shownMs.empty());
    EXPECT_NEAR(double(shownMs.back()), 16000.0, 200.0) << "the sentence stepped to in silence shows its picture";
    EXPECT_GE(*std::min_element(shownMs.begin(), shownMs.end()), 15900);
}

// A lesson's voice that is not there yet (its download still to come) leaves the player stopped
// without a warning on the log; once the file is there, naming it again plays it.
TEST_F(MediaIntegrationTest, AMissingVoiceStopsWithoutAWarningAndPlaysOnceItIsThere)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << m;
    });
    const QString voice = dir.filePath(QStringLiteral("3.mp3"));
    MediaPlayer player;
    player.settings.SetAutoStart(false);
    player.SetURL(voice);
    player.controls.play();
    WaitFor([] { return false; }, 1000);
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsStopped);
    ASSERT_TRUE(QFile::copy(MediaFixture("tone3s.mp3"), voice));
    player.SetURL(voice);
    player.controls.play();
    EXPECT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPlaying; }, 10000));
    qInstallMessageHandler(before);
    EXPECT_TRUE(std::none_of(warnings.begin(), warnings.end(), [](const QString& m) {
        return m.contains(QLatin1String("pipeline"));
    })) << warnings.join(u'\n').toStdString();
}

// Start-up asks for the first voice before the window is painted; the file opens after the paint
// (or after the longest wait) and then plays from where it was asked to.
TEST_F(MediaIntegrationTest, AFileAskedForWhileOpeningIsHeldPlaysOnceTheHoldEnds)
{
    for (const bool painted : {true, false}) {
        SCOPED_TRACE(painted ? "first paint" : "longest wait");
        platform::HoldMediaOpening();
        MediaPlayer player;
        player.settings.SetAutoStart(false);
        player.settings.SetVolume(30);
        player.SetURL(MediaFixture("tone3s.mp3"));
        player.controls.SetCurrentPosition(1.0);
        player.controls.play();
        WaitFor([] { return false; }, 150);
        EXPECT_EQ(player.Backend().state(), platform::MediaBackend::State::Loading);
        EXPECT_EQ(player.currentMedia.duration(), 0);
        QWidget window;
        platform::OpenHeldMediaAfterFirstPaint(&window, painted ? 60000 : 100);
        if (painted)
            window.show();
        ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPlaying; }, 5000));
        const double at = PlayedFrom(player, 1.0);
        EXPECT_GE(at, 0.99);
        EXPECT_LT(at, 1.6);
        EXPECT_EQ(player.settings.volume(), 30);
        player.controls.stop();
    }
}

// A reading asked for while its file opens plays from its sentence: the player takes no seek
// before it knows the file seekable, which it learns only after it reports the file loaded, and
// its first play can start the file where it stood; the reading then played from the start of the
// recording. A voice without a header giving its length (as the lessons' recordings are) tells
// its length only after it reports loaded, and a seek sent before that was refused with a
// critical warning on the log.
TEST_F(MediaIntegrationTest, APositionAskedForWhileTheFileOpensIsWhereItPlays)
{
    for (const char* file : {"tone3s.mp3", "voice3s.mp3"}) {
        SCOPED_TRACE(file);
        MediaPlayer player;
        player.settings.SetAutoStart(false);
        player.SetURL(MediaFixture(file));
        player.controls.SetCurrentPosition(2.5);
        player.controls.play();
        ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsPlaying; }, 5000));
        EXPECT_GE(PlayedFrom(player, 2.5), 2.49);
        player.controls.stop();
    }
}

TEST_F(MediaIntegrationTest, WmvPlaysWithItsPictureInAPictureBox)
{
    platform::PictureBox box;
    MediaPlayer player;
    player.SetContainer(&box);
    player.SetURL(MediaFixture("picture3s.wmv"));
    ASSERT_TRUE(WaitFor([&] { return player.controls.currentPosition() > 0.3; }, 5000));
    EXPECT_TRUE(player.Backend().HasVideo());
    const QVideoWidget* surface = box.Widget()->findChild<QVideoWidget*>();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isVisibleTo(player.Widget()));
    int ended = 0;
    player.PlayStateChange = [&](int s) { ended += s == MediaPlayer::wmppsMediaEnded; };
    player.controls.SetCurrentPosition(2.8);
    ASSERT_TRUE(WaitFor([&] { return player.playState() == MediaPlayer::wmppsStopped; }, 3000));
    EXPECT_EQ(ended, 1);
}

// A named pipe in a voice's place is never opened, by either engine: opening it waits, in the
// window's thread, for something to write into it. A helper opens the pipe's other end as soon as
// anything opens it to read, so that a fault ends the wait and fails instead of holding the test.
TEST_F(MediaIntegrationTest, ANamedPipeInAVoicesPlaceIsNeverOpened)
{
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("1.mp3")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    std::atomic<bool> done{false}, opened{false};
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    MediaPlayer player;
    player.settings.SetAutoStart(false);
    player.SetURL(QFile::decodeName(pipe));
    player.controls.play();
    platform::MciDevice device;
    device.FileName = QFile::decodeName(pipe);
    device.SetCommand(QStringLiteral("Open"));
    WaitFor([&] { return opened.load(); }, 500);
    done = true;
    writer.join();
    EXPECT_FALSE(opened) << "the pipe was opened";
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsStopped) << "the pipe plays as a missing file";
    EXPECT_NE(device.Error(), 0);
}

TEST_F(MediaIntegrationTest, RecordsTwoSecondsIntoAWaveFile)
{
    platform::MciDevice device;
    device.DeviceType = QStringLiteral("WaveAudio");
    device.SetCommand(QStringLiteral("Open"));
    device.SetCommand(QStringLiteral("Record"));
    WaitFor([] { return false; }, 2000);
    device.SetCommand(QStringLiteral("Stop"));
    device.FileName = dir.filePath(QStringLiteral("voice.wav"));
    device.SetCommand(QStringLiteral("Save"));
    QFile f(device.FileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(44);
    EXPECT_EQ(head.left(4), QByteArray("RIFF"));
    EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
    platform::WaveFormat format;
    QByteArray pcm;
    ASSERT_TRUE(platform::ReadWaveFile(device.FileName, format, pcm));
    EXPECT_EQ(format, (platform::WaveFormat{1, 16, 11025}));
    EXPECT_NEAR(pcm.size() / double(format.BytesPerSecond()), 2.0, 0.1);
    EXPECT_EQ(f.size(), 44 + pcm.size());
}

TEST_F(MediaIntegrationTest, SpeaksEnglishAndChineseUntilTheSpeechEnds)
{
    const auto voices = platform::SpVoice::GetVoices();
    ASSERT_GE(voices.size(), 2u);
    const struct { int voice; const char* text; } cases[] = {
        {0, "Good morning."}, {int(voices.size()) - 1, "你好，早上好。"},
    };
    for (const auto& c : cases) {
        platform::SpVoice voice;
        voice.SetVoice(c.voice);
        voice.SetRate(5);
        QElapsedTimer t;
        t.start();
        voice.Speak(QString::fromUtf8(c.text));
        EXPECT_EQ(voice.Status().RunningState, platform::SpVoice::SRSEIsSpeaking) << c.text;
        ASSERT_TRUE(WaitFor([&] { return voice.Status().RunningState == platform::SpVoice::SRSEDone; }, 8000)) << c.text;
        EXPECT_GT(t.elapsed(), 300) << c.text;                     // it ran for the spoken length
    }
}
}  // namespace

namespace {
// A whole book pasted as one sentence: purging it, or dropping the voice that speaks it, stops
// its synthesis, so the next utterance is spoken at once rather than after hours of synthesis.
TEST_F(MediaIntegrationTest, ARunawayTextPurgedOrDroppedDoesNotHoldTheNextSpeech)
{
    const QString book = QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(40000);
    {
        platform::SpVoice voice;
        voice.Speak(book);
        voice.Speak(QStringLiteral("Good morning."), platform::SpVoice::SVSFPurgeBeforeSpeak);
        EXPECT_TRUE(WaitFor([&] { return voice.Status().RunningState == platform::SpVoice::SRSEDone; }, 8000));
        voice.Speak(book);
    }
    platform::SpVoice next;
    next.Speak(QStringLiteral("Good morning."));
    EXPECT_TRUE(WaitFor([&] { return next.Status().RunningState == platform::SpVoice::SRSEDone; }, 8000));
}
}  // namespace
