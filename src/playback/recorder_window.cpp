#include "playback/recorder_window.h"

#include <limits>

#include "platform/settings_store.h"
#include "platform/window_support.h"

namespace {
const QString kApp = QStringLiteral("AudioRecorder");
const QString kSection = QStringLiteral("StartUp");

QString Stored(const QString& key, const QString& defaultValue)
{
    return platform::GetSetting(kApp, kSection, key, defaultValue);
}

// A stored number of the given width; anything else keeps the value as it was.
template <class T>
void ReadNumber(const QString& key, T& value)
{
    bool ok = false;
    const qlonglong v = Stored(key, QString::number(value)).trimmed().toLongLong(&ok);
    if (ok && v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
        value = T(v);
}
}  // namespace

AudioRecorder::AudioRecorder()
{
    SetBorderStyle(0);
}

// An absent value takes its default; a value that is no number of its width keeps it too.
void AudioRecorder::ReadSettings()
{
    Format = CaptureFormat();
    ReadNumber(QStringLiteral("Rate"), Format.Rate);
    ReadNumber(QStringLiteral("Channels"), Format.Channels);
    ReadNumber(QStringLiteral("Resolution"), Format.Resolution);
    WaveFileName = Stored(QStringLiteral("WaveFileName"), QStringLiteral("C:\\Radio.wav"));
    const QString save = Stored(QStringLiteral("WaveAutomaticSave"), QStringLiteral("True"));
    WaveAutomaticSave = save.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
}

void AudioRecorder::WriteSettings() const
{
    platform::SaveSetting(kApp, kSection, QStringLiteral("Rate"), QString::number(Format.Rate));
    platform::SaveSetting(kApp, kSection, QStringLiteral("Channels"), QString::number(Format.Channels));
    platform::SaveSetting(kApp, kSection, QStringLiteral("Resolution"), QString::number(Format.Resolution));
    platform::SaveSetting(kApp, kSection, QStringLiteral("WaveFileName"), WaveFileName);
    platform::SaveSetting(kApp, kSection, QStringLiteral("WaveAutomaticSave"),
                          WaveAutomaticSave ? QStringLiteral("True") : QStringLiteral("False"));
}

void AudioRecorder::Form_Load()
{
    OpenCapture();
    ReadSettings();
    SetCaptureFormat(Format);
}

void AudioRecorder::cmdReset_Click()
{
    OpenCapture();
    ReadSettings();
    SetCaptureFormat(Format);
}

void AudioRecorder::cmdRecord_Click()
{
    OpenCapture();
    SetCaptureFormat(Format);
    StartCapture();
}

void AudioRecorder::cmdStop_Click()
{
    StopCapture();
}

void AudioRecorder::cmdPlay_Click()
{
    PlayCaptureFrom(0);
}

// The last window of the exit: the recording is dropped, the settings kept, the program ends.
void AudioRecorder::Form_Unload(int&)
{
    CloseCapture();
    WriteSettings();
    platform::EndProgram();
}
