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

void MediaBackend::ReachEnd()
{
    SetState(State::Stopped);
    if (EndOfMedia)
        EndOfMedia();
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
