#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <cstdint>

#include "platform/media_backend.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace platform {

// Waits for the media libraries' loading started by PrepareMediaAhead, at the program's end.
void FinishMediaAhead();

// The real player: QMediaPlayer with a QAudioOutput on Qt Multimedia's GStreamer backend, and a
// QVideoWidget for the picture. Without a sound card GStreamer's automatic sink falls back to its
// fake sink, which keeps the clock, so files still play in time and the position moves.
class QtMediaBackend : public QObject, public MediaBackend
{
public:
    QtMediaBackend();
    ~QtMediaBackend() override;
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
    // The player and its sound output are made on first real use, so that a device that is
    // never opened loads no media library.
    QMediaPlayer* Player();
    void StartOpening(const QString& path);
    void StatusChanged();
    void StateChanged();
    void SeekIfSeekable();
    void PlayFromTheSeek();
    void SeekableKnown();
    void PlayOnceSought();
    void CheckSeekMade(std::int64_t pos);
    bool Loaded() const;
    bool LengthKnown() const;
    // Whether a position read is where the seek went, allowing for the time played since.
    bool NearTarget(std::int64_t pos) const;
    bool Arrived(std::int64_t pos) const;
    // The picture's surface is made in its host when a file not named as a voice opens (or the
    // player goes full screen): a voice needs none, and the surface's window and drawing set-up
    // are the dearest part of a player.
    void MakeVideoSurface();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    int volume_ = 100;
    bool muted_ = false;
    double rate_ = 1.0;
    QPointer<QWidget> videoHost_;
    bool stretch_ = true;
    QPointer<QVideoWidget> video_;
    bool wantPlay_ = false;             // play was asked before the file was loaded
    bool playOnceSought_ = false;       // that play waits for the seek asked before it
    bool stopAsked_ = true;             // the program stopped it, not the end of the file
    mutable std::int64_t seekTarget_ = -1;
    mutable QElapsedTimer sinceSeek_;
    bool seekSent_ = false;             // the seek went to the player
    int seekRetries_ = 0;
};

}  // namespace platform
