/*
 * Drives one MediaBackend and turns its states and end-of-file event into the play-state codes
 * that PlayStateChange hands out. Controls and settings go straight down to the backend, with
 * seconds turned into milliseconds on the way; answers come back through the Changed and
 * EndOfMedia callbacks. SetURL opens a file and, while the backend reads Loading, a step timer
 * watches it and gives up after a limit. The flag played_ is shared by these paths and decides how
 * a stopped backend is reported.
 */
#include "platform/media_player.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace platform {

MediaPlayer::MediaPlayer() : backend_(MakeMediaBackend())
{
    backColor_ = 0;                      // black where no picture is drawn
    width_ = 3120;
    height_ = 2355;
    auto* surface = new QWidget;
    surface->setAutoFillBackground(true);
    surface->setMouseTracking(true);
    Adopt(surface);
    ForwardWidgetEvents(this, surface, true);
    backend_->Changed = [this] { BackendChanged(); };
    backend_->EndOfMedia = [this] { MediaEnded(); };
    backend_->SetVolume(volume_);
    opening_.SetInterval(kOpenStepMs);
    opening_.SetEnabled(false);
    opening_.Timer_ = [this] { WaitForOpening(); };
}

MediaPlayer::~MediaPlayer()
{
    // The callbacks capture this, so they are cleared first: a state change while the backend is
    // torn down must not reach a half-destroyed player.
    backend_->Changed = nullptr;
    backend_->EndOfMedia = nullptr;
    backend_.reset();
}

void MediaPlayer::SetURL(const QString& path)
{
    url_ = path;
    played_ = false;
    opening_.SetEnabled(false);
    // A path that exists but is no regular file, such as a folder, is refused; a missing one still
    // goes to Open.
    const QFileInfo file(path);
    if (!path.isEmpty() && file.exists() && !file.isFile())
        backend_->Refuse();
    else
        backend_->Open(path);
    backend_->SetRate(rate_);
    openingSteps_ = 0;
    // Open may have left Loading before it returned, and then there is nothing to wait for.
    if (backend_->state() == MediaBackend::State::Loading)
        opening_.SetEnabled(true);
    if (!path.isEmpty() && autoStart_)
        controls.play();
}

void MediaPlayer::WaitForOpening()
{
    if (backend_->state() != MediaBackend::State::Loading) {
        opening_.SetEnabled(false);
        return;
    }
    // With steps of 250 ms and a limit of 5000, step 19 makes 4750 and returns; step 20 makes 5000
    // and gives up.
    if (++openingSteps_ * kOpenStepMs < kOpenWaitMs)
        return;
    opening_.SetEnabled(false);
    backend_->Refuse();
    if (OpeningGivenUp && !EventHandlersStopped())
        OpeningGivenUp(url_);
}

void MediaPlayer::SetContainer(Container* c)
{
    Windowed::SetContainer(c);
    if (c && widget_)
        backend_->SetVideoHost(widget_.data(), stretch_);
}

void MediaPlayer::SetStretchToFit(bool on)
{
    // Before the surface is placed the value is only stored; SetContainer passes it on later.
    stretch_ = on;
    if (container_ && widget_)
        backend_->SetVideoHost(widget_.data(), stretch_);
}

void MediaPlayer::SetFullScreen(bool on)
{
    fullScreen_ = on;
    backend_->SetFullScreen(on);
}

int MediaPlayer::StateFromBackend() const
{
    switch (backend_->state()) {
    case MediaBackend::State::Closed: return wmppsUndefined;
    case MediaBackend::State::Loading: return wmppsTransitioning;
    case MediaBackend::State::Playing: return wmppsPlaying;
    case MediaBackend::State::Paused: return wmppsPaused;
    case MediaBackend::State::Failed: return wmppsStopped;   // a file that cannot play ends at once
    case MediaBackend::State::Stopped: return played_ ? wmppsStopped : wmppsReady;
    }
    return wmppsUndefined;
}

void MediaPlayer::Report(int state)
{
    if (state == playState_)
        return;
    // Stored before the call, so a handler that reads playState() sees the new code; it is stored
    // even when handlers are stopped.
    playState_ = state;
    if (PlayStateChange && !EventHandlersStopped())
        PlayStateChange(state);
}

void MediaPlayer::BackendChanged()
{
    if (backend_->state() != MediaBackend::State::Loading)
        opening_.SetEnabled(false);
    if (backend_->state() == MediaBackend::State::Playing)
        played_ = true;
    Report(StateFromBackend());
}

void MediaPlayer::MediaEnded()
{
    played_ = true;
    // The backend calls EndOfMedia in place of Changed, so both codes are reported here, 8 and
    // then 1.
    Report(wmppsMediaEnded);
    Report(wmppsStopped);
}

void MediaPlayer::Controls::play() { p.backend_->Play(); }
void MediaPlayer::Controls::pause() { p.backend_->Pause(); }

void MediaPlayer::Controls::stop()
{
    // Set first, so that stopping a file that was opened but never played reads 1 and not 10. The
    // explicit Report is needed because a backend already Stopped signals no change.
    p.played_ = true;
    p.backend_->Stop();
    p.Report(p.StateFromBackend());
}

double MediaPlayer::Controls::currentPosition() const { return p.backend_->PositionMs() / 1000.0; }

void MediaPlayer::Controls::SetCurrentPosition(double seconds)
{
    // NaN and infinity are ignored and negative times become 0; 1.2346 seconds is sent as 1235 ms.
    if (std::isfinite(seconds))
        p.backend_->SetPositionMs(std::llround(std::max(0.0, seconds) * 1000));
}

void MediaPlayer::Controls::SetCurrentSpan(double from, double to)
{
    if (std::isfinite(from) && std::isfinite(to))
        p.backend_->SetSpanMs(std::llround(std::max(0.0, from) * 1000), std::llround(std::max(0.0, to) * 1000));
}

void MediaPlayer::Settings::SetVolume(int v)
{
    p.volume_ = std::clamp(v, 0, 100);
    p.backend_->SetVolume(p.volume_);
}

void MediaPlayer::Settings::SetRate(double r)
{
    // Written as a negation so that NaN is turned away along with zero and negatives; the old rate
    // then stays.
    if (!(r > 0) || !std::isfinite(r))
        return;
    p.rate_ = r;
    p.backend_->SetRate(r);
}

void MediaPlayer::Settings::SetMute(bool on)
{
    p.mute_ = on;
    p.backend_->SetMuted(on);
}

double MediaPlayer::CurrentMedia::duration() const { return p.backend_->DurationMs() / 1000.0; }

}  // namespace platform
