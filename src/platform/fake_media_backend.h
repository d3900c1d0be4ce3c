#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/media_backend.h"
#include "platform/timer.h"

namespace platform {

// A player without sound for tests: a file opens at once when it exists, its length comes from
// FakeMedia (a minute unless told), and while playing its position is computed from
// Clock::NowMs(), so a test moves playback by advancing the clock. The end of the file is a
// platform Timer, so Clock::Advance delivers it in time order with the program's timers.
class FakeMediaBackend : public MediaBackend
{
public:
    FakeMediaBackend();
    ~FakeMediaBackend() override;
    void Open(const QString& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    std::int64_t PositionMs() const override;
    void SetPositionMs(std::int64_t ms) override;
    void SetSpanMs(std::int64_t fromMs, std::int64_t toMs) override;
    std::int64_t DurationMs() const override { return duration_; }
    bool HasVideo() const override { return path_.endsWith(QLatin1String(".wmv"), Qt::CaseInsensitive); }
    void SetVolume(int percent) override { volume_ = percent; }
    void SetMuted(bool muted) override { muted_ = muted; }
    void SetRate(double rate) override;
    void SetVideoHost(QWidget* host, bool stretch) override { host_ = host, stretch_ = stretch; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }

    int Volume() const { return volume_; }
    bool Muted() const { return muted_; }
    double Rate() const { return rate_; }
    QWidget* VideoHost() const { return host_; }
    bool Stretch() const { return stretch_; }
    bool FullScreen() const { return fullScreen_; }

private:
    void Freeze();                  // keeps the position reached so far as the new start
    void ArmEnd();
    void EndTick();
    std::int64_t EndMs() const;     // where the playing stops: the span's stop or the file's end

    std::int64_t duration_ = 0;
    std::int64_t startPos_ = 0;     // position when playback (re)started
    std::int64_t startClock_ = 0;   // clock when playback (re)started
    std::int64_t stopMs_ = -1;      // the stop of the span sought to, if any
    double rate_ = 1.0;
    int volume_ = 100;
    bool muted_ = false, stretch_ = true, fullScreen_ = false;
    bool stalled_ = false;
    QWidget* host_ = nullptr;
    Timer end_;
};

// What the fake players know of files and what they were asked to do.
class FakeMedia
{
public:
    // The length of a file, by its full path or by its file name; other wave files last as long
    // as their samples, anything else a minute.
    static void SetDuration(const QString& pathOrName, std::int64_t ms);
    static void SetDefaultDuration(std::int64_t ms);
    // Opening this file fails even when it exists.
    static void FailOpen(const QString& pathOrName);
    // Opening this file never finishes: its player stays Loading, as for a drive that does not
    // answer.
    static void HoldOpen(const QString& pathOrName);
    // The next play of any player stalls it, as a sound output that stops taking sound does: it
    // says it plays while its position stands still, until its file is opened again.
    static void StallNextPlay();
    static bool TakeStall();
    // Whether the machine the fakes stand for has an input device to record from (it has).
    static void SetInputDevice(bool present);
    static bool HasInputDevice();
    static void Reset();
    // "open <path>", "play", "pause", "stop", "seek <ms>", "rate <r>", "volume <v>", in order.
    static QStringList& Log();

    static std::int64_t DurationOf(const QString& path);
    static bool Holds(const QString& path);
    static bool Fails(const QString& path);
};

}  // namespace platform
