#pragma once

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/media_backend.h"
#include "platform/timer.h"
#include "platform/wave_recorder.h"

namespace platform {

class Windowed;

// The backup playback engine and the simple recorder, used as the old multimedia device control
// was: set DeviceType, FileName, From, To, Notify, Wait, then give a Command ("Open", "Close",
// "Play", "Pause", "Stop", "Seek", "Prev", "Record", "Save"). Positions are milliseconds. A
// refused command leaves the device as it was and reports nothing (Error() keeps its code).
// A wave-audio device records into its own copy of the element; "Play" then plays the recording.
class MciDevice
{
public:
    enum Mode { mciModeNotOpen = 524, mciModeStop = 525, mciModePlay = 526, mciModeRecord = 527,
                mciModeSeek = 528, mciModePause = 529, mciModeReady = 530 };
    enum NotifyCode { mciSuccessful = 1, mciSuperseded = 2, mciAborted = 4, mciFailure = 8 };
    // The old error codes: a device name no device answers to, an unknown command, a command the
    // device cannot do, a missing file, a device not open or busy, a value out of range.
    enum ErrorCode { mciOk = 0, mciErrInvalidDevice = 263, mciErrUnrecognized = 261, mciErrUnsupported = 274,
                     mciErrFileNotFound = 275, mciErrNotReady = 276, mciErrOutOfRange = 282,
                     mciErrDuplicateAlias = 289 };

    MciDevice();
    ~MciDevice();
    MciDevice(const MciDevice&) = delete;
    MciDevice& operator=(const MciDevice&) = delete;

    QString DeviceType;                 // "WaveAudio", or empty to go by the file's extension
    QString FileName;
    bool Notify = false;                // the next command raises Done when it completes
    bool Wait = false;                  // the next "Open" returns when the file is loaded
    bool Shareable = false;
    int TimeFormat = 0;                 // milliseconds, the only format used

    // From and To apply to the next command only.
    void SetFrom(std::int64_t ms) { from_ = ms; }
    void SetTo(std::int64_t ms) { to_ = ms; }
    std::int64_t Position() const;
    std::int64_t Length() const;
    int Mode() const;
    int Error() const { return error_; }
    bool IsOpen() const { return open_; }

    const QString& Command() const { return command_; }
    void SetCommand(const QString& command);

    // The picture box (or any windowed control) a video file is drawn into; null for none.
    void SethWndDisplay(Windowed* display);
    std::function<void(int NotifyCode)> Done;

    // Wave recording format of the open element ("set ... alignment ..." of the string commands).
    bool SetWaveFormat(const WaveFormat& f);
    WaveRecorder& Recorder() { return recorder_; }
    MediaBackend& Backend() { return *backend_; }

    // The string command interface's "close all" closes every device of the program.
    static void CloseAll();

private:
    int Run(const QString& verb);
    int Open();
    int Close();
    int Play();
    int Pause();
    int Stop();
    int Seek(std::int64_t ms);
    int Record();
    int Save();
    bool IsWave() const;
    void LoadRecording();
    void WaitForLoad();
    void FinishNotify(int code);
    void PlaybackEnded();
    void WatchTo();
    void AttachDisplay();

    std::unique_ptr<MediaBackend> backend_;
    WaveRecorder recorder_;
    std::unique_ptr<QTemporaryDir> scratch_;
    QString command_;
    bool open_ = false, recordingLoaded_ = true;
    int error_ = 0, mode_ = mciModeNotOpen;
    int recordings_ = 0;                // names each recording's scratch file anew
    std::int64_t from_ = -1, to_ = -1, playTo_ = -1;
    bool notifyPending_ = false;        // a "Play" given with Notify waits for its end
    Timer toWatch_;                     // stops a "Play" at its To position
    QPointer<QWidget> display_;
};

// The multimedia string commands the recorder sends under the alias "capture": "open new type
// waveaudio alias capture", "set capture alignment A bitspersample B samplespersec R channels C
// bytespersec Y", "set capture time format ms", "seek capture to start", "record capture",
// "stop capture", "play capture from M", "save capture <file>", "status capture mode|length|
// position", "close capture" and "close all". Returns 0 or the refusing device's error code;
// ret receives the answer of "status".
int mciSendString(const QString& command, QString* ret = nullptr);

}  // namespace platform
