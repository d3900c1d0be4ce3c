#pragma once

#include <QString>

#include "platform/form.h"
#include "playback/capture.h"

// The hidden recorder of recording engine 2: it owns the "capture" device and keeps its format
// in the per-user settings store (application "AudioRecorder", section "StartUp"). It is never
// shown; unloading it writes its settings and ends the program.
class AudioRecorder : public platform::Form
{
public:
    AudioRecorder();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdReset_Click();
    void cmdRecord_Click();
    void cmdStop_Click();
    void cmdPlay_Click();

    CaptureFormat Format;
    QString WaveFileName;
    bool WaveAutomaticSave = true;

private:
    void ReadSettings();
    void WriteSettings() const;
};
