#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class QAudioSource;
class QIODevice;

namespace platform {

// The format of a wave recording: channels 1 or 2, 8 or 16 bits per sample, samples per second.
struct WaveFormat
{
    int channels = 1;
    int bits = 16;
    int rate = 11025;
    int BlockAlign() const { return channels * bits / 8; }
    int BytesPerSecond() const { return BlockAlign() * rate; }
    bool Valid() const { return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 1000 && rate <= 192000; }
    bool operator==(const WaveFormat&) const = default;
};

// A RIFF/WAVE file of PCM samples: the 44-byte header and the data.
QByteArray WaveFileBytes(const WaveFormat& f, const QByteArray& pcm);
// Reads the format and the sample data of a PCM wave file; false when it is not one.
bool ReadWaveFile(const QString& path, WaveFormat& f, QByteArray& pcm);
// Where a recording saved under `name` lands: an absolute path of this system as given; an old
// program-relative name ("\\Recorder.wav") in the program folder; any other name, such as the
// recorder's stored default "C:\\Radio.wav" or a bare file name, keeps only its file name and goes
// to the learner's own (home) folder, never to whatever the working directory is. Empty when no
// file name is left.
QString RecordingDestination(const QString& name);

// Whether the machine has an input device to record from. Under the fake media, as the fake says.
bool RecordingDeviceAvailable();

// Records from the default input device through QAudioSource. The recording's length is the
// time between Start and Stop on the program's clock: samples the device did not deliver (no
// input device, the fake media under tests) are silence, so a recording always has its length.
class WaveRecorder
{
public:
    WaveRecorder();
    ~WaveRecorder();
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    // Refused (false, format kept) when the format is not one a wave device takes.
    bool SetFormat(const WaveFormat& f);
    const WaveFormat& Format() const { return format_; }
    void Start();                       // discards the previous recording
    void Stop();
    void Clear();
    bool Recording() const { return recording_; }
    std::int64_t LengthMs() const;
    QByteArray Pcm() const;             // exactly LengthMs() of samples
    bool HasRecording() const { return recording_ || stopMs_ > startMs_; }
    // Writes the recording as a wave file (temporary file renamed on success).
    bool Save(const QString& path) const;

private:
    void StartInput();
    void StopInput();

    WaveFormat format_;
    bool recording_ = false;
    std::int64_t startMs_ = 0, stopMs_ = 0;
    QByteArray captured_;
    QObject context_;
    QPointer<QAudioSource> source_;
    QIODevice* input_ = nullptr;
};

}  // namespace platform
