#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "video/video_form.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

using platform::MsgBox;

namespace {
// Key codes of the window system.
enum : int {
    kBack = 8, kShift = 16, kCtrl = 17, kAlt = 18, kSpace = 32, kPageUp = 33, kPageDown = 34, kHome = 36,
    kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kW = 87, kF9 = 120, kF11 = 122,
};
}  // namespace

class KeyboardTest : public LessonTest
{
protected:
    // A three-sentence lesson open at sentence f in a study mode entered by its tab, menu item or
    // label.
    void OpenAt(int mode, int f)
    {
        WriteLesson(2, Numbered(3));
        Open(2, f);
        EnterMode(w(), mode);
        // A word screen starts at the lesson's first word; its page keys step words, so its
        // sentence is set as the sentence commands set it.
        Show(f);
        EXPECT_EQ(w().f, f) << "mode " << mode;
    }
    void Press(int code)
    {
        int k = code;
        w().KeyDown(k, 0);
        EXPECT_EQ(k, code) << "the key reaches the focused control unchanged";
    }
    void Release(int code)
    {
        int k = code;
        w().KeyUp(k, 0);
    }
};

// The sentence keys move by the enabled buttons only, and no key changes the study mode.
TEST_F(KeyboardTest, SentenceKeysMoveAsTheMapSays)
{
    const struct {
        int mode, key, from, to;
    } cases[] = {
        {1, kPageDown, 2, 3}, {2, kPageDown, 2, 3}, {4, kPageDown, 2, 3}, {7, kPageDown, 2, 3}, {10, kPageDown, 2, 3},
        {1, kPageUp, 2, 1},   {3, kPageUp, 2, 1},   {11, kPageUp, 2, 1},  {4, kUp, 2, 1},       {7, kUp, 3, 2},
        {11, kDown, 2, 3},    {4, kDown, 1, 2},     {1, kUp, 2, 2},       {2, kDown, 2, 2},     {10, kLeft, 2, 2},
        {2, kHome, 3, 1},     {6, kHome, 3, 1},     {9, kHome, 3, 3},     {6, kPageDown, 2, 2}, {1, kPageUp, 1, 1},
        {3, kRight, 2, 2},    {12, kSpace, 2, 2},
    };
    for (const auto& c : cases) {
        OpenAt(c.mode, c.from);
        Press(c.key);
        EXPECT_EQ(w().f, c.to) << "mode " << c.mode << " key " << c.key;
        EXPECT_EQ(w().ModeIndex, c.mode) << "mode " << c.mode << " key " << c.key;
    }
}

// Past the last sentence Page Down takes the end-of-lesson step: back to the first sentence
// while the next lesson is not asked for.
TEST_F(KeyboardTest, PageDownOnTheLastSentenceReturnsToTheFirst)
{
    app().Form2().AutoNextLesson.Checked = false;
    OpenAt(2, 3);
    Press(kPageDown);
    EXPECT_EQ(w().f, 1);
}

TEST_F(KeyboardTest, PageUpInTypingClearsTheBoxOnlyWhenTheSentenceChanged)
{
    for (int from : {1, 2}) {
        OpenAt(7, from);
        w().WriteText.SetText(QStringLiteral("typed"));
        Press(kPageUp);
        EXPECT_EQ(w().WriteText.Text(), from == 1 ? QStringLiteral("typed") : QString()) << from;
    }
}

// A modifier's flag lives from its own press to the release of any key.
TEST_F(KeyboardTest, ModifierFlagsLastUntilAnyKeyIsReleased)
{
    OpenAt(1, 1);
    Press(kShift);
    Press(kCtrl);
    Press(kAlt);
    EXPECT_TRUE(w().ShiftHeld && w().CtrlHeld && w().SenSetWord && w().AllSetWord && w().AllMiniWord);
    Release(kF9);
    EXPECT_FALSE(w().ShiftHeld || w().CtrlHeld || w().SenSetWord || w().AllSetWord || w().AllMiniWord);
    EXPECT_EQ(w().KeyReleased, 1);
    EXPECT_EQ(w().LastKeyCode, kAlt);
    EXPECT_EQ(w().BackCueAtBox, 1);
}

// Alt takes an A-B step only while the sentence plays; otherwise it only arms Alt-click.
TEST_F(KeyboardTest, AltTakesOneABStepOnlyWhileTheSentencePlays)
{
    OpenAt(2, 1);
    w().ABReadCommand.SetEnabled(false);
    const QString caption = w().ABReadCommand.Caption();
    Press(kAlt);
    EXPECT_TRUE(w().AllMiniWord);
    EXPECT_EQ(w().ABReadCommand.Caption(), caption);

    w().ABReadCommand.SetEnabled(true);
    Press(kAlt);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("结束点"));
    EXPECT_FALSE(w().ABReadCommand.Enabled());
}

// Backspace lowers the letter-fill counters and the reverse-dictation score, never below 0.
TEST_F(KeyboardTest, BackspaceLowersCountersAndScoreNeverBelowZero)
{
    OpenAt(9, 1);
    w().Picture7(kFillInDoneBanner).SetVisible(false);
    for (int start : {2, 0}) {
        w().RevealedLetterCount = start;
        Press(kBack);
        EXPECT_EQ(w().RevealedLetterCount, start == 2 ? 1 : 0);
    }

    OpenAt(11, 1);
    w().Picture7(kReverseContinueBanner).SetVisible(false);
    w().BackWordIndex = 3;
    w().Label1(kReverseWrongWords).SetCaption(QStringLiteral("*"));
    for (const char* score : {"100", "0"}) {
        w().SenFractionLabel.SetCaption(QString::fromUtf8(score));
        Press(kBack);
    }
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().Label1(kReverseWrongWords).Caption(), QStringLiteral("*3*3*"));

    OpenAt(4, 1);
    w().WriteWordText.SetText(QStringLiteral("line"));   // the complete word shows the continue tip
    ASSERT_TRUE(w().Picture7(kDictationContinueTip).Visible());
    w().WriteLetterCount = 3;
    Press(kBack);
    EXPECT_EQ(w().WriteWordText.Text(), QString());
    EXPECT_EQ(w().WriteLetterCount, 0);
}

// Space after a finished reverse-dictation test sentence: a stored score lets a sentence below
// the pass mark go on; without one the sentence is done again.
TEST_F(KeyboardTest, SpaceInReverseDictationTestHonoursTheStoredScore)
{
    for (bool stored : {true, false}) {
        OpenAt(11, 1);
        w().WriteTestMode = 1;
        w().SetFraction = 80;
        w().SenFractionLabel.SetCaption(QStringLiteral("50"));
        w().Picture7(kReverseDoneBanner).SetVisible(true);
        w().Picture7(kScoredMark).SetVisible(stored);
        w().BackText.SetText(QStringLiteral("x"));
        Press(kSpace);
        EXPECT_EQ(w().f, stored ? 2 : 1) << stored;
        EXPECT_EQ(w().BackText.Text(), QString());
    }
}

TEST_F(KeyboardTest, FillingInFromTheKeyboardIsRefusedInTestMode)
{
    OpenAt(9, 1);
    w().TM48 = QStringLiteral("1");
    MsgBox::script().Clear();
    Press(kRight);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
    EXPECT_EQ(w().KeyReleased, 0);
}

// W hides the wrongly typed words again and shows the others in black.
TEST_F(KeyboardTest, WRetypesOnlyTheWrongWords)
{
    OpenAt(4, 1);
    w().SenWordCount = 3;
    for (int i = 1; i <= 3; ++i) {
        w().WriteWordLabel.Load(i);
        w().WriteWordLine.Load(i);
        w().WriteWordLabel(i).SetMousePointer(platform::vbCustom);
    }
    w().AllWordTextPicture.SetBackColor(0xEEEEEE);
    w().Picture7(kDictationDoneBanner).SetVisible(true);
    MsgBox::script().Clear();
    w().Label1(kDictationWrongWords).SetCaption(QStringLiteral("*"));
    Press(kW);
    EXPECT_EQ(MsgBox::script().shown.size(), 1u);

    w().Label1(kDictationWrongWords).SetCaption(QStringLiteral("*2*2*"));
    Press(kW);
    EXPECT_EQ(w().WriteWordLabel(2).ForeColor(), 0xEEEEEE);
    EXPECT_TRUE(w().WriteWordLine(2).Visible());
    for (int i : {1, 3}) {
        EXPECT_EQ(w().WriteWordLabel(i).ForeColor(), platform::vbBlack) << i;
        EXPECT_FALSE(w().WriteWordLine(i).Visible()) << i;
    }
    EXPECT_TRUE(w().WriteCommand(5).Enabled());
    EXPECT_FALSE(w().WriteCommand(6).Enabled());
}

// Ctrl+F9 switches every speed menu to the other speed.
TEST_F(KeyboardTest, CtrlF9SwitchesEverySpeedMenu)
{
    OpenAt(2, 1);
    for (double rate : {1.0, 0.5}) {
        app().VideoForm().WindowsMediaPlayer1.settings.SetRate(rate);
        Press(kCtrl);
        Press(kF9);
        const bool slow = rate == 1.0;
        Form2& menus = app().Form2();
        for (MenuArray* group : {&menus.AllSpeedSet, &menus.MiniSpeedSet, &menus.VideoSpeedSet, &menus.PlaySpeedSet}) {
            EXPECT_EQ((*group)(1).Checked, slow) << rate;
            EXPECT_EQ((*group)(0).Checked, !slow) << rate;
        }
        Release(kF9);
    }
}

TEST_F(KeyboardTest, F11ShowsTheChineseLineInPlaceOfItsPlaceholder)
{
    const struct {
        int mode, placeholder;
    } cases[] = {{4, 115}, {9, 119}, {11, 117}, {6, 151}};
    for (const auto& c : cases) {
        OpenAt(c.mode, 1);
        w().Label1(c.placeholder).SetVisible(true);
        Press(kF11);
        EXPECT_FALSE(w().Label1(c.placeholder).Visible()) << c.mode;
    }
    EXPECT_TRUE(w().VoiceChineseTextLabel.Visible());
}
