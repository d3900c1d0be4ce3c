#pragma once

#include <QString>

#include <cstdint>

// The recording format of the hidden recorder, as its settings hold it: samples per second,
// channels (1 or 2) and bits per sample (8 or 16).
struct CaptureFormat
{
    std::int32_t Rate = 11025;
    std::int16_t Channels = 1;
    std::int16_t Resolution = 16;
};

// The recorder's wave device, opened under the alias "capture" through the multimedia string
// commands; no command reports anything back. Opening discards whatever the device held.
void OpenCapture();
void SetCaptureFormat(const CaptureFormat& format);
void StartCapture();
void StopCapture();
void CloseCapture();
void PlayCaptureFrom(std::int32_t ms);
// "set capture alignment A bitspersample B samplespersec R channels C bytespersec Y".
QString CaptureFormatCommand(const CaptureFormat& format);
