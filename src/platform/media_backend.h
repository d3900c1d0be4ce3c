#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

// One media file player under the two engines (MediaPlayer and MciDevice). The Qt Multimedia
// backend plays real files; the fake one, chosen under the test clock, moves its position with
// Clock::NowMs() so tests drive playback by advancing the clock. Positions are milliseconds.
class MediaBackend
{
public:
    enum class State { Closed, Loading, Stopped, Playing, Paused, Failed };

    virtual ~MediaBackend() = default;

    // Opens a local file; an empty path closes the open one. Opening is asynchronous: the state
    // goes Loading, then Stopped (or Failed), with Changed called at each step.
    virtual void Open(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;                    // back to the start, stopped
    // Read synchronously from the player; after a seek, the seek target until the player is there.
    virtual std::int64_t PositionMs() const = 0;
    virtual void SetPositionMs(std::int64_t ms) = 0;
    // Seeks to fromMs, and the playing from there stops at toMs: the player plays up to it, its
    // sound heard whole, and then pauses there by itself; a play goes on from there. The playing
    // from any other seek goes on to the file's end.
    virtual void SetSpanMs(std::int64_t fromMs, std::int64_t toMs) = 0;
    virtual std::int64_t DurationMs() const = 0;
    virtual bool HasVideo() const = 0;
    virtual void SetVolume(int percent) = 0;    // 0 to 100, at once
    virtual void SetMuted(bool muted) = 0;
    virtual void SetRate(double rate) = 0;      // 1.0 normal speed, at once
    // Draws the picture of a video file into host, filling it (stretched or with its aspect).
    virtual void SetVideoHost(QWidget* host, bool stretch) = 0;
    virtual void SetFullScreen(bool on) = 0;

    // Closes the open file, if any, and reads Failed, as for a file that cannot be played: a file
    // the player will not open, or one it gave up waiting for.
    void Refuse();

    State state() const { return state_; }
    const QString& Path() const { return path_; }
    // Set when the state changes; EndOfMedia is set when playback ran to the end (state Stopped).
    std::function<void()> Changed;
    std::function<void()> EndOfMedia;

protected:
    void SetState(State s);
    void ReachEnd();

    State state_ = State::Closed;
    QString path_;
};

// Which implementation new backends get: Auto takes the fake under the test clock.
enum class MediaChoice { Auto, Real, Fake };
void SetMediaChoice(MediaChoice c);
MediaChoice CurrentMediaChoice();
// True when the services built now (media, speech, recording) should use their fakes.
bool UseFakeMedia();
std::unique_ptr<MediaBackend> MakeMediaBackend();

// Where sound goes: the machine's own output (its sound server or card), or nowhere. With None
// nothing played or recorded reaches a sound server or a sound card of the machine: Qt's audio
// finds no device, and GStreamer's players fall back to a sink that keeps time on the system
// clock, so a test run behaves the same with or without a desktop session's sound server.
enum class SoundOutput { Machine, None };

// The media backend, the MP3 decoder and the window system the program is built for, unless the
// user chose otherwise in the environment, and the sound output; called before the application
// object is made.
void PreferPlatforms(SoundOutput output = SoundOutput::Machine);

// Start-up opens the first sentence's voice before the main window is on the screen; loading the
// media libraries then would hold up the first paint. While held, real players take the files
// they are asked to open (their state is Loading, as for a slow file) and open them when the
// hold ends: at the first paint of the given window, or at the latest after maxWaitMs.
void HoldMediaOpening();
// Sets GStreamer up, reading its plugin registry, and loads the plugins a voice needs, on a
// thread of its own while the main window's thread goes on; the first player then finds them
// loaded. Nothing happens under the fakes or with another back end. Call
// it after PreferPlatforms and the application object.
void PrepareMediaAhead();
// Ends the hold at the window's first paint, and starts the media libraries' loading there
// (PrepareMediaAhead), while the last lesson opens: the window is built and painted first.
void OpenHeldMediaAfterFirstPaint(QWidget* window, int maxWaitMs = 1000);
void OpenHeldMedia();           // ends the hold now

// Keeps a media choice for the life of a scope (integration tests ask for the real backend).
class ScopedMediaChoice
{
public:
    explicit ScopedMediaChoice(MediaChoice c) : old_(CurrentMediaChoice()) { SetMediaChoice(c); }
    ~ScopedMediaChoice() { SetMediaChoice(old_); }

private:
    MediaChoice old_;
};

}  // namespace platform
