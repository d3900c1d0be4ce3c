/*
 * Clicks the option items of the dictation modes as a learner would and compares the resulting
 * ticks, captions' visibility and settings on the main window. A test first opens a lesson in the
 * mode whose menu it exercises, then clicks items through the menu window and reads the outcome
 * back from both windows. Several settings can be reached from two menus, so the checks look at
 * both after a click on either one. Steps within a test build on the state the previous click
 * left.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "lesson/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "sentence/controls.h"
#include "support/playback_fixture.h"

namespace {
class DictationOptions : public PlaybackTest
{
protected:
    Form2& m() { return a().Form2(); }
};

// What each switch leaves shown, ticked and enabled, in the order a learner may click them.
TEST_F(DictationOptions, PracticeAndTestSwitchTheScoreAndHintItems)
{
    Open(1, 1, WordDictationMode);
    struct Step
    {
        platform::Menu& item;
        int testMode;
        bool fillSettings, reverseScores;
    };
    // The order matters: consecutive rows click alternate menus and flip the mode each time, so a
    // row starts from the opposite state set through the other menu.
    const Step steps[] = {
        {m().PenStudySet(1), 1, false, true},   // wpk greys "填写设置"
        {m().BackTestSet(0), 0, true, false},   // practice from either side gives it back
        {m().BackTestSet(1), 1, false, true},
        {m().PenStudySet(0), 0, true, false},   // and hides the reverse side's score items
    };
    for (const Step& s : steps) {
        s.item.Click();
        const bool test = s.testMode == 1;
        SCOPED_TRACE(s.item.Caption.toStdString());
        EXPECT_EQ(w().WriteTestMode, s.testMode);
        // The clicked item belongs to one group only, yet both groups must move their tick; in the
        // first step PenStudySet(1) is clicked and BackTestSet(1) has to be ticked too.
        for (MenuArray* group : {&m().BackTestSet, &m().PenStudySet}) {
            EXPECT_EQ((*group)(1).Checked, test);
            EXPECT_EQ((*group)(0).Checked, !test);
        }
        EXPECT_EQ(w().Picture7(kDictationStrip).Visible(), test);
        EXPECT_EQ(w().Label1(kDictationProgress).Visible(), !test);
        EXPECT_EQ(m().WriteSetList(0).Visible, test);
        EXPECT_EQ(m().ms7.Visible, test);
        EXPECT_FALSE(m().WriteSet0.Visible);
        EXPECT_EQ(m().OpenAutoCue.Visible, !test);
        EXPECT_EQ(m().rvt.Visible, !test);
        EXPECT_EQ(m().WriteSetNum(2).Enabled, s.fillSettings);
        EXPECT_EQ(m().SetBackPass(2).Visible, s.reverseScores);
        EXPECT_EQ(m().SetBackPass(3).Visible, s.reverseScores);
        EXPECT_TRUE(m().SetBackPass(4).Visible);
        EXPECT_FALSE(m().SetBackPass(1).Visible);
    }
}

TEST_F(DictationOptions, PassMarkIsTickedInBothMenus)
{
    Open(1, 1, ReverseDictationMode);
    const int marks[] = {60, 70, 80, 90, 100};
    // The picks jump down and then up, so a tick left over from the previous mark shows: after
    // item 0 sets 60, item 3 must have lost its tick in both groups.
    for (int i : {3, 0, 4}) {
        m().SetPass(i).Click();
        EXPECT_EQ(w().SetFraction, marks[i]);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(m().SetPass(k).Checked, k == i);
            EXPECT_EQ(m().WriteFraSet(k).Checked, k == i);
        }
    }
}

TEST_F(DictationOptions, ScoringRulesPauseTheVoiceFirst)
{
    Open(1, 1, ReverseDictationMode);
    // The sentence has to be under way before the click, otherwise finding it silent afterwards
    // would prove nothing.
    Advance(200);
    ASSERT_TRUE(Playing());
    platform::MsgBox::script().Clear();
    m().SetBackPass(2).Click();
    // Fatal on failure, because the next check indexes the first box.
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("评分标准"));
    EXPECT_FALSE(Playing());
}

TEST_F(DictationOptions, SpellingWayItemsSwitchBetweenWordAndSentenceSpelling)
{
    Open(1, 1, WordDictationMode);
    m().WordMode1.Click();
    EXPECT_EQ(w().ModeIndex, SentenceTypingMode);
    EXPECT_EQ(w().WriteMode, QStringLiteral("1"));
    EXPECT_TRUE(w().WriteModePicture.Visible());
    EXPECT_FALSE(w().WriteWordModePicture.Visible());
    EXPECT_TRUE(m().PenMode1.Checked);
    EXPECT_FALSE(m().WordMode2.Checked);
    // The way back is taken through the other menu's item, so both menus are shown to switch the
    // mode and not merely to mirror a tick.
    m().PenMode2.Click();
    EXPECT_EQ(w().ModeIndex, WordDictationMode);
    EXPECT_EQ(w().WriteMode, QStringLiteral("2"));
    EXPECT_TRUE(w().TabImage(WordDictationMode).Visible());
    EXPECT_FALSE(w().TabImage(SentenceTypingMode).Visible());
    EXPECT_TRUE(m().WordMode2.Checked);
    EXPECT_FALSE(m().WordMode1.Checked);
}
}  // namespace
