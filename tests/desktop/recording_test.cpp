#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::Heard;

namespace {
constexpr int kTone = 440;      // the private server's input plays this tone
}  // namespace

// 录音 in sentence study, past the half minute where the reading used to fall silent, records
// from the sound server's input; 您的读音 plays the recording back: the input's tone is heard;
// 对比 reads the sentence and then plays the recording.
TEST(Recording, ARecordingMadeWithTheRecordButtonPlaysBack)
{
    Desktop d;
    if (!d.Ready())
        GTEST_SKIP() << d.Error().toStdString();
    ASSERT_TRUE(d.StartListening());
    ASSERT_TRUE(d.StartProgram());
    const desktop::WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid());
    desktop::Wait(40000);
    d.Click(main, places::kSentenceStudyTab);
    d.Settle();
    d.Click(main, places::kRecordButton);
    desktop::Wait(1000);
    EXPECT_TRUE(d.SourceOutputs().contains(QStringLiteral("Source Output #"))) << "the program records from the server";
    desktop::Wait(2500);
    d.Click(main, places::kRecordButton);       // 停止
    d.Settle();
    desktop::Wait(1000);
    // What was heard until now, and what is heard from 您的读音 on, recorded apart: a busy null
    // sink skips what it falls behind with, so times within one recording do not keep step with
    // the clicks.
    const Heard before = d.StopListening();
    EXPECT_LT(before.LongestToneMs(0, before.LengthMs(), kTone), 400) << "the tone is heard only from the recording";
    ASSERT_TRUE(d.StartListening());
    d.Click(main, places::kOwnVoiceButton);
    desktop::Wait(5000);
    const Heard heard = d.StopListening();
    SCOPED_TRACE(("heard: " + heard.Outline()).toStdString());
    // The recording lasts three and a half seconds; its first moments may be silence, while the
    // input starts.
    EXPECT_GE(heard.LongestToneMs(0, heard.LengthMs(), kTone), 1500) << "the recording played back holds the tone";
    ASSERT_TRUE(d.StartListening());
    d.Click(main, places::kCompareButton);
    desktop::Wait(9000);
    const Heard compared = d.StopListening();
    SCOPED_TRACE(("对比 heard: " + compared.Outline()).toStdString());
    const int first = compared.FirstSoundMs();
    ASSERT_GE(first, 0) << "对比 is silent";
    EXPECT_LT(compared.LongestToneMs(first, first + 800, kTone), 200) << "the sentence is heard first";
    EXPECT_GE(compared.LongestToneMs(first, compared.LengthMs(), kTone), 1500) << "the recording follows the sentence";
    EXPECT_EQ(d.CloseProgram(), 0);
}

// Without any sound device, 录音 tells the learner that no recording device is there.
TEST(Recording, WithoutAnInputDeviceTheLearnerIsTold)
{
    Desktop d(Desktop::Options{.sound = false});
    if (!d.Ready())
        GTEST_SKIP() << d.Error().toStdString();
    ASSERT_TRUE(d.StartProgram());
    const desktop::WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid());
    d.Click(main, places::kSentenceStudyTab);
    d.Settle();
    d.Click(main, places::kRecordButton);
    const desktop::WindowInfo box = d.WaitForWindow(QStringLiteral("提示"));
    ASSERT_TRUE(box.Valid()) << "no message";
    d.Activate(box);
    d.Key(QStringLiteral("Return"));
    d.Settle();
    EXPECT_FALSE(d.WindowTitled(QStringLiteral("提示")).Valid());
    EXPECT_EQ(d.CloseProgram(), 0);
}
