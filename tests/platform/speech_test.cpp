/*
 * Drives a voice against a fake engine and checks when it reports speaking and when done. Speak
 * returns while the text is still being spoken, and Advance moves the time on, so a test can stop
 * one millisecond short of an end and then land on it. Durations follow from the character count
 * and the rate.
 */
#include "platform/speech.h"
#include "support/services_fixture.h"

using platform::SpVoice;

namespace {
class SpeechTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The log belongs to the class, not to one voice, so entries from an earlier test would
        // otherwise remain.
        SpVoice::SpokenLog().clear();
    }
    int State() { return voice.Status().RunningState; }
    SpVoice voice;
};

TEST_F(SpeechTest, ListsEnglishVoicesAndAMandarinVoice)
{
    const auto voices = SpVoice::GetVoices();
    ASSERT_GE(voices.size(), 2u);
    EXPECT_TRUE(voices.front().description.contains(QStringLiteral("English")));
    EXPECT_TRUE(voices.back().description.contains(QStringLiteral("Chinese")));
    EXPECT_TRUE(voice.SetVoice(int(voices.size()) - 1));
    // Indices start at 0, so the count itself is the first one out of range.
    EXPECT_FALSE(voice.SetVoice(int(voices.size())));              // refused: keeps the choice
    EXPECT_EQ(voice.Voice(), int(voices.size()) - 1);
}

// The fake engine speaks 60 ms per character at rate 0; the voice reads "speaking" until then.
TEST_F(SpeechTest, SpeaksInTheBackgroundUntilTheSpeechEnds)
{
    voice.Speak(QStringLiteral("Hello"));                          // 300 ms
    EXPECT_EQ(State(), SpVoice::SRSEIsSpeaking);
    Advance(299);
    EXPECT_EQ(State(), SpVoice::SRSEIsSpeaking);
    Advance(1);
    EXPECT_EQ(State(), SpVoice::SRSEDone);
    voice.Speak(QString());                                         // an empty text speaks nothing
    EXPECT_EQ(State(), SpVoice::SRSEDone);
    EXPECT_EQ(SpVoice::SpokenLog(), QStringList{QStringLiteral("Hello")});
}

TEST_F(SpeechTest, QueuesAfterTheRunningSpeechOrPurgesIt)
{
    voice.Speak(QStringLiteral("Hello"));                          // 300 ms
    Advance(100);
    voice.Speak(QStringLiteral("你好"));                            // 120 ms after it
    // The second text runs from 300 to 420 ms. This brings the time to 400, still speaking, and
    // the next 20 end it.
    Advance(300);
    EXPECT_EQ(State(), SpVoice::SRSEIsSpeaking);
    Advance(20);
    EXPECT_EQ(State(), SpVoice::SRSEDone);
    voice.Speak(QStringLiteral("A long sentence"));
    // The 15 characters of the running sentence would take 900 ms; purged, they leave only the 120
    // ms of "Hi".
    voice.Speak(QStringLiteral("Hi"), SpVoice::SVSFlagsAsync | SpVoice::SVSFPurgeBeforeSpeak);
    Advance(120);
    EXPECT_EQ(State(), SpVoice::SRSEDone);
}

TEST_F(SpeechTest, PauseHoldsTheSpeechUntilResumed)
{
    voice.Speak(QStringLiteral("Hello"));
    Advance(100);
    voice.Pause();
    // Paused time does not count, however long: 100 of 300 ms are spoken, so 200 remain after
    // Resume. A paused voice still reads as speaking.
    Advance(5000);
    EXPECT_EQ(State(), SpVoice::SRSEIsSpeaking);
    voice.Resume();
    Advance(199);
    EXPECT_EQ(State(), SpVoice::SRSEIsSpeaking);
    Advance(1);
    EXPECT_EQ(State(), SpVoice::SRSEDone);
}

TEST_F(SpeechTest, RateAndVolumeKeepTheirRanges)
{
    const struct { int rate; bool taken; } rates[] = {{-10, true}, {10, true}, {11, false}, {-11, false}, {0, true}};
    for (const auto& r : rates) {
        // A known rate set first shows that a refused value leaves the old one in place.
        voice.SetRate(3);
        EXPECT_EQ(voice.SetRate(r.rate), r.taken) << r.rate;
        EXPECT_EQ(voice.Rate(), r.taken ? r.rate : 3) << r.rate;
    }
    EXPECT_FALSE(voice.SetVolume(101));
    EXPECT_TRUE(voice.SetVolume(0));
    EXPECT_EQ(voice.Volume(), 0);
    voice.SetRate(10);                                             // three times as fast
    voice.Speak(QStringLiteral("Hello"));
    // At a third of 60 ms, each of the five characters takes 20 ms.
    Advance(100);
    EXPECT_EQ(State(), SpVoice::SRSEDone);
}
}  // namespace
