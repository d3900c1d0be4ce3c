#include "app/app.h"
#include "app/form1.h"
#include "platform/speech.h"
#include "playback/chinese_speech.h"
#include "playback/english_speech.h"
#include "support/playback_fixture.h"

namespace {
using SpeechWindows = PlaybackTest;

TEST_F(SpeechWindows, EnglishVoiceAndRateComeBackFromTheirSlots)
{
    w().TM2 = QStringLiteral("1");
    w().TM3 = QStringLiteral("-4");
    Form7& english = a().Form7();
    EXPECT_EQ(english.VoiceCB.ListIndex(), 1);
    EXPECT_EQ(english.Voice->Voice(), 1);
    EXPECT_EQ(english.Voice->Rate(), -4);
    EXPECT_EQ(english.RateSldr.Value(), -4);
    english.RateSldr.SetValue(-10);
    english.RateSldr_Scroll();
    EXPECT_EQ(w().TM3, QStringLiteral("-10"));
    a().Form7.Unload();
    EXPECT_EQ(a().Form7().RateSldr.Value(), -10) << "every load applies the slots again";
}

TEST_F(SpeechWindows, StoredValuesTheEngineRefusesLeaveItsOwn)
{
    w().TM2 = QStringLiteral("99");
    w().TM3 = QStringLiteral("15");
    Form7& english = a().Form7();
    EXPECT_EQ(english.VoiceCB.ListIndex(), -1);
    EXPECT_EQ(w().TM2, QStringLiteral("99"));
    EXPECT_EQ(english.Voice->Rate(), 0);
    EXPECT_EQ(english.RateSldr.Value(), 0);
}

TEST_F(SpeechWindows, MinimisedWindowSpeaksNothingButCountsTheReading)
{
    Open(1, 1, FullTextMode);
    w().playback.VoicePause();
    w().ReadTimer.SetEnabled(false);
    w().SetWindowState(platform::vbMinimized);
    w().CurrentReadCount = 0;
    platform::SpVoice::SpokenLog().clear();
    a().Form7().Command2_Click();
    Advance(200);
    EXPECT_TRUE(platform::SpVoice::SpokenLog().isEmpty());
    EXPECT_EQ(w().CurrentReadCount, 1);
    EXPECT_TRUE(w().Timer5.Enabled());
}

TEST_F(SpeechWindows, ChineseReadingCountFromTheSlotAndItsList)
{
    for (const auto& [slot, index] : {std::pair{"3", 2}, std::pair{"0", -1}, std::pair{"9", -1}}) {
        w().TM13 = QString::fromLatin1(slot);
        Form16& chinese = a().Form16();
        EXPECT_EQ(chinese.Combo1.ListIndex(), index) << slot;
        a().Form16.Unload();
        ProcessEvents();
    }
}

TEST_F(SpeechWindows, ChineseIsSpokenItsNumberOfTimesAboutASecondApart)
{
    Open(1, 1, WordDictationMode);
    w().playback.VoicePause();
    w().TM13 = QStringLiteral("3");
    platform::SpVoice::SpokenLog().clear();
    a().Form16().Command1_Click();
    Advance(180 + 1000 + 100);
    EXPECT_EQ(platform::SpVoice::SpokenLog().size(), 2);
    Advance(5000);
    EXPECT_EQ(platform::SpVoice::SpokenLog().size(), 3);
    EXPECT_EQ(w().f, 1) << "word dictation does not move on";
    EXPECT_FALSE(a().Form16().Timer1.Enabled());
}

TEST_F(SpeechWindows, PlayingTheNextSentenceDropsAPendingChineseAdvance)
{
    w().TM14 = QStringLiteral("1");
    w().TM13 = QStringLiteral("1");
    w().PlayMode = 1;
    Open(1, 1, SentenceStudyMode);
    Advance(1510 + 1000 + 300);
    ASSERT_TRUE(a().Form16().Timer4.Enabled() || a().Form16().Timer1.Enabled());
    w().playback.SenPlayCommand_Click();
    EXPECT_FALSE(a().Form16().Timer4.Enabled());
    EXPECT_FALSE(a().Form16().Timer1.Enabled());
    Advance(1400);
    EXPECT_EQ(w().f, 1);
}

TEST_F(SpeechWindows, TestButtonWithEmptyTextSpeaksNothing)
{
    Form7& english = a().Form7();
    english.Text1.SetText(QString());
    platform::SpVoice::SpokenLog().clear();
    english.Command3_Click();
    EXPECT_TRUE(platform::SpVoice::SpokenLog().isEmpty());
    EXPECT_FALSE(english.Timer1.Enabled());
    EXPECT_FALSE(english.Timer3.Enabled());
}
}  // namespace
