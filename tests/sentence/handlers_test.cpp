#include "support/course_fixture.h"

#include <QPointF>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "platform/vb.h"
#include "support/lesson_opener.h"
#include "wordcard/word_card.h"

// Lesson 2, "Hello, world.", opened from the course tree in sentence study entered by its tab;
// its words and panel pressed, hovered and clicked with the mouse where the panel shows them.
class SentencePanelTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(2, {Sen("Hello, world.", "你好，世界。")});
        Open(2);
        EnterMode(w(), SentenceStudyMode);
    }
    QPointF At(const platform::Control& c) { return CentreOf(c); }
    void PressWord(int index, int button = 1)
    {
        const QPointF at = At(w().SenWordLabel(index));
        Press(w(), at.x(), at.y(), button);
    }
    void ReleaseWord(int index, int button = 1)
    {
        const QPointF at = At(w().SenWordLabel(index));
        Release(w(), at.x(), at.y(), button);
    }
    void MoveOver(const platform::Control& c)
    {
        const QPointF at = At(c);
        MoveTo(w(), at.x(), at.y(), 0);
    }
    // A point of the sentence panel beside its buttons and words.
    QPointF PanelCorner()
    {
        const platform::PictureBox& panel = w().SenModePicture;
        return {panel.Left() + 60, panel.Top() + panel.Height() - 60};
    }
    // The meaning on the word card clicked: its edit box opens over it.
    void EditTheCardsMeaning()
    {
        WordPictureForm& card = a().WordPictureForm();
        ASSERT_TRUE(card.Visible());
        ClickControl(card, card.WordChineseTextLabel);
        ASSERT_TRUE(w().WordEditMode);
    }
    void HoldAlt(bool down)
    {
        int key = platform::vbKeyMenu;
        down ? w().KeyDown(key, 0) : w().KeyUp(key, 0);
    }
};

// A press on a word arms the long press (word fill-in with Alt held, word browse otherwise) and
// reads the word's token, ending the editing of the card's meaning and the card's pending hiding; a release
// before the wait cancels it; a separator only arms it. Tokens: Hello 1, ", " 2, world 3.
TEST_F(SentencePanelTest, APressArmsTheLongPressAndAReleaseCancelsIt)
{
    const struct {
        bool alt;
        int index;
        int job;
        int token;
    } cases[] = {{false, 1, kSentenceLongPressBrowseJob, 1}, {true, 3, kSentenceLongPressFillInJob, 3},
                 {false, 2, kSentenceLongPressBrowseJob, 0}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The card of another word; the first time its meaning being edited.
        PressWord(c.token ? 4 - c.index : 1);
        ReleaseWord(c.token ? 4 - c.index : 1);
        // The pointer onto a word arms the card's hiding.
        Advance(5000);
        MoveOver(w().SenWordLabel(w().LastHoverWordIndex == 1 ? 3 : 1));
        if (first)
            EditTheCardsMeaning();
        first = false;
        ASSERT_TRUE(w().Timer25(kHideWordPopupJob).Enabled());
        const int tokenBefore = w().WordTokenIndex, chosenBefore = w().ChosenWordIndex;
        HoldAlt(c.alt);
        ASSERT_EQ(w().AllMiniWord, c.alt);
        PressWord(c.index);
        EXPECT_TRUE(w().Timer25(c.job).Enabled());
        EXPECT_EQ(w().SenCurrentWord, c.index);
        EXPECT_EQ(w().WordTokenIndex, c.token ? c.token : tokenBefore);
        EXPECT_EQ(w().ChosenWordIndex, c.token ? c.token : chosenBefore);
        EXPECT_FALSE(w().Timer25(kHideWordPopupJob).Enabled());
        EXPECT_FALSE(w().WordEditMode);
        ReleaseWord(c.index);
        EXPECT_FALSE(w().Timer25(kSentenceLongPressFillInJob).Enabled());
        EXPECT_FALSE(w().Timer25(kSentenceLongPressBrowseJob).Enabled());
        if (c.alt)
            HoldAlt(false);
    }
    PressWord(1, 2);
    EXPECT_EQ(w().CurrentWriteIndex, 1);
    ReleaseWord(1, 2);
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
        SCOPED_TRACE(m.index);
        if (m.editing) {
            PressWord(3);
            ReleaseWord(3);
            EditTheCardsMeaning();
        }
        // The job the move could arm let run out first.
        Advance(5000);
        ASSERT_FALSE(w().Timer25(kHideWordPopupJob).Enabled());
        MoveOver(w().SenWordLabel(m.index));
        EXPECT_EQ(w().Timer25(kHideWordPopupJob).Enabled(), m.armed);
        EXPECT_EQ(w().LastHoverWordIndex, m.index);
    }
}

// A right press on the panel offers its menu; a move over it hides the A-B and end-of-lesson tips
// and arms the hiding of the word card; a left press pauses the reading.
TEST_F(SentencePanelTest, ThePanelPausesOnTheLeftAndOffersItsMenuOnTheRight)
{
    const QPointF corner = PanelCorner();
    Press(w(), corner.x(), corner.y(), 2);
    Release(w(), corner.x(), corner.y(), 2);
    EXPECT_EQ(platform::Menu::LastPopup(), &app().Form2().SenModeSet);
    // Another lesson of two sentences at its last: the end-of-lesson tip by the pointer over the
    // last-sentence button, its wait run out while the pointer stays on the tip.
    WriteLesson(2, Numbered(2));
    Open(2, 2);
    MoveOver(w().SenBegainCommand);
    MoveOver(w().Picture7(kEndTip));
    Advance(5000);
    ASSERT_TRUE(w().Picture7(kEndTip).Visible());
    ASSERT_FALSE(w().Timer25(kHideHoverTipJob).Enabled());
    // The A-B tip by the pointer over the A-B button.
    MoveOver(w().ABReadCommand);
    ASSERT_TRUE(w().Picture7(kABTip).Visible());
    MoveTo(w(), corner.x(), corner.y(), 0);
    EXPECT_FALSE(w().Picture7(kABTip).Visible());
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
    EXPECT_TRUE(w().Timer25(kHideWordPopupJob).Enabled());
    // A left press there pauses the reading.
    ClickControl(w(), w().SenPlayCommand);
    ASSERT_TRUE(w().ABReadCommand.Enabled());
    Press(w(), corner.x(), corner.y());
    Release(w(), corner.x(), corner.y());
    EXPECT_FALSE(w().ABReadCommand.Enabled());
}

TEST_F(SentencePanelTest, TheLastSentenceButtonShowsItsTipForAMoment)
{
    WriteLesson(2, Numbered(2));
    Open(2, 2);
    Advance(5000);      // the tip the step to the last sentence showed is gone
    ASSERT_FALSE(w().Picture7(kEndTip).Visible());
    MoveOver(w().SenBegainCommand);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
    EXPECT_TRUE(w().Timer25(kHideHoverTipJob).Enabled());
    // While the tip's own wait runs, moving over the panel keeps it.
    const QPointF corner = PanelCorner();
    MoveTo(w(), corner.x(), corner.y(), 0);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
}

// Clicking the Chinese line masks it until the next sentence; the option stays.
TEST_F(SentencePanelTest, ClickingTheChineseLineMasksItUntilTheNextSentence)
{
    ASSERT_EQ(w().SenChineseCheck, 1);
    ClickControl(w(), w().SenChineseLabel);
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
