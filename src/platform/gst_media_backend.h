#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <glib-object.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/media_backend.h"

class QVideoWidget;
typedef struct _GstBin GstBin;
typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace platform {

// Waits for the media libraries' loading started by PrepareMediaAhead, at the program's end.
void FinishMediaAhead();

struct VideoFrames;

// The real player: a GStreamer playbin of its own, kept paused between readings with its sound
// output open, on the sound output's own clock: a reading seeks on the paused pipeline and plays
// on the same sound-server stream, which starts sounding at once (a new stream for each reading
// started up to a second late on PulseAudio). A file just opened is primed, played muted for a
// moment, as a stream left waiting before it first plays starts late. A reading whose stream stops
// taking sound is left to the reading loop, which opens the file afresh for the next reading (a
// new stream opened at once, from where it stood, ran on a clock of its own and fell silent on a
// busy machine). A stretch played to its stop, or to
// the file's end, is heard whole before the output pauses. Without a sound device GStreamer's
// automatic sink falls back to a sink that keeps time on the system clock, so files still play in
// time and the position moves. A picture goes to a QVideoWidget through its video sink; slowed
// reading keeps the voice's pitch.
class GstMediaBackend : public QObject, public MediaBackend
{
public:
    GstMediaBackend();
    ~GstMediaBackend() override;
    void Open(const QString& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    std::int64_t PositionMs() const override;
    void SetPositionMs(std::int64_t ms) override;
    void SetSpanMs(std::int64_t fromMs, std::int64_t toMs) override;
    std::int64_t DurationMs() const override;
    bool HasVideo() const override;
    void SetVolume(int percent) override;
    void SetMuted(bool muted) override;
    void SetRate(double rate) override;
    void SetVideoHost(QWidget* host, bool stretch) override;
    void SetFullScreen(bool on) override;

    // Opens the files asked for while opening was held.
    static void OpenHeldFiles();

private:
    // The pipeline is made on first real use, so that a device that is never opened loads no
    // media library.
    GstElement* Pipeline();
    void StartOpening(const QString& path);
    // Stops the pipeline where it is (its threads end before this returns), so that no message or
    // picture of the file it held arrives after; Release also destroys it.
    void Halt();
    void Release();
    // Pauses the pipeline where it stands, its sound output kept open; Run plays it.
    void Rest();
    bool Run();
    // Messages of the pipeline's bus, handed over from GStreamer's threads to this object's.
    friend struct BusRelay;
    void Handle(GstMessage* message, std::uint64_t generation, std::uint64_t seeks);
    void Ended();
    void PrerollDone();
    static void OnElementAdded(GstBin* bin, GstBin* sub, GstElement* element, void* self);
    bool HasSoundOutput() const;
    void StartPriming();
    void PrimeTick();
    void EndPriming(bool play);
    void BackToStart();
    void Seek(std::int64_t ms);
    void SeekShowingFrom(std::int64_t ms);
    // Whether a position read is where the seek went, allowing for the time played since.
    bool NearTarget(std::int64_t pos) const;
    void ApplyVolume();
    bool Prerolled() const;
    // The picture's surface is made in its host when a file not named as a voice opens (or the
    // player goes full screen): a voice needs none, and the surface's window and drawing set-up
    // are the dearest part of a player.
    void MakeVideoSurface();

public:
    // Shows the newest picture the video sink handed over.
    void ShowFrame();

private:

    GstElement* pipeline_ = nullptr;
    GstElement* videoSink_ = nullptr;
    mutable GWeakRef soundOutput_;
    std::shared_ptr<VideoFrames> frames_;
    QByteArray openUri_;                 // the file the pipeline holds
    // Bumped whenever the pipeline is taken down, so that messages of a file closed since are
    // dropped.
    std::atomic<std::uint64_t> generation_{0};
    // Bumped at every seek, so that the end or the preroll of a place left since is dropped.
    std::atomic<std::uint64_t> seeks_{0};
    int volume_ = 100;
    bool muted_ = false;
    double rate_ = 1.0;
    QPointer<QWidget> videoHost_;
    bool stretch_ = true;
    QPointer<QVideoWidget> video_;
    bool wantPlay_ = false;              // play was asked before the file was prerolled
    bool running_ = false;               // the pipeline was set playing
    bool priming_ = false;               // playing muted from the start of a file just opened
    bool draining_ = false;              // ended, the sound output playing out what it holds
    bool ended_ = false;                 // the pipeline stands at the end of what it played
    bool atEnd_ = false;                 // played to its end: the next play starts it again
    std::int64_t stopMs_ = -1;           // where the playing from the last seek stops
    std::int64_t showFromMs_ = 0;        // pictures before this place are not shown
    QTimer primeTimer_;
    QElapsedTimer sincePriming_;
    QTimer tailTimer_;
    bool hasVideo_ = false;
    std::int64_t duration_ = 0;
    // The seek on its way: its target is the position until the pipeline has prerolled there.
    mutable std::int64_t seekTarget_ = -1;
    QElapsedTimer sinceSeek_;
    mutable std::int64_t lastPosition_ = 0;
};

}  // namespace platform
