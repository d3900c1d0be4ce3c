#include <gtest/gtest.h>

#include <QPointF>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "records/count_tag.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

using platform::MsgBox;

// Lesson 1 of the course, "Hello, Amy." and "Fine.", opened from the course tree and shown in the
// full text entered by its tab; its words are clicked with the mouse where the full text shows them.
class WordClicks : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(1, {Sen(QStringLiteral("Hello, Amy."), QStringLiteral("你好，艾米。")),
                        Sen(QStringLiteral("Fine."), QStringLiteral("很好。"))});
        OpenLesson();
    }
    void OpenLesson()
    {
        OpenCourseLessonIn(1, FullTextMode);
    }
    // The full-text label of the n-th word or mark with this caption, from the top; 0 when none.
    int LabelOf(const QString& caption, int n = 1)
    {
        int seen = 0;
        for (int k = 1; k <= w().AllWordCount; ++k)
            if (w().AllWordTextLabel(k).Caption() == caption && ++seen == n)
                return k;
        ADD_FAILURE() << "the full text shows no " << n << ". " << caption.toStdString();
        return 0;
    }
    // The full-text label of the first word of sentence s.
    int FirstWordOf(int s) { return LabelOf(s == 1 ? QStringLiteral("Hello") : QStringLiteral("Fine")); }
    void ClickLabel(int index, int button = 1) { Click(w(), w().AllWordTextLabel(index), button); }
    void DoubleClickLabel(int index) { DoubleClickControl(w(), w().AllWordTextLabel(index)); }
};

// A left click on a word makes its sentence current and chooses the word by its place in the
// sentence; a mark makes its sentence current and chooses no word.
TEST_F(WordClicks, ALeftClickMakesTheWordsSentenceCurrent)
{
    const struct { const char* caption; int sentence; bool word; } cases[] = {
        {"Hello", 1, true}, {"Amy", 1, true}, {"Fine", 2, true}, {", ", 1, false}};
    for (const auto& c : cases) {
        const int k = LabelOf(QString::fromUtf8(c.caption));
        GoToSentence(w(), 3 - c.sentence);
        ClickLabel(k);
        EXPECT_EQ(w().f, c.sentence) << c.caption;
        EXPECT_EQ(w().ChosenWordIndex, c.word ? k - FirstWordOf(c.sentence) + 1 : 0) << c.caption;
        EXPECT_TRUE(w().ReadTimer.Enabled()) << c.caption;
        EXPECT_TRUE(w().NoteReadSen) << c.caption;
    }
}

// A right click on a mark looks up the word before it; on a word, that word.
TEST_F(WordClicks, ARightClickLooksUpTheNearestWord)
{
    const int amy = LabelOf(QStringLiteral("Amy")), hello = LabelOf(QStringLiteral("Hello")),
              fine = LabelOf(QStringLiteral("Fine"));
    const struct { int index; int word; } cases[] = {
        {amy, amy}, {LabelOf(QStringLiteral(", ")), hello}, {LabelOf(QStringLiteral(".")), amy},
        {LabelOf(QStringLiteral("."), 2), fine}};
    for (const auto& c : cases) {
        ClickLabel(c.index, 2);
        EXPECT_EQ(w().AllCurrentWord, c.word) << w().AllWordTextLabel(c.index).Caption().toStdString();
        EXPECT_FALSE(w().NoteReadSen);
    }
}

// The right-click tip on the first click of the first two runs, the engine tip on the second
// click of the first run; each run a start of the program after the last one's close button.
TEST_F(WordClicks, FirstUseTipsShowOnTheFirstClicksOfTheFirstRuns)
{
    const struct { bool tip41First, tip30First, tip41Second, tip30Second; } runs[] = {
        {true, false, false, true}, {true, false, false, false}, {false, false, false, false}};
    int run = 0;
    for (const auto& c : runs) {
        ++run;
        if (run > 1) {
            ClickControl(w(), w().ExitCommand);
            RestartApp();
            OpenLesson();
        }
        ASSERT_EQ(w().UseNum, run);
        const int amy = LabelOf(QStringLiteral("Amy"));
        ClickLabel(amy);
        EXPECT_EQ(w().Picture7(kRightClickTip).Visible(), c.tip41First) << run;
        EXPECT_EQ(w().Picture7(kEngineTip).Visible(), c.tip30First) << run;
        ClickLabel(amy);
        EXPECT_EQ(w().Picture7(kRightClickTip).Visible(), c.tip41Second) << run;
        EXPECT_EQ(w().Picture7(kEngineTip).Visible(), c.tip30Second) << run;
    }
}

// A double click shows the translation under the sentence while the Chinese lines are off; a
// click on a word takes it away.
TEST_F(WordClicks, ADoubleClickShowsTheTranslationWhenChineseIsOff)
{
    const int amy = LabelOf(QStringLiteral("Amy"));
    for (int chinese : {1, 0}) {
        a().Form2().TextStyle(chinese ? 0 : 1).Click();  // 中英对照 or 英文模式
        ASSERT_EQ(w().AllChineseCheck, chinese);
        ClickLabel(amy);
        DoubleClickLabel(amy);
        EXPECT_EQ(w().Picture7(kTranslationTip).Visible(), chinese == 0) << chinese;
    }
    EXPECT_EQ(w().Label1(kTranslationText).Caption(), QStringLiteral("你好，艾米。"));
    EXPECT_EQ(w().Picture7(kTranslationTip).Left(), w().AllWordTextLabel(FirstWordOf(1)).Left());
    ClickLabel(amy);
    EXPECT_FALSE(w().Picture7(kTranslationTip).Visible());
}

// A press held on a word opens the word screen; its release, outside the full text then, makes
// no sentence current and only marks the study-count tag as seen.
TEST_F(WordClicks, OutsideTheFullTextAReleaseOnlyMarksTheStudyTag)
{
    GoToSentence(w(), 2);
    HoldControl(w(), w().AllWordTextLabel(LabelOf(QStringLiteral("Amy"))), 300);
    ASSERT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_EQ(w().SeeMode, 1);
    EXPECT_EQ(w().ChosenWordIndex, LabelOf(QStringLiteral("Amy")) - FirstWordOf(1) + 1);
    ASSERT_TRUE(a().Form32.Loaded());
    EXPECT_NE(a().Form32().Label2.Caption(), QStringLiteral("0"));
}

TEST_F(WordClicks, TheSpeakerIconNamesItsOwnSentence)
{
    ASSERT_EQ(w().f, 1);
    // Over the icon's left end, where no word stands.
    const platform::Image& icon = w().AllVoiceImage(2);
    const QPointF at = CentreOf(icon) - QPointF(icon.Width() / 2 - 60, 0);
    MoveTo(w(), at.x(), at.y(), 0);
    EXPECT_EQ(w().AllVoiceImage(2).ToolTipText(), QStringLiteral("本课共有2句，当前是第2句"));
}
