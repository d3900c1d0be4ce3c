#include "playback/capture.h"

#include "common/numbers.h"
#include "common/strings.h"
#include "platform/mci_device.h"

namespace {
void Send(const QString& command)
{
    platform::mciSendString(command);
}
}  // namespace

// Only the recorder's own device is closed: the main window's devices (the backup engine's
// players and the wave recorder of engine 1) stay open.
void OpenCapture()
{
    Send(QStringLiteral("close capture"));
    Send(QStringLiteral("open new type waveaudio alias capture"));
}

// The block alignment is bits times channels over 8, halves to even; bytes per second follow.
QString CaptureFormatCommand(const CaptureFormat& format)
{
    const auto product = std::int16_t(format.Resolution * format.Channels);
    const std::int64_t alignment = CInt(double(product) / 8);
    const std::int64_t bytesPerSecond = alignment * std::int64_t(format.Rate);
    return QStringLiteral("set capture alignment ") + CStr(alignment) + QStringLiteral(" bitspersample ")
           + CStr(format.Resolution) + QStringLiteral(" samplespersec ") + CStr(format.Rate)
           + QStringLiteral(" channels ") + CStr(format.Channels) + QStringLiteral(" bytespersec ")
           + CStr(bytesPerSecond);
}

void SetCaptureFormat(const CaptureFormat& format)
{
    Send(QStringLiteral("seek capture to start"));
    Send(CaptureFormatCommand(format));
}

void StartCapture()
{
    Send(QStringLiteral("record capture"));
}

void StopCapture()
{
    Send(QStringLiteral("stop capture"));
}

void CloseCapture()
{
    Send(QStringLiteral("close capture"));
}

void PlayCaptureFrom(std::int32_t ms)
{
    Send(QStringLiteral("set capture time format ms"));
    Send(QStringLiteral("play capture from ") + CStr(ms));
}
