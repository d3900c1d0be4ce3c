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
#include "support/lesson_opener.h"

using platform::MsgBox;

namespace {
// The default course holds the three sample lessons; every other course two.
constexpr int kCourse = 154;
constexpr int kNotebook = 357;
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
    void StartExam() { w().Picture7(kExamBanner).SetVisible(true); }
    QStringList Prompts()
    {
        QStringList p;
        for (const MsgBox::Shown& s : MsgBox::script().shown)
            p << s.prompt;
        return p;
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
    w().ShownSentenceNumber = 3;
    w().NoteReadSen = false;
    w().SetFocusTimer.SetEnabled(false);
    Click(kCourse + 3);
    ExpectLesson(kCourse + 3, 3);
    EXPECT_EQ(w().ShownSentenceNumber, 1);
    EXPECT_TRUE(w().NoteReadSen);
    EXPECT_TRUE(w().SetFocusTimer.Enabled());
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(Navigation, AClickOnACourseOrCategoryOpensNothingButHidesTheIntroduction)
{
    a().Form30().OpenIntroduction(&w(), DefaultCourse());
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
    a().Form30().OpenIntroduction(&w(), DefaultCourse());
    StartExam();
    Click(kCourse + 2);
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts(), QStringList{kExamRefusal});
    EXPECT_TRUE(a().Form30().Visible());
    w().catalog.IntoNextLesson();
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts().last(), QStringLiteral("考试模式中不能进入下一课"));
}

TEST_F(Navigation, TheNotebookAlwaysOpensAsWholeText)
{
    w().ShowLessonMode = 1;
    Form2& menus = a().Form2();
    menus.ShowTextMode(0).Checked = false;
    menus.ShowTextMode(1).Checked = true;
    menus.ShowKeySen.Visible = false;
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
        w().Timer11.SetEnabled(false);
        a().Form2().RecordModeReadSet(0).Checked = c.readsNothing;
        Click(kCourse + 2);
        EXPECT_EQ(w().Timer11.Enabled(), c.paused) << "mode " << c.mode;
    }
}

TEST_F(Navigation, PointerOverTheTreeResetsTheFocusCounters)
{
    w().AllMoveCount = w().TextMoveCount = 7;
    StartExam();
    w().catalog.TreeView1_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w().AllMoveCount, 7);
    w().Picture7(kExamBanner).SetVisible(false);
    w().catalog.TreeView1_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w().AllMoveCount, 0);
    EXPECT_EQ(w().TextMoveCount, 0);
}

TEST_F(Navigation, NextLessonStepsThroughTheCourseAndWrapsToItsFirstLesson)
{
    const int expected[] = {2, 3, 1, 2};
    for (int lesson : expected) {
        w().BookLessonCountLabel.SetCaption(QStringLiteral("3"));
        w().ShownSentenceNumber = 2;
        w().catalog.IntoNextLesson();
        ExpectLesson(kCourse + lesson, lesson);
        EXPECT_EQ(w().ShownSentenceNumber, 1);
    }
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(Navigation, PreviousLessonStopsAtLessonOne)
{
    w().catalog.IntoBackLesson();
    ExpectLesson(kCourse + 1, 1);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("当前已经是第1课")});
    Click(kCourse + 3);
    w().catalog.IntoBackLesson();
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
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/SETTING/Results")));
    ASSERT_TRUE(SaveRichTextFile(root + QStringLiteral("/SETTING/Results/") + DefaultCourse() + QStringLiteral(".dat"),
                                 QStringLiteral("^见面问候^逛街购物^问路指路^")));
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
        a().Form2().AutoNextLesson.Checked = c.next;
        w().catalog.CommandCaption();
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
