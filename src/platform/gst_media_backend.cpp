#include "platform/gst_media_backend.h"

#include <QAudio>
#include <QEvent>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QVideoWidget>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/work_ahead.h"

namespace platform {

namespace {
// A seek whose preroll never reports back (a pipeline that lost it) stops standing for the
// position after this long, and the pipeline's own position counts again.
constexpr std::int64_t kSeekGiveUpMs = 2000;
// How far past the seek target the player may already be, for the time since the seek, and
// still count as having arrived.
constexpr std::int64_t kArriveSlackMs = 40;

// playbin's flags: what it decodes and how.
enum PlayFlags : unsigned {
    kPlayVideo = 1u << 0, kPlayAudio = 1u << 1, kSoftVolume = 1u << 4, kDeinterlace = 1u << 9
};

// A file whose name says it holds sound only.
bool IsVoiceFile(const QString& path)
{
    static const QStringList kVoiceSuffixes = {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("wma"),
                                               QStringLiteral("ogg"), QStringLiteral("m4a"), QStringLiteral("aac"),
                                               QStringLiteral("flac"), QStringLiteral("mid"), QStringLiteral("midi")};
    return kVoiceSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

std::int64_t ToMs(gint64 ns) { return ns < 0 ? 0 : std::int64_t(ns / GST_MSECOND); }

// Opening held until the main window's first paint, and the players waiting for it.
bool g_holdOpening = false;
std::vector<QPointer<GstMediaBackend>>& Waiting()
{
    static std::vector<QPointer<GstMediaBackend>> waiting;
    return waiting;
}

// Ends the hold at the first paint of the watched window, and starts the media libraries'
// loading then: until the window is painted, the processors are the window's.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has finished.
            QTimer::singleShot(0, [] {
                PrepareMediaAhead();
                OpenHeldMedia();
            });
            deleteLater();
        }
        return false;
    }
};

// The GStreamer plugins that opening and playing a voice loads, by their names.
const char* const kVoicePlugins[] = {"coreelements", "playback", "typefindfunctions", "audioparsers", "mpg123",
                                     "audioconvert", "audioresample", "volume", "autodetect", "pulseaudio",
                                     "audiofx", "app"};

// Sets GStreamer up, with its registry, and loads the voice plugins. They stay loaded: the first
// pipeline then finds them there.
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

// The newest picture of a video, handed from the video sink's thread to the window's: a picture
// that comes before the last one was shown replaces it, so a busy window never falls behind.
struct VideoFrames
{
    QMutex lock;
    QVideoFrame latest;
    bool pending = false;
    QPointer<GstMediaBackend> owner;
};

namespace {
// A planar 4:2:0 picture as the video surface takes it.
QVideoFrame ToVideoFrame(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    GstVideoFrame source;
    if (!gst_video_frame_map(&source, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    const int width = GST_VIDEO_INFO_WIDTH(&info), height = GST_VIDEO_INFO_HEIGHT(&info);
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_YUV420P));
    if (frame.map(QVideoFrame::WriteOnly)) {
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? height : (height + 1) / 2;
            const int bytes = plane == 0 ? width : (width + 1) / 2;
            const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&source, plane));
            const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, plane);
            uchar* to = frame.bits(plane);
            const int toStride = frame.bytesPerLine(plane);
            const int copy = std::min({bytes, fromStride, toStride});
            for (int row = 0; row < rows; ++row)
                std::memcpy(to + qsizetype(row) * toStride, from + qsizetype(row) * fromStride, size_t(copy));
        }
        frame.unmap();
    }
    gst_video_frame_unmap(&source);
    return frame;
}

void Deliver(VideoFrames* frames, GstSample* sample)
{
    if (!sample)
        return;
    QVideoFrame frame = ToVideoFrame(sample);
    gst_sample_unref(sample);
    QMutexLocker hold(&frames->lock);
    frames->latest = std::move(frame);
    if (frames->pending || !frames->owner)
        return;
    frames->pending = true;
    QMetaObject::invokeMethod(frames->owner.data(), [owner = frames->owner] {
        if (owner)
            owner->ShowFrame();
    }, Qt::QueuedConnection);
}

GstFlowReturn NewSample(GstAppSink* sink, gpointer frames)
{
    Deliver(static_cast<VideoFrames*>(frames), gst_app_sink_pull_sample(sink));
    return GST_FLOW_OK;
}

GstFlowReturn NewPreroll(GstAppSink* sink, gpointer frames)
{
    Deliver(static_cast<VideoFrames*>(frames), gst_app_sink_pull_preroll(sink));
    return GST_FLOW_OK;
}
}  // namespace

// Hands the messages the player acts on to the player's own thread, marked with the pipeline's
// generation; the rest are dropped where they arise.
struct BusRelay
{
    static GstBusSyncReply OnMessage(GstBus*, GstMessage* message, gpointer data)
    {
        auto* self = static_cast<GstMediaBackend*>(data);
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ASYNC_DONE:
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_DURATION_CHANGED:
        case GST_MESSAGE_CLOCK_LOST: {
            std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
            const std::uint64_t generation = self->generation_.load();
            QMetaObject::invokeMethod(self, [self, held, generation] { self->Handle(held.get(), generation); },
                                      Qt::QueuedConnection);
            break;
        }
        default: break;
        }
        return GST_BUS_DROP;
    }
};

void PrepareMediaAhead()
{
    if (UseFakeMedia() || g_mediaAhead.loader.joinable())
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
    GstMediaBackend::OpenHeldFiles();
}

void GstMediaBackend::OpenHeldFiles()
{
    if (!g_holdOpening)
        return;
    g_holdOpening = false;
    auto waiting = std::move(Waiting());
    Waiting().clear();
    for (const QPointer<GstMediaBackend>& backend : waiting)
        if (backend && backend->state_ == State::Loading)
            backend->StartOpening(backend->path_);
}

GstMediaBackend::GstMediaBackend() : frames_(std::make_shared<VideoFrames>())
{
    frames_->owner = this;
}

GstMediaBackend::~GstMediaBackend()
{
    Release();
    delete video_.data();
}

void GstMediaBackend::Halt()
{
    if (!pipeline_)
        return;
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    ++generation_;
    openUri_.clear();
    parked_ = unparking_ = false;
}

void GstMediaBackend::Release()
{
    if (!pipeline_)
        return;
    Halt();
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline_);
    pipeline_ = nullptr;
    videoSink_ = nullptr;
}

GstElement* GstMediaBackend::Pipeline()
{
    if (pipeline_)
        return pipeline_;
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return nullptr;
    pipeline_ = gst_element_factory_make("playbin", nullptr);
    if (!pipeline_)
        return nullptr;
    gst_object_ref_sink(pipeline_);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, &BusRelay::OnMessage, this, nullptr);
    gst_object_unref(bus);
    // Slowed reading stretches the voice in time and keeps its pitch.
    if (GstElement* tempo = gst_element_factory_make("scaletempo", nullptr))
        g_object_set(pipeline_, "audio-filter", tempo, nullptr);
    // Pictures come as planar 4:2:0, which the video surface draws as they are.
    if (GstElement* sink = gst_element_factory_make("appsink", nullptr)) {
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=I420");
        g_object_set(sink, "caps", caps, "max-buffers", 2u, "drop", TRUE, nullptr);
        gst_caps_unref(caps);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = &NewPreroll;
        callbacks.new_sample = &NewSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, frames_.get(), nullptr);
        g_object_set(pipeline_, "video-sink", sink, nullptr);
        videoSink_ = sink;
    }
    ApplyVolume();
    return pipeline_;
}

void GstMediaBackend::Open(const QString& path)
{
    path_ = path;
    wantPlay_ = false;
    seekTarget_ = -1;
    atEnd_ = false;
    if (path.isEmpty()) {
        Halt();
        hasVideo_ = false;
        duration_ = 0;
        SetState(State::Closed);
        return;
    }
    if (g_holdOpening) {
        Halt();
        Waiting().emplace_back(this);
        SetState(State::Loading);
        return;
    }
    StartOpening(path);
}

bool GstMediaBackend::Prerolled() const
{
    return pipeline_ && state_ != State::Loading && state_ != State::Failed && state_ != State::Closed;
}

// The file that is open already is only put back to its start, stopped; another file is opened
// afresh and prerolled, paused at its start, before it counts as loaded.
void GstMediaBackend::StartOpening(const QString& path)
{
    // A file that is not there (a voice still to be downloaded) cannot play.
    if (!QFileInfo::exists(path)) {
        Halt();
        SetState(State::Failed);
        return;
    }
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
    if (Prerolled() && openUri_ == uri) {
        Park(0);
        SetState(State::Stopped);
        return;
    }
    Halt();
    GstElement* pipeline = Pipeline();
    if (!pipeline) {
        SetState(State::Failed);
        return;
    }
    const bool voice = IsVoiceFile(path);
    if (!voice)
        MakeVideoSurface();
    g_object_set(pipeline, "uri", uri.constData(), "flags",
                 voice ? kPlayAudio | kSoftVolume : kPlayVideo | kPlayAudio | kSoftVolume | kDeinterlace, nullptr);
    openUri_ = uri;
    hasVideo_ = false;
    duration_ = 0;
    lastPosition_ = 0;
    SetState(State::Loading);
    if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        Halt();
        SetState(State::Failed);
    }
}

// Every pause, stop and end closes the pipeline's sound output, keeping the file and its place:
// the sound server's stream is then new at every reading. A stream that was flushed by a seek
// and started again now and then reported a time far off, and from then on played nothing.
void GstMediaBackend::Park(std::int64_t at)
{
    gst_element_set_state(pipeline_, GST_STATE_READY);
    ++generation_;                      // what the pipeline said before the pause is done with
    parked_ = true;
    unparking_ = false;
    seekTarget_ = -1;
    lastPosition_ = at;
}

// A parked pipeline prerolls again; the seek to where it is to play follows the preroll.
void GstMediaBackend::Unpark()
{
    parked_ = false;
    unparking_ = true;
    if (seekTarget_ < 0)
        seekTarget_ = atEnd_ ? 0 : lastPosition_;
    sinceSeek_.start();
    atEnd_ = false;
    if (gst_element_set_state(pipeline_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        Halt();
        SetState(State::Failed);
    }
}

void GstMediaBackend::Handle(GstMessage* message, std::uint64_t generation)
{
    if (generation != generation_.load() || !pipeline_)
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        // A pipeline whose sound output was closed (every pause parks it) makes a new one for
        // the preroll, and that one starts at full volume: it takes the learner's now, before
        // it plays.
        ApplyVolume();
        PrerollDone();
        break;
    case GST_MESSAGE_DURATION_CHANGED: {
        gint64 ns = 0;
        if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &ns) && ns > 0)
            duration_ = ToMs(ns);
        break;
    }
    case GST_MESSAGE_EOS:
        // The position stays where it was last seen playing: a cut file's demuxer reports the
        // length its header gives once its data runs out.
        Park(seekTarget_ >= 0 ? seekTarget_ : lastPosition_);
        atEnd_ = true;
        ReachEnd();
        break;
    case GST_MESSAGE_ERROR:
        wantPlay_ = false;
        Halt();
        SetState(State::Failed);
        break;
    case GST_MESSAGE_CLOCK_LOST:
        // The sound output's clock went away while playing: a new one is chosen by pausing and
        // playing again.
        if (state_ == State::Playing && !unparking_) {
            gst_element_set_state(pipeline_, GST_STATE_PAUSED);
            gst_element_set_state(pipeline_, GST_STATE_PLAYING);
        }
        break;
    default: break;
    }
}

// The pipeline has prerolled: the file is loaded, a parked pipeline is ready again, or a seek has
// arrived (PositionMs then finds the pipeline there).
void GstMediaBackend::PrerollDone()
{
    if (unparking_) {
        unparking_ = false;
        if (!std::exchange(wantPlay_, false)) {
            Park(std::max<std::int64_t>(0, seekTarget_));
            return;
        }
        Seek(seekTarget_);
        gst_element_set_state(pipeline_, GST_STATE_PLAYING);
        return;
    }
    if (state_ == State::Loading) {
        gint64 ns = 0;
        if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &ns) && ns > 0)
            duration_ = ToMs(ns);
        gint videos = 0;
        g_object_get(pipeline_, "n-video", &videos, nullptr);
        hasVideo_ = videos > 0;
        SetState(State::Stopped);
        if (seekTarget_ >= 0 || rate_ != 1.0)
            Seek(std::max<std::int64_t>(0, seekTarget_));
        if (std::exchange(wantPlay_, false))
            Play();
        return;
    }
    PositionMs();
}

void GstMediaBackend::Seek(std::int64_t ms)
{
    seekTarget_ = ms;
    sinceSeek_.start();
    atEnd_ = false;
    GstEvent* seek = gst_event_new_seek(rate_, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                        GST_SEEK_TYPE_SET, gint64(ms) * GST_MSECOND, GST_SEEK_TYPE_NONE, -1);
    gst_element_send_event(pipeline_, seek);
}

void GstMediaBackend::Play()
{
    if (state_ == State::Loading || unparking_) {
        wantPlay_ = true;
        if (unparking_)
            SetState(State::Playing);
        return;
    }
    if (!Prerolled())
        return;
    if (parked_) {
        wantPlay_ = true;
        Unpark();
    } else {
        if (atEnd_ && seekTarget_ < 0)
            Seek(0);
        gst_element_set_state(pipeline_, GST_STATE_PLAYING);
    }
    if (state_ != State::Failed)
        SetState(State::Playing);
}

void GstMediaBackend::Pause()
{
    wantPlay_ = false;
    if (!pipeline_ || (state_ != State::Playing && state_ != State::Stopped))
        return;
    // A pipeline prerolling again parks once it is ready.
    if (!parked_ && !unparking_)
        Park(std::max<std::int64_t>(0, PositionMs()));
    SetState(State::Paused);
}

void GstMediaBackend::Stop()
{
    wantPlay_ = false;
    if (!Prerolled())
        return;
    if (unparking_)
        seekTarget_ = 0;
    else
        Park(0);
    atEnd_ = false;
    if (state_ == State::Playing || state_ == State::Paused)
        SetState(State::Stopped);
}

// A seek stands for the position until the pipeline reports one near its target: before it has
// prerolled there, the old place can still be reported.
std::int64_t GstMediaBackend::PositionMs() const
{
    if (parked_ || unparking_ || !Prerolled())
        return seekTarget_ >= 0 ? seekTarget_ : lastPosition_;
    gint64 ns = 0;
    const bool known = gst_element_query_position(pipeline_, GST_FORMAT_TIME, &ns) && ns >= 0;
    if (seekTarget_ >= 0) {
        if (!(known && NearTarget(ToMs(ns))) && sinceSeek_.elapsed() < kSeekGiveUpMs)
            return seekTarget_;
        seekTarget_ = -1;
    }
    if (known)
        lastPosition_ = ToMs(ns);
    return lastPosition_;
}

bool GstMediaBackend::NearTarget(std::int64_t pos) const
{
    const double moved = double(sinceSeek_.elapsed()) * std::max(1.0, rate_);
    return pos >= seekTarget_ - 2 && pos <= seekTarget_ + std::int64_t(moved) + kArriveSlackMs;
}

void GstMediaBackend::SetPositionMs(std::int64_t ms)
{
    if (state_ == State::Closed || state_ == State::Failed)
        return;
    ms = std::max<std::int64_t>(0, ms);
    atEnd_ = false;
    if (!Prerolled() || parked_ || unparking_) {
        seekTarget_ = ms;               // made once the pipeline has prerolled
        sinceSeek_.start();
        return;
    }
    Seek(ms);
}

std::int64_t GstMediaBackend::DurationMs() const { return duration_; }
bool GstMediaBackend::HasVideo() const { return hasVideo_; }

void GstMediaBackend::SetVolume(int percent)
{
    volume_ = percent;
    ApplyVolume();
}

void GstMediaBackend::SetMuted(bool muted)
{
    muted_ = muted;
    ApplyVolume();
}

// The volume is given on the learner's scale, which hears each step alike; the pipeline takes
// the linear factor.
void GstMediaBackend::ApplyVolume()
{
    if (!pipeline_)
        return;
    const float linear = QAudio::convertVolume(std::clamp(volume_, 0, 100) / 100.0f, QAudio::LogarithmicVolumeScale,
                                               QAudio::LinearVolumeScale);
    g_object_set(pipeline_, "volume", double(linear), "mute", gboolean(muted_), nullptr);
}

// A new rate applies from where the player stands, by a seek that carries it.
void GstMediaBackend::SetRate(double rate)
{
    if (rate <= 0 || rate == rate_)
        return;
    rate_ = rate;
    if (Prerolled() && !parked_ && !unparking_)
        Seek(PositionMs());
}

void GstMediaBackend::SetVideoHost(QWidget* host, bool stretch)
{
    if (host != videoHost_.data())
        delete video_.data();
    videoHost_ = host;
    stretch_ = stretch;
    if (video_)
        video_->setAspectRatioMode(stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    else if (hasVideo_ || (pipeline_ && !IsVoiceFile(path_)))
        MakeVideoSurface();
}

void GstMediaBackend::MakeVideoSurface()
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
    video_->show();
}

void GstMediaBackend::ShowFrame()
{
    QVideoFrame frame;
    {
        QMutexLocker hold(&frames_->lock);
        frame = std::exchange(frames_->latest, QVideoFrame());
        frames_->pending = false;
    }
    if (video_ && frame.isValid())
        video_->videoSink()->setVideoFrame(frame);
}

void GstMediaBackend::SetFullScreen(bool on)
{
    if (on)
        MakeVideoSurface();
    if (video_)
        video_->setFullScreen(on);
}

}  // namespace platform
