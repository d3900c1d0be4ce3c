#include <map>
#include <vector>

#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"
#include "platform/media_backend.h"
#include "platform/timer.h"
#include "support/playback_fixture.h"
#include "support/services_fixture.h"

namespace {
// The reading loop on the real GStreamer player and the real clock: lesson 3's voice is a real
// three-second MP3 whose sentences lie about a second apart, so a reading that runs on into the
// next sentence's words shows even on a loaded machine. How soon after its end the poll stops a
// reading is measured in bench/ (bench_playback).
class GStreamerReadingLoop : public PlaybackTest
{
protected:
    // Lesson 3 in the course's title list, its file and its voice.
    void AddToProgramFolder() override
    {
        ASSERT_TRUE(QFile::copy(MediaFixture("tone3s.mp3"), ProgramFolder() + QStringLiteral("/Sound/日常英语口语句库/3.mp3")));
        WriteLesson(3, {Sen(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("0.2"), QStringLiteral("0.5")),
                        Sen(QStringLiteral("Two"), QStringLiteral("二"), QStringLiteral("1.4"), QStringLiteral("1.7")),
                        Sen(QStringLiteral("Three"), QStringLiteral("三"), QStringLiteral("2.75"), QStringLiteral("9"))});
        ASSERT_TRUE(SaveRichTextFile(ProgramFolder() + QStringLiteral("/SETTING/booklist/日常英语口语句库.dat"),
                                     QStringLiteral("^第一课^第二课^第三课^")));
    }
    void SetUp() override
    {
        PlaybackTest::SetUp();
        // Timers the opening of the default lesson left running were armed on the test clock:
        // stopped here, they start on the real one.
        w().ReadTimer.SetEnabled(false);
        w().playback.CloseTimer();
        platform::Clock::UseRealClock();
        // Sentence study's reading options.
        m().SenReadTimeSet(0).Click();     // "无间隔"
        m().SenModeReadSet(2).Click();     // "2次"
        m().SenReadSet(1).Click();         // "自动进入下一句"
    }

    // Notes, each time a reading ends, its sentence and how far past the sentence's end the poll
    // found the player.
    void WatchReadingEnds()
    {
        platform::Timer& poll = w().ReadTimer;
        poll.Timer_ = [this, &poll, tick = poll.Timer_] {
            const bool reading = poll.Enabled();
            const int sentence = w().f;
            tick();
            if (reading && !poll.Enabled())
                ends_.push_back({sentence, w().GetCurrentPosition - Val(w().S2)});
        };
    }

    struct ReadingEnd
    {
        int sentence;
        double pastEnd;     // seconds
    };
    std::vector<ReadingEnd> ends_;
    platform::ScopedMediaChoice real_{platform::MediaChoice::Real};
};

TEST_F(GStreamerReadingLoop, StopsAtEachEndRepeatsAndMovesOn)
{
    WatchReadingEnds();
    Open(3, 1, SentenceStudyMode);
    ASSERT_TRUE(WaitFor([&] { return w().f == 3; }, 30000)) << "sentence study moves on by itself";
    std::vector<int> read;
    for (const ReadingEnd& e : ends_)
        read.push_back(e.sentence);
    EXPECT_EQ(read, (std::vector<int>{1, 1, 2, 2})) << "each sentence is read twice before the next";
    // The words of the next sentence start 0.9 s after sentence 1 ends and 1.05 s after sentence 2.
    const std::map<int, double> gapToNext = {{1, 0.9}, {2, 1.05}};
    for (const ReadingEnd& e : ends_) {
        SCOPED_TRACE(e.sentence);
        EXPECT_GE(e.pastEnd, 0) << "a reading ends once the player is at its end, not before";
        EXPECT_LT(e.pastEnd, gapToNext.at(e.sentence)) << "no reading runs on into the next sentence's words";
    }
}

// The last sentence ends after the recording: the end of the media ends each reading.
TEST_F(GStreamerReadingLoop, SentenceEndingPastTheRecordingStillEnds)
{
    m().SenReadSet(0).Click();     // "手动进入下一句"
    Open(3, 3, SentenceStudyMode);
    ASSERT_TRUE(WaitFor([&] { return w().CurrentReadCount == 2 && !w().Timer3.Enabled(); }, 30000))
        << "both readings of the last sentence end";
    EXPECT_EQ(w().f, 3);
}
}  // namespace
