#include "app/form1.h"
#include "modes/controls.h"
#include "platform/fake_media_backend.h"
#include "platform/mci_device.h"
#include "platform/menu.h"
#include "support/study_fixture.h"

// The program folder as a learner installs it: the first recording engine, chosen in the sentence
// study's settings menu, records on the wave file the folder ships beside the program. The file is
// opened at every start, but only its format is read then: no player loads it until something is
// to be played.
class BundledRecording : public StudyTest
{
};

TEST_F(BundledRecording, EngineOneRecordsStopsAndPlaysBack)
{
    const auto elementLoads = [] { return platform::FakeMedia::Log().filter(QStringLiteral("Recorder.wav")); };
    EXPECT_EQ(elementLoads(), QStringList()) << "at start-up";
    ClickTab(SentenceStudyMode);
    Advance(1000);
    platform::Menu::ClearLastPopup();
    Click(w(), w().Image10(kSentenceSettingsIcon));
    ASSERT_TRUE(RunPopupItem(QStringLiteral("录音引擎1")));
    Click(w(), w().RecordCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeRecord);
    EXPECT_EQ(elementLoads(), QStringList());
    Advance(500);
    Click(w(), w().RecordStopCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeStop);
    EXPECT_TRUE(w().UserVoiceCommand.Enabled());
    Click(w(), w().UserVoiceCommand);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModePlay);
    EXPECT_EQ(platform::FakeMedia::Log().filter(QStringLiteral("recording1.wav")).size(), 1)
        << "the recording plays from a file of its own";
}
