/*
 * Drives the sentence buttons against a fake player and a test clock, then checks which sentence
 * is shown, where the player was sent and which timers run. Reading options are clicked in the
 * menu, a lesson is opened at a sentence, and clicks and Advance carry the reading on. Advance and
 * Seeks take milliseconds, while Position and the section bounds S1 and S2 are in seconds. In
 * lesson 1 the sentences start at 0.5, 2.5 and 4.5 s, and sentence 1 ends at 2.0 s; most expected
 * numbers derive from these.
 */
#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/fake_media_backend.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/playback_fixture.h"

namespace {
using SentenceCommands = PlaybackTest;

// True only when all four next buttons are on, so expecting true covers each of them, while
// expecting false is met as soon as one is off.
bool NextButtonsEnabled(Form1& w)
{
    return w.SenNextCommand.Enabled() && w.WordNextCommand.Enabled() && w.WriteCommand(2).Enabled()
           && w.WriteSenNextCommand.Enabled();
}

// Works like NextButtonsEnabled, with index 1 of WriteCommand for back where index 2 is next.
bool BackButtonsEnabled(Form1& w)
{
    return w.SenBackCommand.Enabled() && w.WordBackCommand.Enabled() && w.WriteCommand(1).Enabled()
           && w.WriteSenBackCommand.Enabled();
}

TEST_F(SentenceCommands, NextAndBackStopAtTheLessonsEndsAndReadTheSentence)
{
    m().SenReadSet(0).Click();     // "手动进入下一句"
    Open(1, 2, SentenceStudyMode);
    ClickControl(w(), w().SenNextCommand);
    EXPECT_EQ(w().f, 3);
    EXPECT_FALSE(w().SenNextCommand.Enabled());
    // The step past an end, which a button turned off takes no click for, as other screens' own
    // steps (the mini strip's) still take it.
    w().playback.SenNextCommand_Click();
    EXPECT_EQ(w().f, 3) << "next at the last sentence stays there";
    // Sentence 3 starts at 4.5 s: one seek comes from the click that reached it, the other from
    // the direct call that could go no further.
    EXPECT_EQ(Seeks(4500), 2) << "and reads it again";
    EXPECT_FALSE(w().SenNextCommand.Enabled());
    ClickControl(w(), w().SenBackCommand);
    ClickControl(w(), w().SenBackCommand);
    // Two clicks lead from sentence 3 to 1. This call finds nothing earlier and reads sentence 1
    // again, which makes the second seek to 500 ms.
    w().playback.SenBackCommand_Click();
    EXPECT_EQ(w().f, 1);
    EXPECT_FALSE(BackButtonsEnabled(w()));
    EXPECT_TRUE(NextButtonsEnabled(w()));
    EXPECT_EQ(Seeks(500), 2);
    EXPECT_TRUE(w().Timer25(kCountStudiedSentenceJob).Enabled()) << "the sentence is counted as studied";
}

// Automatic advance is on, yet it must follow only readings the mode makes itself. With a count of
// zero the step to sentence 2 stays silent, Play gives one reading, and the end of that reading
// leaves f at 2.
TEST_F(SentenceCommands, ReadCountZeroShowsWithoutReadingButPlayStillReadsOnce)
{
    m().SenModeReadSet(0).Click();     // "不朗读"
    m().SenReadSet(1).Click();         // "自动进入下一句"
    Open(1, 1, SentenceStudyMode);
    ClickControl(w(), w().SenNextCommand);
    EXPECT_EQ(w().f, 2);
    EXPECT_FALSE(Playing());
    ClickControl(w(), w().SenPlayCommand);
    EXPECT_TRUE(Playing());
    Advance(3000);
    EXPECT_EQ(w().CurrentReadCount, 1);
    EXPECT_EQ(w().f, 2) << "a mode that reads nothing by itself never moves on";
}

TEST_F(SentenceCommands, FirstSentenceIsReadHalfASecondLaterWhateverTheReadCount)
{
    m().AllModeReadSet(0).Click();     // "不朗读"
    Open(1, 3, FullTextMode);
    w().playback.SenFrist();
    EXPECT_EQ(w().f, 1);
    EXPECT_FALSE(BackButtonsEnabled(w()));
    EXPECT_TRUE(NextButtonsEnabled(w()));
    // 490 ms and then 20 more bracket the half-second delay. The 500 given to Seeks is not that
    // delay but the start of sentence 1 in the recording.
    Advance(490);
    EXPECT_EQ(Seeks(500), 0);
    Advance(20);
    EXPECT_EQ(Seeks(500), 1);
    EXPECT_TRUE(Playing());
}

TEST_F(SentenceCommands, FirstSentenceButtonOpensTheNextLessonWhenTicked)
{
    Open(1, 3, SentenceStudyMode);
    // "自动跳转下一课" ticked, then not.
    if (!m().AutoNextLesson.Checked)
        m().AutoNextLesson.Click();
    ClickControl(w(), w().SenBegainCommand);
    EXPECT_EQ(w().LessonIndex, 2);
    m().AutoNextLesson.Click();
    // Click toggles the tick, so its state is confirmed before the second half relies on it being
    // off.
    ASSERT_FALSE(m().AutoNextLesson.Checked);
    // The button stands where the next-sentence button stood, at the lesson's last sentence.
    GoToSentence(w(), 2);
    ClickControl(w(), w().SenBegainCommand);
    EXPECT_EQ(w().LessonIndex, 2);
    EXPECT_EQ(w().f, 1);
}

TEST_F(SentenceCommands, SilentCueLeavesThePlayerPausedAtTheSentenceStart)
{
    Open(1, 2, FullTextMode);
    // The timer is started by hand. Within 60 ms it must leave the player paused at 2.5 s, the
    // start of sentence 2, with the poll that ends readings off as well.
    w().Timer19.SetEnabled(true);
    Advance(60);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(w().ReadTimer.Enabled());
    EXPECT_NEAR(Position(), 2.5, 1e-9);
}

TEST_F(SentenceCommands, PauseGuardStopsTheVoiceASecondAfterOpening)
{
    Open(1, 1, FullTextMode);
    w().Timer11.SetEnabled(true);
    // The voice must still sound at 990 ms and be silent at 1010 ms, which pins the guard to one
    // second. The timer must also have turned itself off.
    Advance(990);
    EXPECT_TRUE(Playing());
    Advance(20);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(w().Timer11.Enabled());
}

TEST_F(SentenceCommands, CloseTimerCancelsAPendingReplay)
{
    m().SenModeReadSet(2).Click();     // "2次"
    Open(1, 1, SentenceStudyMode);
    // Sentence 1 lasts 1500 ms, and 20 ms more let the poll see its end. Timer3 then holds the
    // wait before the second of the two readings.
    Advance(1520);
    ASSERT_TRUE(w().Timer3.Enabled());
    w().playback.CloseTimer();
    Advance(3000);
    // A replay would seek back to 500 ms, so zero seeks and a count still at 1 show that the wait
    // was dropped, not just delayed.
    EXPECT_EQ(Seeks(500), 0);
    EXPECT_EQ(w().CurrentReadCount, 1);
}

// The A-B button: presses while the sentence sounds take A and B from the player.
TEST_F(SentenceCommands, ABSectionIsMarkedRepeatedAndDroppedByPlay)
{
    m().SenModeReadSet(2).Click();     // "2次"
    m().SenReadSet(0).Click();         // "手动进入下一句"
    Open(1, 1, SentenceStudyMode);
    MovePointerOnto(w(), w().ABReadCommand);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("开始点"));
    EXPECT_EQ(w().Label1(kABTipText).Caption(), QStringLiteral("点击选取朗读开始点"));
    // The voice starts at 0.5 s, so 300 ms puts A at 0.8, and the 400 ms after that press put B at
    // 1.2.
    Advance(300);
    ClickControl(w(), w().ABReadCommand);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("结束点"));
    EXPECT_EQ(w().S1, QStringLiteral("0.8"));
    EXPECT_EQ(w().Label1(kABTipText).Caption(), QStringLiteral("点击选取朗读结束点"));
    Advance(400);
    ClickControl(w(), w().ABReadCommand);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B复读"));
    EXPECT_EQ(w().S2, QStringLiteral("1.2"));
    EXPECT_TRUE(w().Picture7(kABTip).Visible());
    Advance(20);
    EXPECT_EQ(w().CurrentReadCount, 1) << "the reading that sounded when B was taken counts";
    // One second of pause between readings, 400 ms for the section from 0.8 to 1.2, and 20 ms for
    // the poll to notice its end.
    Advance(1000 + 400 + 20);
    EXPECT_EQ(Seeks(800), 1) << "the section is read again from A";
    EXPECT_EQ(w().CurrentReadCount, 2);
    EXPECT_TRUE(w().ABReadCommand.Enabled()) << "pausing keeps the button while a section is set";
    ClickControl(w(), w().SenPlayCommand);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B"));
    EXPECT_EQ(w().ABPressCount, 0);
    EXPECT_FALSE(w().Picture7(kABTip).Visible());
    EXPECT_EQ(w().S1, QStringLiteral("0.5"));
    EXPECT_EQ(w().S2, QStringLiteral("2.0"));
}

// Play drops an A-B section for the times of the sentence shown. A lesson without sentences shows
// none, although the hidden sentence sets still hold the lesson opened before it.
TEST_F(SentenceCommands, PlayAfterABInALessonWithoutSentencesTakesNoEarlierLessonsTimes)
{
    WriteLessonText(2, QStringLiteral("*"));
    // Opened first so that lesson 1's sentence times are there to be picked up by mistake.
    Open(1, 1, SentenceStudyMode);
    Open(2, 1, SentenceStudyMode);
    ASSERT_EQ(w().AllSenCount, 0);
    ClickControl(w(), w().SenPlayCommand);
    for (int press = 0; press < 2; ++press)
        ClickControl(w(), w().ABReadCommand);
    ASSERT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B复读"));
    // Drops the seeks logged so far, so that the zero count below speaks only of the Play click
    // that follows.
    platform::FakeMedia::Log().clear();
    ClickControl(w(), w().SenPlayCommand);
    EXPECT_EQ(w().S1, QString());
    EXPECT_EQ(w().S2, QString());
    EXPECT_EQ(Seeks(500), 0) << "the first sentence of the lesson before is not read";
}

TEST_F(SentenceCommands, ThirdABPressRestartsTheSectionWithANewEnd)
{
    m().SenModeReadSet(3).Click();     // "3次"
    Open(1, 1, SentenceStudyMode);
    Advance(200);
    ClickControl(w(), w().ABReadCommand);
    Advance(800);
    ClickControl(w(), w().ABReadCommand);
    // A is 0.7 and B is 1.5. About 10 ms end the first reading, 1000 ms are the pause, and 200 ms
    // of the second reading bring the voice to 0.9, where the third press lands.
    Advance(1210);
    ASSERT_EQ(w().CurrentReadCount, 1);
    ClickControl(w(), w().ABReadCommand);
    EXPECT_EQ(w().Label1(kABTipText).Caption(), QStringLiteral("点击“朗读”按钮恢复整句朗读"));
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_EQ(w().S2, QStringLiteral("0.9")) << "B moves to the position of the third press";
    // The press also sends the player back to A, which stays at 0.7.
    EXPECT_NEAR(Position(), 0.7, 1e-9);
}

TEST_F(SentenceCommands, PlayAfterOnlyTheFirstABPressReadsFromAToTheSentenceEnd)
{
    Open(1, 1, SentenceStudyMode);
    Advance(500);
    ClickControl(w(), w().ABReadCommand);
    // A is 1.0, so the sentence has 1000 ms left; the extra 100 ms carry the test past its end
    // before Play is clicked.
    Advance(1100);
    ClickControl(w(), w().SenPlayCommand);
    EXPECT_NEAR(Position(), 1.0, 1e-9);
    EXPECT_EQ(w().S2, QStringLiteral("2.0"));
}
}  // namespace
