#include <QApplication>
#include <QMouseEvent>
#include <QPointF>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "support/typing_keys.h"
#include "wordcard/word_card.h"

using platform::MsgBox;

namespace {
enum WordBar { kBack = 1, kNext = 2, kFill = 5, kDelete = 6, kHint = 7 };
}  // namespace

// The mouse side of word dictation: the bar's buttons pressed, held and released where they
// stand, the word labels, the page and the Chinese line clicked, on lesson 1 of course "英语口语句型速成".
class WordBarTest : public DictationTest
{
protected:
    void OpenDictation(const QStringList& records, int testMode = 0) { OpenIn(WordDictationMode, records, testMode); }
    QStringList Lesson() const
    {
        return {Sen(QStringLiteral("Big red bus now."), QStringLiteral("红色大巴现在。")),
                Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))};
    }
    Form2& menus() { return app().Form2(); }
    platform::CommandButton& Button(int i) { return w().WriteCommand(i); }
    void PressOn(const platform::Control& c, int button = 1)
    {
        const QPointF p = CentreOf(c);
        Press(w(), p.x(), p.y(), button);
    }
    void ReleaseOn(const platform::Control& c, int button = 1)
    {
        const QPointF p = CentreOf(c);
        Release(w(), p.x(), p.y(), button);
    }
    // The release of a button held down goes to that button, as the mouse grab sends it, also
    // when the button went off meanwhile.
    void ReleaseHeld(const platform::CommandButton& b)
    {
        QWidget* widget = b.Widget();
        ASSERT_NE(widget, nullptr);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
    void MoveOver(const platform::Control& c)
    {
        const QPointF p = CentreOf(c);
        MoveTo(w(), p.x(), p.y(), 0);
    }
    bool IsBlank(int k) { return w().WriteWordLine(k).Visible(); }
    bool CardShown() { return w().wordcard.CardShown(); }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(w().WriteWordText.Widget(), c);
    }
};

// Held, the delete button waits 300 ms, then steps back a word every 50 ms with no automatic hint
// on the way; at the first word it is off, the repeat stops and the automatic hint takes that
// word, and the release on the button gone off does nothing. A short click is one step back.
TEST_F(WordBarTest, TheHeldDeleteButtonStepsBackWordByWord)
{
    w().Show();
    OpenDictation(Lesson());
    menus().CueFrist.Click();
    menus().OpenAutoCue.Click();
    ASSERT_EQ(menus().OpenAutoCue.Caption, QStringLiteral("关闭自动提示"));
    for (int i = 0; i < 3; ++i)
        Press(platform::vbKeyRight);
    Advance(100);
    ASSERT_EQ(w().WriteWordIndex, 7);
    ASSERT_TRUE(Button(kDelete).Enabled());

    PressOn(Button(kDelete));
    Advance(290);
    EXPECT_EQ(w().WriteWordIndex, 7) << "nothing before 300 ms";
    Advance(10);
    EXPECT_TRUE(w().Timer17.Enabled());
    for (int k : {5, 3, 1}) {
        Advance(50);
        EXPECT_EQ(w().WriteWordIndex, k);
        EXPECT_TRUE(IsBlank(k));
        EXPECT_TRUE(w().FillRepeating);
        EXPECT_FALSE(w().WordCuePicture.Visible()) << "no automatic hint while the button repeats, at " << k;
    }
    EXPECT_FALSE(Button(kDelete).Enabled()) << "the first letter word is reached";
    Advance(50);
    EXPECT_FALSE(w().Timer17.Enabled());
    EXPECT_FALSE(w().FillRepeating);
    Advance(10);
    EXPECT_TRUE(w().WordCuePicture.Visible()) << "the automatic hint for the word reached";
    EXPECT_EQ(w().CueFristLabel.Caption(), QStringLiteral("b"));
    ReleaseHeld(Button(kDelete));
    Advance(500);
    EXPECT_EQ(w().WriteWordIndex, 1);
    EXPECT_TRUE(w().WordCuePicture.Visible()) << "the release on the button that went off clicks nothing";

    Press(platform::vbKeyRight);
    Press(platform::vbKeyRight);
    ASSERT_EQ(w().WriteWordIndex, 5);
    Type(QStringLiteral("b"));
    Click(w(), Button(kDelete));
    EXPECT_EQ(w().WriteWordText.Text(), QString()) << "a click first empties the box";
    EXPECT_EQ(w().WriteWordIndex, 5);
    Click(w(), Button(kDelete));
    Advance(1000);
    EXPECT_EQ(w().WriteWordIndex, 3) << "a short click is one step back";
    EXPECT_FALSE(w().Timer16.Enabled());
    EXPECT_FALSE(w().Timer17.Enabled());
}

// Held, the fill button skips a word every 50 ms after 300 ms, each shown as typed, until the
// sentence is complete and the button is off; its release then leaves the complete sentence up.
TEST_F(WordBarTest, TheHeldFillButtonSkipsWordsToTheEnd)
{
    w().Show();
    OpenDictation(Lesson());
    const double typed = w().WriteWordCount;
    PressOn(Button(kFill));
    Advance(290);
    EXPECT_EQ(w().WriteWordIndex, 1);
    Advance(10);
    for (int k : {3, 5, 7}) {
        Advance(50);
        EXPECT_EQ(w().WriteWordIndex, k);
        EXPECT_FALSE(IsBlank(k - 2)) << "the skipped word shows as typed";
    }
    Advance(50);
    EXPECT_TRUE(w().Picture7(kDictationDoneBanner).Visible());
    EXPECT_FALSE(Button(kFill).Enabled());
    Advance(50);
    EXPECT_FALSE(w().Timer25(kWordNextRepeatJob).Enabled()) << "the repeat stops with the button off";
    EXPECT_FALSE(w().FillRepeating);
    ReleaseHeld(Button(kFill));
    for (int k : {1, 3, 5, 7})
        EXPECT_FALSE(IsBlank(k)) << k;
    EXPECT_EQ(w().WriteWordCount, typed) << "skipped words are not typed words";
    EXPECT_EQ(w().f, 1) << "the release on the button that went off clicks nothing";
    EXPECT_TRUE(w().Picture7(kDictationDoneBanner).Visible());
}

// A click on the fill button fills by the mode chosen in the menu: a letter a click, the whole
// word and then on, or on at once; the delete button is on after it.
TEST_F(WordBarTest, AFillClickFillsByTheChosenFillMode)
{
    const struct {
        int mode;
        std::vector<std::pair<const char*, int>> afterClicks;   // the box's text and the word at it
    } cases[] = {
        {0, {{"B", 1}, {"Bi", 1}, {"Big", 1}, {"", 3}}},
        {1, {{"Big", 1}, {"", 3}}},
        {2, {{"", 3}, {"", 5}}},
    };
    for (const auto& c : cases) {
        OpenDictation(Lesson());
        menus().FillWordMode(c.mode).Click();
        ASSERT_EQ(w().FillModeIndex, c.mode);
        int n = 0;
        for (const auto& [text, index] : c.afterClicks) {
            Click(w(), Button(kFill));
            ++n;
            EXPECT_EQ(w().WriteWordText.Text(), QString::fromUtf8(text)) << "mode " << c.mode << " click " << n;
            EXPECT_EQ(w().WriteWordIndex, index) << "mode " << c.mode << " click " << n;
            EXPECT_TRUE(Button(kDelete).Enabled());
        }
    }
}

// The hint button: a left click gives the next hint step and the tip of the first uses, charged
// in the test; held 300 ms it shows the whole sentence; the right button shows the panel under
// it with the hints given so far, at no charge, and opens no menu of the page.
TEST_F(WordBarTest, TheHintButtonHintsRevealsAndShowsThePanel)
{
    OpenDictation(Lesson(), 1);
    Click(w(), Button(kHint));
    EXPECT_TRUE(w().WordCuePicture.Visible());
    EXPECT_EQ(w().CueStep, 1);
    const QString charged = w().SenFractionLabel.Caption();
    EXPECT_LT(charged.toDouble(), 100);
    EXPECT_TRUE(w().Picture7(kDictationOrderTip).Visible());
    EXPECT_EQ(w().Label1(kHintButtonTipText).Caption(), QStringLiteral("连续点击顺序提示"));

    // A click on the panel itself, low under its lines, closes the hint panel.
    bool onPanel = false;
    const QPointF low = LowOnPanel(w(), w().WriteWordModePicture, onPanel);
    ASSERT_TRUE(onPanel);
    ClickFormAt(w(), low.x(), low.y());
    ASSERT_FALSE(w().WordCuePicture.Visible());
    const double left = w().WriteModePicture.Left() + Button(kHint).Left();
    const double top = w().WriteModePicture.Top() + Button(kHint).Top() + Button(kHint).Height() + 30 * w().DpiRatio;
    platform::Menu::ClearLastPopup();
    Click(w(), Button(kHint), 2);
    EXPECT_EQ(platform::Menu::LastPopup(), nullptr) << "the button's right press is its own, not the page's";
    EXPECT_TRUE(w().WordCuePicture.Visible());
    EXPECT_DOUBLE_EQ(w().WordCuePicture.Top(), top);
    const double inside = w().Width() - w().WordCuePicture.Width() - 180 * w().DpiRatio;
    EXPECT_DOUBLE_EQ(w().WordCuePicture.Left(), std::min(left, inside));
    EXPECT_EQ(w().CueStep, 1) << "no new hint";
    Advance(500);
    EXPECT_FALSE(w().Text1(kDictationAnswerBox).Visible()) << "nor the reveal";
    EXPECT_EQ(w().SenFractionLabel.Caption(), charged) << "and no charge";

    PressOn(Button(kHint));
    Advance(300);
    EXPECT_TRUE(w().Text1(kDictationAnswerBox).Visible()) << "held, the whole sentence shows";
    EXPECT_LT(w().SenFractionLabel.Caption().toDouble(), charged.toDouble());
    ReleaseOn(Button(kHint));
    EXPECT_FALSE(w().Text1(kDictationAnswerBox).Visible()) << "the release returns to typing";
}

// A click on a finished word reads it and opens its card; on a blank it shows nothing; the mouse
// moving on to another letter word closes the card 200 ms later.
TEST_F(WordBarTest, WordLabelClicksOpenTheCardOfFinishedWordsOnly)
{
    OpenDictation(Lesson());
    Type(QStringLiteral("big "));
    ASSERT_EQ(w().WriteWordIndex, 3);
    Click(w(), w().WriteWordLabel(5));
    EXPECT_EQ(w().SenCurrentWord, 5);
    EXPECT_FALSE(CardShown()) << "a blank shows nothing";
    for (int button : {1, 2}) {
        MoveOver(w().WriteWordLabel(1));
        Click(w(), w().WriteWordLabel(1), button);
        EXPECT_EQ(w().SenCurrentWord, 1) << button;
        EXPECT_EQ(w().CurrentWord, QStringLiteral("big")) << button;
        EXPECT_TRUE(CardShown()) << button;
        EXPECT_FALSE(w().WordCuePicture.Visible()) << button;
        MoveOver(w().WriteWordLabel(1));
        Advance(300);
        EXPECT_TRUE(CardShown()) << "the word clicked keeps its card";
        MoveOver(w().WriteWordLabel(5));
        Advance(200);
        EXPECT_FALSE(CardShown()) << "another word closes it";
    }
}

// A click on the page goes on from a complete sentence, but with the word card open it only
// closes the card; the right button opens the dictation settings.
TEST_F(WordBarTest, APageClickGoesOnUnlessItClosesTheCard)
{
    OpenDictation(Lesson());
    Type(QStringLiteral("big red bus now "));
    ASSERT_TRUE(w().Picture7(kDictationDoneBanner).Visible());
    const platform::PictureBox& page = w().WriteWordModePicture;
    // Low on the page, under the sentence and away from its bar.
    const double x = page.Left() + page.Width() / 2, y = page.Top() + page.Height() - 120;
    const QPoint at(platform::Screen::ToPixelsX(x), platform::Screen::ToPixelsY(y));
    ASSERT_EQ(w().Window()->childAt(at), page.Widget()) << "the point is on the page itself";
    Click(w(), w().WriteWordLabel(1));
    ASSERT_TRUE(CardShown());
    Press(w(), x, y);
    Release(w(), x, y);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(w().f, 1) << "the click only closed the card";
    Press(w(), x, y);
    Release(w(), x, y);
    EXPECT_EQ(w().f, 2);
    platform::Menu::ClearLastPopup();
    Press(w(), x, y, 2);
    Release(w(), x, y, 2);
    ASSERT_NE(platform::Menu::LastPopup(), nullptr);
    EXPECT_EQ(platform::Menu::LastPopup(), &menus().WriteSet);
}

// A click on the Chinese line puts the line on how the mouse helps in its place, and a click on
// that puts the translation back.
TEST_F(WordBarTest, TheChineseLineGivesWayToTheMouseHelp)
{
    OpenDictation(Lesson());
    ASSERT_TRUE(w().WriteWordChineseLabel.Visible());
    Click(w(), w().WriteWordChineseLabel);
    EXPECT_FALSE(w().WriteWordChineseLabel.Visible());
    const platform::Label& help = w().Label1(kDictationChineseMask);
    EXPECT_TRUE(help.Visible());
    Click(w(), help);
    EXPECT_TRUE(w().WriteWordChineseLabel.Visible());
    EXPECT_FALSE(help.Visible());
}

// The wrong-spelling tip stands under the Chinese line in the sentences shown while fewer than
// three wrong letters were checked since the start, during the first four starts; else, and the
// hint-click tip always, it is parked above the panel.
TEST_F(WordBarTest, TheBeginnerTipsStandInViewDuringTheFirstUsesOnly)
{
    const struct {
        int startsBefore;   // stored count of the starts before this one
        int wrongChecks;
        bool inView;
    } cases[] = {{0, 0, true}, {0, 2, true}, {0, 3, false}, {3, 0, true}, {4, 0, false}, {9, 1, false}};
    for (const auto& c : cases) {
        RestartWithSettings({{47, QString::number(c.startsBefore)}});
        ASSERT_EQ(w().UseNum, c.startsBefore + 1);
        OpenDictation(Lesson());
        for (int i = 0; i < c.wrongChecks; ++i) {
            Type(QStringLiteral("bxg"));
            Press(platform::vbKeyF12);
        }
        ASSERT_EQ(w().WrongLetterCount, c.wrongChecks);
        Press(platform::vbKeyPageDown);
        ASSERT_EQ(w().f, 2);
        const double r = w().DpiRatio;
        const platform::Label& chinese = w().WriteWordChineseLabel;
        const double top = c.inView ? chinese.Top() + chinese.Height() + 90 * r : -880 * r;
        EXPECT_DOUBLE_EQ(w().Picture7(kDictationWrongTip).Top(), top)
            << "starts " << c.startsBefore << ", wrong " << c.wrongChecks;
        EXPECT_DOUBLE_EQ(w().Picture7(kDictationHintTip).Top(), -880 * r);
    }
}

