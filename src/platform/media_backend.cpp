#include "platform/media_backend.h"

#include "platform/clock.h"
#include "platform/fake_media_backend.h"
#include "platform/qt_media_backend.h"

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

void PreferPlatforms()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // GStreamer would otherwise decode MP3 with its libav plugin, whose first use loads about a
    // hundred libraries; its own MP3 decoder opens a lesson voice far sooner.
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "mpg123audiodec:MAX");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

std::unique_ptr<MediaBackend> MakeMediaBackend()
{
    if (UseFakeMedia())
        return std::make_unique<FakeMediaBackend>();
    return std::make_unique<QtMediaBackend>();
}

}  // namespace platform
