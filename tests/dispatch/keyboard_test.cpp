#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "video/video_form.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

#include <map>

using platform::MsgBox;

namespace {
// Key codes of the window system.
enum : int {
    kBack = 8, kShift = 16, kCtrl = 17, kAlt = 18, kSpace = 32, kPageUp = 33, kPageDown = 34, kHome = 36,
    kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kW = 87, kF9 = 120, kF11 = 122,
};
}  // namespace

class KeyboardTest : public CourseTest
{
protected:
    // A left press and release at a point of the main window, twips.
    void ClickWindowAt(double x, double y)
    {
        CourseTest::Press(w(), x, y);
        CourseTest::Release(w(), x, y);
    }
    // A three-sentence lesson open at sentence f in a study mode entered by its tab, menu item or
    // label.
    void OpenAt(int mode, int f, const QStringList& records = Numbered(3))
    {
        WriteLesson(2, records);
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
    OpenAt(2, 3);
    app().Form2().AutoNextLesson.Click();      // 自动跳转下一课 unticked
    ASSERT_FALSE(app().Form2().AutoNextLesson.Checked);
    Press(kPageDown);
    EXPECT_EQ(w().f, 1);
}

TEST_F(KeyboardTest, PageUpInTypingClearsTheBoxOnlyWhenTheSentenceChanged)
{
    for (int from : {1, 2}) {
        OpenAt(7, from);
        for (QChar c : QStringLiteral("typed"))
            TypeChar(w().WriteText.Widget(), c);
        ASSERT_EQ(w().WriteText.Text(), QStringLiteral("typed"));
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
    // A left press on the sentence panel, beside its buttons and words, pauses the reading.
    const platform::PictureBox& panel = w().SenModePicture;
    ClickWindowAt(panel.Left() + 60, panel.Top() + panel.Height() - 60);
    ASSERT_FALSE(w().ABReadCommand.Enabled());
    const QString caption = w().ABReadCommand.Caption();
    Press(kAlt);
    EXPECT_TRUE(w().AllMiniWord);
    EXPECT_EQ(w().ABReadCommand.Caption(), caption);

    ClickControl(w(), w().SenPlayCommand);
    ASSERT_TRUE(w().ABReadCommand.Enabled());
    Press(kAlt);
    EXPECT_EQ(w().ABReadCommand.Caption(), QStringLiteral("结束点"));
    EXPECT_FALSE(w().ABReadCommand.Enabled());
}

// Backspace lowers the letter-fill counters and the reverse-dictation score, never below 0; on a
// word typed complete in word dictation it empties the box.
TEST_F(KeyboardTest, BackspaceLowersCountersAndScoreNeverBelowZero)
{
    // Word fill-in practice: two letters of the new word filled in with \\ in the answer box.
    OpenAt(9, 1, {Sen(QStringLiteral("*Line."), QStringLiteral("第1句"))});
    ASSERT_EQ(w().TM48, QStringLiteral("0"));
    for (int k = 0; k < 2; ++k)
        TypeChar(w().CurrentWordWriteText.Widget(), u'\\');    // a letter more, in practice
    ASSERT_EQ(w().RevealedLetterCount, 2);
    for (int left : {1, 0, 0}) {
        Press(kBack);
        EXPECT_EQ(w().RevealedLetterCount, left);
    }

    // Reverse dictation: the third word's slot clicked with the mouse, every Backspace a point
    // and a mark of that word, down to a score of 0 and once more.
    OpenAt(11, 1, {Sen(QStringLiteral("One two three four."), QStringLiteral("第1句"))});
    ClickControl(w(), w().BackLabel(3));
    ASSERT_EQ(w().BackWordIndex, 3);
    ASSERT_FALSE(w().Picture7(kReverseContinueBanner).Visible());
    ASSERT_EQ(w().Label1(kReverseWrongWords).Caption(), QStringLiteral("*"));
    const int score = int(w().SenFractionLabel.Caption().toInt());
    ASSERT_GT(score, 2);
    Press(kBack);
    Press(kBack);
    EXPECT_EQ(w().SenFractionLabel.Caption(), QString::number(score - 2));
    EXPECT_EQ(w().Label1(kReverseWrongWords).Caption(), QStringLiteral("*3*3*"));
    for (int k = 2; k <= score; ++k)
        Press(kBack);
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("0"));

    // Word dictation practice: three letters filled in with \\ in the typing box, the last typed.
    OpenAt(4, 1);
    app().Form2().PenStudySet(0).Click();      // 练习模式
    ASSERT_EQ(w().WriteTestMode, 0);
    for (int k = 0; k < 3; ++k)
        TypeChar(w().WriteWordText.Widget(), u'\\');
    ASSERT_EQ(w().WriteLetterCount, 3);
    TypeChar(w().WriteWordText.Widget(), u'e');
    ASSERT_TRUE(w().Picture7(kDictationContinueTip).Visible()) << w().WriteWordText.Text().toStdString();
    Press(kBack);
    EXPECT_EQ(w().WriteWordText.Text(), QString());
    EXPECT_EQ(w().WriteLetterCount, 0);
}

// Space after a finished reverse-dictation test sentence: a stored score lets a sentence below
// the pass mark go on; without one the sentence is done again. The pass mark and the test are
// chosen in the menu, the score brought to 50 with Backspace on a word's slot, the sentence typed.
TEST_F(KeyboardTest, SpaceInReverseDictationTestHonoursTheStoredScore)
{
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "a stored score" : "no stored score");
        std::map<int, QString> score;
        if (stored)
            score[6] = QStringLiteral("85");
        OpenAt(11, 1, {Sen(QStringLiteral("One two."), QStringLiteral("第1句"), QStringLiteral("1"), QStringLiteral("2"), score),
                       Sen(QStringLiteral("Three."), QStringLiteral("第2句"))});
        app().Form2().SetPass(2).Click();       // 80分
        ASSERT_EQ(w().SetFraction, 80);
        app().Form2().BackTestSet(1).Click();   // 测试模式
        ASSERT_EQ(w().WriteTestMode, 1);
        ASSERT_EQ(w().Picture7(kScoredMark).Visible(), stored);
        ClickControl(w(), w().BackLabel(1));
        for (int k = 0; k < 100 && w().SenFractionLabel.Caption().toInt() > 50; ++k)
            Press(kBack);
        ASSERT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("50"));
        for (QChar c : QStringLiteral("one two "))
            TypeChar(w().BackText.Widget(), c);
        ASSERT_TRUE(w().Picture7(kReverseDoneBanner).Visible());
        TypeChar(w().BackText.Widget(), u'x');
        ASSERT_EQ(w().BackText.Text(), QStringLiteral("x"));
        Press(kSpace);
        EXPECT_EQ(w().f, stored ? 2 : 1);
        EXPECT_EQ(w().BackText.Text(), QString());
    }
}

TEST_F(KeyboardTest, FillingInFromTheKeyboardIsRefusedInTestMode)
{
    OpenAt(9, 1);
    app().Form2().SetTheMode(1).Click();       // 测试模式 of word fill-in's menu
    ASSERT_EQ(w().TM48, QStringLiteral("1"));
    MsgBox::script().Clear();
    Press(kRight);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
    EXPECT_EQ(w().KeyReleased, 0);
}

// W hides the wrongly typed words again and shows the others in black; on a sentence typed
// without a wrong word it says so. The sentences typed into the box as the keyboard types them.
TEST_F(KeyboardTest, WRetypesOnlyTheWrongWords)
{
    const QStringList lesson = {Sen(QStringLiteral("One two three."), QStringLiteral("第1句")),
                                Sen(QStringLiteral("Four five six."), QStringLiteral("第2句"))};
    const auto type = [this](const QString& text) {
        for (QChar c : text)
            TypeChar(w().WriteWordText.Widget(), c);
    };
    OpenAt(4, 1, lesson);
    type(QStringLiteral("one two three "));
    ASSERT_TRUE(w().Picture7(kDictationDoneBanner).Visible());
    MsgBox::script().Clear();
    Press(kW);
    EXPECT_EQ(MsgBox::script().shown.size(), 1u);

    // The second word typed wrong and put right.
    OpenAt(4, 2, lesson);
    type(QStringLiteral("four fivxe six "));
    ASSERT_TRUE(w().Picture7(kDictationDoneBanner).Visible());
    int five = 0;
    for (int i = 1; i <= w().WriteWordLabel.UBound(); ++i)
        if (w().WriteWordLabel(i).Caption() == QStringLiteral("five"))
            five = i;
    ASSERT_GT(five, 0);
    Press(kW);
    ASSERT_NE(w().AllWordTextPicture.BackColor(), platform::vbBlack);
    for (int i = 1; i <= w().WriteWordLabel.UBound(); ++i) {
        const QString word = w().WriteWordLabel(i).Caption();
        if (word != QStringLiteral("Four") && word != QStringLiteral("five") && word != QStringLiteral("six"))
            continue;
        const bool again = i == five;
        EXPECT_EQ(w().WriteWordLabel(i).ForeColor(), again ? w().AllWordTextPicture.BackColor() : platform::vbBlack) << word.toStdString();
        EXPECT_EQ(w().WriteWordLine(i).Visible(), again) << word.toStdString();
    }
    EXPECT_TRUE(w().WriteCommand(5).Enabled());
    EXPECT_FALSE(w().WriteCommand(6).Enabled());
}

// Ctrl+F9 switches every speed menu to the other speed.
TEST_F(KeyboardTest, CtrlF9SwitchesEverySpeedMenu)
{
    OpenAt(2, 1);
    for (double rate : {1.0, 0.5}) {
        ASSERT_EQ(app().VideoForm().WindowsMediaPlayer1.settings.rate(), rate);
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
    Form2& m = app().Form2();
    // Each mode's Chinese hidden by its menu item: 隐藏中文, or word browse's view 点出词义.
    const struct {
        int mode, placeholder;
        platform::Menu* hide;
    } cases[] = {{4, kDictationChineseMask, &m.SenSetChinese}, {9, kFillInChineseMask, &m.GetChinese},
                 {11, kReverseChineseMask, &m.BackSetChinese}, {6, kWordBrowseChineseMask, &m.WordLate(1)}};
    for (const auto& c : cases) {
        OpenAt(c.mode, 1);
        if (!w().Label1(c.placeholder).Visible())
            c.hide->Click();
        ASSERT_TRUE(w().Label1(c.placeholder).Visible()) << c.mode;
        Press(kF11);
        EXPECT_FALSE(w().Label1(c.placeholder).Visible()) << c.mode;
    }
    EXPECT_TRUE(w().VoiceChineseTextLabel.Visible());
}
