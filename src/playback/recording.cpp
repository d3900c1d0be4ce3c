#include "playback/playback.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/msgbox.h"
#include "platform/wave_recorder.h"
#include "playback/recorder_window.h"

namespace {
// Engine 1's wave device opened on \Recorder.wav, ready for its next command.
void OpenWaveDevice(platform::MciDevice& device)
{
    device.Notify = false;
    device.Wait = true;
    device.Shareable = false;
    device.DeviceType = QStringLiteral("WaveAudio");
    device.SetCommand(QStringLiteral("close"));
    device.FileName = ProgramPath(QStringLiteral("\\Recorder.wav"));
    device.SetCommand(QStringLiteral("open"));
}
}  // namespace

void Playback::PrepareRecorderDevice()
{
    OpenWaveDevice(w.MMControl1);
}

// The sentence and the reading loop go on while the learner records. A machine without an input
// device records silence; the learner is told so once a run.
void Playback::RecordCommand_Click()
{
    if (!platform::RecordingDeviceAvailable() && !std::exchange(w.NoRecordingDeviceTold, true))
        platform::MsgBox(QStringLiteral("没有找到录音设备：录音需要麦克风等声音输入设备。请连接并打开录音设备后再录音。"),
                         platform::vbInformation, QStringLiteral("提示"));
    w.RecordCommand.SetVisible(false);
    w.RecordStopCommand.SetVisible(true);
    if (w.RecordMode == 1) {
        OpenWaveDevice(w.MMControl1);
        w.MMControl1.SetCommand(QStringLiteral("record"));
        return;
    }
    AudioRecorder& recorder = app().AudioRecorder();
    recorder.cmdReset_Click();
    recorder.cmdRecord_Click();
}

void Playback::RecordStopCommand_Click()
{
    w.RecordCommand.SetVisible(true);
    w.RecordStopCommand.SetVisible(false);
    if (w.RecordMode == 1)
        w.MMControl1.SetCommand(QStringLiteral("stop"));
    else
        app().AudioRecorder().cmdStop_Click();
    w.ReadTimer.SetEnabled(false);
    VoicePause();
    w.UserVoiceCommand.SetEnabled(true);
    w.RepeatCommand.SetEnabled(true);
}

// The recording from its beginning, as often as the learner asks.
void Playback::UserVoiceCommand_Click()
{
    if (w.RecordMode == 1) {
        w.MMControl1.SetFrom(0);
        w.MMControl1.SetCommand(QStringLiteral("play"));
        return;
    }
    app().AudioRecorder().cmdPlay_Click();
}

// The sentence as the learner is to say it, then the learner's own reading of it: the recording
// plays once the sentence's reading has ended, and the loop rests there.
void Playback::RepeatCommand_Click()
{
    SenPlayCommand_Click();
    w.CompareWithRecording = true;
}
