/*
 * Plays media without sound or decoding for tests: the playback position is arithmetic on a clock
 * rather than the progress of a device. One process-wide table holds what tests prescribe for
 * files and a log of what players were asked to do. Opening a file consults that table for
 * holding, failure and length, in that order. While playing, the position is a start position plus
 * scaled clock time, so a change of rate, a seek or a pause must first fix a new start, and a
 * timer is armed for the moment the end is due.
 */
#include "platform/fake_media_backend.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/wave_recorder.h"

namespace platform {

namespace {
// Files are keyed by the string exactly as the test gave it, so lookups try the full path and the
// bare file name.
struct FakeMediaState
{
    QHash<QString, std::int64_t> durations;
    QSet<QString> failing, held;
    std::int64_t defaultDuration = 60000;
    bool stallNextPlay = false;
    bool inputDevice = true;
    QStringList log;
};
FakeMediaState& M()
{
    static FakeMediaState s;
    return s;
}
QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
}  // namespace

void FakeMedia::SetDuration(const QString& pathOrName, std::int64_t ms) { M().durations[pathOrName] = ms; }
void FakeMedia::SetDefaultDuration(std::int64_t ms) { M().defaultDuration = ms; }
void FakeMedia::FailOpen(const QString& pathOrName) { M().failing.insert(pathOrName); }
void FakeMedia::HoldOpen(const QString& pathOrName) { M().held.insert(pathOrName); }
bool FakeMedia::Holds(const QString& path) { return M().held.contains(path) || M().held.contains(NameOf(path)); }
void FakeMedia::StallNextPlay() { M().stallNextPlay = true; }
bool FakeMedia::TakeStall() { return std::exchange(M().stallNextPlay, false); }
void FakeMedia::SetInputDevice(bool present) { M().inputDevice = present; }
bool FakeMedia::HasInputDevice() { return M().inputDevice; }
// Players already open keep the length and stall they took earlier; only later calls see the
// defaults.
void FakeMedia::Reset() { M() = FakeMediaState(); }
QStringList& FakeMedia::Log() { return M().log; }

std::int64_t FakeMedia::DurationOf(const QString& path)
{
    if (M().durations.contains(path))
        return M().durations.value(path);
    if (M().durations.contains(NameOf(path)))
        return M().durations.value(NameOf(path));
    WaveFormat f;
    QByteArray pcm;
    // Sample bytes over bytes per second, in milliseconds: 88200 bytes at 44100 a second give
    // 2000.
    if (ReadWaveFile(path, f, pcm))
        return pcm.size() * 1000LL / f.BytesPerSecond();
    return M().defaultDuration;
}

bool FakeMedia::Fails(const QString& path)
{
    return M().failing.contains(path) || M().failing.contains(NameOf(path)) || !QFileInfo(path).isFile();
}

FakeMediaBackend::FakeMediaBackend()
{
    end_.SetEnabled(false);
    end_.Timer_ = [this] { EndTick(); };
}

FakeMediaBackend::~FakeMediaBackend() = default;

void FakeMediaBackend::Open(const QString& path)
{
    // Disarmed first, so that the end of the previous file cannot arrive during the new one. The
    // rate is not reset and carries over.
    end_.SetEnabled(false);
    path_ = path;
    stalled_ = false;
    startPos_ = 0;
    stopMs_ = -1;
    duration_ = 0;
    if (path.isEmpty()) {
        SetState(State::Closed);
        return;
    }
    FakeMedia::Log() << QStringLiteral("open ") + path;
    SetState(State::Loading);
    if (FakeMedia::Holds(path))
        return;
    if (FakeMedia::Fails(path)) {
        SetState(State::Failed);
        return;
    }
    duration_ = FakeMedia::DurationOf(path);
    SetState(State::Stopped);
}

void FakeMediaBackend::Play()
{
    // A file that is still opening plays once it is open, which a held one never is.
    if (state_ == State::Closed || state_ == State::Failed || state_ == State::Playing || state_ == State::Loading)
        return;
    FakeMedia::Log() << QStringLiteral("play");
    if (startPos_ >= duration_)
        startPos_ = 0;
    startClock_ = Clock::NowMs();
    // A player already stalled does not use up the pending request, which stays for another
    // player.
    stalled_ = stalled_ || FakeMedia::TakeStall();
    SetState(State::Playing);
    if (!stalled_)
        ArmEnd();
}

void FakeMediaBackend::Pause()
{
    if (state_ != State::Playing && state_ != State::Stopped)
        return;
    FakeMedia::Log() << QStringLiteral("pause");
    // Must precede the change of state, since the position counts clock time only while Playing.
    Freeze();
    end_.SetEnabled(false);
    SetState(State::Paused);
}

void FakeMediaBackend::Stop()
{
    if (state_ == State::Closed || state_ == State::Failed)
        return;
    FakeMedia::Log() << QStringLiteral("stop");
    end_.SetEnabled(false);
    startPos_ = 0;
    stopMs_ = -1;
    SetState(State::Stopped);
}

std::int64_t FakeMediaBackend::PositionMs() const
{
    if (state_ != State::Playing || stalled_)
        return startPos_;
    // From 1000, 500 ms of clock at rate 2 give 2000.
    const auto moved = static_cast<std::int64_t>((Clock::NowMs() - startClock_) * rate_);
    return std::min(EndMs(), startPos_ + moved);
}

std::int64_t FakeMediaBackend::EndMs() const
{
    return stopMs_ >= 0 ? std::min(stopMs_, duration_) : duration_;
}

void FakeMediaBackend::SetPositionMs(std::int64_t ms)
{
    SetSpanMs(ms, -1);
}

void FakeMediaBackend::SetSpanMs(std::int64_t fromMs, std::int64_t toMs)
{
    if (state_ == State::Closed || state_ == State::Failed)
        return;
    FakeMedia::Log() << QStringLiteral("seek %1").arg(fromMs);
    startPos_ = std::clamp<std::int64_t>(fromMs, 0, duration_);
    // A stop not after the clamped start is dropped: 5000 to 3000 plays on to the file's end.
    stopMs_ = toMs > startPos_ ? toMs : -1;
    startClock_ = Clock::NowMs();
    if (state_ == State::Playing && !stalled_)
        ArmEnd();
}

void FakeMediaBackend::SetRate(double rate)
{
    if (rate <= 0)
        return;
    FakeMedia::Log() << QStringLiteral("rate %1").arg(rate);
    // Time already played is settled at the old rate; otherwise 10000 ms played at rate 1 would
    // count as 20000 after a change to 2.
    Freeze();
    rate_ = rate;
    if (state_ == State::Playing && !stalled_)
        ArmEnd();
}

void FakeMediaBackend::Freeze()
{
    startPos_ = PositionMs();
    startClock_ = Clock::NowMs();
}

// The end is re-armed in steps, as a timer's interval stops at 65535 ms.
void FakeMediaBackend::ArmEnd()
{
    // The extra millisecond makes up for truncation: 1000 ms left at rate 1.5 gives 667, while 666
    // would reach only 999.
    const auto left = static_cast<std::int64_t>((EndMs() - PositionMs()) / rate_) + 1;
    end_.SetEnabled(false);
    end_.SetInterval(int(std::clamp<std::int64_t>(left, 1, 65535)));
    end_.SetEnabled(true);
}

void FakeMediaBackend::EndTick()
{
    if (state_ != State::Playing || PositionMs() < EndMs()) {
        // Reached when the wait was cut short: with 100000 ms left at rate 1, the first tick comes
        // at 65535 and 34466 is armed next.
        if (state_ == State::Playing)
            ArmEnd();
        return;
    }
    end_.SetEnabled(false);
    startPos_ = EndMs();
    // A span's stop serves once and pauses inside the file; one at or beyond the file's length
    // counts as the file's end.
    if (std::exchange(stopMs_, -1) >= 0 && startPos_ < duration_) {
        SetState(State::Paused);
        return;
    }
    ReachEnd();
}

}  // namespace platform
