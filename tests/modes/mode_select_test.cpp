#include "app/app.h"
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

class ModeSwitch : public WindowTest, public testing::WithParamInterface<StudyMode>
{
};

TEST_P(ModeSwitch, ShowsTheModesPanelAndHidesTheOthers)
{
    const int mode = GetParam();
    w().CurrentBook = QStringLiteral("走遍美国");
    w().WriteMode = QString::number(WriteModeOf(mode));
    w().ModeIndex = mode;
    w().modes.ModeSelect();
    EXPECT_EQ(w().ModeIndex, mode);
    for (int other : kPanelModes)
        EXPECT_EQ(w().ModePicture(other).Visible(), other == mode) << "panel of mode " << other;
}

INSTANTIATE_TEST_SUITE_P(EveryPanelMode, ModeSwitch, testing::ValuesIn(kPanelModes));

TEST_F(WindowTest, VideoModeFallsBackToTheFullTextForAnAudioCourse)
{
    w().CurrentBook = QStringLiteral("日常英语口语句库");
    w().modes.MoveTabMarker(SentenceStudyMode);
    w().ModeIndex = VideoMode;
    w().modes.ModeSelect();
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_TRUE(w().AllWordModePicture.Visible());
    EXPECT_FALSE(w().VideoModePicture.Visible());
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(FullTextMode).Left());
}

TEST_F(WindowTest, VideoTabAndTabCoverFollowTheCourse)
{
    const struct { const char* book; int lesson; bool video; } cases[] = {
        {"走遍美国", 1, true},          {"日常英语口语句库", 1, false}, {"老友记第一季", 7, true},
        {"365天口语大全", 2, true},     {"365天口语大全", 296, true},  {"365天口语大全", 3, false},
        {"365天口语大全", 298, false},  {"", 1, false},
    };
    for (const auto& c : cases) {
        w().CurrentBook = QString::fromUtf8(c.book);
        w().LessonIndex = c.lesson;
        w().ModeIndex = FullTextMode;
        w().modes.ModeSelect();
        EXPECT_EQ(w().TabImage(VideoMode).Visible(), c.video) << c.book << " " << c.lesson;
        EXPECT_EQ(w().IconImage(kTabStripEnd).Visible(), !c.video) << c.book;
        const platform::Image& end = w().IconImage(kTabStripEnd);
        EXPECT_DOUBLE_EQ(w().Image1.Width(), c.video ? end.Left() + end.Width() : end.Left()) << c.book;
        EXPECT_EQ(w().Label1(kVideoTabCaption).Caption(), c.video ? QStringLiteral("视频播放") : QStringLiteral("音频播放"));
    }
}

TEST_F(WindowTest, MiniModeChangesNoPanel)
{
    w().ModeIndex = SentenceStudyMode;
    w().modes.ModeSelect();
    w().ModeIndex = MiniMode;
    w().modes.ModeSelect();
    EXPECT_EQ(w().ModeIndex, MiniMode);
    EXPECT_TRUE(w().SenModePicture.Visible());
}

TEST_F(WindowTest, ScorePanelShowsInTestModeWithTheDictatedMarks)
{
    const struct { int testMode; const char* s4; bool panel, marks; } cases[] = {
        {1, "85", true, true}, {1, "", true, false}, {0, "85", false, false}};
    for (const auto& c : cases) {
        w().WriteMode = QStringLiteral("2");
        w().WriteTestMode = c.testMode;
        w().S4 = QString::fromUtf8(c.s4);
        w().Picture7(kScoredMark).SetVisible(false);
        w().ModeIndex = WordDictationMode;
        w().modes.ModeSelect();
        EXPECT_EQ(w().Picture7(kDictationStrip).Visible(), c.panel) << c.testMode << c.s4;
        EXPECT_EQ(w().Picture7(kScoredMark).Visible(), c.marks) << c.testMode << c.s4;
    }
}

TEST_F(WindowTest, SwitchClearsHeldKeysAndArmsTheLevelTipInWordDictation)
{
    w().AllMiniWord = w().CtrlHeld = w().ShiftHeld = true;
    w().WriteMode = QStringLiteral("2");
    w().ModeIndex = WordDictationMode;
    w().modes.ModeSelect();
    EXPECT_FALSE(w().AllMiniWord || w().CtrlHeld || w().ShiftHeld);
    EXPECT_TRUE(w().Timer25(kDictationLevelTipJob).Enabled());
}
