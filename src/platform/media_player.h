#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/media_backend.h"
#include "platform/timer.h"
#include "platform/windowed.h"

namespace platform {

// The default playback engine's player, used as the old media-player control was: URL opens a
// file, controls play and seek (positions in seconds), settings hold volume, rate and autoStart,
// playState reports the old codes. Its surface is a windowed control: placed in any form or
// picture box (larger than it and at negative offsets too) it shows the file's picture, and its
// mouse events are the control's. Until it is placed, it plays sound only.
class MediaPlayer : public Windowed
{
public:
    // The old play-state codes; PlayStateChange fires on every change with the new one.
    enum PlayState { wmppsUndefined = 0, wmppsStopped = 1, wmppsPaused = 2, wmppsPlaying = 3,
                     wmppsMediaEnded = 8, wmppsTransitioning = 9, wmppsReady = 10 };

    MediaPlayer();
    ~MediaPlayer() override;

    // A local file path; the empty text releases the file. With autoStart on, playing starts.
    // Opening never holds the window: of the files there, only a regular one is opened (a named
    // pipe or a device would wait for its other end), and a file still not open after kOpenWaitMs
    // is let go, OpeningGivenUp telling it. Such a file plays as a missing one does: its backend
    // reads Failed. The wait counts the time the program waits, in steps of kOpenStepMs: a
    // stretch in which the window was busy (a long lesson being laid out) counts as one step.
    static constexpr int kOpenWaitMs = 5000, kOpenStepMs = 250;
    const QString& URL() const { return url_; }
    void SetURL(const QString& path);
    int playState() const { return playState_; }
    std::function<void(int NewState)> PlayStateChange;
    std::function<void(const QString& path)> OpeningGivenUp;

    struct Controls
    {
        MediaPlayer& p;
        void play();                          // from the current position
        void pause();                         // keeps the position
        void stop();                          // back to the start
        // Seconds; reads the player at once, and right after a seek gives the seek target.
        double currentPosition() const;
        void SetCurrentPosition(double seconds);
        // Seconds: plays from `from` on and pauses at `to` by itself once its sound has been heard
        // whole; a play goes on from there.
        void SetCurrentSpan(double from, double to);
    } controls{*this};

    struct Settings
    {
        MediaPlayer& p;
        int volume() const { return p.volume_; }
        void SetVolume(int v);                // 0 to 100, at once
        double rate() const { return p.rate_; }
        void SetRate(double r);               // 1.0 normal, 0.5 slow, at once
        bool autoStart() const { return p.autoStart_; }
        void SetAutoStart(bool on) { p.autoStart_ = on; }
        bool mute() const { return p.mute_; }
        void SetMute(bool on);
    } settings{*this};

    struct CurrentMedia
    {
        const MediaPlayer& p;
        double duration() const;              // seconds; 0 until the file is open
    } currentMedia{*this};

    // Display settings: uiMode "none" draws no controls (this player never draws any),
    // stretchToFit fills the rectangle with the picture, enableContextMenu is kept only.
    QString uiMode = QStringLiteral("full");
    bool stretchToFit() const { return stretch_; }
    void SetStretchToFit(bool on);
    bool enableContextMenu = true;
    bool windowlessVideo = false;
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);

    void SetContainer(Container* c) override;
    MediaBackend& Backend() { return *backend_; }

private:
    void BackendChanged();
    void MediaEnded();
    void WaitForOpening();
    void Report(int state);
    int StateFromBackend() const;

    std::unique_ptr<MediaBackend> backend_;
    QString url_;
    int playState_ = wmppsUndefined;
    int volume_ = 50;
    double rate_ = 1.0;
    bool autoStart_ = true, mute_ = false, stretch_ = true, fullScreen_ = false;
    bool played_ = false;                    // stopped after playing reads 1, after opening 10
    Timer opening_;                          // the wait for the file to open, step by step
    int openingSteps_ = 0;
};

}  // namespace platform
