#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/media_backend.h"

class QVideoWidget;
typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace platform {

// Waits for the media libraries' loading started by PrepareMediaAhead, at the program's end.
void FinishMediaAhead();

struct VideoFrames;

// The real player: a GStreamer playbin of its own. Each pause closes its sound output, so that
// every reading plays on a new stream of the sound server: a stream that was paused, flushed by a
// seek and started again now and then reported a time far off, and from then on the server took
// none of its sound while the player went on as if it played. Without a sound device GStreamer's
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
    void Park(std::int64_t at);
    void Unpark();
    // Messages of the pipeline's bus, handed over from GStreamer's threads to this object's.
    friend struct BusRelay;
    void Handle(GstMessage* message, std::uint64_t generation);
    void PrerollDone();
    void Seek(std::int64_t ms);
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
    std::shared_ptr<VideoFrames> frames_;
    QByteArray openUri_;                 // the file the pipeline holds
    // Bumped whenever the pipeline is taken down, so that messages of a file closed since are
    // dropped.
    std::atomic<std::uint64_t> generation_{0};
    int volume_ = 100;
    bool muted_ = false;
    double rate_ = 1.0;
    QPointer<QWidget> videoHost_;
    bool stretch_ = true;
    QPointer<QVideoWidget> video_;
    bool wantPlay_ = false;              // play was asked before the file was prerolled
    bool parked_ = false;                // paused with the pipeline ready, its sound output closed
    bool unparking_ = false;             // prerolling again after such a pause
    bool atEnd_ = false;                 // played to its end: the next play starts it again
    bool hasVideo_ = false;
    std::int64_t duration_ = 0;
    // The seek on its way: its target is the position until the pipeline has prerolled there.
    mutable std::int64_t seekTarget_ = -1;
    QElapsedTimer sinceSeek_;
    mutable std::int64_t lastPosition_ = 0;
};

}  // namespace platform
