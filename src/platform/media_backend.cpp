#include "platform/media_backend.h"

#include "platform/clock.h"
#include "platform/fake_media_backend.h"
#include "platform/gst_media_backend.h"

namespace platform {

namespace {
MediaChoice g_choice = MediaChoice::Auto;
}

void MediaBackend::SetState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    if (Changed)
        Changed();
}

void MediaBackend::Refuse()
{
    Open(QString());
    SetState(State::Failed);
}

// The end is one event: the owner hears EndOfMedia with the state already stopped.
void MediaBackend::ReachEnd()
{
    state_ = State::Stopped;
    if (EndOfMedia)
        EndOfMedia();
    else if (Changed)
        Changed();
}

void SetMediaChoice(MediaChoice c) { g_choice = c; }
MediaChoice CurrentMediaChoice() { return g_choice; }

bool UseFakeMedia()
{
    return g_choice == MediaChoice::Fake || (g_choice == MediaChoice::Auto && Clock::IsTest());
}

namespace {
// GStreamer's elements that play to or record from a sound server or a sound card, and the
// providers that list their devices.
const char* const kSoundDeviceElements[] = {
    "pulsesink", "pulsesrc", "pulsedeviceprovider", "pipewiresink", "pipewiresrc", "pipewiredeviceprovider",
    "alsasink", "alsasrc", "alsadeviceprovider", "jackaudiosink", "jackaudiosrc", "jackdeviceprovider",
    "osssink", "osssrc", "oss4sink", "oss4src", "openalsink", "openalsrc"};

// Keeps the process away from every sound server and card: Qt's audio (its devices, the
// recorder, the feedback sounds) reaches its server through libpulse, which a
// PipeWire desktop serves as well; PipeWire's own clients find no server either; and GStreamer
// ranks the elements that reach one below any choice, so its automatic sink, finding none,
// plays to its fake sink on the system clock. Ranks given later override earlier ones.
void KeepOffSoundDevices()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/sound-server");
    qputenv("PIPEWIRE_REMOTE", "/nonexistent/sound-server");
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    for (const char* element : kSoundDeviceElements)
        ranks += (ranks.isEmpty() ? "" : ",") + QByteArray(element) + ":NONE";
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
}
}  // namespace

void PreferPlatforms(SoundOutput output)
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // GStreamer would otherwise decode MP3 with its libav plugin, whose first use loads about a
    // hundred libraries; its own MP3 decoder opens a lesson voice far sooner.
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "mpg123audiodec:MAX");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    if (output == SoundOutput::None)
        KeepOffSoundDevices();
}

std::unique_ptr<MediaBackend> MakeMediaBackend()
{
    if (UseFakeMedia())
        return std::make_unique<FakeMediaBackend>();
    return std::make_unique<GstMediaBackend>();
}

}  // namespace platform
