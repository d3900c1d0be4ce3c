/*
 * Checks the strip the main window shrinks to: how it is entered, sized and wrapped around a
 * sentence, paused, dragged and left again. The fixture puts the window at its normal size in
 * sentence study. Each test then gives the sentence's tokens, enters the strip, which is laid out
 * around them, and compares positions in twips, with the layout's own distances scaled by r().
 * Leaving goes through the strip's menu or straight through the layout's MiniClose.
 */
#include <QPointF>
#include <QRectF>

#include "app/app.h"
#include "menus/menu_holder.h"
#include "support/window_fixture.h"
#include "platform/screen.h"
#include "support/lesson_opener.h"

class MiniStripTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w().layout.NormalCommand_Click();
        EnterMode(w(), SentenceStudyMode);
    }
    // The press and release go straight to the label. The tokens are set before this call, as the
    // strip takes its size from them on entering.
    void Enter()
    {
        w().MiniLabel.MouseDown(1, 0, 0, 0);
        w().MiniLabel.MouseUp(1, 0, 0, 0);
    }
    // Word labels count from 1: of the tokens "Hi" and "!", the second is Word(2).
    platform::Label& Word(int i) { return w().MiniEnglishTextLabel(i); }
};

TEST_F(MiniStripTest, EnteringShrinksTheWindowToAStripOnTop)
{
    // Taken before entering, since the label must keep its place while the window around it
    // shrinks.
    const double labelLeft = w().MiniLabel.Left();
    ShowSentenceTokens({QStringLiteral("Good"), QStringLiteral(" "), QStringLiteral("morning"), QStringLiteral(".")});
    Enter();
    EXPECT_EQ(w().ModeIndex, MiniMode);
    EXPECT_EQ(w().ModeBeforeMini, SentenceStudyMode);
    EXPECT_EQ(w().ReturnMode, MiniMode);
    EXPECT_TRUE(w().TopMost());
    EXPECT_TRUE(w().MiniModePicture.Visible());
    EXPECT_DOUBLE_EQ(w().MiniLabel.Left(), labelLeft);
    EXPECT_DOUBLE_EQ(w().Left(), 90 * r());
    EXPECT_DOUBLE_EQ(w().Top(), 90 * r());
    EXPECT_DOUBLE_EQ(w().Width(), w().MiniModePicture.Width());
    EXPECT_DOUBLE_EQ(w().Height(), w().MiniModePicture.Height());
    EXPECT_TRUE(w().SenModePicture.Visible());
}

TEST_F(MiniStripTest, AShortSentenceGivesTheNarrowestStripWithItsButtonsAtTheEnd)
{
    ShowSentenceTokens({QStringLiteral("Hi"), QStringLiteral("!")});
    Enter();
    // Two short tokens need less than the least width, so the strip stops at 2990 * r().
    EXPECT_DOUBLE_EQ(w().MiniModePicture.Width(), 2990 * r());
    EXPECT_DOUBLE_EQ(Word(1).Left(), 137 * r());
    EXPECT_DOUBLE_EQ(Word(2).Left(), Word(1).Left() + Word(1).Width());
    const platform::CommandButton& close = w().Command12(kMiniCloseButton);
    // The buttons are placed from the right end: with r() at 1 the strip is 2990 wide, close ends
    // at 2975, and minimise ends where close begins.
    EXPECT_DOUBLE_EQ(close.Left() + close.Width(), w().MiniModePicture.Width() - 15 * r());
    EXPECT_DOUBLE_EQ(w().Command12(kMiniMinimiseButton).Left() + w().Command12(kMiniMinimiseButton).Width(),
                     close.Left());
}

TEST_F(MiniStripTest, ALongSentenceWrapsAtTheScreenWidth)
{
    QStringList tokens;
    for (int i = 0; i < 120; ++i)
        tokens << QStringLiteral("sentence") << QStringLiteral(", ");
    ShowSentenceTokens(tokens);
    Enter();
    // On a screen 19200 twips wide with r() at 1, the strip is 19050 wide and starts at 60, which
    // leaves 90 free on the right.
    const double limit = platform::Screen::Width() - 150 * r();
    EXPECT_DOUBLE_EQ(w().MiniModePicture.Width(), limit);
    EXPECT_DOUBLE_EQ(w().Left(), 60 * r());
    for (int i = 1; i <= w().SenWordCount; ++i) {
        // Only the words must fit the width; a ", " at the end of a row is not held to it.
        if (Word(i).Caption() == QStringLiteral("sentence")) {
            EXPECT_LE(Word(i).Left() + Word(i).Width(), limit) << i;
        }
        // A label lower than the one before it starts a row and must line up with the first word.
        if (Word(i).Top() > Word(i - 1).Top() && i > 1) {
            EXPECT_DOUBLE_EQ(Word(i).Left(), Word(1).Left()) << "row start " << i;
        }
    }
    // Proves that the sentence did wrap; on a single row the row check above would pass without
    // testing anything.
    EXPECT_GT(Word(w().SenWordCount).Top(), Word(1).Top());
}

TEST_F(MiniStripTest, ChineseLineSwitchSetsTheHeightAndLastsAcrossSentences)
{
    ShowSentenceTokens({QStringLiteral("Thanks"), QStringLiteral(".")});
    w().MiniChineseTextLabel.SetCaption(QStringLiteral("谢谢。"));
    Enter();
    EXPECT_TRUE(w().MiniChineseTextLabel.Visible());
    const platform::Label& chinese = w().MiniChineseTextLabel;
    // The strip ends 90 * r() below its lowest visible line: the Chinese label here, the last word
    // once that label is hidden.
    EXPECT_DOUBLE_EQ(w().Height(), chinese.Top() + chinese.Height() + 90 * r());
    a().Form2().MiniChinese.Click();
    EXPECT_EQ(a().Form2().MiniChinese.Caption, QStringLiteral("显示中文"));
    // 1 stands for the line hidden, while the menu caption names what the next click would do.
    EXPECT_EQ(w().MiniShowChinese, 1);
    EXPECT_FALSE(chinese.Visible());
    EXPECT_DOUBLE_EQ(w().Height(), Word(2).Top() + Word(2).Height() + 90 * r());
    ShowSentenceTokens({QStringLiteral("Bye"), QStringLiteral(".")});
    // Laying the strip out again for the next sentence must not bring the hidden line back.
    w().layout.SetMiniMode();
    EXPECT_FALSE(chinese.Visible());
}

TEST_F(MiniStripTest, PauseStopsTheLoopAndResumeStartsTheEndWatcher)
{
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    Form2& menus = a().Form2();
    // Started by hand so that the pause has a running timer to stop.
    w().Timer12.SetEnabled(true);
    menus.MiniPause.Click();
    EXPECT_EQ(menus.MiniPause.Caption, QStringLiteral("继续"));
    EXPECT_FALSE(w().Timer12.Enabled());
    EXPECT_FALSE(w().ReadTimer.Enabled());
    menus.MiniPause.Click();
    EXPECT_EQ(menus.MiniPause.Caption, QStringLiteral("暂停"));
    EXPECT_TRUE(w().ReadTimer.Enabled());
}

TEST_F(MiniStripTest, LeavingRestoresTheModeAndTheWindow)
{
    const QRectF normal(w().Left(), w().Top(), w().Width(), w().Height());
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    a().Form2().MiniExit.Click();
    EXPECT_EQ(w().ModeIndex, SentenceStudyMode);
    // Leaving puts back ModeIndex alone; ReturnMode still names the strip.
    EXPECT_EQ(w().ReturnMode, MiniMode);
    EXPECT_FALSE(w().TopMost());
    EXPECT_FALSE(w().MiniModePicture.Visible());
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), normal);
    EXPECT_FALSE(w().ReadTimer.Enabled());
}

TEST_F(MiniStripTest, LeavingAMaximisedWindowCoversTheWorkAreaAgain)
{
    w().layout.MaxCommand_Click();
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    w().layout.MiniClose();
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), platform::Screen::WorkArea());
}

// The stored place lies on a screen that is gone: leaving the strip brings the window back onto
// the work area.
TEST_F(MiniStripTest, LeavingPutsAWindowStoredOffTheScreenOnTheWorkArea)
{
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    // 60000 twips are 4000 pixels, far to the right of a screen 1280 pixels wide. The place is
    // written once the strip is up, so that leaving has to deal with it.
    w().TM19 = QStringLiteral("60000");
    w().TM20 = QStringLiteral("40000");
    w().layout.MiniClose();
    EXPECT_TRUE(platform::Screen::WorkArea().contains(QRectF(w().Left(), w().Top(), w().Width(), w().Height())));
}

TEST_F(MiniStripTest, StripMovesByItsHandleAndOpensItsMenuOnOtherButtons)
{
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    const double left = w().Left();
    // The pointer on the screen over the point pressed, 15 twips a pixel, then 20 pixels right.
    const QPointF pressed(left + w().MiniModePicture.Left() + w().Image15.Left() + 105,
                          w().Top() + w().MiniModePicture.Top() + w().Image15.Top() + 45);
    platform::Screen::SetTestCursor(pressed / 15);
    w().Image15.MouseDown(1, 0, 105, 45);
    platform::Screen::SetTestCursor(pressed / 15 + QPointF(20, 0));
    // 20 pixels at 15 twips are 300, so the point in the handle goes from 105 to 405 and the
    // window follows by 300.
    w().Image15.MouseMove(1, 0, 405, 45);
    EXPECT_DOUBLE_EQ(w().Left(), left + 300);
    // Cleared so that only the right button's press below can account for the menu found.
    platform::Menu::ClearLastPopup();
    w().Image15.MouseDown(2, 0, 100, 50);
    EXPECT_EQ(platform::Menu::LastPopup(), &a().Form2().MiniSet);
}

TEST_F(MiniStripTest, MinimumSizeDoesNotApplyToTheStrip)
{
    ShowSentenceTokens({QStringLiteral("Go")});
    Enter();
    EXPECT_LT(w().Width(), 12150 * r());
    EXPECT_LT(w().Height(), 8700 * r());
}
