/*
 * Turns one-word commands into work for a media backend, which plays, and a recorder, which takes
 * wave input. SetCommand uses the settings placed beforehand, lets Run pick the operation, keeps
 * its error code and then clears the one-shot settings. Wave elements are loaded into the backend
 * lazily: recordingLoaded_ is false while the recorder or the opened file holds something the
 * backend has not been given, and LoadRecording closes that gap before Play or Seek. A Play given
 * with Notify stays pending until FinishNotify reports its end, its abort or its replacement
 * through Done.
 */
#include "platform/mci_device.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/windowed.h"

namespace platform {

namespace {
constexpr int kOpenWaitMs = 3000;

std::vector<MciDevice*>& Devices()
{
    static std::vector<MciDevice*> d;
    return d;
}
}  // namespace

MciDevice::MciDevice() : backend_(MakeMediaBackend())
{
    // Registration lets CloseAll reach the device; the destructor takes it out again.
    Devices().push_back(this);
    backend_->EndOfMedia = [this] { PlaybackEnded(); };
    toWatch_.SetEnabled(false);
    toWatch_.SetInterval(10);
    toWatch_.Timer_ = [this] { WatchTo(); };
}

MciDevice::~MciDevice()
{
    auto& d = Devices();
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
    // backend_ is declared before toWatch_ and so outlives it during destruction; without this, an
    // end reported in that span would call into a destroyed timer.
    backend_->EndOfMedia = nullptr;
}

void MciDevice::CloseAll()
{
    // Close can run a Done handler, and a handler that makes a new device changes the list, so the
    // loop walks a copy.
    const std::vector<MciDevice*> all = Devices();
    for (MciDevice* d : all)
        d->Close();
}

void MciDevice::SetCommand(const QString& command)
{
    command_ = command;
    const bool notify = Notify;
    // Only a new command that itself asks for Notify supersedes the pending Play. A plain Stop,
    // for example, leaves it to Stop(), which reports mciAborted.
    if (notify && notifyPending_)
        FinishNotify(mciSuperseded);
    const QString verb = command.trimmed().toLower();
    const int err = Run(verb);
    const bool wait = Wait;
    // These settings serve one command, accepted or refused. Play has already copied To into
    // playTo_, so clearing to_ does not disturb a running play.
    Notify = Wait = false;
    from_ = to_ = -1;
    error_ = err;
    if (err == mciOk && verb == QLatin1String("open") && wait)
        WaitForLoad();
    if (!notify || err != mciOk)
        return;                          // a refused command reports nothing, Done included
    // Play finishes later, so its report waits for FinishNotify. The flag is set after Run because
    // Play() settles whatever was pending and would report this one as aborted.
    if (verb == QLatin1String("play"))
        notifyPending_ = true;
    else if (Done)
        Done(mciSuccessful);
}

// Expects the verb trimmed and in lower case, as SetCommand passes it. Seek without a To is out of
// range, while Prev ignores To.
int MciDevice::Run(const QString& verb)
{
    if (verb == QLatin1String("open")) return Open();
    if (verb == QLatin1String("close")) return Close();
    if (verb == QLatin1String("play")) return Play();
    if (verb == QLatin1String("pause")) return Pause();
    if (verb == QLatin1String("stop")) return Stop();
    if (verb == QLatin1String("seek")) return to_ < 0 ? int(mciErrOutOfRange) : Seek(to_);
    if (verb == QLatin1String("prev")) return Seek(0);
    if (verb == QLatin1String("record")) return Record();
    if (verb == QLatin1String("save")) return Save();
    return mciErrUnrecognized;
}

// A given DeviceType decides alone; the extension counts only when it is empty. "TAKE.WAV" with no
// type is wave audio, but with some other type it is not.
bool MciDevice::IsWave() const
{
    return DeviceType.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0
           || (DeviceType.isEmpty() && FileName.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive));
}

namespace {
// No file, or "new": a new, empty element.
bool NamesNewElement(const QString& name)
{
    return name.isEmpty() || name.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0;
}
}  // namespace

// A wave-audio device without a file opens a new, empty element.
int MciDevice::Open()
{
    const bool newElement = NamesNewElement(FileName);
    if (newElement && !IsWave())
        return mciErrUnsupported;
    if (!newElement && !QFileInfo(FileName).isFile())
        return mciErrFileNotFound;
    // Closing comes after the checks, so a refused name leaves the present element open. The
    // result is ignored because having nothing open is no error here.
    Close();
    recorder_.Clear();
    recordingLoaded_ = true;
    WaveFormat f;
    QByteArray pcm;
    // A wave file that cannot be read this way goes to the backend like other media.
    if (!newElement && IsWave() && ReadWaveFile(FileName, f, pcm)) {
        // A wave element is recorded into from its format; its own samples go to the player only
        // when they are to be played before anything is recorded. The recorder's element is
        // opened at every start, and a player made for it would cost every start its making.
        recorder_.SetFormat(f);
        recordingLoaded_ = false;
    } else if (!newElement) {
        backend_->Open(FileName);
    }
    if (backend_->state() == MediaBackend::State::Failed) {
        backend_->Open(QString());
        return mciErrFileNotFound;
    }
    open_ = true;
    mode_ = mciModeStop;
    AttachDisplay();
    return mciOk;
}

// Runs a nested event loop until the backend leaves Loading or kOpenWaitMs has passed, so other
// events are handled meanwhile.
void MciDevice::WaitForLoad()
{
    if (backend_->state() != MediaBackend::State::Loading)
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The former callback is still called during the wait and is put back afterwards, since the
    // temporary one refers to the local loop.
    auto changed = backend_->Changed;
    backend_->Changed = [&loop, changed] {
        if (changed)
            changed();
        loop.quit();
    };
    limit.start(kOpenWaitMs);
    // Changed may fire while loading still goes on, so the state is tested again after each
    // wake-up. The single-shot timer is inactive once it fires, which ends the wait.
    while (backend_->state() == MediaBackend::State::Loading && limit.isActive())
        loop.exec();
    backend_->Changed = changed;
}

int MciDevice::Close()
{
    if (!open_)
        return mciErrNotReady;
    // Reported first, so a Done handler still finds the device open.
    FinishNotify(mciAborted);
    toWatch_.SetEnabled(false);
    recorder_.Clear();
    backend_->Open(QString());
    open_ = false;
    mode_ = mciModeNotOpen;
    return mciOk;
}

int MciDevice::Play()
{
    if (!open_ || recorder_.Recording())
        return mciErrNotReady;
    // Loading must precede the state test, which tells whether there is anything to play.
    if (!recordingLoaded_)
        LoadRecording();
    if (backend_->state() == MediaBackend::State::Closed)
        return mciErrNotReady;               // a new element with nothing recorded
    // The earlier play is aborted only once this one is sure to be accepted.
    FinishNotify(mciAborted);
    if (from_ >= 0)
        backend_->SetPositionMs(from_);
    playTo_ = to_;
    toWatch_.SetEnabled(playTo_ >= 0);
    backend_->Play();
    mode_ = mciModePlay;
    return mciOk;
}

// Pausing a recording ends it. A pending Done is not settled here but waits for a later command.
int MciDevice::Pause()
{
    if (!open_)
        return mciErrNotReady;
    if (recorder_.Recording()) {
        recorder_.Stop();
        mode_ = mciModePause;
        return mciOk;
    }
    if (mode_ == mciModePlay)
        backend_->Pause();
    toWatch_.SetEnabled(false);
    mode_ = mciModePause;
    return mciOk;
}

// Stop keeps the position, as the wave and video devices did.
int MciDevice::Stop()
{
    if (!open_)
        return mciErrNotReady;
    FinishNotify(mciAborted);
    toWatch_.SetEnabled(false);
    // The backend is paused so that a later Play without From goes on from the same place.
    if (recorder_.Recording())
        recorder_.Stop();
    else if (mode_ == mciModePlay)
        backend_->Pause();
    mode_ = mciModeStop;
    return mciOk;
}

int MciDevice::Seek(std::int64_t ms)
{
    if (!open_ || recorder_.Recording())
        return mciErrNotReady;
    FinishNotify(mciAborted);
    // Loaded first, so that the position applies to the new recording and not to the media held
    // before.
    if (!recordingLoaded_)
        LoadRecording();
    if (mode_ == mciModePlay)
        backend_->Pause();
    backend_->SetPositionMs(std::max<std::int64_t>(0, ms));
    mode_ = mciModeStop;
    return mciOk;
}

int MciDevice::Record()
{
    if (!open_)
        return mciErrNotReady;
    if (!IsWave())
        return mciErrUnsupported;
    FinishNotify(mciAborted);
    if (mode_ == mciModePlay)
        backend_->Pause();
    recorder_.Start();
    // Whatever the backend holds is now out of date; the next Play or Seek loads the recording.
    recordingLoaded_ = false;
    mode_ = mciModeRecord;
    return mciOk;
}

int MciDevice::Save()
{
    if (!open_ || recorder_.Recording() || !recorder_.HasRecording() || FileName.isEmpty())
        return mciErrNotReady;
    // No usable destination and a failed write give the same error code.
    const QString path = RecordingDestination(FileName);
    return !path.isEmpty() && recorder_.Save(path) ? int(mciOk) : int(mciErrFileNotFound);
}

bool MciDevice::SetWaveFormat(const WaveFormat& f)
{
    if (!open_ || !IsWave() || recorder_.Recording())
        return false;
    return recorder_.SetFormat(f);
}

// The recording is played from a scratch wave file of its own; with nothing recorded, the element
// opened plays from its file.
void MciDevice::LoadRecording()
{
    // Set before the attempt, so a failed save is not repeated until the next Record or Open.
    recordingLoaded_ = true;
    if (!recorder_.HasRecording()) {
        const bool newElement = NamesNewElement(FileName);
        if (!newElement && QFileInfo(FileName).isFile())
            backend_->Open(FileName);       // the element as it was opened, nothing recorded into it
        return;
    }
    if (!scratch_)
        scratch_ = std::make_unique<QTemporaryDir>();
    // Each load gets a fresh name, recording1.wav, then recording2.wav, so a file the backend may
    // still have open is not written over.
    const QString path = scratch_->filePath(QStringLiteral("recording%1.wav").arg(++recordings_));
    if (recorder_.Save(path))
        backend_->Open(path);
}

std::int64_t MciDevice::Position() const
{
    if (!open_)
        return 0;
    if (recorder_.Recording())
        return recorder_.LengthMs();
    return backend_->PositionMs();
}

std::int64_t MciDevice::Length() const
{
    if (!open_)
        return 0;
    if (recorder_.Recording() || !recordingLoaded_)
        return recorder_.LengthMs();
    return backend_->DurationMs();
}

// A play still waiting for its media reads as seeking, though mode_ already says play.
int MciDevice::Mode() const
{
    if (mode_ == mciModePlay && backend_->state() == MediaBackend::State::Loading)
        return mciModeSeek;
    return mode_;
}

void MciDevice::SethWndDisplay(Windowed* display)
{
    display_ = display ? display->Widget() : nullptr;
    AttachDisplay();
}

// Called from both Open and SethWndDisplay, so the display may be set before or after opening.
// display_ turns null by itself if the widget is destroyed.
void MciDevice::AttachDisplay()
{
    if (open_ && !IsWave())
        backend_->SetVideoHost(display_.data(), true);
}

void MciDevice::FinishNotify(int code)
{
    if (!notifyPending_)
        return;
    // Cleared before Done runs, so a handler that gives another command cannot cause a second
    // report.
    notifyPending_ = false;
    if (Done && !EventHandlersStopped())
        Done(code);
}

// Shared by the backend's end of media and WatchTo. The mode is set before the report, so a
// handler may start the next Play.
void MciDevice::PlaybackEnded()
{
    toWatch_.SetEnabled(false);
    mode_ = mciModeStop;
    FinishNotify(mciSuccessful);
}

// Ends play at the first tick at or past playTo_. With To at 5000, a tick at 4996 does nothing and
// one at 5006 pauses. Seek and Record leave the timer running, and the mode test makes those ticks
// harmless.
void MciDevice::WatchTo()
{
    if (mode_ != mciModePlay || backend_->PositionMs() < playTo_)
        return;
    backend_->Pause();
    PlaybackEnded();
}

}  // namespace platform
