/*
 * Records from the default input device into a byte buffer and reads and writes PCM wave files.
 * Start empties the buffer, notes the time and opens the input, whose readyRead signal appends
 * samples; Stop takes in the rest and notes the end. The length comes from the clock and not from
 * the samples, and Pcm cuts or pads the samples to it, so a recording without a device is saved as
 * silence of the same length.
 */
#include "platform/wave_recorder.h"

#include <QAudioSource>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QtEndian>

#include "common/paths.h"
#include "common/text_file.h"
#include "platform/clock.h"
#include "platform/fake_media_backend.h"
#include "platform/media_backend.h"

namespace platform {

namespace {
void PutU32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}
void PutU16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}
quint32 U32At(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); }
quint16 U16At(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); }

QAudioFormat ToAudioFormat(const WaveFormat& f)
{
    QAudioFormat a;
    a.setChannelCount(f.channels);
    a.setSampleRate(f.rate);
    // Eight-bit wave samples are unsigned and sixteen-bit ones signed.
    a.setSampleFormat(f.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return a;
}

// Finds the chunk with the given id after the RIFF header; its size and data offset.
bool FindChunk(const QByteArray& b, const char* id, qsizetype& at, quint32& size)
{
    // The first 12 bytes are "RIFF", a size and "WAVE"; the chunks follow.
    qsizetype i = 12;
    while (i + 8 <= b.size()) {
        size = U32At(b, i + 4);
        if (b.mid(i, 4) == id) {
            at = i + 8;
            return true;
        }
        i += 8 + size + (size & 1);
    }
    return false;
}
}  // namespace

QByteArray WaveFileBytes(const WaveFormat& f, const QByteArray& pcm)
{
    QByteArray b;
    b.reserve(44 + pcm.size());
    b.append("RIFF");
    // The header is 44 bytes and this size leaves out the first 8, so 1000 bytes of samples give
    // 1036.
    PutU32(b, quint32(36 + pcm.size()));
    b.append("WAVEfmt ");
    PutU32(b, 16);
    PutU16(b, 1);                           // PCM
    PutU16(b, quint16(f.channels));
    PutU32(b, quint32(f.rate));
    PutU32(b, quint32(f.BytesPerSecond()));
    PutU16(b, quint16(f.BlockAlign()));
    PutU16(b, quint16(f.bits));
    b.append("data");
    PutU32(b, quint32(pcm.size()));
    b.append(pcm);
    return b;
}

bool ReadWaveFile(const QString& path, WaveFormat& f, QByteArray& pcm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = file.readAll();
    qsizetype fmt = 0, data = 0;
    quint32 fmtSize = 0, dataSize = 0;
    // The order of the tests matters: the format fields are read only once the chunk is found and
    // its 16 bytes are known to lie inside the file.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" || !FindChunk(b, "fmt ", fmt, fmtSize)
        || fmtSize < 16 || fmt + 16 > b.size() || U16At(b, fmt) != 1 || !FindChunk(b, "data", data, dataSize))
        return false;
    WaveFormat w{U16At(b, fmt + 2), U16At(b, fmt + 14), int(U32At(b, fmt + 4))};
    if (!w.Valid())
        return false;
    // The caller's variables are written only from here on, so a failed read leaves them
    // untouched.
    f = w;
    // mid stops at the end of the buffer, so a file cut short gives the samples it has.
    pcm = b.mid(data, dataSize);
    return true;
}

WaveRecorder::WaveRecorder() = default;

WaveRecorder::~WaveRecorder()
{
    StopInput();
}

bool WaveRecorder::SetFormat(const WaveFormat& f)
{
    // The open source was set up with the current format, so it cannot change while recording.
    if (!f.Valid() || recording_)
        return false;
    format_ = f;
    return true;
}

void WaveRecorder::Start()
{
    // Also ends a recording still running, whose samples are lost.
    Clear();
    recording_ = true;
    startMs_ = stopMs_ = Clock::NowMs();
    StartInput();
}

void WaveRecorder::Stop()
{
    // A second Stop must not move the end time noted by the first.
    if (!recording_)
        return;
    StopInput();
    stopMs_ = Clock::NowMs();
    recording_ = false;
}

void WaveRecorder::Clear()
{
    StopInput();
    recording_ = false;
    startMs_ = stopMs_ = 0;
    captured_.clear();
}

std::int64_t WaveRecorder::LengthMs() const
{
    return (recording_ ? Clock::NowMs() : stopMs_) - startMs_;
}

QByteArray WaveRecorder::Pcm() const
{
    // Whole frames are counted before multiplying, so the cut never splits one: 1500 ms at 22050
    // is 33075 frames, or 66150 bytes with 2 bytes each.
    const qsizetype bytes = qsizetype(LengthMs() * format_.rate / 1000) * format_.BlockAlign();
    QByteArray pcm = captured_.left(bytes);
    // Silence is the middle of the range: 0x80 for unsigned 8-bit samples, 0 for signed 16-bit
    // ones.
    if (pcm.size() < bytes)
        pcm.append(bytes - pcm.size(), format_.bits == 8 ? char(0x80) : char(0));
    return pcm;
}

bool WaveRecorder::Save(const QString& path) const
{
    return WriteFileBytes(path, WaveFileBytes(format_, Pcm()));
}

QString RecordingDestination(const QString& name)
{
    if (name.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return name;
    if (name.startsWith(u'\\'))
        return ProgramPath(name);
    // Keeps only the last part, so "sub/take.wav" becomes "take.wav" in the home folder. A name
    // ending in a separator leaves nothing and is refused below.
    const QString file = name.section(QRegularExpression(QStringLiteral("[\\\\/:]")), -1);
    if (file.isEmpty() || file == u"." || file == u"..")
        return QString();
    return QDir(QDir::homePath()).filePath(file);
}

bool RecordingDeviceAvailable()
{
    if (UseFakeMedia())
        return FakeMedia::HasInputDevice();
    return !QMediaDevices::defaultAudioInput().isNull();
}

// Without an input device, or with the fake media under tests, nothing is captured.
void WaveRecorder::StartInput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    const QAudioFormat af = ToAudioFormat(format_);
    // Recording goes on by the clock alone after this return.
    if (UseFakeMedia() || device.isNull() || !device.isFormatSupported(af))
        return;
    source_ = new QAudioSource(device, af, &context_);
    input_ = source_->start();
    if (!input_) {
        StopInput();
        return;
    }
    QObject::connect(input_, &QIODevice::readyRead, &context_, [this] {
        if (input_)
            captured_.append(input_->readAll());
    });
}

void WaveRecorder::StopInput()
{
    if (!source_)
        return;
    // Takes in what arrived since the last readyRead, before the source is stopped.
    if (input_)
        captured_.append(input_->readAll());
    source_->stop();
    delete source_.data();
    // The device belongs to the source and went with it; the null also makes the readyRead handler
    // do nothing.
    input_ = nullptr;
}

}  // namespace platform
