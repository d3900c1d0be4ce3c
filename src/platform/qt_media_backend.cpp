#include "platform/qt_media_backend.h"

#include <QAudioOutput>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QMediaPlayer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/work_ahead.h"

namespace platform {

namespace {
// How far past the seek target the player may already be, for the time since the seek, and
// still count as having arrived; before it, the old position could still be reported.
constexpr std::int64_t kArriveSlackMs = 40;
constexpr std::int64_t kSeekGiveUpMs = 2000;
// A seek the player took but did not make (its position reports this long after show it playing
// elsewhere) is made again, a few times at the most.
constexpr std::int64_t kSeekRetryMs = 150;
constexpr int kSeekRetries = 3;

// A file whose name says it holds sound only.
bool IsVoiceFile(const QString& path)
{
    static const QStringList kVoiceSuffixes = {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("wma"),
                                               QStringLiteral("ogg"), QStringLiteral("m4a"), QStringLiteral("aac"),
                                               QStringLiteral("flac"), QStringLiteral("mid"), QStringLiteral("midi")};
    return kVoiceSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

// Opening held until the main window's first paint, and the players waiting for it.
bool g_holdOpening = false;
std::vector<QPointer<QtMediaBackend>>& Waiting()
{
    static std::vector<QPointer<QtMediaBackend>> waiting;
    return waiting;
}

// Ends the hold at the first paint of the watched window.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has finished.
            QTimer::singleShot(0, [] { OpenHeldMedia(); });
            deleteLater();
        }
        return false;
    }
};
// The GStreamer plugins that opening and playing a voice loads, by their names.
const char* const kVoicePlugins[] = {"coreelements", "playback", "typefindfunctions", "audioparsers", "mpg123",
                                     "audioconvert", "audioresample", "volume", "autodetect", "pulseaudio",
                                     "videoconvertscale", "video4linux2"};

// Sets GStreamer up, with its registry, and loads the voice plugins. They stay loaded: the back
// end, loaded with the first player, then finds them there.
void LoadMediaStack()
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return;
    for (const char* name : kVoicePlugins)
        if (GstPlugin* plugin = gst_plugin_load_by_name(name))
            gst_object_unref(plugin);
}

// The loading thread, joined at exit so that it never runs into the teardown.
struct MediaAhead
{
    std::thread loader;
    ~MediaAhead()
    {
        if (loader.joinable())
            loader.join();
    }
} g_mediaAhead;
}  // namespace

void PrepareMediaAhead()
{
    if (UseFakeMedia() || qgetenv("QT_MEDIA_BACKEND") != "gstreamer" || g_mediaAhead.loader.joinable())
        return;
    // Where no thread can be had, the first player loads the media stack itself.
    try {
        g_mediaAhead.loader = std::thread([] {
            GiveWayToTheWindow();
            LoadMediaStack();
        });
    } catch (const std::system_error&) {
    }
}

void FinishMediaAhead()
{
    if (g_mediaAhead.loader.joinable())
        g_mediaAhead.loader.join();
}

void HoldMediaOpening()
{
    g_holdOpening = true;
}

void OpenHeldMediaAfterFirstPaint(QWidget* window, int maxWaitMs)
{
    if (!g_holdOpening)
        return;
    if (window)
        window->installEventFilter(new FirstPaintWatch(window));
    QTimer::singleShot(maxWaitMs, [] { OpenHeldMedia(); });
}

void OpenHeldMedia()
{
    QtMediaBackend::OpenHeldFiles();
}

void QtMediaBackend::OpenHeldFiles()
{
    if (!g_holdOpening)
        return;
    g_holdOpening = false;
    auto waiting = std::move(Waiting());
    Waiting().clear();
    for (const QPointer<QtMediaBackend>& backend : waiting)
        if (backend && backend->state_ == State::Loading)
            backend->StartOpening(backend->path_);
}

QtMediaBackend::QtMediaBackend() = default;

QtMediaBackend::~QtMediaBackend()
{
    if (player_)
        player_->setVideoOutput(nullptr);
    delete video_.data();
}

QMediaPlayer* QtMediaBackend::Player()
{
    if (player_)
        return player_;
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    SetVolume(volume_);
    audio_->setMuted(muted_);
    player_->setPlaybackRate(rate_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this] { StatusChanged(); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { StateChanged(); });
    connect(player_, &QMediaPlayer::seekableChanged, this, [this] { SeekableKnown(); });
    connect(player_, &QMediaPlayer::durationChanged, this, [this] { SeekableKnown(); });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 pos) { CheckSeekMade(pos); });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        wantPlay_ = false;
        SetState(State::Failed);
    });
    return player_;
}

void QtMediaBackend::Open(const QString& path)
{
    path_ = path;
    wantPlay_ = false;
    playOnceSought_ = false;
    seekTarget_ = -1;
    stopAsked_ = true;
    if (path.isEmpty()) {
        if (player_) {
            player_->stop();
            player_->setSource(QUrl());
        }
        SetState(State::Closed);
        return;
    }
    if (g_holdOpening) {
        if (player_)
            player_->stop();
        Waiting().emplace_back(this);
        SetState(State::Loading);
        return;
    }
    StartOpening(path);
}

// Qt takes a source equal to the one it holds as no change and loads nothing, so the file that is
// open already is opened again here: stopped at its start when it is loaded, read again otherwise.
// Waiting for its load instead would leave the player loading for ever, as each reopening of the
// same lesson (a new font, theme or view of it) did.
void QtMediaBackend::StartOpening(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    Player()->stop();
    // A file that is not there (a voice still to be downloaded) cannot play: the player holds
    // nothing, as GStreamer would only warn that it cannot start on it.
    if (!QFileInfo::exists(path)) {
        player_->setSource(QUrl());
        SetState(State::Failed);
        return;
    }
    if (player_->source() == url) {
        if (Loaded()) {
            player_->setPosition(0);
            SetState(State::Stopped);
            return;
        }
        player_->setSource(QUrl());
    }
    // The surface is there before a picture can come: a sink given to a pipeline that is already
    // starting can hold it. Only a file named as a voice opens without one.
    if (!IsVoiceFile(path))
        MakeVideoSurface();
    player_->setSource(url);
    SetState(State::Loading);
}

bool QtMediaBackend::Loaded() const
{
    if (!player_)
        return false;
    const auto s = player_->mediaStatus();
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia
           || s == QMediaPlayer::StalledMedia || s == QMediaPlayer::EndOfMedia;
}

void QtMediaBackend::StatusChanged()
{
    const auto s = player_->mediaStatus();
    if (s == QMediaPlayer::InvalidMedia) {
        wantPlay_ = false;
        SetState(State::Failed);
    } else if (s == QMediaPlayer::LoadedMedia && state_ == State::Loading) {
        sinceSeek_.start();             // a seek still waiting counts its time from the load
        SetState(State::Stopped);
        if (wantPlay_)
            PlayFromTheSeek();
        else
            SeekIfSeekable();
    } else if (s == QMediaPlayer::EndOfMedia) {
        ReachEnd();
    }
}

// A seek is made once the player knows the file seekable, which it learns only after it reports
// the file loaded: it drops a seek before that, and a reading asked for while the file loaded
// played from the start of the recording instead of from its sentence.
void QtMediaBackend::SeekIfSeekable()
{
    if (seekTarget_ < 0 || !Loaded() || !player_->isSeekable() || !LengthKnown())
        return;
    player_->setPosition(seekTarget_);
    sinceSeek_.start();
    seekSent_ = true;
}

// The first play of a loaded file can still start it from where it stood; the player's position
// reports, every 100 ms of playing, show it, and the seek goes again.
void QtMediaBackend::CheckSeekMade(std::int64_t pos)
{
    if (seekTarget_ < 0 || !seekSent_ || seekRetries_ >= kSeekRetries || NearTarget(pos)
        || player_->playbackState() != QMediaPlayer::PlayingState || sinceSeek_.elapsed() < kSeekRetryMs)
        return;
    ++seekRetries_;
    player_->setPosition(seekTarget_);
    sinceSeek_.start();
}

// The play asked for while loading starts where it was asked to: once the waiting seek can be
// made, or at once when none waits or the file cannot seek (the player knows that right after it
// reports the file loaded).
void QtMediaBackend::PlayFromTheSeek()
{
    if (seekTarget_ < 0 || player_->isSeekable()) {
        Play();
        return;
    }
    playOnceSought_ = true;
    QTimer::singleShot(0, this, [this] { PlayOnceSought(); });
}

// The player's seek asks GStreamer to play from the target to the file's length. A voice without
// a header that gives its length (as the lessons' recordings are) tells it only after it has
// played a while: a seek sent before that asks for an end before its start, which GStreamer
// refuses with a critical warning on the log, and the seek is lost. The seek waits for the
// length; until then the play goes on from where the file stood, as it did after a lost seek.
bool QtMediaBackend::LengthKnown() const
{
    return player_->duration() > 0;
}

void QtMediaBackend::SeekableKnown()
{
    SeekIfSeekable();
    PlayOnceSought();
}

void QtMediaBackend::PlayOnceSought()
{
    if (std::exchange(playOnceSought_, false) && state_ == State::Stopped)
        Play();
}

void QtMediaBackend::StateChanged()
{
    if (state_ == State::Loading || state_ == State::Failed || state_ == State::Closed)
        return;
    switch (player_->playbackState()) {
    case QMediaPlayer::PlayingState: SetState(State::Playing); break;
    case QMediaPlayer::PausedState: SetState(State::Paused); break;
    case QMediaPlayer::StoppedState:
        // A stop nobody asked for is the end of the file or an error; their own signals follow.
        if (stopAsked_)
            SetState(State::Stopped);
        break;
    }
}

void QtMediaBackend::Play()
{
    if (state_ == State::Loading) {
        wantPlay_ = true;
        return;
    }
    if (state_ == State::Closed || state_ == State::Failed || !player_)
        return;
    stopAsked_ = false;
    const bool wasPlaying = player_->playbackState() == QMediaPlayer::PlayingState;
    player_->play();
    // The first play of a loaded file can seek again to where the file stood, which drops a seek
    // still on its way: the seek asked for goes again after it.
    if (!wasPlaying)
        SeekIfSeekable();
}

void QtMediaBackend::Pause()
{
    wantPlay_ = false;
    playOnceSought_ = false;
    if (player_ && (state_ == State::Playing || state_ == State::Stopped))
        player_->pause();
}

void QtMediaBackend::Stop()
{
    wantPlay_ = false;
    playOnceSought_ = false;
    seekTarget_ = -1;
    stopAsked_ = true;
    if (player_)
        player_->stop();
    if (state_ == State::Playing || state_ == State::Paused)
        SetState(State::Stopped);
}

bool QtMediaBackend::NearTarget(std::int64_t pos) const
{
    const double moved = sinceSeek_.elapsed() * std::max(1.0, rate_);
    return pos >= seekTarget_ - 2 && pos <= seekTarget_ + std::int64_t(moved) + kArriveSlackMs;
}

// A position read as the target itself may be the player's note of the seek rather than where it
// plays: the seek counts as made once a reading near the target differs from it.
bool QtMediaBackend::Arrived(std::int64_t pos) const
{
    return (NearTarget(pos) && pos != seekTarget_) || sinceSeek_.elapsed() > kSeekGiveUpMs;
}

std::int64_t QtMediaBackend::PositionMs() const
{
    if (!player_)
        return seekTarget_ < 0 ? 0 : seekTarget_;
    if (seekTarget_ < 0)
        return player_->position();
    if (!Loaded())
        return seekTarget_;
    const std::int64_t pos = player_->position();
    if (!Arrived(pos))
        return seekTarget_;
    seekTarget_ = -1;
    return pos;
}

void QtMediaBackend::SetPositionMs(std::int64_t ms)
{
    if (state_ == State::Closed || state_ == State::Failed)
        return;
    seekTarget_ = std::max<std::int64_t>(0, ms);
    sinceSeek_.start();
    seekSent_ = false;
    seekRetries_ = 0;
    SeekIfSeekable();
}

std::int64_t QtMediaBackend::DurationMs() const { return player_ ? player_->duration() : 0; }
bool QtMediaBackend::HasVideo() const { return player_ && player_->hasVideo(); }

void QtMediaBackend::SetVolume(int percent)
{
    volume_ = percent;
    if (!audio_)
        return;
    const float linear = QAudio::convertVolume(std::clamp(percent, 0, 100) / 100.0f,
                                               QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    audio_->setVolume(linear);
}

void QtMediaBackend::SetMuted(bool muted)
{
    muted_ = muted;
    if (audio_)
        audio_->setMuted(muted);
}

void QtMediaBackend::SetRate(double rate)
{
    if (rate <= 0)
        return;
    rate_ = rate;
    if (player_)
        player_->setPlaybackRate(rate);
}

void QtMediaBackend::SetVideoHost(QWidget* host, bool stretch)
{
    if (host != videoHost_.data()) {
        if (player_)
            player_->setVideoOutput(nullptr);
        delete video_.data();
    }
    videoHost_ = host;
    stretch_ = stretch;
    if (video_)
        video_->setAspectRatioMode(stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    else if (player_ && player_->hasVideo())
        MakeVideoSurface();
}

void QtMediaBackend::MakeVideoSurface()
{
    QWidget* host = videoHost_.data();
    if (!host || video_)
        return;
    video_ = new QVideoWidget(host);
    video_->setMouseTracking(true);
    video_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(video_);
    video_->setAspectRatioMode(stretch_ ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    Player()->setVideoOutput(video_.data());
    video_->show();
}

void QtMediaBackend::SetFullScreen(bool on)
{
    if (on)
        MakeVideoSurface();
    if (video_)
        video_->setFullScreen(on);
}

}  // namespace platform
