/*
 * Checks what buttons do while they stay down: once a delay of 300 has passed, a repeat job acts
 * every 50, while an earlier release counts as a plain click. Some tests send mouse events to the
 * button and cover the whole path; others enable a timer job directly and check only what follows
 * from it.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "support/window_fixture.h"

namespace {
// Goes through Qt's event delivery, so the button's own press and release handling runs. A release
// carries no held buttons, because Qt reports the state after the event.
void SendButton(platform::CommandButton& b, QEvent::Type type)
{
    QWidget* widget = b.Widget();
    const QPointF at(5, 5);
    QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &e);
}
}  // namespace

// The answer button of word fill-in, pressed and released with the mouse: held, it puts the word
// into the answer box letter by letter.
class HoldTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w().CurrentWordSenLabel.Load(3);
        w().CurrentWordSenLabel(3).SetCaption(QStringLiteral("apple"));
        w().CurrentWriteIndex = 3;
        w().TheFillIndex = 0;
    }
    QString Answer() { return w().CurrentWordWriteText.Text(); }
};

TEST_F(HoldTest, AClickShorterThanTheHoldDelayRevealsOneLetter)
{
    SendButton(w().Command9, QEvent::MouseButtonPress);
    // One short of the delay, so the single letter comes from the click; the later 1000 shows that
    // no hold is left pending.
    Advance(299);
    SendButton(w().Command9, QEvent::MouseButtonRelease);
    Advance(1000);
    EXPECT_EQ(Answer(), QStringLiteral("a"));
    EXPECT_FALSE(w().HoldRepeated);
}

TEST_F(HoldTest, HeldTheButtonRevealsOneLetterPerTickUntilTheWordIsWhole)
{
    SendButton(w().Command9, QEvent::MouseButtonPress);
    Advance(300);
    EXPECT_TRUE(Answer().isEmpty());
    // Five ticks complete the word, and the last two entries show that further ticks add nothing.
    for (const char* expected : {"a", "ap", "app", "appl", "apple", "apple", "apple"}) {
        Advance(50);
        EXPECT_EQ(Answer(), QString::fromUtf8(expected));
        EXPECT_EQ(w().CurrentWordWriteText.SelStart(), Answer().size());
    }
    EXPECT_TRUE(w().HoldRepeated);
    EXPECT_EQ(w().FillActionCode, 6);
    EXPECT_TRUE(w().Command7(2).Enabled());
    SendButton(w().Command9, QEvent::MouseButtonRelease);
    EXPECT_FALSE(w().Timer25(kRevealLettersRepeatJob).Enabled());
    Advance(500);
    EXPECT_EQ(Answer(), QStringLiteral("apple"));
}

TEST_F(HoldTest, ARightWordStopsTheRevealing)
{
    w().Picture7(kFillInDoneBanner).SetVisible(true);
    w().Timer25(kRevealLettersRepeatJob).SetEnabled(true);
    // Long enough for four ticks, none of which may reveal a letter while the done banner shows.
    Advance(200);
    EXPECT_TRUE(Answer().isEmpty());
    EXPECT_FALSE(w().Command7(2).Enabled());
}

TEST_F(HoldTest, HeldFillButtonStopsItselfAtTheEndOfTheSentence)
{
    w().WriteCommand(5).SetEnabled(true);
    w().Timer25(kWordNextHoldJob).SetEnabled(true);
    Advance(300 + 50);
    EXPECT_TRUE(w().FillRepeating);
    EXPECT_TRUE(w().Timer25(kWordNextRepeatJob).Enabled());
    // No release is sent: the next tick finds the button disabled and ends the repeating itself.
    w().WriteCommand(5).SetEnabled(false);
    Advance(50);
    EXPECT_FALSE(w().FillRepeating);
    EXPECT_FALSE(w().Timer25(kWordNextRepeatJob).Enabled());
}

TEST_F(HoldTest, HeldReverseHintMakesEveryMaskedWordReadable)
{
    w().Label1(kEnglishMask).SetBackColor(platform::RGB(200, 200, 200));
    ShowSentenceTokens({QStringLiteral("one"), QStringLiteral(" "), QStringLiteral("two")});
    for (int i = 1; i <= 3; ++i) {
        w().BackLabel.Load(i);
        w().BackLabel(i).SetForeColor(platform::RGB(200, 200, 200));
        // Labels 1 and 3 are masked by text in their background's colour; label 2 has the same
        // text colour on white, so it must stay unchanged.
        w().BackLabel(i).SetBackColor(i == 2 ? platform::vbWhite : platform::RGB(200, 200, 200));
    }
    w().Timer25(kBackHoldRevealJob).SetEnabled(true);
    Advance(300);
    EXPECT_EQ(w().BackLabel(1).ForeColor(), platform::vbBlack);
    EXPECT_EQ(w().BackLabel(2).ForeColor(), platform::RGB(200, 200, 200));
    EXPECT_EQ(w().BackLabel(3).ForeColor(), platform::vbBlack);
    EXPECT_FALSE(w().Timer25(kBackHoldRevealJob).Enabled());
}
