#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "catalog/introduction_window.h"
#include "catalog_fixture.h"
#include "common/rtf.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/tree_view.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"

using platform::MsgBox;

namespace {
// The default course holds the three sample lessons; every other course two.
constexpr int kCourse = 154;
constexpr int kNotebook = 357;
const QString kNotInstalled = QStringLiteral("该课程的课文尚未安装，无法打开本课。");
const QString kExamRefusal =
    QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）");
}  // namespace

class Navigation : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        WriteAllTitleLists(2);
        WriteTitleList(DefaultCourse(), TitleListText({QStringLiteral("见面问候"), QStringLiteral("逛街购物"),
                                                        QStringLiteral("问路指路")}));
        ASSERT_TRUE(BuildTree());
        Click(kCourse + 1);
        MsgBox::script().Clear();
    }
    platform::Node& node(int i) { return w().TreeView1.Nodes(i); }
    // A click of the learner on the node's line.
    void Click(int i) { ClickNodeLine(w().TreeView1, i); }
    int Selected() { return w().TreeView1.SelectedItem() ? w().TreeView1.SelectedItem()->Index() : 0; }
    // The program started again on the settings file of a run closed during an exam.
    void StartInAnExam()
    {
        RestartWithSettings({{164, QStringLiteral("1")}});
        ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
        MsgBox::script().Clear();
    }
    // 上一课 or 下一课 of the full text clicked.
    void ClickLessonStep(bool next)
    {
        EnterMode(w(), FullTextMode);
        ClickControl(w(), w().Command12(next ? kNextLessonButton : kPreviousLessonButton));
    }
    // The course's introduction opened by F6 in the full text.
    void OpenIntroduction()
    {
        EnterMode(w(), FullTextMode);
        PressMapKey(w(), platform::vbKeyF6);
        ASSERT_TRUE(a().Form30.Loaded() && a().Form30().Visible());
    }
    QStringList Prompts()
    {
        QStringList p;
        for (const MsgBox::Shown& s : MsgBox::script().shown)
            p << s.prompt;
        return p;
    }
    // The course's results list, which counts its three lessons.
    void WriteResultsList()
    {
        const QString root = ProgramFolder();
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/SETTING/Results")));
        ASSERT_TRUE(SaveRichTextFile(root + QStringLiteral("/SETTING/Results/") + DefaultCourse() + QStringLiteral(".dat"),
                                     QStringLiteral("^见面问候^逛街购物^问路指路^")));
    }
    void ExpectLesson(int nodeIndex, int lesson)
    {
        EXPECT_EQ(w().NodeIndex, nodeIndex);
        EXPECT_EQ(w().CurrentBook, DefaultCourse());
        EXPECT_EQ(w().LessonIndex, lesson);
        EXPECT_EQ(Selected(), nodeIndex);
    }
};

TEST_F(Navigation, AClickOnALessonOpensItAtItsFirstSentence)
{
    GoToSentence(w(), 3);
    ASSERT_EQ(w().ShownSentenceNumber, 3);
    // A letter typed into word fill-in's answer box stops the sentence's next reading; the lesson
    // clicked afterwards reads its first sentence again.
    EnterMode(w(), WordFillInMode);
    TypeChar(w().CurrentWordWriteText.Widget(), u'x');
    ASSERT_FALSE(w().NoteReadSen);
    EnterMode(w(), FullTextMode);
    Advance(5000);
    ASSERT_FALSE(w().SetFocusTimer.Enabled());
    Click(kCourse + 3);
    ExpectLesson(kCourse + 3, 3);
    EXPECT_EQ(w().ShownSentenceNumber, 1);
    EXPECT_TRUE(w().NoteReadSen);
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    EXPECT_TRUE(Prompts().isEmpty());
}

// A lesson of a course that is not installed (its titles listed, no lesson file) opens nothing:
// the open lesson stays, its node is selected again, and one message says why, at every click.
TEST_F(Navigation, ALessonThatIsNotInstalledSaysWhyAndKeepsTheOpenLesson)
{
    const int course = CourseNodeOf(w(), QStringLiteral("英语900句"));
    ASSERT_GT(course, 0);
    ASSERT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/英语900句/1.dat")));
    for (int click = 1; click <= 2; ++click) {
        MsgBox::script().Clear();
        Click(course + 1);
        ExpectLesson(kCourse + 1, 1);
        EXPECT_EQ(Prompts(), QStringList{kNotInstalled}) << "click " << click;
    }
}

TEST_F(Navigation, AClickOnACourseOrCategoryOpensNothingButHidesTheIntroduction)
{
    OpenIntroduction();
    for (int i : {kCourse, 153, 1}) {
        a().Form30().Show();
        Click(i);
        EXPECT_EQ(w().NodeIndex, kCourse + 1);
        EXPECT_EQ(w().LessonIndex, 1);
        EXPECT_FALSE(a().Form30().Visible());
        EXPECT_TRUE(a().Form30.Loaded());
    }
}

TEST_F(Navigation, AnExamKeepsTheLessonOpen)
{
    StartInAnExam();
    ASSERT_EQ(w().NodeIndex, kCourse + 1);
    OpenIntroduction();
    MsgBox::script().Clear();
    Click(kCourse + 2);
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts(), QStringList{kExamRefusal});
    EXPECT_TRUE(a().Form30().Visible());
    ClickControl(w(), w().Command12(kNextLessonButton));
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts().last(), QStringLiteral("考试模式中不能进入下一课"));
}

// A lesson with a key sentence shown by 只显示重点句 in the full text; a notebook opened from the
// tree then shows its whole text, whatever the lesson before showed.
TEST_F(Navigation, TheNotebookAlwaysOpensAsWholeText)
{
    ASSERT_TRUE(SaveRichTextFile(ProgramFolder() + QStringLiteral("/Book/") + DefaultCourse() + QStringLiteral("/1.dat"),
                                 QStringLiteral("*^Hello$hello$$$$$^.^#你好。#0.35#1.71#############@#*")));
    Click(kCourse + 2);
    Click(kCourse + 1);
    EnterMode(w(), FullTextMode);
    Form2& menus = a().Form2();
    menus.ShowTextMode(1).Click();
    ASSERT_EQ(w().ShowLessonMode, 1);
    ASSERT_TRUE(menus.ShowTextMode(1).Checked);
    ASSERT_FALSE(menus.ShowTextMode(0).Checked);
    ASSERT_FALSE(menus.ShowKeySen.Visible);
    Click(kNotebook + 1);
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_TRUE(menus.ShowTextMode(0).Checked);
    EXPECT_FALSE(menus.ShowTextMode(1).Checked);
    EXPECT_TRUE(menus.ShowKeySen.Visible);
    EXPECT_TRUE(menus.SetKeySen.Visible);
}

TEST_F(Navigation, TheWordModesThatReadNothingPauseTheVoiceASecondLater)
{
    const struct { int mode; bool readsNothing; bool paused; } cases[] = {
        {WordFillInMode, false, true}, {WordBrowseMode, true, true}, {WordBrowseMode, false, false},
        {SentenceStudyMode, true, false},
    };
    for (const auto& c : cases) {
        EnterMode(w(), c.mode);
        // Word browse's read count: none, or once.
        a().Form2().RecordModeReadSet(c.readsNothing ? 0 : 1).Click();
        ASSERT_EQ(a().Form2().RecordModeReadSet(0).Checked, c.readsNothing);
        Advance(5000);
        ASSERT_FALSE(w().Timer11.Enabled());
        Click(kCourse + 2);
        EXPECT_EQ(w().Timer11.Enabled(), c.paused) << "mode " << c.mode;
    }
}

// The pointer over the full text's page counts its moves (the first few give the view the
// keyboard focus); over the course tree it starts the count again, except during an exam.
TEST_F(Navigation, PointerOverTheTreeResetsTheFocusCounters)
{
    // Over the full text's page below its last sentence, a pixel further each time.
    const auto moveOverThePanel = [this](int times) {
        const platform::PictureBox& view = w().AllWordTextPicture;
        const QPointF corner = CourseTest::CentreOf(view) + QPointF(view.Width() / 2, view.Height() / 2);
        for (int k = 0; k < times; ++k)
            CourseTest::MoveTo(w(), corner.x() - 600 - 15 * k, corner.y() - 300, 0);
    };
    const auto moveOverTheTree = [this] {
        const QPointF at = CourseTest::CentreOf(w().TreeView1);
        CourseTest::MoveTo(w(), at.x(), at.y(), 0);
    };
    for (bool exam : {true, false}) {
        SCOPED_TRACE(exam ? "during an exam" : "no exam");
        RestartWithSettings({{3, QString::number(FullTextMode)}, {164, exam ? QStringLiteral("1") : QStringLiteral("0")}});
        ASSERT_EQ(w().ModeIndex, FullTextMode);
        ASSERT_EQ(w().Picture7(kExamBanner).Visible(), exam);
        moveOverTheTree();
        moveOverThePanel(7);
        ASSERT_EQ(w().AllMoveCount, 7);
        moveOverTheTree();
        EXPECT_EQ(w().AllMoveCount, exam ? 7 : 0);
        if (exam)
            continue;
        // The text page of text recall counts its own moves.
        EnterMode(w(), TextRecallMode);
        const platform::PictureBox& page = w().MainPicture;
        const QPointF middle = CourseTest::CentreOf(page);
        for (int k = 0; k < 7; ++k)
            CourseTest::MoveTo(w(), middle.x() + 15 * k, middle.y(), 0);
        ASSERT_EQ(w().TextMoveCount, 7);
        moveOverTheTree();
        EXPECT_EQ(w().TextMoveCount, 0);
    }
}

// 下一课 of the full text, on a course whose results list counts three lessons.
TEST_F(Navigation, NextLessonStepsThroughTheCourseAndWrapsToItsFirstLesson)
{
    WriteResultsList();
    Click(kCourse + 1);
    ASSERT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("3"));
    const int expected[] = {2, 3, 1, 2};
    for (int lesson : expected) {
        GoToSentence(w(), 2);
        ASSERT_EQ(w().ShownSentenceNumber, 2);
        ClickLessonStep(true);
        ExpectLesson(kCourse + lesson, lesson);
        EXPECT_EQ(w().ShownSentenceNumber, 1);
    }
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(Navigation, PreviousLessonStopsAtLessonOne)
{
    ClickLessonStep(false);
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("当前已经是第1课")});
    Click(kCourse + 3);
    ClickLessonStep(false);
    ExpectLesson(kCourse + 2, 2);
}

TEST_F(Navigation, TheWordFillInCoverIsGoneAfterEitherStep)
{
    // Lesson 1 with one new word and the course's results list, which counts its lessons: the
    // word step past the word goes on to the next lesson, the lesson before is the previous-lesson
    // button's.
    const QString root = ProgramFolder();
    ASSERT_TRUE(SaveRichTextFile(root + QStringLiteral("/Book/") + DefaultCourse() + QStringLiteral("/1.dat"),
                                 QStringLiteral("*^Hello$hello$◆$$$$^.^#你好。#0.35#1.71#############*")));
    WriteResultsList();
    Click(kCourse + 1);
    ASSERT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("3"));
    EnterMode(w(), WordFillInMode);
    ASSERT_TRUE(a().Form2().AutoNextLesson.Checked);
    for (int step = 0; step < 3 && w().LessonIndex == 1; ++step) {
        int key = platform::vbKeyPageDown;
        w().KeyDown(key, 0);
        key = platform::vbKeyPageDown;
        w().KeyUp(key, 0);
    }
    ExpectLesson(kCourse + 2, 2);
    EXPECT_EQ(w().ModeIndex, WordFillInMode);
    EXPECT_FALSE(w().Picture7(kFillInInner).Visible());
    w().Command12(kPreviousLessonButton).Click();
    EXPECT_FALSE(w().Picture7(kFillInInner).Visible());
    ExpectLesson(kCourse + 1, 1);
}

// The first/next buttons of seven modes and the two completion texts follow "自动跳转下一课".
TEST_F(Navigation, TheFirstAndNextButtonsNameWhatTheyWillDo)
{
    const struct { bool next; const char* sentence; const char* word; const char* lessonEnd; const char* wordEnd; } cases[] = {
        {true, "下一课", "下一课", "进入下一课", "进入下一课"},
        {false, "首句", "首词", "返回首句", "返回首词"},
    };
    for (const auto& c : cases) {
        if (a().Form2().AutoNextLesson.Checked != c.next)
            a().Form2().AutoNextLesson.Click();    // 自动跳转下一课
        ASSERT_EQ(a().Form2().AutoNextLesson.Checked, c.next);
        Form1& f = w();
        for (platform::CommandButton* b : {&f.SenBegainCommand, &f.WriteCommand(0), &f.WriteModeCommand(3),
                                           &f.WordBegainCommand, &f.OrderModeCommand(0), &f.BackModeCommand(0)})
            EXPECT_EQ(b->Caption(), QString::fromUtf8(c.sentence));
        EXPECT_EQ(f.VoiceModeCommand(0).Caption(), QString::fromUtf8(c.word));
        EXPECT_EQ(f.LessonEndAction, QString::fromUtf8(c.lessonEnd));
        EXPECT_EQ(f.WordEndAction, QString::fromUtf8(c.wordEnd));
        EXPECT_EQ(f.Picture7(kEndTip).Top() > 0, c.next);
        EXPECT_EQ(f.Picture7(kVideoLastSentenceTip).Left() >= 0, c.next);
    }
}
