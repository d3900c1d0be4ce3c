/*
 * Checks how the learner's voice is recorded, played back and compared with the sentence. The
 * recording engine chosen in the menu decides the path: engine 2 works through a hidden recorder
 * window and the MCI device named capture, engine 1 through the main window's MMControl1. The
 * tests click record, stop, playback or compare in that order and read the device's mode after
 * each step. The later tests cover the format the recorder stores and the MCI command built from
 * it. Capture device, stored settings and the program's end request outlive a single test, so the
 * fixture resets them.
 */
#include "app/app.h"
#include "app/form1.h"
#include "platform/fake_media_backend.h"
#include "platform/mci_device.h"
#include "platform/msgbox.h"
#include "platform/settings_store.h"
#include "platform/window_support.h"
#include "playback/capture.h"
#include "playback/recorder_window.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "support/playback_fixture.h"

namespace {
// Asks the device itself for its state, so the tests need nothing from inside the recorder window.
QString CaptureMode()
{
    QString mode;
    platform::mciSendString(QStringLiteral("status capture mode"), &mode);
    return mode;
}

// Playback fixture that also clears what a recorder leaves behind: its stored settings, a request
// to end the program and the open capture device.
class Recording : public PlaybackTest
{
protected:
    void SetUp() override
    {
        PlaybackTest::SetUp();
        // A recorder being unloaded writes these settings. Without the deletion, a format saved by
        // one test would replace the defaults another one expects.
        platform::DeleteSetting(QStringLiteral("AudioRecorder"), QStringLiteral("StartUp"));
        // Unloading the recorder requests the program's end; a request left from an earlier test
        // would satisfy the check for it without the recorder doing anything.
        platform::ClearProgramEndRequest();
    }
    void TearDown() override
    {
        // Closed before the base fixture goes down, so the next test does not meet a device still
        // recording or playing.
        platform::mciSendString(QStringLiteral("close capture"));
        PlaybackTest::TearDown();
    }
    // Returns the raw stored text, which is why numbers and flags are compared as strings such as
    // "11025" and "True".
    QString Stored(const char* key)
    {
        return platform::GetSetting(QStringLiteral("AudioRecorder"), QStringLiteral("StartUp"), QString::fromLatin1(key));
    }
};

TEST_F(Recording, HiddenRecorderRecordsStopsAndPlaysBack)
{
    m().SenRecSet(1).Click();      // "录音引擎2"
    Open(1, 1, SentenceStudyMode);
    ClickControl(w(), w().RecordCommand);
    EXPECT_FALSE(w().RecordCommand.Visible());
    EXPECT_TRUE(w().RecordStopCommand.Visible());
    EXPECT_EQ(CaptureMode(), QStringLiteral("recording"));
    EXPECT_TRUE(Playing()) << "the sentence goes on while the learner records";
    // One second takes the sentence from 0.5 s to 1.5 s, short of its end at 2.0 s. The silence
    // checked after the stop therefore comes from the stop button and not from the sentence
    // running out.
    Advance(1000);
    ClickControl(w(), w().RecordStopCommand);
    EXPECT_TRUE(w().RecordCommand.Visible());
    EXPECT_FALSE(w().RecordStopCommand.Visible());
    EXPECT_TRUE(w().UserVoiceCommand.Enabled());
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(w().ReadTimer.Enabled());
    EXPECT_EQ(CaptureMode(), QStringLiteral("stopped"));
    ClickControl(w(), w().UserVoiceCommand);
    EXPECT_EQ(CaptureMode(), QStringLiteral("playing"));
    EXPECT_FALSE(a().AudioRecorder().Visible()) << "the recorder is never shown";
}

// 对比 waits for a recording to compare with; then it reads the sentence once and the recording
// after it, and the reading rests there: no repeat, no next sentence.
TEST_F(Recording, CompareReadsTheSentenceThenTheRecording)
{
    m().SenRecSet(1).Click();      // "录音引擎2"
    Open(1, 1, SentenceStudyMode);
    EXPECT_FALSE(w().RepeatCommand.Enabled()) << "nothing to compare with before a recording";
    ClickControl(w(), w().RecordCommand);
    Advance(1000);
    ClickControl(w(), w().RecordStopCommand);
    ASSERT_TRUE(w().RepeatCommand.Enabled());
    ClickControl(w(), w().RepeatCommand);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Position(), 0.5);
    // Brings the position to 1.5 s, still inside the sentence. The next 600 ms carry it past 2.0
    // s, where the recording takes over.
    Advance(1000);
    EXPECT_EQ(CaptureMode(), QStringLiteral("stopped")) << "the recording waits for the sentence's end";
    Advance(600);                   // the sentence ends at 2.0 s
    EXPECT_FALSE(Playing());
    EXPECT_EQ(CaptureMode(), QStringLiteral("playing"));
    // Far longer than the one-second recording and the usual gap between readings, so a repeat or
    // a move to sentence 2 would have shown by now.
    Advance(5000);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(w().f, 1);
    EXPECT_EQ(CaptureMode(), QStringLiteral("stopped")) << "the recording played to its end";
    EXPECT_TRUE(w().RepeatCommand.Enabled()) << "the comparison can be heard again";
    // A pause while the sentence of a comparison reads drops the recording that was to follow.
    ClickControl(w(), w().RepeatCommand);
    Advance(500);
    PauseBySentencePanel();
    ClickControl(w(), w().SenPlayCommand);
    // The pause came at about 1.0 s, so two seconds are enough to reach the sentence's end, the
    // point where a recording still pending would start.
    Advance(2000);
    EXPECT_EQ(CaptureMode(), QStringLiteral("stopped")) << "a plain reading is not followed by the recording";
}

// Without an input device the learner is told once a run, on either recording engine, and the
// recording still runs (it holds silence).
TEST_F(Recording, WithoutAnInputDeviceTheLearnerIsToldOnce)
{
    platform::FakeMedia::SetInputDevice(false);
    Open(1, 1, SentenceStudyMode);
    // Both engines share one notice: the second round records without telling the learner again,
    // and the count of shown boxes stays at 1.
    for (const int engine : {1, 0}) {
        m().SenRecSet(engine).Click();      // "录音引擎2", "录音引擎1"
        ClickControl(w(), w().RecordCommand);
        EXPECT_TRUE(w().RecordStopCommand.Visible());
        ClickControl(w(), w().RecordStopCommand);
    }
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("没有找到录音设备")));
    // The fake's input device is shared between tests, so it is switched on again for those that
    // follow.
    platform::FakeMedia::SetInputDevice(true);
}

TEST_F(Recording, EngineOneRecordsOnTheMainWindowsWaveDevice)
{
    m().SenRecSet(0).Click();      // "录音引擎1"
    Open(1, 1, SentenceStudyMode);
    ClickControl(w(), w().RecordCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeRecord);
    // Engine 1 does without the recorder window altogether; it is not even created.
    EXPECT_FALSE(a().AudioRecorder.Loaded());
    Advance(500);
    ClickControl(w(), w().RecordStopCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeStop);
    ClickControl(w(), w().UserVoiceCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModePlay);
    // No time has passed since the click, so 0 shows that playback begins at the start of the
    // recording and not where recording stopped.
    EXPECT_EQ(w().MMControl1.Position(), 0);
}

TEST_F(Recording, AnyOtherEngineNumberUsesTheHiddenRecorder)
{
    // No menu item stores it: a settings file holding it.
    RestartWithSettings({{kRecordEngineField, QStringLiteral("0")}});
    // This stored 0 is not the menu's item 0: SenRecSet(0) selects MMControl1, whereas a
    // RecordMode of 0 ends up at the hidden recorder.
    ASSERT_EQ(w().RecordMode, 0);
    Open(1, 1, SentenceStudyMode);
    ClickControl(w(), w().RecordCommand);
    EXPECT_TRUE(a().AudioRecorder.Loaded());
    EXPECT_EQ(CaptureMode(), QStringLiteral("recording"));
}

TEST_F(Recording, RecorderWritesItsSettingsAndEndsTheProgramWhenUnloaded)
{
    // Asking for the recorder creates it; unloading it then writes its values out. As the fixture
    // deleted the stored ones, the defaults are what gets written.
    a().AudioRecorder();
    a().AudioRecorder.Unload();
    EXPECT_EQ(Stored("Rate"), QStringLiteral("11025"));
    EXPECT_EQ(Stored("Channels"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Resolution"), QStringLiteral("16"));
    EXPECT_EQ(Stored("WaveFileName"), QStringLiteral("C:\\Radio.wav"));
    EXPECT_EQ(Stored("WaveAutomaticSave"), QStringLiteral("True"));
    EXPECT_TRUE(platform::ProgramEndRequested());
}

TEST_F(Recording, StoredFormatIsUsedAndAnUnreadableValueKeepsItsDefault)
{
    const auto save = [](const char* key, const char* value) {
        platform::SaveSetting(QStringLiteral("AudioRecorder"), QStringLiteral("StartUp"), QString::fromLatin1(key),
                              QString::fromLatin1(value));
    };
    save("Rate", "22050");
    save("Channels", "2");
    // Not a number, so Resolution keeps 16 while the readable rate and channel count beside it are
    // still taken over.
    save("Resolution", "abc");
    save("WaveAutomaticSave", "False");
    // The recorder is first created here, after the values are saved, so that it starts with them.
    AudioRecorder& recorder = a().AudioRecorder();
    EXPECT_EQ(recorder.Format.Rate, 22050);
    EXPECT_EQ(recorder.Format.Channels, 2);
    EXPECT_EQ(recorder.Format.Resolution, 16);
    EXPECT_FALSE(recorder.WaveAutomaticSave);
}

// Alignment is channels times bits divided by 8, and bytes per second is the rate times the
// alignment. For 44100 Hz, 2 channels and 16 bits that is 2 * 16 / 8 = 4 and 44100 * 4 = 176400.
TEST(CaptureFormat, CommandCarriesAlignmentAndBytesPerSecond)
{
    const struct
    {
        // Given in the order rate, channels, bits, whereas the command names the bits before the
        // rate and the channels after it.
        CaptureFormat format;
        const char* command;
    } cases[] = {
        {{11025, 1, 16}, "set capture alignment 2 bitspersample 16 samplespersec 11025 channels 1 bytespersec 22050"},
        {{22050, 2, 8}, "set capture alignment 2 bitspersample 8 samplespersec 22050 channels 2 bytespersec 44100"},
        {{44100, 2, 16}, "set capture alignment 4 bitspersample 16 samplespersec 44100 channels 2 bytespersec 176400"},
        {{8000, 1, 8}, "set capture alignment 1 bitspersample 8 samplespersec 8000 channels 1 bytespersec 8000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureFormatCommand(c.format), QString::fromLatin1(c.command));
}
}  // namespace
