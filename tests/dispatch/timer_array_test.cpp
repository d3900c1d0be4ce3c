#include "app/app.h"
#include "support/window_fixture.h"
#include "support/lesson_opener.h"
#include "wordcard/word_card.h"

class TimerArrayTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
    }
    platform::Timer& T(int k) { return w().Timer25(k); }
};

// Once the start-up jobs have run, only the study-time ticker runs; the elements without a job
// were never started.
TEST_F(TimerArrayTest, AfterStartUpOnlyTheTickersRun)
{
    for (int k : {2, 19, 24, 25, 30, 35})
        EXPECT_FALSE(T(k).Enabled()) << "element " << k;
    Advance(5000);
    for (int k = 0; k <= 53; ++k)
        if (k != kStudyTickerJob && k != kSpeakTickerJob) {
            EXPECT_FALSE(T(k).Enabled()) << "element " << k;
        }
    EXPECT_TRUE(T(kStudyTickerJob).Enabled());
}

// Arming a pending element leaves its countdown running: one firing, timed from the first arming.
TEST_F(TimerArrayTest, ArmingTwiceGivesOneFiringFromTheFirstArming)
{
    w().Picture7(kWordBrowseFirstWordTip).SetVisible(true);
    T(kHideEdgeTipJob).SetEnabled(true);
    Advance(600);
    T(kHideEdgeTipJob).SetEnabled(true);
    Advance(399);
    EXPECT_TRUE(w().Picture7(kWordBrowseFirstWordTip).Visible());
    Advance(1);
    EXPECT_FALSE(w().Picture7(kWordBrowseFirstWordTip).Visible());
    EXPECT_FALSE(T(kHideEdgeTipJob).Enabled());
}

TEST_F(TimerArrayTest, CancelledBeforeItsIntervalTheJobNeverRuns)
{
    w().Picture7(kWordBrowseFirstWordTip).SetVisible(true);
    T(kHideEdgeTipJob).SetEnabled(true);
    Advance(999);
    T(kHideEdgeTipJob).SetEnabled(false);
    Advance(5000);
    EXPECT_TRUE(w().Picture7(kWordBrowseFirstWordTip).Visible());
}

// Switching an element off and on again restarts its countdown, as the list hover does.
TEST_F(TimerArrayTest, DisableAndEnableRestartsTheCountdown)
{
    w().Picture7(kEndTip).SetVisible(true);
    T(kHideHoverTipJob).SetEnabled(true);
    Advance(1000);
    T(kHideHoverTipJob).SetEnabled(false);
    T(kHideHoverTipJob).SetEnabled(true);
    Advance(1000);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
    Advance(500);
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
}

TEST_F(TimerArrayTest, OneShotJobsStopThemselvesAndTipsHideOnTime)
{
    const struct { int element, tip, interval; } cases[] = {{4, 28, 1000}, {4, 29, 1000}, {7, 15, 1500}, {7, 17, 1500}};
    for (const auto& c : cases) {
        w().Picture7(c.tip).SetVisible(true);
        T(c.element).SetEnabled(true);
        Advance(c.interval - 1);
        EXPECT_TRUE(w().Picture7(c.tip).Visible()) << c.element;
        Advance(1);
        EXPECT_FALSE(w().Picture7(c.tip).Visible()) << c.element;
        EXPECT_FALSE(T(c.element).Enabled()) << c.element;
    }
}

// A job never runs inside the handler that armed it, even at 1 ms.
TEST_F(TimerArrayTest, AJobWaitsForTheEventLoopEvenAtOneMillisecond)
{
    T(kCountStudiedSentenceJob).SetEnabled(true);
    EXPECT_TRUE(T(kCountStudiedSentenceJob).Enabled());
    Advance(10);
    EXPECT_FALSE(T(kCountStudiedSentenceJob).Enabled());
}

// A tab click, a pause or a new sentence ends a pending word-browse step.
TEST_F(TimerArrayTest, ModeChangeCancelsPendingWordBrowseSteps)
{
    T(kWordLoopJob).SetEnabled(true);
    T(kSentenceRepeatJob).SetEnabled(true);
    w().modes.TabImage_Click(SentenceStudyMode);
    EXPECT_FALSE(T(kWordLoopJob).Enabled());
    EXPECT_FALSE(T(kSentenceRepeatJob).Enabled());
}

TEST_F(TimerArrayTest, SentenceRepeatReadsAgainUntilTheReadCount)
{
    w().RecordReadCount = 2;
    w().CurrentReadCount = 1;
    w().ReadTimer.SetEnabled(false);
    T(kSentenceRepeatJob).SetEnabled(true);
    Advance(T(kSentenceRepeatJob).Interval());
    EXPECT_TRUE(w().ReadTimer.Enabled());
    EXPECT_FALSE(T(kSentenceRepeatJob).Enabled());
}

TEST_F(TimerArrayTest, WordLoopReadsTheWordItsCountThenRevealsTheMeaning)
{
    WordPictureForm& card = a().WordPictureForm();
    card.WordChineseTextLabel.SetCaption(QStringLiteral("苹果"));
    w().WordReadCount = 3;
    w().WordAutoMode = true;
    w().PlayStateNum = 0;
    for (int reading = 1; reading <= 2; ++reading) {
        T(kWordLoopJob).SetEnabled(true);
        Advance(T(kWordLoopJob).Interval());
        EXPECT_EQ(w().PlayStateNum, reading);
        EXPECT_NE(w().Label1(kHeadwordMeaning).Caption(), QStringLiteral("苹果"));
    }
    T(kWordLoopJob).SetEnabled(true);
    Advance(T(kWordLoopJob).Interval());
    EXPECT_EQ(w().PlayStateNum, 0);
    EXPECT_TRUE(w().NoteReadSen);
    EXPECT_EQ(w().Label1(kHeadwordMeaning).Caption(), QStringLiteral("苹果"));
}

TEST_F(TimerArrayTest, RecallJobsShowTheSentenceThenMaskItAgainOnlyInSentenceRecall)
{
    ShowSentenceTokens({QStringLiteral("Hi"), QStringLiteral("there")});
    for (int i = 1; i <= 2; ++i) {
        w().ClickWordLabel.Load(i);
        w().ClickWordLine.Load(i);
        w().ClickWordLine(i).SetVisible(true);
    }
    EnterMode(w(), FullTextMode);
    T(kRecallHoldJob).SetEnabled(true);
    Advance(400);
    EXPECT_FALSE(w().Picture7(kRecallTip).Visible());
    EnterMode(w(), SentenceRecallMode);
    w().RecallAllShown = false;
    T(kRecallDoubleClickJob).SetEnabled(true);
    Advance(200);
    EXPECT_TRUE(w().Picture7(kRecallTip).Visible());
    EXPECT_EQ(w().Label1(kRecallTipText).Caption(), QStringLiteral("点击页面空白处可以进入下一句"));
    EXPECT_FALSE(w().ClickWordLine(1).Visible());
    EXPECT_FALSE(w().ClickWordLine(2).Visible());
}
