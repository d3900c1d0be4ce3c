#include "app/app.h"
#include "app/form1.h"
#include "platform/fake_media_backend.h"
#include "support/playback_fixture.h"

namespace {
class WordBrowseLoop : public PlaybackTest
{
protected:
    // Opens lesson 1 in word browse, where the player first stands silent at the sentence's
    // start, then reads sentence 1 (0.5 to 2.0 seconds) with a sentence pause of one second.
    Form1& StartReading(int readCount)
    {
        Open(1, 1, WordBrowseMode);
        Advance(100);
        platform::FakeMedia::Log().clear();
        Form1& f = w();
        f.RecordReadCount = readCount;
        f.WordAutoMode = false;  // "手动进入下一词": the loop ends at the read count
        f.NoteReadSen = true;
        f.Timer25(kSentenceRepeatJob).SetInterval(1000);
        f.playback.SenPlayCommand_Click();
        Advance(1510);
        return f;
    }
};

// In word browse the end of each sentence reading waits the sentence pause of element 12, which
// then reads the sentence again until the read count; the last pause reads nothing more.
TEST_F(WordBrowseLoop, SentencePauseRepeatsTheReadingUntilTheReadCount)
{
    Form1& f = StartReading(2);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(f.CurrentReadCount, 1);
    EXPECT_TRUE(f.Timer25(kSentenceRepeatJob).Enabled()) << "the end of the reading arms the sentence pause";
    EXPECT_EQ(Seeks(500), 1);
    Advance(990);
    EXPECT_EQ(Seeks(500), 1) << "the pause is not over yet";
    Advance(20);
    EXPECT_EQ(Seeks(500), 2);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(f.ReadTimer.Enabled());
    EXPECT_FALSE(f.Timer25(kSentenceRepeatJob).Enabled());
    Advance(1500);
    EXPECT_EQ(f.CurrentReadCount, 2);
    Advance(5000);
    EXPECT_EQ(Seeks(500), 2) << "the read count is reached";
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(f.Timer25(kSentenceRepeatJob).Enabled());
}

// A pause ends a pending step of the loop.
TEST_F(WordBrowseLoop, PauseEndsAPendingStep)
{
    Form1& f = StartReading(3);
    ASSERT_TRUE(f.Timer25(kSentenceRepeatJob).Enabled());
    f.playback.VoicePause();
    Advance(3000);
    EXPECT_EQ(Seeks(500), 1);
    EXPECT_FALSE(Playing());
}
}  // namespace
