/*
 * Plays one block of speech samples through a GStreamer pipeline of its own and reports how it
 * ended. The constructor builds the pipeline, queues the whole utterance followed by an end of
 * stream, and starts it. End of stream or an error arrives on a GStreamer thread and is passed as
 * a queued call to the object's own thread, where Ended settles the state and runs the callback.
 * Pause and Resume move only between Playing and Paused, so they do nothing once the sound has
 * ended or failed.
 */
#include "platform/speech_output.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>

namespace platform {

// The pipeline's end of stream and its errors, handed from GStreamer's threads to the output's.
struct SpeechBus
{
    static GstBusSyncReply OnMessage(GstBus*, GstMessage* message, gpointer data)
    {
        const GstMessageType type = GST_MESSAGE_TYPE(message);
        if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
            auto* self = static_cast<SpeechOutput*>(data);
            // With self as the context, Qt discards the queued call if the object is destroyed
            // before its event loop gets to it.
            QMetaObject::invokeMethod(self, [self, heard = type == GST_MESSAGE_EOS] { self->Ended(heard); },
                                      Qt::QueuedConnection);
        }
        return GST_BUS_DROP;
    }
};

namespace {
// appsrc ! audioconvert ! audioresample ! volume ! the default sound output.
GstElement* MakePipeline(GstElement** source, GstElement** volume)
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return nullptr;
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* parts[] = {gst_element_factory_make("appsrc", nullptr), gst_element_factory_make("audioconvert", nullptr),
                           gst_element_factory_make("audioresample", nullptr), gst_element_factory_make("volume", nullptr),
                           gst_element_factory_make("autoaudiosink", nullptr)};
    const bool made = pipeline && std::all_of(std::begin(parts), std::end(parts), [](GstElement* e) { return e; });
    if (!made) {
        // New elements carry a floating reference; ref_sink turns it into an owned one, which the
        // unref then releases.
        for (GstElement* e : parts)
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        if (pipeline)
            gst_object_unref(pipeline);
        return nullptr;
    }
    // The bin takes over the elements here, so from now on releasing the pipeline releases them
    // too.
    for (GstElement* e : parts)
        gst_bin_add(GST_BIN(pipeline), e);
    if (!gst_element_link_many(parts[0], parts[1], parts[2], parts[3], parts[4], nullptr)) {
        gst_object_unref(pipeline);
        return nullptr;
    }
    *source = parts[0];
    *volume = parts[3];
    return pipeline;
}
}  // namespace

SpeechOutput::SpeechOutput(const QByteArray& pcm, int sampleRate, double volume, std::function<void()> finished)
    : finished_(std::move(finished))
{
    GstElement* source = nullptr;
    pipeline_ = MakePipeline(&source, &volume_);
    // state_ is still Failed here. A caller reads a failure to start from state(), since Ended
    // returns early in that state and the callback does not run.
    if (!pipeline_)
        return;
    gst_object_ref_sink(pipeline_);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, &SpeechBus::OnMessage, this, nullptr);
    gst_object_unref(bus);
    GstCaps* caps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING,
                                        "interleaved", "rate", G_TYPE_INT, sampleRate, "channels", G_TYPE_INT, 1, nullptr);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);
    SetVolume(volume);
    // The sound server lists the stream under this name.
    gst_element_send_event(source, gst_event_new_tag(gst_tag_list_new(GST_TAG_TITLE, "Speech", nullptr)));
    GstBuffer* samples = gst_buffer_new_memdup(pcm.constData(), gsize(pcm.size()));
    GST_BUFFER_PTS(samples) = 0;
    // Two bytes make one mono sample: 44100 bytes at 22050 Hz are 22050 samples, so one second.
    GST_BUFFER_DURATION(samples) = gst_util_uint64_scale(guint64(pcm.size() / 2), GST_SECOND, guint64(sampleRate));
    // The push takes over the buffer's reference, so it is not released here.
    gst_app_src_push_buffer(GST_APP_SRC(source), samples);
    gst_app_src_end_of_stream(GST_APP_SRC(source));
    state_ = State::Playing;
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        state_ = State::Failed;
}

SpeechOutput::~SpeechOutput()
{
    if (!pipeline_)
        return;
    // Stopped first, so that no streaming thread posts to the bus once its handler is gone.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline_);
}

void SpeechOutput::Ended(bool heard)
{
    // The first result wins: an error followed by an end of stream runs the callback once.
    if (state_ == State::Heard || state_ == State::Failed)
        return;
    state_ = heard ? State::Heard : State::Failed;
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    if (finished_)
        finished_();
}

void SpeechOutput::Pause()
{
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
}

void SpeechOutput::Resume()
{
    if (state_ != State::Paused)
        return;
    state_ = State::Playing;
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
}

void SpeechOutput::SetVolume(double volume)
{
    // volume_ is borrowed from the pipeline and null when none was made.
    if (volume_)
        g_object_set(volume_, "volume", std::clamp(volume, 0.0, 1.0), nullptr);
}

}  // namespace platform
