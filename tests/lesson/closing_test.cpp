/*
 * Opens lessons written for the purpose and checks what the opening leaves in the window, the
 * menus and the timers. A test writes records with WriteLesson, opens them with Open and reads the
 * form's state. Several tests open one lesson after another, because what the previous one left
 * must be replaced or, in a few cases, kept. Where a stored setting matters, RestartWithSettings
 * starts the program again with that slot filled.
 */
#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/lesson_opener.h"

using platform::MsgBox;

TEST_F(LessonTest, TheListenChoiceListKeysEachChineseLineByItsLength)
{
    // Keys have three digits, so lines of 10, 100 and 120 characters sort correctly as text: 010,
    // 100, 120.
    const QString hundred(100, u'长'), hundredTwenty(120, u'长');
    const struct {
        QStringList chinese;
        QStringList entries;
    } cases[] = {
        {{"你好吗"}, {"[003]你好吗*", "[003]你好吗*", "[003]你好吗*", "[003]你好吗*"}},
        {{"甲", "乙乙"}, {"[001]甲*", "[002]乙乙*", "[002]乙乙*", "[002]乙乙*"}},
        {{"一", "二二", "三三三"}, {"[001]一*", "[002]二二*", "[003]三三三*", "[003]三三三*"}},
        {{hundredTwenty, hundred, "十个字十个字十个字十"},
         {"[010]十个字十个字十个字十*", "[010]十个字十个字十个字十*", "[100]" + hundred + "*", "[120]" + hundredTwenty + "*"}},
    };
    // The same lesson is rewritten and reopened each time, so entries left from the previous case
    // would fail the comparison. The last record fills the list up to four: in the final case the
    // ten-character line, last in the lesson, appears twice and still sorts to the top.
    for (const auto& c : cases) {
        QStringList records;
        for (const QString& chinese : c.chinese)
            records << Sen("Hi.", chinese);
        WriteLesson(2, records);
        Open(2);
        QStringList entries;
        for (int i = 0; i < w().List5.ListCount(); ++i)
            entries << w().List5.List(i);
        EXPECT_EQ(entries, c.entries);
    }
}

// The lesson's end in the recording: base and span add up to the last sentence's end time in the
// engine's unit; an end time that is not a number keeps the span.
TEST_F(LessonTest, TheLessonEndIsFixedFromTheLastRecord)
{
    WriteLesson(2, {Sen("One.", "一。", "0.35", "1.71"), Sen("Two.", "二。", "2.31", "16.96")});
    Open(2);
    // The base is the first sentence's start and the span runs from there to the last sentence's
    // end, 16.96 - 0.35 = 16.61.
    EXPECT_DOUBLE_EQ(w().LessonEndBase, 0.35);
    EXPECT_DOUBLE_EQ(w().LessonEndSpan, 16.96 - 0.35);
    // The two fields hold the positions of the marks around the end time; the extra 1 keeps the
    // opening mark out of the length.
    EXPECT_EQ(w().LessonData.mid(w().LastRecordHash3, w().LastRecordHash4 - w().LastRecordHash3 - 1),
              QStringLiteral("16.96"));

    // With the other engine the same times count in thousandths: 0.35 becomes 350 and 16.61
    // becomes 16610.
    ChooseEngine(w(), true);
    Open(2);
    EXPECT_DOUBLE_EQ(w().LessonEndBase, 350);
    EXPECT_NEAR(w().LessonEndSpan, 16610, 1e-6);

    // The start is still readable, so the base moves to 500, while the span remains that of lesson
    // 2. The check depends on lesson 2 having been opened just before.
    WriteLesson(3, {Sen("One.", "一。", "0.5", "x")});
    Open(3);
    EXPECT_DOUBLE_EQ(w().LessonEndBase, 500);
    EXPECT_NEAR(w().LessonEndSpan, 16610, 1e-6);
}

TEST_F(LessonTest, TheVideoSizeFollowsVideoLessons)
{
    // Lessons 295 and 297 stand on either side of 296 and expect size 1, so the larger size must
    // be tied to that lesson and not to its whole course.
    const struct {
        const char* course;
        int lesson;
        int size;
    } cases[] = {{"365天口语大全", 296, 3}, {"365天口语大全", 297, 1}, {"365天口语大全", 295, 1},
                 {"老友记第1季", 4, 3}, {"英语口语句型速成", 2, 1}};
    AddLessonTitles(297, QStringLiteral("365天口语大全"));
    AddLessonTitles(4, QStringLiteral("老友记第1季"));
    w().CurrentVideoSize = 3;
    for (const auto& c : cases) {
        WriteLesson(c.lesson, {Sen("Hi.", "嗨。")}, QString::fromUtf8(c.course));
        // Both steps are offered again, whatever the last lesson left, but past an end of the presets.
        app().Form4().VideoSize(0).Enabled = false;
        // With both steps switched off beforehand, an enabled one can only come from the opening.
        // At size 1 the step with index 1 stays off.
        app().Form4().VideoSize(1).Enabled = false;
        Open(c.lesson, 1, QString::fromUtf8(c.course));
        EXPECT_EQ(w().VideoSizeIndex, c.size) << c.course << " " << c.lesson;
        EXPECT_EQ(app().Form4().VideoSize(1).Enabled, c.size != 1);
        EXPECT_TRUE(app().Form4().VideoSize(0).Enabled);
    }
    EXPECT_TRUE(MsgBox::script().shown.empty());
}

TEST_F(LessonTest, CourseMenusFollowTheOpenCourse)
{
    // The notebook comes first, so the later courses also show that its captions and menu entries
    // are turned back.
    const struct {
        const char* course;
        const char* toNote;
        bool notebook;
        bool selfBuilt;
    } cases[] = {{"我的笔记本", "将当前句从笔记本中删除", true, false},
                 {"[自建]课本2", "将当前句导入笔记本", false, true},
                 {"英语口语句型速成", "将当前句导入笔记本", false, false}};
    for (const auto& c : cases) {
        // The record ends with the course and lesson it was taken from, which a notebook sentence
        // needs to find its recording.
        WriteLesson(1, {Sen("Hi.", "嗨。") + QStringLiteral("#英语口语句型速成~2#")}, QString::fromUtf8(c.course));
        Open(1, 1, QString::fromUtf8(c.course));
        Form2& menus = app().Form2();
        EXPECT_EQ(menus.ToNote.Caption, QString::fromUtf8(c.toNote));
        EXPECT_EQ(menus.WordSetNote.Caption, QString::fromUtf8(c.toNote));
        EXPECT_EQ(menus.SelectNote.Visible, !c.notebook);
        EXPECT_EQ(menus.irk(0).Visible, c.notebook);
        for (int i : {8, 10, 11})
            EXPECT_EQ(menus.ytm(i).Enabled, c.selfBuilt) << c.course;
    }
}

// The start reads the switch from its settings file, 显示句子序号 and 隐藏句子序号 turn it; the switch is
// turned with a one-sentence lesson open, so that the second sentence's labels are the loader's.
TEST_F(LessonTest, SentenceNumbersOrSpeakerIconsFollowTheSwitch)
{
    WriteLesson(2, {Sen("One.", "一。"), Sen("Two.", "二。")});
    WriteLesson(3, {Sen("Three.", "三。")});
    for (bool numbersAtStart : {true, false}) {
        RestartWithSettings({{35, numbersAtStart ? QStringLiteral("1") : QStringLiteral("0")}});
        // The first pass checks the value read at the start, the second the value after one click
        // of the menu entry.
        for (bool numbers : {numbersAtStart, !numbersAtStart}) {
            Open(2);
            EXPECT_EQ(w().SenNumLabel(2).Visible(), numbers) << numbersAtStart;
            EXPECT_EQ(w().AllVoiceImage(2).Visible(), !numbers) << numbersAtStart;
            Open(3);
            // The click falls while the one-sentence lesson is open. The click of the second pass
            // does no harm, as the next restart sets the slot afresh.
            app().Form2().ShowIndex.Click();
        }
    }
}

TEST_F(LessonTest, TheLoaderLeavesItsDeferredJobsRunning)
{
    WriteLesson(2, {Sen("Hi.", "嗨。")});
    const struct {
        int mode;
        bool focusTimer;
        bool silentSeek;
    } cases[] = {{1, false, false}, {4, true, false}, {6, false, true}};
    for (const auto& c : cases) {
        EnterMode(w(), c.mode);
        // The jobs the mode's entry left run out on the test clock, each stopping itself.
        Advance(3000);
        // Both timers must be idle before the opening; otherwise a timer started on entering the
        // mode could pass for one started by the loader.
        ASSERT_FALSE(w().Timer18.Enabled()) << c.mode;
        ASSERT_FALSE(w().Timer19.Enabled()) << c.mode;
        Open(2);
        EXPECT_TRUE(w().Timer25(kPlaceVideoJob).Enabled());
        EXPECT_TRUE(w().Timer25(kFullScreenBarJob).Enabled());
        EXPECT_EQ(w().Timer18.Enabled(), c.focusTimer) << c.mode;
        EXPECT_EQ(w().Timer19.Enabled(), c.silentSeek) << c.mode;
    }
}

// The download notice shows once (its settings slot remembers it); a self-built course and a
// video course are neither noticed nor downloaded.
TEST_F(LessonTest, AMissingVoiceFileIsNoticedOnceForOrdinaryCourses)
{
    const QString notice = QStringLiteral(
        "注意：当前课程需要联网下载课文MP3文件，如果不能正常下载或朗读，请检查网络状态，或将软件关闭后重新运行。");
    // A slot of "0" means the notice has not been shown yet; showing it turns TM18 to "1".
    RestartWithSettings({{128, QStringLiteral("0")}});
    for (const char* course : {"常用口语1000句", "[自建]课本1", "走遍美国"})
        WriteLesson(3, {Sen("Hi.", "嗨。")}, QString::fromUtf8(course));
    Open(3, 1, QStringLiteral("常用口语1000句"));
    Open(3, 1, QStringLiteral("常用口语1000句"));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, notice);
    EXPECT_EQ(w().TM18, QStringLiteral("1"));
    // No slot is overridden here, so the value saved by the previous run counts, and the number of
    // messages stays at one.
    RestartWithSettings({});
    Open(3, 1, QStringLiteral("常用口语1000句"));
    EXPECT_EQ(MsgBox::script().shown.size(), 1u) << "the next start remembers the notice";

    // The slot goes back to "0" and the record of messages is emptied, or the silence checked
    // below would prove nothing.
    RestartWithSettings({{128, QStringLiteral("0")}});
    MsgBox::script().Clear();
    Open(3, 1, QStringLiteral("[自建]课本1"));
    Open(3, 1, QStringLiteral("走遍美国"));
    EXPECT_TRUE(MsgBox::script().shown.empty());
    EXPECT_TRUE(w().GetCurrentPath.endsWith(QStringLiteral("/Sound/走遍美国/3.wmv")));
    WriteLesson(1, {Sen("Hi.", "嗨。") + QStringLiteral("#英语口语句型速成~2#")}, QStringLiteral("我的笔记本"));
    Open(1, 1, QStringLiteral("我的笔记本"));
    // The notebook's lesson 1 plays from lesson 2 of the course named in the record, not from a
    // file of its own.
    EXPECT_TRUE(w().GetCurrentPath.endsWith(QStringLiteral("/Sound/英语口语句型速成/2.mp3")));
}
