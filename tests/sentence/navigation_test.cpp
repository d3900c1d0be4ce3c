#include "support/lesson_fixture.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPointF>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/font.h"
#include "platform/mci_device.h"
#include "platform/screen.h"
#include "wordcard/level_tip.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"

// Every bar follows f: the look-alike over the back button at the first sentence, the
// last-sentence button over the disabled next button at the last.
TEST_F(LessonTest, TheButtonBarsFollowTheSentence)
{
    const struct {
        int count, f;
        bool back, next;
    } cases[] = {{10, 1, false, true}, {10, 2, true, true}, {10, 10, true, false}, {1, 1, false, false}};
    for (const auto& c : cases) {
        WriteLesson(2, Numbered(c.count));
        Open(2, c.f);
        const char* where = c.count == 1 ? "only" : c.f == 1 ? "first" : c.f == c.count ? "last" : "between";
        for (platform::CommandButton* b : {&w().SenBackCommand, &w().WriteSenBackCommand, &w().WordBackCommand,
                                            &w().WriteCommand(1), &w().VideoBackCommand, &w().OrderModeCommand(1),
                                            &w().BackModeCommand(1)})
            EXPECT_EQ(b->Enabled(), c.back) << where;
        for (platform::CommandButton* b : {&w().SenNextCommand, &w().WriteSenNextCommand, &w().WordNextCommand,
                                            &w().WriteCommand(2), &w().OrderModeCommand(2), &w().BackModeCommand(2)})
            EXPECT_EQ(b->Enabled(), c.next) << where;
        for (platform::CommandButton* b : {&w().SenBackCommand, &w().WordBackCommand, &w().OrderModeCommand(1)})
            EXPECT_EQ(b->Visible(), c.back) << where;
        for (platform::CommandButton* b : {&w().Command2, &w().ClickWordModeCommand(1), &w().WriteCommand(9)})
            EXPECT_EQ(b->Visible(), !c.back) << where;
        for (platform::CommandButton* b : {&w().SenBegainCommand, &w().WordBegainCommand, &w().BackModeCommand(0),
                                            &w().WriteCommand(0)})
            EXPECT_EQ(b->Visible(), !c.next) << where;
        EXPECT_EQ(app().Form2().MiniBack.Enabled, c.back) << where;
        EXPECT_EQ(app().Form2().TwoSen(0).Enabled, c.back) << where;
        EXPECT_EQ(app().Form2().TwoSen(1).Enabled, c.next) << where;
    }
}

TEST_F(LessonTest, TheMiniStripOffersWhatFollowsTheLastSentence)
{
    const struct {
        int miniNextLesson, f;
        const char* caption;
    } cases[] = {{0, 3, "首句"}, {1, 3, "下一课"}, {0, 2, "下一句"}, {1, 1, "下一句"}};
    WriteLesson(2, Numbered(3));
    for (const auto& c : cases) {
        // The mini strip's menu: what follows the last sentence.
        app().Form2().LessonReturnSet(c.miniNextLesson).Click();
        ASSERT_EQ(w().MiniNextLesson, c.miniNextLesson);
        Open(2, c.f);
        EXPECT_EQ(app().Form2().MiniNext.Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(app().Form2().MiniPause.Caption, QStringLiteral("暂停"));
    }
}

// The last sentence's tip shows for a moment where the mode has one, as the next-sentence key
// reaches the last sentence in the mode; the video mode on a lesson of a video course.
TEST_F(LessonTest, TheLastSentenceTipShowsInModesThatHaveOne)
{
    const struct {
        int mode;
        bool senTip, videoTip;
    } cases[] = {{2, true, false}, {1, false, false}, {9, false, false}, {5, false, true}, {10, true, false}};
    const QString video = QStringLiteral("走遍美国");
    // New words in both sentences, for the word fill-in to step from one sentence to the next; the
    // word it steps to is not the last, whose own tip is the end tip too.
    const QStringList lesson = {Sen("*Hello.", "你好。"), Sen("*Good *night.", "晚安。")};
    WriteLesson(2, lesson);
    WriteLesson(2, lesson, video);
    for (const auto& c : cases) {
        const QString course = c.mode == VideoMode ? video : QStringLiteral("英语口语句型速成");
        Open(2, 1, course);
        EnterMode(w(), c.mode);
        ASSERT_EQ(w().f, 1);
        Key(platform::vbKeyPageDown);
        ASSERT_EQ(w().f, 2) << c.mode;
        EXPECT_EQ(w().Picture7(kEndTip).Visible(), c.senTip) << c.mode;
        EXPECT_EQ(w().Picture7(kVideoLastSentenceTip).Visible(), c.videoTip) << c.mode;
        EXPECT_TRUE(w().Timer25(kHideHoverTipJob).Enabled() || !(c.senTip || c.videoTip));
    }
}

// The next-sentence button reaching the last sentence with "自动跳转下一课" ticked: the tip stands
// on the window under the sentence panel's buttons and shows its text with the link "这里" in the
// gap after "点击".
TEST_F(LessonTest, TheEndOfLessonTipShowsItsTextUnderTheButtons)
{
    WriteLesson(2, Numbered(2));
    EnterMode(w(), SentenceStudyMode);
    Open(2, 1);
    ASSERT_TRUE(app().Form2().AutoNextLesson.Checked);
    static_cast<QAbstractButton*>(w().SenNextCommand.Widget())->click();
    ASSERT_EQ(w().f, 2);
    const platform::PictureBox& tip = w().Picture7(kEndTip);
    const platform::PictureBox& panel = w().SenModePicture;
    ASSERT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Parent(), static_cast<platform::Container*>(&w()));
    EXPECT_DOUBLE_EQ(tip.Left(), panel.Left());
    EXPECT_GE(tip.Top(), panel.Top() + w().SenNextCommand.Top() + w().SenNextCommand.Height());
    EXPECT_LE(tip.Top() + tip.Height(), panel.Top() + panel.Height());
    const platform::Label& text = w().Label1(kEndTipText);
    const platform::Label& link = w().Label1(kEndTipLink);
    EXPECT_EQ(text.Caption(), QStringLiteral("点击    或按Home键返回首句"));
    EXPECT_EQ(link.Caption(), QStringLiteral("这里"));
    for (const platform::Label* label : {&text, &link}) {
        EXPECT_TRUE(label->Visible());
        EXPECT_EQ(label->Parent(), static_cast<const platform::Container*>(&tip));
        EXPECT_LE(label->Left() + label->Width(), tip.Width());
        EXPECT_LE(label->Top() + label->Height(), tip.Height());
    }
    const QFontMetricsF& metrics = platform::CachedMetrics(text.Font());
    const auto twips = [&](const QString& s) { return platform::Screen::ToTwipsX(metrics.horizontalAdvance(s)); };
    EXPECT_GE(link.Left(), text.Left() + twips(QStringLiteral("点击")));
    EXPECT_LE(link.Left() + link.Width(), text.Left() + twips(QStringLiteral("点击    ")));
}

// What a mode's work on a sentence left behind starts again at every showing, each mode's state
// made in that mode as the learner makes it.
class PerModeState : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(2, Numbered(3));
    }
    void PressAndRelease(const platform::Control& c)
    {
        const QPointF at = CentreOf(c);
        Press(w(), at.x(), at.y());
        Release(w(), at.x(), at.y());
    }
};

// Sentence study: the A-B button pressed twice while the sentence plays, a recording started on
// the first recording engine.
TEST_F(PerModeState, SentenceStudysABStepsAndRecordingRestart)
{
    Open(2);
    EnterMode(w(), SentenceStudyMode);
    app().Form2().SenRecSet(0).Click();        // 录音引擎1
    ClickControl(w(), w().SenPlayCommand);
    PressAndRelease(w().ABReadCommand);
    PressAndRelease(w().ABReadCommand);
    ASSERT_EQ(w().ABPressCount, 2);
    ASSERT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B复读"));
    ClickControl(w(), w().RecordCommand);
    ASSERT_TRUE(w().RecordStopCommand.Visible());
    ASSERT_FALSE(w().RecordCommand.Visible());
    Show(2);
    EXPECT_EQ(w().ABPressCount, 0);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B"));
    EXPECT_TRUE(w().RecordCommand.Visible());
    EXPECT_FALSE(w().RecordStopCommand.Visible());
    EXPECT_FALSE(w().UserVoiceCommand.Enabled());
}

// Ordering: a word of the pool clicked out of turn; reverse dictation: letters filled in with \.
TEST_F(PerModeState, OrderingsWrongClicksAndReverseDictationsLettersRestart)
{
    WriteLesson(2, {Sen("Good night.", "晚安。"), Sen("One two.", "一二。"), Sen("Three four.", "三四。")});
    Open(2);
    EnterMode(w(), OrderingMode);
    int wrong = 0;
    for (int k = 1; k <= w().ShowClickLabel.UBound() && !wrong; ++k)
        if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == QStringLiteral("night"))
            wrong = k;
    ASSERT_GT(wrong, 0) << "the pool holds the sentence's second word";
    PressAndRelease(w().ShowClickLabel(wrong));
    ASSERT_EQ(w().OrderWrongNum, 1);
    Show(2);
    EXPECT_EQ(w().OrderWrongNum, 0);

    EnterMode(w(), ReverseDictationMode);
    for (int k = 0; k < 2; ++k)
        TypeChar(w().BackText.Widget(), u'\\');
    ASSERT_EQ(w().BackLetterCount, 2);
    Show(3);
    EXPECT_EQ(w().BackLetterCount, 0);
}

// Word dictation: the first word typed, with the word-level tip switched on; in test mode the
// test's button shows.
TEST_F(PerModeState, WordDictationStartsAgainOnTheFirstBlank)
{
    EnterMode(w(), WordDictationMode);
    // 提示单词级别 ticked by a click of its own (a first start shows it ticked with no choice made).
    for (int k = 0; k < 2 && w().TM50 != QStringLiteral("1"); ++k)
        app().Form2().WriteSetNum(0).Click();
    ASSERT_EQ(w().TM50, QStringLiteral("1"));
    app().Form2().PenStudySet(0).Click();      // 练习模式
    WriteLesson(2, {Sen("Good night.", "晚安。"), Sen("One two.", "一二。"), Sen("Three four.", "三四。")});
    Open(2);
    for (QChar c : QStringLiteral("good "))
        TypeChar(w().WriteWordText.Widget(), c);
    ASSERT_GT(w().WriteWordIndex, 1);
    Show(2);
    EXPECT_EQ(w().WriteWordIndex, 1) << "the typing box starts again on the sentence's first blank";
    EXPECT_TRUE(app().Form26().Visible());
    EXPECT_TRUE(w().Timer25(kDictationWordPickJob).Enabled());
    EXPECT_TRUE(w().WriteCommand(5).Enabled());
    EXPECT_FALSE(w().WriteCommand(6).Enabled());
    EXPECT_FALSE(w().WriteCommand(4).Visible());
    app().Form2().PenStudySet(1).Click();      // 测试模式
    Show(3);
    EXPECT_TRUE(w().WriteCommand(4).Visible());
}

TEST_F(LessonTest, TheWordModesStandThePlayerAtTheSentence)
{
    WriteLesson(2, Numbered(3));
    for (int mode : {6, 9, 2}) {
        EnterMode(w(), mode);
        Open(2);
        Advance(5000);      // the opening's own standing of the player done
        ASSERT_FALSE(w().Timer19.Enabled()) << mode;
        Show(2);
        EXPECT_EQ(w().Timer19.Enabled(), mode != 2) << mode;
    }
}

// The record button comes back at every showing, so a recording still running is ended first:
// otherwise nothing could stop it.
TEST_F(LessonTest, ShowingAnotherSentenceEndsARunningRecording)
{
    WriteLesson(2, Numbered(3));
    Open(2);
    EnterMode(w(), SentenceStudyMode);
    app().Form2().SenRecSet(0).Click();        // 录音引擎1
    ASSERT_EQ(w().RecordMode, 1);
    ClickControl(w(), w().RecordCommand);
    ASSERT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeRecord);
    Show(2);
    EXPECT_EQ(w().MMControl1.Mode(), platform::MciDevice::mciModeStop);
    EXPECT_TRUE(w().RecordCommand.Visible());
    EXPECT_FALSE(w().RecordStopCommand.Visible());
}
