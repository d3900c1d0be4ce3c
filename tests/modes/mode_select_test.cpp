#include <QApplication>
#include <QKeyEvent>

#include "app/app.h"
#include "platform/keyboard.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"

namespace {
const StudyMode kPanelModes[] = {FullTextMode,       SentenceStudyMode,  TextRecallMode, WordDictationMode,
                                 VideoMode,          WordBrowseMode,     SentenceTypingMode,
                                 SentenceRecallMode, WordFillInMode,     OrderingMode,   ReverseDictationMode};

// The dictation tab shows the sub-mode that WriteMode chose: 2 word dictation, 1 typing, 5 reverse.
int WriteModeOf(int mode)
{
    return mode == SentenceTypingMode ? 1 : mode == ReverseDictationMode ? 5 : 2;
}
}  // namespace

// Lesson 1 of the video course "走遍美国" and of the audio course "英语口语句型速成", the video one
// opened from the course tree.
class CourseModes : public CourseTest
{
protected:
    static QString VideoCourse() { return QStringLiteral("走遍美国"); }
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(1, Numbered(2), VideoCourse());
        WriteLesson(1, Numbered(2));
        Open(1, 1, VideoCourse());
    }
    // A mode entered as the learner enters it: its tab, or for the two other dictation screens the
    // dictation tab and the screen item of its settings menu.
    void Enter(int mode)
    {
        const int tab = (mode == SentenceTypingMode || mode == ReverseDictationMode) ? WordDictationMode : mode;
        Click(w(), w().TabImage(tab));
        if (mode == ReverseDictationMode)
            app().Form2().LookWriteModeSet(1).Click();
        if (mode == SentenceTypingMode)
            app().Form2().LookWriteModeSet(2).Click();
    }
};

class ModeSwitch : public CourseModes, public testing::WithParamInterface<StudyMode>
{
};

TEST_P(ModeSwitch, ShowsTheModesPanelAndHidesTheOthers)
{
    const int mode = GetParam();
    Enter(mode);
    EXPECT_EQ(w().ModeIndex, mode);
    for (int other : kPanelModes)
        EXPECT_EQ(w().ModePicture(other).Visible(), other == mode) << "panel of mode " << other;
}

INSTANTIATE_TEST_SUITE_P(EveryPanelMode, ModeSwitch, testing::ValuesIn(kPanelModes));

// The video mode of a video course, then a lesson of an audio course opened from the tree.
TEST_F(CourseModes, VideoModeFallsBackToTheFullTextForAnAudioCourse)
{
    Enter(VideoMode);
    ASSERT_EQ(w().ModeIndex, VideoMode);
    Open(1);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_TRUE(w().AllWordModePicture.Visible());
    EXPECT_FALSE(w().VideoModePicture.Visible());
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(FullTextMode).Left());
}

TEST_F(CourseModes, VideoTabAndTabCoverFollowTheCourse)
{
    const struct { const char* book; int lesson; bool video; } cases[] = {
        {"走遍美国", 1, true},          {"英语口语句型速成", 1, false}, {"老友记第1季", 7, true},
        {"365天口语大全", 2, true},     {"365天口语大全", 296, true},  {"365天口语大全", 3, false},
        {"365天口语大全", 298, false},
    };
    AddLessonTitles(298, QStringLiteral("365天口语大全"));
    AddLessonTitles(7, QStringLiteral("老友记第1季"));
    for (const auto& c : cases) {
        WriteLesson(c.lesson, Numbered(1), QString::fromUtf8(c.book));
        Open(c.lesson, 1, QString::fromUtf8(c.book));
        ASSERT_EQ(w().CurrentBook, QString::fromUtf8(c.book));
        ASSERT_EQ(w().ModeIndex, FullTextMode);
        EXPECT_EQ(w().TabImage(VideoMode).Visible(), c.video) << c.book << " " << c.lesson;
        EXPECT_EQ(w().IconImage(kTabStripEnd).Visible(), !c.video) << c.book;
        const platform::Image& end = w().IconImage(kTabStripEnd);
        EXPECT_DOUBLE_EQ(w().Image1.Width(), c.video ? end.Left() + end.Width() : end.Left()) << c.book;
        EXPECT_EQ(w().Label1(kVideoTabCaption).Caption(), c.video ? QStringLiteral("视频播放") : QStringLiteral("音频播放"));
    }
}

TEST_F(WindowTest, MiniModeChangesNoPanel)
{
    EnterMode(w(), SentenceStudyMode);
    EnterMode(w(), MiniMode);
    EXPECT_EQ(w().ModeIndex, MiniMode);
    EXPECT_TRUE(w().SenModePicture.Visible());
}

// Practice or test by its item of the dictation menu, the score as the lesson's record holds it.
// The mark stands hidden by hand before the switch: the menu and the loader already show it in test
// for a scored lesson, and the switch must show it on its own.
TEST_F(LessonTest, ScorePanelShowsInTestModeWithTheDictatedMarks)
{
    const struct { int testMode; const char* s4; bool panel, marks; } cases[] = {
        {1, "85", true, true}, {1, "", true, false}, {0, "85", false, false}};
    for (const auto& c : cases) {
        EnterMode(w(), FullTextMode);
        app().Form2().PenStudySet(c.testMode).Click();
        ASSERT_EQ(w().WriteTestMode, c.testMode);
        WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{6, QString::fromUtf8(c.s4)}})});
        Open(2);
        ASSERT_EQ(w().S4, QString::fromUtf8(c.s4));
        w().Picture7(kScoredMark).SetVisible(false);
        EnterMode(w(), WordDictationMode);
        EXPECT_EQ(w().Picture7(kDictationStrip).Visible(), c.panel) << c.testMode << c.s4;
        EXPECT_EQ(w().Picture7(kScoredMark).Visible(), c.marks) << c.testMode << c.s4;
    }
}

TEST_F(WindowTest, SwitchClearsHeldKeysAndArmsTheLevelTipInWordDictation)
{
    // Ctrl, Shift and Alt held down through the main window's key preview.
    platform::InstallKeyPreview();
    w().Show();
    QApplication::setActiveWindow(w().Window());
    for (int key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w().Window(), &press);
    }
    ASSERT_TRUE(w().AllMiniWord && w().CtrlHeld && w().ShiftHeld);
    EnterMode(w(), WordDictationMode);
    EXPECT_FALSE(w().AllMiniWord || w().CtrlHeld || w().ShiftHeld);
    EXPECT_TRUE(w().Timer25(kDictationLevelTipJob).Enabled());
}
