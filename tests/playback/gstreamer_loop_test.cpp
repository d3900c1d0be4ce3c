#include <algorithm>

#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/clock.h"
#include "platform/media_backend.h"
#include "platform/timer.h"
#include "support/playback_fixture.h"
#include "support/services_fixture.h"

namespace {
// The reading loop on the real GStreamer player and the real clock: lesson 3's voice is a real
// three-second MP3.
class GStreamerReadingLoop : public PlaybackTest
{
protected:
    void SetUp() override
    {
        PlaybackTest::SetUp();
        ASSERT_TRUE(QFile::copy(MediaFixture("tone3s.mp3"), ProgramFolder() + QStringLiteral("/Sound/日常英语口语句库/3.mp3")));
        WriteLesson(3, {Sen(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("0.3"), QStringLiteral("0.8")),
                        Sen(QStringLiteral("Two"), QStringLiteral("二"), QStringLiteral("1.2"), QStringLiteral("1.6")),
                        Sen(QStringLiteral("Three"), QStringLiteral("三"), QStringLiteral("2.75"), QStringLiteral("9"))});
        // Timers the opening of the default lesson left running were armed on the test clock:
        // stopped here, they start on the real one.
        w().ReadTimer.SetEnabled(false);
        w().playback.CloseTimer();
        platform::Clock::UseRealClock();
        w().Timer3Interval = 10;
        w().SenReadCount = 2;
        w().PlayMode = 1;
    }

    // Notes, each time a reading ends, how far past the sentence's end the poll found the player.
    void WatchReadingEnds()
    {
        platform::Timer& poll = w().ReadTimer;
        poll.Timer_ = [this, &poll, tick = poll.Timer_] {
            const bool reading = poll.Enabled();
            tick();
            if (reading && !poll.Enabled())
                overshoots_.push_back(w().GetCurrentPosition - Val(w().S2));
        };
    }

    std::vector<double> overshoots_;
    platform::ScopedMediaChoice real_{platform::MediaChoice::Real};
};

TEST_F(GStreamerReadingLoop, StopsJustPastEachEndRepeatsAndMovesOn)
{
    WatchReadingEnds();
    Open(3, 1, SentenceStudyMode);
    ASSERT_TRUE(WaitFor([&] { return w().f == 3; }, 10000)) << "sentence study moves on by itself";
    ASSERT_EQ(overshoots_.size(), 4u) << "sentences 1 and 2 are read twice each";
    // A busy machine can hold a tick back now and then, so one reading may overrun by a few
    // ticks; the nearest stop shows the poll's own step, and none runs on into the next words.
    for (double o : overshoots_) {
        EXPECT_GT(o, 0);
        EXPECT_LT(o, 0.25) << "no reading runs on past its end";
    }
    EXPECT_LT(*std::min_element(overshoots_.begin(), overshoots_.end()), 0.05)
        << "the 10 ms poll stops the sentence right after its end";
}

// The last sentence ends after the recording: the end of the media ends each reading.
TEST_F(GStreamerReadingLoop, SentenceEndingPastTheRecordingStillEnds)
{
    w().PlayMode = 0;
    Open(3, 3, SentenceStudyMode);
    ASSERT_TRUE(WaitFor([&] { return w().CurrentReadCount == 2 && !w().Timer3.Enabled(); }, 8000))
        << "both readings of the last sentence end";
    EXPECT_EQ(w().f, 3);
}
}  // namespace
