#include "support/lesson_fixture.h"

#include <QPointF>

#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/typing_keys.h"
#include "support/lesson_opener.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/msgbox.h"
#include "records/count_tag.h"
#include "video/video_form.h"

using platform::MsgBox;

namespace {
constexpr platform::VbColor kDone = platform::RGB(1, 76, 182);

}  // namespace

// The timeline is painted up to the current cell; an f outside the lesson shows sentence 1 and
// paints every cell.
TEST_F(LessonTest, TheTimelineShowsThePositionAndOutsideSentencesShowTheFirst)
{
    WriteLesson(2, Numbered(10));
    Open(2);
    Show(3);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w().Label3(i).BackColor(), i <= 3 ? kDone : w().Label3(0).BackColor()) << i;
    for (int outside : {0, 11}) {
        Show(outside);
        EXPECT_EQ(w().f, 1);
        EXPECT_EQ(w().ShownSentenceNumber, 1);
        EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第1句"));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(w().Label3(i).BackColor(), kDone) << outside << " " << i;
    }
}

// Start and end are the record's texts with the default engine and milliseconds with the backup
// engine; the time boxes show seconds either way.
TEST_F(LessonTest, SentenceTimesFollowTheEngine)
{
    const struct {
        bool backup;
        const char* s1;
        const char* s2;
    } cases[] = {{false, "3.5", "7.25"}, {true, "3500", "7250"}};
    WriteLesson(2, {Sen("Hi.", "嗨。", "3.5", "7.25", {{5, " a note "}, {6, "85"}})});
    for (const auto& c : cases) {
        ChooseEngine(w(), c.backup);
        Open(2);
        EXPECT_EQ(w().S1, QString::fromUtf8(c.s1));
        EXPECT_EQ(w().S2, QString::fromUtf8(c.s2));
        EXPECT_EQ(w().S3, QStringLiteral(" a note "));
        EXPECT_EQ(w().S4, QStringLiteral("85"));
        EXPECT_EQ(w().Text1(kTimingStartBox).Text(), QStringLiteral("3.5"));
        EXPECT_EQ(w().Text1(kTimingEndBox).Text(), QStringLiteral("7.25"));
        EXPECT_EQ(w().EditStartTime, QStringLiteral("3.5"));
    }
}

TEST_F(LessonTest, TheListenTranslateResultAndTheStudyCountTagFollowTheRecord)
{
    const struct {
        const char* result;
        const char* shown;
        bool tick;
        const char* count;
        const char* tag;
    } cases[] = {{"", "（未测试）", false, "", "0"},
                 {"（正确）", "（正确）", true, "12", "12"},
                 {"（错误）", "（错误）", false, "x", "x"}};
    for (const auto& c : cases) {
        WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{14, c.count}, {16, c.result}})});
        Open(2);
        EXPECT_EQ(w().Label1(kListenResult).Caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w().IconImage(kListenRightTick).Visible(), c.tick);
        Form32& tag = app().Form32();
        EXPECT_EQ(tag.Label2.Caption(), QString::fromUtf8(c.tag));
        EXPECT_EQ(tag.Label1(Form32::kCloseBracket).Left(), tag.Label2.Left() + tag.Label2.Width() + 30);
        EXPECT_EQ(tag.Width(),
                  tag.Label1(Form32::kCloseBracket).Left() + tag.Label1(Form32::kCloseBracket).Width() + 30);
    }
}

// In test mode the done mark follows the stored score; in practice mode it keeps its state.
TEST_F(LessonTest, TheDoneMarkFollowsTheStoredScoreInTestMode)
{
    const struct {
        int testMode;
        const char* score;
        bool before;
        bool mark;
        const char* shown;
    } cases[] = {{1, "", true, false, "0"}, {1, "85", false, true, "85"}, {0, "", true, true, "0"},
                 {0, "85", false, false, "85"}};
    for (const auto& c : cases) {
        // Practice or test by its item of the dictation menu; in test, the mark as a lesson
        // scored or not left it. A mark shown in practice stands in by hand: practice hides it.
        app().Form2().PenStudySet(c.testMode).Click();
        ASSERT_EQ(w().WriteTestMode, c.testMode);
        if (c.testMode) {
            WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{6, c.before ? "70" : ""}})});
            Open(2);
            ASSERT_EQ(w().Picture7(kScoredMark).Visible(), c.before);
        } else {
            w().Picture7(kScoredMark).SetVisible(c.before);
        }
        WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{6, c.score}})});
        Open(2);
        EXPECT_EQ(w().Picture7(kScoredMark).Visible(), c.mark) << c.testMode << " " << c.score;
        EXPECT_EQ(w().Label1(kSentenceScore).Caption(), QString::fromUtf8(c.shown));
    }
}

// A showing starts the sentence's own state again, each made where the learner makes it: the word
// chosen and its card by a press in sentence study, the letters filled with \\ and the hint step
// by F6 in word dictation. The word last read, made by no screen, and the fill-in answer stand in
// by hand.
class PerSentenceState : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(2, {Sen("*Good *night *friend.", "晚安朋友。"), Sen("*One *two *three.", "一二三。"),
                        Sen("*Four *five *six.", "四五六。")});
        Open(2);
    }
};

TEST_F(PerSentenceState, ShowingASentenceResetsThePerSentenceState)
{
    EnterMode(w(), SentenceStudyMode);
    const QPointF third = CentreOf(w().SenWordLabel(5));
    Press(w(), third.x(), third.y());
    Release(w(), third.x(), third.y());
    ASSERT_EQ(w().ChosenWordIndex, 5);
    ASSERT_FALSE(w().WordPictureHeadword.isEmpty());
    w().LastWord = QStringLiteral("go");
    Show(2);
    EXPECT_EQ(w().ChosenWordIndex, 0);
    EXPECT_TRUE(w().LastWord.isEmpty());
    EXPECT_TRUE(w().WordPictureHeadword.isEmpty());
    EXPECT_EQ(w().ShownSentenceNumber, 2);
    EXPECT_TRUE(w().SenLine(2).Visible());
    EXPECT_FALSE(w().SenLine(1).Visible());

    EnterMode(w(), WordDictationMode);
    app().Form2().PenStudySet(0).Click();      // 练习模式
    for (int k = 0; k < 2; ++k)
        TypeChar(w().WriteWordText.Widget(), u'\\');
    Key(platform::vbKeyF6);
    ASSERT_EQ(w().WriteLetterCount, 2);
    ASSERT_GT(w().CueStep, 0);
    Show(1);
    EXPECT_EQ(w().CueStep, 0);
    EXPECT_EQ(w().WriteLetterCount, 0);

    // The next sentence's current word empties the fill-in answer, and its delete button with it.
    // The answer stands in by hand here: typed in word fill-in, whose page keys step words, it
    // stays in the box at the next sentence.
    w().CurrentWordWriteText.SetText(QStringLiteral("ab"));
    Show(3);
    EXPECT_TRUE(w().CurrentWordWriteText.Text().isEmpty());
    EXPECT_FALSE(w().Command7(kFillInDeleteButton).Enabled());
}

TEST_F(LessonTest, AMutedPlayerIsHeardAgainWithTheDefaultEngine)
{
    WriteLesson(2, Numbered(2));
    Open(2);
    VideoForm& video = app().VideoForm();
    video.WindowsMediaPlayer1.settings.SetVolume(0);
    video.WindowsMediaPlayer2.settings.SetVolume(1);
    Show(2);
    EXPECT_EQ(video.WindowsMediaPlayer1.settings.volume(), 100);
    EXPECT_EQ(video.WindowsMediaPlayer2.settings.volume(), 1);
}

// A notebook entry plays from its source lesson, read from the entry's last field; the
// recording is opened when the source changes, and a missing voice file is told once per change.
TEST_F(LessonTest, NotebookEntriesOpenTheirSourceRecording)
{
    const QString note = QStringLiteral("我的笔记本");
    auto entry = [](const char* english, const char* source, bool key) {
        QString record = LessonTest::Sen(QString::fromUtf8(english), QStringLiteral("中~文"), QStringLiteral("1"),
                                         QStringLiteral("2"), {{5, "a~b"}}) +
                         QString::fromUtf8(source) + u'#';
        return key ? record + QStringLiteral("@#") : record;
    };
    WriteLesson(1, {entry("One.", "走遍美国~12", false), entry("Two.", "走遍美国~12", true),
                    entry("Three.", "走遍美国~13", false), entry("Four.", "常用口语1000句~5", false),
                    entry("Five.", "常用口语1000句~5", false), entry("Six.", "常用口语1000句~6", false),
                    entry("Seven.", "[自建]课本1~2", false), entry("Eight.", "老友记第1季~5", false)},
                note);
    Open(1, 1, note);
    EXPECT_EQ(w().NoteCurrentBook, QStringLiteral("走遍美国"));
    EXPECT_EQ(w().NoteLessonIndex, QStringLiteral("12"));
    EXPECT_TRUE(w().GetCurrentPath.endsWith(QStringLiteral("/Sound/走遍美国/12.wmv")));
    Show(2);
    EXPECT_EQ(w().LastSen, QStringLiteral("走遍美国12"));
    Show(3);
    EXPECT_TRUE(w().GetCurrentPath.endsWith(QStringLiteral("/Sound/走遍美国/13.wmv")));
    EXPECT_TRUE(MsgBox::script().shown.empty());
    for (int f : {4, 5, 6, 7})
        Show(f);
    ASSERT_EQ(MsgBox::script().shown.size(), 2u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt,
              QStringLiteral("本句没有安装相对应的语音文件，请下载真人语音包，安装后本句即可使用真人发音。"));
    Show(8);
    EXPECT_TRUE(w().GetCurrentPath.endsWith(QStringLiteral("/Sound/老友记第1季/2.wmv")));
    // Opening a lesson forgets the open source: the first entry opens it again.
    Open(1, 8, note);
    EXPECT_EQ(w().LastSen, QStringLiteral("老友记第1季5"));
}
