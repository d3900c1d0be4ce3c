/*
 * Exercises the English speech window Form7 and the Chinese one Form16, from stored settings to
 * spoken text. A restart with chosen settings fills the main window's slots; loading a speech
 * window applies them to its voice and controls, and changes made there go back to the slots.
 * Spoken text is read from SpVoice's static log, so tests that count or rule out speech clear it
 * shortly before the action they judge. Advance moves time on, which lets a test look between two
 * readings and after the last.
 */
#include <string>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/media_backend.h"
#include "platform/speech.h"
#include "playback/chinese_speech.h"
#include "playback/english_speech.h"
#include "support/course_fixture.h"
#include "support/playback_fixture.h"

namespace {
using SpeechWindows = PlaybackTest;

TEST_F(SpeechWindows, EnglishVoiceAndRateComeBackFromTheirSlots)
{
    RestartWithSettings({{kEnglishVoiceField, QStringLiteral("1")}, {kEnglishRateField, QStringLiteral("-4")}});
    Form7& english = a().Form7();
    EXPECT_EQ(english.VoiceCB.ListIndex(), 1);
    EXPECT_EQ(english.Voice->Voice(), 1);
    EXPECT_EQ(english.Voice->Rate(), -4);
    EXPECT_EQ(english.RateSldr.Value(), -4);
    // Home takes the slider to its lower end, -10. That differs from the restored -4, so the check
    // after the unload can tell the slot's new value from the old one.
    PressKeys(english.RateSldr, Qt::Key_Home);
    ASSERT_EQ(english.RateSldr.Value(), -10);
    EXPECT_EQ(w().TM3, QStringLiteral("-10"));
    // The reference english belongs to the window unloaded here, so the next line asks for the
    // form again, which loads it anew.
    a().Form7.Unload();
    EXPECT_EQ(a().Form7().RateSldr.Value(), -10) << "every load applies the slots again";
}

TEST_F(SpeechWindows, AStoredRateTheEngineRefusesLeavesItsOwn)
{
    // 15 is above the engine's top rate of 10. It is dropped, not cut down to 10: the voice keeps
    // its 0, and the slider shows the voice's rate instead of the slot's.
    RestartWithSettings({{kEnglishRateField, QStringLiteral("15")}});
    Form7& english = a().Form7();
    EXPECT_EQ(english.Voice->Rate(), 0);
    EXPECT_EQ(english.RateSldr.Value(), 0);
}

// On the voice list the speech library gives, each window reads with a voice of its own language:
// a stored index that names none (a first start's empty slot, whose 0 is the first English voice;
// an index past a list that shrank) gives way to the first voice of the language, which reaches
// the slot; an index that names one stays.
TEST_F(SpeechWindows, EachWindowReadsWithAVoiceOfItsLanguage)
{
    const platform::ScopedMediaChoice real{platform::MediaChoice::Real};
    const std::vector<platform::SpeechVoiceInfo> voices = platform::SpVoice::GetVoices();
    std::vector<int> english, mandarin;
    // These are positions in the whole list, the numbering the slots store, not ranks within a
    // language. With voices English, Mandarin, English, english holds 0 and 2 and mandarin holds
    // 1.
    for (int i = 0; i < int(voices.size()); ++i) {
        if (voices[size_t(i)].SpeaksEnglish())
            english.push_back(i);
        if (voices[size_t(i)].SpeaksMandarin())
            mandarin.push_back(i);
    }
    // english[1] below needs two English voices, and front() and back() need a Mandarin one; the
    // ASSERTs end the test before an empty or short vector is read.
    ASSERT_GE(english.size(), 2u);
    ASSERT_FALSE(mandarin.empty());
    ASSERT_EQ(english.front(), 0) << "a first start's index names an English voice";
    // One past the last index: with 4 voices, 0 to 3 name a voice and this is "4".
    const QString past = CStr(int(voices.size()));
    const struct { bool chinese; QString stored; int voice; } cases[] = {
        {true, QString(), mandarin.front()},         {true, QStringLiteral("0"), mandarin.front()},
        {true, past, mandarin.front()},              {true, QStringLiteral("-1"), mandarin.front()},
        {true, CStr(english[1]), mandarin.front()},  {true, CStr(mandarin.back()), mandarin.back()},
        {false, QString(), english.front()},         {false, CStr(mandarin.front()), english.front()},
        {false, past, english.front()},              {false, CStr(english[1]), english[1]},
    };
    for (const auto& c : cases) {
        RestartWithSettings({{c.chinese ? kChineseVoiceField : kEnglishVoiceField, c.stored}});
        // Bound as a reference before the window loads, so the last check reads what loading wrote
        // to the slot.
        const QString& slot = c.chinese ? w().TM11 : w().TM2;
        // The forms are different types, so one operand is cast to the shared base to give the
        // conditional a common type.
        SpeechWindow& window = c.chinese ? static_cast<SpeechWindow&>(a().Form16()) : a().Form7();
        const std::string what = (c.chinese ? "Chinese, stored " : "English, stored ") + c.stored.toStdString();
        EXPECT_EQ(window.Voice->Voice(), c.voice) << what;
        EXPECT_EQ(window.VoiceCB.ListIndex(), c.voice) << what;
        EXPECT_EQ(window.VoiceCB.Text(), voices[size_t(c.voice)].description) << what;
        EXPECT_EQ(slot, CStr(c.voice)) << what;
    }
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

// The stored count shows in the window's list; a stored 0 starts as the one reading it stands
// for, a count past the list shows none.
TEST_F(SpeechWindows, ChineseReadingCountFromTheSlotAndItsList)
{
    // A count stands one place below its number in the list: "3" is at index 2. "0" is taken as
    // one reading, index 0, and "9" gives -1, no selection.
    for (const auto& [slot, index] : {std::pair{"3", 2}, std::pair{"0", 0}, std::pair{"9", -1}}) {
        RestartWithSettings({{kChineseReadCountField, QString::fromLatin1(slot)}});
        m().bjk(3).Click();     // "中文朗读设置"
        Form16& chinese = a().Form16();
        // Asking for Form16() would load the window by itself, so its being visible is what shows
        // that the menu item opened it.
        ASSERT_TRUE(chinese.Visible());
        EXPECT_EQ(chinese.Combo1.ListIndex(), index) << slot;
    }
}

TEST_F(SpeechWindows, ChineseIsSpokenItsNumberOfTimesAboutASecondApart)
{
    RestartWithSettings({{kChineseReadCountField, QStringLiteral("3")}});
    Open(1, 1, WordDictationMode);
    w().playback.VoicePause();
    platform::SpVoice::SpokenLog().clear();
    a().Form16().Command1_Click();
    // 1280 ms covers the first two readings but stops short of the third.
    Advance(180 + 1000 + 100);
    EXPECT_EQ(platform::SpVoice::SpokenLog().size(), 2);
    // Leaves ample time for a fourth reading, so a size of 3 shows that the stored count ends the
    // series.
    Advance(5000);
    EXPECT_EQ(platform::SpVoice::SpokenLog().size(), 3);
    EXPECT_EQ(w().f, 1) << "word dictation does not move on";
    EXPECT_FALSE(a().Form16().Timer1.Enabled());
}

TEST_F(SpeechWindows, PlayingTheNextSentenceDropsAPendingChineseAdvance)
{
    RestartWithSettings({{kChineseReadCountField, QStringLiteral("1")}});
    m().bjk(2).Click();         // "开启中文朗读"
    m().SenReadSet(1).Click();  // "自动进入下一句"
    Open(1, 1, SentenceStudyMode);
    Advance(1510 + 1000 + 300);
    // Either timer may be carrying the pending advance at this moment. Without this check the test
    // would also pass if nothing had been pending when the button was clicked.
    ASSERT_TRUE(a().Form16().Timer4.Enabled() || a().Form16().Timer1.Enabled());
    ClickControl(w(), w().SenPlayCommand);
    EXPECT_FALSE(a().Form16().Timer4.Enabled());
    EXPECT_FALSE(a().Form16().Timer1.Enabled());
    // Gives the dropped advance time to happen after all; f staying at 1 shows that it is gone.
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
