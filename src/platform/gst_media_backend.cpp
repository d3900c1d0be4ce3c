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
#include <gst/audio/gstaudiobasesink.h>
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
// A file just opened plays muted from its start until its position has moved this far (or for
// this long at most), so that its sound output is running before the first reading: on a
// PulseAudio output that nothing holds at a short latency, a prime of 200 ms still left the first
// reading 0.35-0.9 s late after a wait of 2-3 s, one of a second none.
constexpr std::int64_t kPrimedMs = 1000;
constexpr int kPrimeGiveUpMs = 3000;
constexpr int kPrimePollMs = 10;
// After the end of what was to be played, the sound output goes on this long before it is
// paused, so that the sound it still holds is heard out.
constexpr int kTailMs = 500;
// Every reading's sound is handed to the sound output this long ahead of when it is to be heard.
// A paused stream that plays again takes at once as much sound as the server holds for its output
// (the output's latency), and what it takes then is not heard: without the lead a PulseAudio
// output left at its own latency lost up to 90 ms of each sentence's start. The lead is silence,
// so the sentence starts whole; the pictures of a video keep the same lead, so they keep time.
constexpr std::int64_t kLeadMs = 60;
// The sound output asks the server for this much buffering, which sets the output's latency, and
// with it what a stream takes as it plays again, below the lead: the default of 200 ms gave an
// output latency of 90 ms on PulseAudio, 100 ms gives about 40.
constexpr gint64 kSoundBufferUs = 100000;
// A picture whose time ends this much before the place a file was first sent to is of the place
// it left.
constexpr std::int64_t kFrameSlackMs = 40;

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
    std::int64_t latestEndMs = -1;      // where in the file the picture's time ends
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

// Where in the file a sample's picture starts and where its time ends, in ms; -1 where that is not
// known.
std::pair<std::int64_t, std::int64_t> PlaceOf(GstSample* sample)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    const GstSegment* segment = gst_sample_get_segment(sample);
    if (!buffer || !segment || !GST_BUFFER_PTS_IS_VALID(buffer))
        return {-1, -1};
    const guint64 at = gst_segment_to_stream_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
    if (at == GST_CLOCK_TIME_NONE)
        return {-1, -1};
    const guint64 lasts = GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 100 * GST_MSECOND;
    return {std::int64_t(at / GST_MSECOND), std::int64_t((at + lasts) / GST_MSECOND)};
}

void Deliver(VideoFrames* frames, GstSample* sample)
{
    if (!sample)
        return;
    QVideoFrame frame = ToVideoFrame(sample);
    const auto [start, end] = PlaceOf(sample);
    gst_sample_unref(sample);
    if (start >= 0)
        frame.setStartTime(start * 1000);
    QMutexLocker hold(&frames->lock);
    frames->latest = std::move(frame);
    frames->latestEndMs = end;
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
// generation and the number of seeks made; the rest are dropped where they arise.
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
            const std::uint64_t generation = self->generation_.load(), seeks = self->seeks_.load();
            QMetaObject::invokeMethod(self, [self, held, generation, seeks] { self->Handle(held.get(), generation, seeks); },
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
    g_weak_ref_init(&soundOutput_, nullptr);
    primeTimer_.setInterval(kPrimePollMs);
    QObject::connect(&primeTimer_, &QTimer::timeout, this, [this] { PrimeTick(); });
    tailTimer_.setSingleShot(true);
    tailTimer_.setInterval(kTailMs);
    QObject::connect(&tailTimer_, &QTimer::timeout, this, [this] { Rest(); });
}

GstMediaBackend::~GstMediaBackend()
{
    Release();
    g_weak_ref_clear(&soundOutput_);
    delete video_.data();
}

void GstMediaBackend::Halt()
{
    if (!pipeline_)
        return;
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    ++generation_;
    openUri_.clear();
    const bool primed = std::exchange(priming_, false);
    running_ = draining_ = ended_ = false;
    primeTimer_.stop();
    tailTimer_.stop();
    if (primed)
        ApplyVolume();                  // the next file is not muted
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

// The sound output the pipeline made: a sound server's or a sound card's sink, not the stand-in
// that keeps time on the system clock where there is no sound device. It is given the lead and
// its buffering before it opens its stream.
void GstMediaBackend::OnElementAdded(GstBin*, GstBin*, GstElement* element, gpointer self)
{
    if (!GST_IS_AUDIO_BASE_SINK(element))
        return;
    g_weak_ref_set(&static_cast<GstMediaBackend*>(self)->soundOutput_, element);
    g_object_set(element, "ts-offset", gint64(kLeadMs) * GST_MSECOND, "buffer-time", kSoundBufferUs, nullptr);
}

bool GstMediaBackend::HasSoundOutput() const
{
    auto* sink = static_cast<GstElement*>(g_weak_ref_get(&soundOutput_));
    if (!sink)
        return false;
    const bool ours = gst_object_has_as_ancestor(GST_OBJECT(sink), GST_OBJECT(pipeline_));
    gst_object_unref(sink);
    return ours;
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
    g_signal_connect(pipeline_, "deep-element-added", G_CALLBACK(&GstMediaBackend::OnElementAdded), this);
    // Slowed reading stretches the voice in time and keeps its pitch.
    if (GstElement* tempo = gst_element_factory_make("scaletempo", nullptr))
        g_object_set(pipeline_, "audio-filter", tempo, nullptr);
    // Pictures come as planar 4:2:0, which the video surface draws as they are.
    if (GstElement* sink = gst_element_factory_make("appsink", nullptr)) {
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=I420");
        g_object_set(sink, "caps", caps, "max-buffers", 2u, "drop", TRUE, "ts-offset", gint64(kLeadMs) * GST_MSECOND,
                     nullptr);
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
    stopMs_ = -1;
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
        BackToStart();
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
    showFromMs_ = 0;
    SetState(State::Loading);
    if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        Halt();
        SetState(State::Failed);
    }
}

// Between readings the pipeline stays paused where it stands, its sound-server stream open; each
// reading seeks on the paused pipeline and plays on that stream, which the server starts at once.
// A stream opened afresh for each reading started up to a second late where no other program kept
// the server's output at a short latency. The pipeline keeps its sound output's own clock: on the
// system clock a stream paused and started again now and then took no more sound.
void GstMediaBackend::Rest()
{
    tailTimer_.stop();
    draining_ = false;
    if (running_ && pipeline_)
        gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    running_ = false;
}

bool GstMediaBackend::Run()
{
    tailTimer_.stop();
    draining_ = false;
    running_ = true;
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE)
        return true;
    Halt();
    SetState(State::Failed);
    return false;
}

void GstMediaBackend::Handle(GstMessage* message, std::uint64_t generation, std::uint64_t seeks)
{
    if (generation != generation_.load() || !pipeline_)
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        // A new sound output (the file's first, or one opened afresh after a stall) starts at full
        // volume: it takes the learner's as each preroll is done, before it plays.
        ApplyVolume();
        if (seeks == seeks_.load())
            PrerollDone();
        break;
    case GST_MESSAGE_DURATION_CHANGED: {
        gint64 ns = 0;
        if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &ns) && ns > 0)
            duration_ = ToMs(ns);
        break;
    }
    case GST_MESSAGE_EOS:
        // The end of a stretch played before a seek sent the player elsewhere is done with.
        if (seeks == seeks_.load())
            Ended();
        break;
    case GST_MESSAGE_ERROR:
        wantPlay_ = false;
        Halt();
        SetState(State::Failed);
        break;
    case GST_MESSAGE_CLOCK_LOST:
        // The sound output's clock went away while playing: a new one is chosen by pausing and
        // playing again.
        if (running_) {
            gst_element_set_state(pipeline_, GST_STATE_PAUSED);
            gst_element_set_state(pipeline_, GST_STATE_PLAYING);
        }
        break;
    default: break;
    }
}

// The sound output has played what it was given up to the stop or the file's end. The output
// runs on a while, so that what the sound server still holds of it is heard whole, and the
// player stands at the stop, or at the end of the file, from which the next play starts again.
void GstMediaBackend::Ended()
{
    if (priming_) {
        EndPriming(false);
        return;
    }
    ended_ = true;
    if (running_) {
        draining_ = true;
        tailTimer_.start();
    }
    if (state_ != State::Playing)
        return;
    const bool toStop = stopMs_ >= 0;
    // The position stays where it was last seen playing: a cut file's demuxer reports the
    // length its header gives once its data runs out.
    lastPosition_ = toStop ? stopMs_ : seekTarget_ >= 0 ? seekTarget_ : lastPosition_;
    seekTarget_ = -1;
    stopMs_ = -1;
    if (toStop) {
        SetState(State::Paused);
        return;
    }
    atEnd_ = true;
    ReachEnd();
}

// The pipeline has prerolled: the file is loaded, or a seek has arrived (PositionMs then finds
// the pipeline there).
void GstMediaBackend::PrerollDone()
{
    if (state_ != State::Loading) {
        PositionMs();
        return;
    }
    gint64 ns = 0;
    if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &ns) && ns > 0)
        duration_ = ToMs(ns);
    gint videos = 0;
    g_object_get(pipeline_, "n-video", &videos, nullptr);
    hasVideo_ = videos > 0;
    // What the owner asks for on hearing that the file is loaded finds it priming.
    const bool prime = !wantPlay_ && HasSoundOutput();
    if (prime)
        StartPriming();
    SetState(State::Stopped);
    if (prime || state_ != State::Stopped)
        return;
    if (seekTarget_ >= 0 || rate_ != 1.0 || stopMs_ >= 0)
        SeekShowingFrom(std::max<std::int64_t>(0, seekTarget_));
    else
        ShowFrame();
    if (std::exchange(wantPlay_, false))
        Play();
}

// A stream prerolled and left waiting before it first plays starts late by as long as it waited,
// up to seconds, on PulseAudio and on PipeWire. A file just opened therefore plays muted from its
// start until its position shows the sound output running, and is then paused and sent where it
// is to play; a play asked for meanwhile plays at once.
void GstMediaBackend::StartPriming()
{
    priming_ = true;
    ApplyVolume();
    sincePriming_.start();
    primeTimer_.start();
    Run();
}

void GstMediaBackend::PrimeTick()
{
    if (!priming_ || !pipeline_)
        return;
    gint64 ns = 0;
    const bool moved = gst_element_query_position(pipeline_, GST_FORMAT_TIME, &ns) && ToMs(ns) >= kPrimedMs;
    if (moved || sincePriming_.elapsed() >= kPrimeGiveUpMs)
        EndPriming(false);
}

// The output is paused before it is heard again, and the seek flushes what it held of the muted
// start.
void GstMediaBackend::EndPriming(bool play)
{
    priming_ = false;
    primeTimer_.stop();
    Rest();
    ApplyVolume();
    SeekShowingFrom(std::max<std::int64_t>(0, seekTarget_));
    if (play)
        Run();
}

// The file goes back to its start, paused there; a file still priming goes there when primed.
void GstMediaBackend::BackToStart()
{
    if (priming_) {
        seekTarget_ = 0;
        return;
    }
    Rest();
    Seek(0);
    lastPosition_ = 0;
}

void GstMediaBackend::Seek(std::int64_t ms)
{
    ++seeks_;
    seekTarget_ = ms;
    sinceSeek_.start();
    ended_ = false;
    showFromMs_ = 0;
    // A seek without a stop clears the stop of the one before it.
    const gint64 stop = stopMs_ > ms ? gint64(stopMs_) * GST_MSECOND : -1;
    GstEvent* seek = gst_event_new_seek(rate_, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                        GST_SEEK_TYPE_SET, gint64(ms) * GST_MSECOND, GST_SEEK_TYPE_SET, stop);
    gst_element_send_event(pipeline_, seek);
}

// The first seek of a file just opened: the pictures of its start, prerolled as it opened or
// played while it was primed, are not shown.
void GstMediaBackend::SeekShowingFrom(std::int64_t ms)
{
    Seek(ms);
    showFromMs_ = ms;
}

void GstMediaBackend::Play()
{
    if (state_ == State::Loading) {
        wantPlay_ = true;
        return;
    }
    if (!Prerolled())
        return;
    if (priming_) {
        EndPriming(true);
    } else {
        // Where the last playing ended the pipeline stands at its end: it plays again from the
        // file's start, or on from the stop.
        if (ended_) {
            Rest();
            Seek(atEnd_ ? 0 : lastPosition_);
        }
        Run();
    }
    if (state_ != State::Failed)
        SetState(State::Playing);
}

void GstMediaBackend::Pause()
{
    wantPlay_ = false;
    if (!pipeline_ || (state_ != State::Playing && state_ != State::Stopped))
        return;
    // A pipeline that is priming, or playing out the end of its sound, goes on doing so.
    if (!priming_ && !draining_) {
        const std::int64_t at = std::max<std::int64_t>(0, PositionMs());
        Rest();
        if (seekTarget_ < 0)
            lastPosition_ = at;
    }
    SetState(State::Paused);
}

void GstMediaBackend::Stop()
{
    wantPlay_ = false;
    if (!Prerolled())
        return;
    atEnd_ = false;
    stopMs_ = -1;
    BackToStart();
    if (state_ == State::Playing || state_ == State::Paused)
        SetState(State::Stopped);
}

// A seek stands for the position until the pipeline reports one near its target: before it has
// prerolled there, the old place can still be reported. A player that does not play stands where
// it was sent or left.
std::int64_t GstMediaBackend::PositionMs() const
{
    if (!Prerolled() || priming_ || state_ != State::Playing)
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
    SetSpanMs(ms, -1);
}

void GstMediaBackend::SetSpanMs(std::int64_t fromMs, std::int64_t toMs)
{
    if (state_ == State::Closed || state_ == State::Failed)
        return;
    fromMs = std::max<std::int64_t>(0, fromMs);
    atEnd_ = false;
    stopMs_ = toMs > fromMs ? toMs : -1;
    if (!Prerolled() || priming_) {
        seekTarget_ = fromMs;           // made once the pipeline has prerolled, or primed
        sinceSeek_.start();
        return;
    }
    if (state_ != State::Playing)
        Rest();
    Seek(fromMs);
    if (state_ != State::Playing)
        lastPosition_ = fromMs;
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
    g_object_set(pipeline_, "volume", double(linear), "mute", gboolean(muted_ || priming_), nullptr);
}

// A new rate applies from where the player stands, by a seek that carries it.
void GstMediaBackend::SetRate(double rate)
{
    if (rate <= 0 || rate == rate_)
        return;
    rate_ = rate;
    if (!Prerolled() || priming_)
        return;
    const std::int64_t at = PositionMs();
    if (state_ != State::Playing)
        Rest();
    Seek(at);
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
        frames_->pending = false;
        // The picture a file prerolls as it opens waits until it is known where the file is sent
        // first; pictures of the muted start, and those of before the place sent to, are not
        // shown.
        if (state_ == State::Loading)
            return;
        frame = std::exchange(frames_->latest, QVideoFrame());
        if (priming_ || (frames_->latestEndMs >= 0 && frames_->latestEndMs + kFrameSlackMs < showFromMs_))
            return;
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
