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

std::unique_ptr<MediaBackend> MakeMediaBackend()
{
    if (UseFakeMedia())
        return std::make_unique<FakeMediaBackend>();
    return std::make_unique<QtMediaBackend>();
}

}  // namespace platform
