#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"

using platform::vbLeftButton;
using platform::vbRightButton;

class SentencePanelTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        WriteLesson(2, {Sen("Hello, world.", "你好，世界。")});
        Open(2);
    }
};

// A press on a word arms the long press (word fill-in with Alt, word browse otherwise) and reads
// the word's token; a release before the wait cancels it; a separator only arms it.
TEST_F(SentencePanelTest, APressArmsTheLongPressAndAReleaseCancelsIt)
{
    const struct {
        bool alt;
        int index;
        int job;
        int token;
    } cases[] = {{false, 1, 42, 1}, {true, 3, 37, 3}, {false, 2, 42, 0}};
    for (const auto& c : cases) {
        w().AllMiniWord = c.alt;
        w().WordTokenIndex = 0;
        w().ChosenWordIndex = 0;
        w().WordEditMode = true;
        w().Timer25(kHideWordPopupJob).SetEnabled(true);
        w().sentence.SenWordLabel_MouseDown(c.index, vbLeftButton, 0, 0, 0);
        EXPECT_TRUE(w().Timer25(c.job).Enabled()) << c.index;
        EXPECT_EQ(w().SenCurrentWord, c.index);
        EXPECT_EQ(w().WordTokenIndex, c.token);
        EXPECT_EQ(w().ChosenWordIndex, c.token);
        EXPECT_FALSE(w().Timer25(kHideWordPopupJob).Enabled());
        EXPECT_FALSE(w().WordEditMode);
        w().sentence.SenWordLabel_MouseUp(c.index, vbLeftButton, 0, 0, 0);
        EXPECT_FALSE(w().Timer25(kSentenceLongPressFillInJob).Enabled());
        EXPECT_FALSE(w().Timer25(kSentenceLongPressBrowseJob).Enabled());
    }
    w().sentence.SenWordLabel_MouseDown(1, vbRightButton, 0, 0, 0);
    EXPECT_EQ(w().CurrentWriteIndex, 1);
}

// Moving onto another word arms the hiding of the word card; within one word, onto punctuation
// or while the card is being edited it does not.
TEST_F(SentencePanelTest, HoverArmsTheCardHidingOncePerWord)
{
    const struct {
        int index;
        bool editing;
        bool armed;
    } moves[] = {{1, false, true}, {1, false, false}, {2, false, false}, {3, false, true}, {1, true, false}};
    for (const auto& m : moves) {
        w().Timer25(kHideWordPopupJob).SetEnabled(false);
        w().WordEditMode = m.editing;
        w().sentence.SenWordLabel_MouseMove(m.index, 0, 0, 0, 0);
        EXPECT_EQ(w().Timer25(kHideWordPopupJob).Enabled(), m.armed) << m.index;
        EXPECT_EQ(w().LastHoverWordIndex, m.index);
    }
}

TEST_F(SentencePanelTest, ThePanelPausesOnTheLeftAndOffersItsMenuOnTheRight)
{
    w().sentence.SenModePicture_MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_EQ(platform::Menu::LastPopup(), &app().Form2().SenModeSet);
    w().Picture7(kABTip).SetVisible(true);
    w().Picture7(kEndTip).SetVisible(true);
    w().Timer25(kHideHoverTipJob).SetEnabled(false);
    w().sentence.SenModePicture_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(w().Picture7(kABTip).Visible());
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
    EXPECT_TRUE(w().Timer25(kHideWordPopupJob).Enabled());
}

TEST_F(SentencePanelTest, TheLastSentenceButtonShowsItsTipForAMoment)
{
    w().sentence.SenBegainCommand_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
    EXPECT_TRUE(w().Timer25(kHideHoverTipJob).Enabled());
    // While the tip's own wait runs, moving over the panel keeps it.
    w().sentence.SenModePicture_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
}

// Clicking the Chinese line masks it until the next sentence; the option stays.
TEST_F(SentencePanelTest, ClickingTheChineseLineMasksItUntilTheNextSentence)
{
    w().SenChineseCheck = 1;
    w().sentence.SenChineseLabel_Click();
    EXPECT_FALSE(w().SenChineseLabel.Visible());
    EXPECT_TRUE(w().Label1(kSentenceChineseMask).Visible());
    EXPECT_EQ(w().Label1(kSentenceChineseMask).Caption(), QStringLiteral("■■，■■。"));
    EXPECT_FALSE(w().SenNoteText.Visible());
    EXPECT_FALSE(w().NoneNotePicture.Visible());
    EXPECT_EQ(w().SenChineseCheck, 1);
    Show(1);
    EXPECT_TRUE(w().SenChineseLabel.Visible());
    EXPECT_FALSE(w().Label1(kSentenceChineseMask).Visible());
}
