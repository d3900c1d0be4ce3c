#include <functional>

#include "app/app.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"
#include "wordcard/word_card.h"

class TimerArrayTest : public WindowTest
{
protected:
    platform::Timer& T(int k) { return w().Timer25(k); }
};

// A lesson of two sentences with new words, opened from the course tree; the tips are shown and
// kept by the pointer and by clicks where the learner meets them.
class TipJobs : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        const QStringList lesson = {Sen("*Hello.", "你好。"), Sen("*Good *night.", "晚安。")};
        WriteLesson(2, lesson);
        WriteLesson(2, lesson, Video());
    }
    static QString Video() { return QStringLiteral("走遍美国"); }
    platform::Timer& T(int k) { return w().Timer25(k); }
    void MoveOver(const platform::Control& c)
    {
        const QPointF at = CentreOf(c);
        MoveTo(w(), at.x(), at.y(), 0);
    }
    // Word browse at the lesson's first word: a click on the disabled 上一词 shows the edge tip.
    void ClickFirstWordLookAlike()
    {
        ClickControl(w(), w().Command7(kBrowseFirstWordLookAlike));
    }
    // Sentence study at the last sentence: the pointer over the last-sentence button shows the
    // end-of-lesson tip.
    void OpenAtTheLastSentence()
    {
        Open(2, 2);
        EnterMode(w(), SentenceStudyMode);
        ASSERT_TRUE(w().SenBegainCommand.Visible());
    }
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

// A second click while the edge tip's job is pending leaves its countdown running: one firing,
// timed from the first click.
TEST_F(TipJobs, ArmingTwiceGivesOneFiringFromTheFirstArming)
{
    Open(2);
    EnterMode(w(), WordBrowseMode);
    ClickFirstWordLookAlike();
    ASSERT_TRUE(w().Picture7(kWordBrowseFirstWordTip).Visible());
    Advance(600);
    ClickFirstWordLookAlike();
    Advance(399);
    EXPECT_TRUE(w().Picture7(kWordBrowseFirstWordTip).Visible());
    Advance(1);
    EXPECT_FALSE(w().Picture7(kWordBrowseFirstWordTip).Visible());
    EXPECT_FALSE(T(kHideEdgeTipJob).Enabled());
}

// The pointer reaching the end-of-lesson tip before its hide job runs cancels the job: the tip
// stays.
TEST_F(TipJobs, CancelledBeforeItsIntervalTheJobNeverRuns)
{
    OpenAtTheLastSentence();
    MoveOver(w().SenBegainCommand);
    ASSERT_TRUE(w().Picture7(kEndTip).Visible());
    Advance(1499);
    MoveOver(w().Picture7(kEndTip));
    Advance(5000);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
}

// The pointer onto the tip and back over the button switches the job off and on again, which
// restarts its countdown.
TEST_F(TipJobs, DisableAndEnableRestartsTheCountdown)
{
    OpenAtTheLastSentence();
    MoveOver(w().SenBegainCommand);
    Advance(1000);
    MoveOver(w().Picture7(kEndTip));
    MoveOver(w().SenBegainCommand);
    Advance(1000);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
    Advance(500);
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
}

// The edge tips hide after a second, the last-sentence tips after a second and a half, each job
// stopping itself.
TEST_F(TipJobs, OneShotJobsStopThemselvesAndTipsHideOnTime)
{
    const struct {
        const char* what;
        std::function<void()> show;
        int element, tip, interval;
    } cases[] = {
        {"word browse's first word", [&] { Open(2); EnterMode(w(), WordBrowseMode); ClickFirstWordLookAlike(); },
         kHideEdgeTipJob, kFillInFirstWordTip, 1000},
        {"ordering's first sentence",
         [&] { Open(2); EnterMode(w(), OrderingMode); ClickControl(w(), w().OrderModeCommand(kOrderingFirstLookAlike)); },
         kHideEdgeTipJob, kFirstSentenceTip, 1000},
        {"the video mode's last sentence",
         [&] { Open(2, 1, Video()); EnterMode(w(), VideoMode); Key(platform::vbKeyPageDown); },
         kHideHoverTipJob, kVideoLastSentenceTip, 1500},
        {"sentence study's last sentence", [&] { OpenAtTheLastSentence(); MoveOver(w().SenBegainCommand); },
         kHideHoverTipJob, kEndTip, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        ASSERT_TRUE(w().Picture7(c.tip).Visible());
        Advance(c.interval - 1);
        EXPECT_TRUE(w().Picture7(c.tip).Visible());
        Advance(1);
        EXPECT_FALSE(w().Picture7(c.tip).Visible());
        EXPECT_FALSE(T(c.element).Enabled());
    }
}

// A job never runs inside the handler that armed it, even at 1 ms: the next-sentence key arms the
// count of the sentence studied.
TEST_F(TipJobs, AJobWaitsForTheEventLoopEvenAtOneMillisecond)
{
    Open(2);
    EnterMode(w(), SentenceStudyMode);
    Advance(100);
    ASSERT_FALSE(T(kCountStudiedSentenceJob).Enabled());
    Key(platform::vbKeyPageDown);
    ASSERT_EQ(w().f, 2);
    EXPECT_TRUE(T(kCountStudiedSentenceJob).Enabled());
    Advance(10);
    EXPECT_FALSE(T(kCountStudiedSentenceJob).Enabled());
}

// A tab click ends a pending word-browse step: the word loop's next reading and the sentence's
// repeat, each armed by word browse's own reading as the test clock runs.
TEST_F(TipJobs, ModeChangeCancelsPendingWordBrowseSteps)
{
    Open(2);
    for (int job : {kWordLoopJob, kSentenceRepeatJob}) {
        SCOPED_TRACE(job);
        EnterMode(w(), WordBrowseMode);
        for (int t = 0; t < 20000 && !T(job).Enabled(); t += 50)
            Advance(50);
        ASSERT_TRUE(T(job).Enabled());
        EnterMode(w(), SentenceStudyMode);
        EXPECT_FALSE(T(kWordLoopJob).Enabled());
        EXPECT_FALSE(T(kSentenceRepeatJob).Enabled());
    }
}

// With word browse's read count at two, the end of the first reading arms the repeat, which reads
// the sentence again.
TEST_F(TipJobs, SentenceRepeatReadsAgainUntilTheReadCount)
{
    Open(2);
    EnterMode(w(), WordBrowseMode);
    app().Form2().RecordModeReadSet(2).Click();
    ASSERT_EQ(w().RecordReadCount, 2);
    for (int t = 0; t < 20000 && !T(kSentenceRepeatJob).Enabled(); t += 50)
        Advance(50);
    ASSERT_TRUE(T(kSentenceRepeatJob).Enabled());
    ASSERT_EQ(w().CurrentReadCount, 1);
    ASSERT_FALSE(w().ReadTimer.Enabled());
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
