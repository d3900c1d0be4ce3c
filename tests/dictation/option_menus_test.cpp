#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"
#include "wordcard/level_tip.h"

using platform::MsgBox;

// The option menus of the dictation screens, clicked as the learner clicks their items.
class DictationOptionsTest : public DictationTest
{
protected:
    void OpenWordDictation(int testMode = 0)
    {
        OpenIn(WordDictationMode, {Sen(QStringLiteral("The cat sat."), QStringLiteral("猫坐着。"))}, testMode);
    }
    Form2& menus() { return app().Form2(); }
};

// Every sub-mode menu opens the same screen for the same item, the three menus tick it, and only
// its tab stays on the tab strip. Item 1 opens reverse dictation and item 2 free spelling.
TEST_F(DictationOptionsTest, SubModeItemsOpenTheirScreenInEveryMenu)
{
    const struct {
        int item, mode;
        const char* writeMode;
    } screens[] = {{1, ReverseDictationMode, "5"}, {2, SentenceTypingMode, "1"}, {0, WordDictationMode, "2"}};
    OpenWordDictation();
    for (MenuArray* menu : {&menus().LookWriteModeSet, &menus().BackWriteModeSet, &menus().PenWriteModeSet}) {
        for (const auto& s : screens) {
            (*menu)(s.item).Click();
            EXPECT_EQ(w().ModeIndex, s.mode) << "item " << s.item;
            EXPECT_EQ(w().WriteMode, QString::fromUtf8(s.writeMode));
            for (MenuArray* other : {&menus().LookWriteModeSet, &menus().BackWriteModeSet, &menus().PenWriteModeSet})
                for (int i = 0; i <= 2; ++i)
                    EXPECT_EQ((*other)(i).Checked, i == s.item) << "item " << s.item << " ticks " << i;
            for (int tab : {WordDictationMode, SentenceTypingMode, ReverseDictationMode})
                EXPECT_EQ(w().TabImage(tab).Visible(), tab == s.mode) << "tab " << tab;
            EXPECT_EQ(w().BackModePicture.Visible(), s.mode == ReverseDictationMode);
            EXPECT_EQ(w().WriteModePicture.Visible(), s.mode == SentenceTypingMode);
            EXPECT_EQ(w().WriteWordModePicture.Visible(), s.mode == WordDictationMode);
        }
    }
    // Later the one dictation tab the strip shows, and the next start, bring back the screen chosen.
    menus().PenWriteModeSet(1).Click();
    EnterMode(w(), SentenceStudyMode);
    EXPECT_FALSE(w().TabImage(WordDictationMode).Visible());
    ASSERT_TRUE(w().TabImage(ReverseDictationMode).Visible());
    Click(w(), w().TabImage(ReverseDictationMode));
    EXPECT_EQ(w().ModeIndex, ReverseDictationMode) << "a later request for a dictation screen keeps the choice";
    Click(w(), w().ExitCommand);
    RestartApp();
    EXPECT_EQ(w().ModeIndex, ReverseDictationMode) << "so does the next start";
    EXPECT_TRUE(w().BackModePicture.Visible());
    // A settings file that holds the dictation tab's mode with the reverse screen chosen.
    RestartWithSettings({{3, QString::number(WordDictationMode)}, {33, QStringLiteral("5")}});
    EXPECT_EQ(w().ModeIndex, ReverseDictationMode) << "a start on the word dictation mode";
    EXPECT_TRUE(w().BackModePicture.Visible());
    EXPECT_FALSE(w().TabImage(WordDictationMode).Visible());
}

// Both dictation menus show the one hint order; the second order gives the meaning at step 4.
TEST_F(DictationOptionsTest, HintOrderIsSharedByBothMenus)
{
    OpenWordDictation();
    menus().BackOrderNum(1).Click();
    EXPECT_EQ(w().CueOrderMode, 2);
    EXPECT_TRUE(menus().CueOrderNum(1).Checked);
    EXPECT_FALSE(menus().CueOrderNum(0).Checked);
    EXPECT_EQ(w().ah1, 4);
    EXPECT_LT(w().CueOrderPicture(3).Top(), w().CueOrderPicture(1).Top()) << "the reading row stands above the meaning";
    menus().CueOrderNum(0).Click();
    EXPECT_EQ(w().CueOrderMode, 1);
    EXPECT_TRUE(menus().BackOrderNum(0).Checked);
    EXPECT_FALSE(menus().BackOrderNum(1).Checked);
    EXPECT_EQ(w().ah1, 1);
}

// A start ticks the stored hint order in both menus and orders the rows by it; a value that is no
// order is the first one.
TEST_F(DictationOptionsTest, AStartTicksTheStoredHintOrder)
{
    const struct {
        const char* stored;
        int ticked;
    } cases[] = {{"1", 0}, {"2", 1}, {"", 0}, {"7", 0}};
    for (const auto& c : cases) {
        RestartWithSettings({{62, QString::fromUtf8(c.stored)}});
        w();                                         // the program's start
        for (MenuArray* order : {&menus().CueOrderNum, &menus().BackOrderNum})
            for (int i = 0; i <= 1; ++i)
                EXPECT_EQ((*order)(i).Checked, i == c.ticked) << "stored " << c.stored << " item " << i;
        const bool readingFirst = c.ticked == 1;
        EXPECT_EQ(w().CueOrderPicture(3).Top() < w().CueOrderPicture(1).Top(), readingFirst) << "stored " << c.stored;
    }
}

// A ticked kind shows its hint at once and an unticked one returns its slot to the key caption;
// switched on, automatic hints give the ticked kinds 10 ms later, for the word at the box.
TEST_F(DictationOptionsTest, AutomaticHintsShowTheTickedKinds)
{
    OpenWordDictation();
    menus().CueChinese.Click();
    EXPECT_TRUE(menus().CueChinese.Checked);
    EXPECT_NE(w().CueChineseLabel.Caption(), QStringLiteral("(F1)"));
    menus().CueChinese.Click();
    EXPECT_EQ(w().CueChineseLabel.Caption(), QStringLiteral("(F1)"));

    menus().CueFrist.Click();
    EXPECT_EQ(w().CueFristLabel.Caption(), QStringLiteral("t")) << "one first letter of the word at the box";
    menus().OpenAutoCue.Click();
    EXPECT_EQ(menus().OpenAutoCue.Caption, QStringLiteral("关闭自动提示"));
    EXPECT_TRUE(menus().CueOption.Visible);
    EXPECT_TRUE(w().WordCuePicture.Visible());
    EXPECT_EQ(w().AutoCueMode, 1);
    for (QChar c : QStringLiteral("the "))
        TypeChar(w().WriteWordText.Widget(), c);
    ASSERT_EQ(w().CueFristLabel.Caption(), QStringLiteral("(F2)")) << "the next word starts without hints";
    Advance(10);
    EXPECT_EQ(w().CueFristLabel.Caption(), QStringLiteral("c")) << "one first letter of the word the box reached";
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100")) << "automatic hints are never charged";

    menus().OpenAutoCue.Click();
    EXPECT_EQ(menus().OpenAutoCue.Caption, QStringLiteral("开启自动提示"));
    EXPECT_FALSE(menus().CueOption.Visible);
    EXPECT_FALSE(w().WordCuePicture.Visible());
    EXPECT_EQ(w().AutoCueMode, 0);
    EXPECT_EQ(w().Picture7(kDictationWrongTip).Left(), w().Picture7(kDictationDoneBanner).Left());
}

// In test mode a kind ticked in the menu is a hint like any other: it costs points.
TEST_F(DictationOptionsTest, AHintKindTickedInTestModeIsCharged)
{
    OpenWordDictation(1);
    menus().CuePron.Click();
    EXPECT_LT(w().SenFractionLabel.Caption().toDouble(), 100);
}

// The word-level tag, the spelled-word reading and the score rules.
TEST_F(DictationOptionsTest, WordLevelReadingAndScoreRuleItems)
{
    OpenWordDictation();
    for (int click = 0; click < 2; ++click) {
        const bool ticked = !menus().WriteSetNum(0).Checked;
        menus().WriteSetNum(0).Click();
        EXPECT_EQ(menus().WriteSetNum(0).Checked, ticked);
        EXPECT_EQ(app().Form26().Visible(), ticked);
        EXPECT_EQ(w().TM50, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    }

    const bool read = menus().WriteReadWord.Checked;
    menus().WriteReadWord.Click();
    EXPECT_EQ(menus().WriteReadWord.Checked, !read);
    EXPECT_EQ(w().ModeIndex, WordDictationMode);

    MsgBox::script().Clear();
    menus().WriteSetList(0).Click();
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("评分标准"));
    EXPECT_TRUE(MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("听写中使用词义、音标等提示一次扣除1-3分")));
}

// The pass marks of the word-dictation menu are the twins of those of reverse dictation: either
// menu sets the one mark and ticks it in both. The choice stays out of sight in practice and test.
TEST_F(DictationOptionsTest, PassMarksOfEitherMenuSetTheOneMark)
{
    OpenWordDictation();
    const int marks[] = {60, 70, 80, 90, 100};
    const struct {
        MenuArray* menu;
        int item;
    } clicks[] = {{&menus().WriteFraSet, 2}, {&menus().SetPass, 4}, {&menus().WriteFraSet, 0}};
    for (const auto& c : clicks) {
        (*c.menu)(c.item).Click();
        EXPECT_EQ(w().SetFraction, marks[c.item]);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(menus().WriteFraSet(k).Checked, k == c.item) << c.item;
            EXPECT_EQ(menus().SetPass(k).Checked, k == c.item) << c.item;
        }
    }
    for (int mode : {1, 0}) {
        menus().PenStudySet(mode).Click();
        EXPECT_FALSE(menus().WriteSet0.Visible);
        EXPECT_FALSE(menus().SetBackPass(1).Visible);
    }
}

// Test chosen on the reverse-dictation screen starts that screen's sentence again: the words
// typed there are hidden again, the pointer is back on the first word and the counters are reset.
TEST_F(DictationOptionsTest, TestChosenInReverseDictationRestartsItsSentence)
{
    OpenIn(ReverseDictationMode,
           {Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))},
           0);
    for (QChar c : QStringLiteral("big rex "))
        TypeChar(w().BackText.Widget(), c);
    const auto hidden = [this](int k) { return w().BackLabel(k).BackColor() == w().Label1(kEnglishMask).BackColor(); };
    ASSERT_FALSE(hidden(1)) << "Big is typed";
    ASSERT_NE(w().WrongCountLabel.Caption(), QStringLiteral("0")) << "rex is a wrong word";
    menus().BackTestSet(1).Click();
    EXPECT_EQ(w().WriteTestMode, 1);
    for (int k = 1; k <= w().SenWordCount; ++k)
        if (w().BackLabel(k).Caption().front().isLetter()) {
            EXPECT_TRUE(hidden(k)) << k;
        }
    EXPECT_EQ(w().BackWordIndex, 1);
    EXPECT_EQ(w().WrongCountLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100"));
}

// In test mode the score strip stands over the screen in use, word dictation and reverse
// dictation alike, and shows the sentence count; in practice it goes.
TEST_F(DictationOptionsTest, TheScoreStripShowsOverBothScoredScreensInTestMode)
{
    OpenWordDictation();
    QWidget* strip = w().Picture7(kDictationStrip).Widget();
    ASSERT_NE(strip, nullptr);
    const auto seen = [&] { return strip->isVisibleTo(w().Window()); };
    EXPECT_FALSE(seen()) << "practice";
    menus().PenStudySet(1).Click();
    EXPECT_TRUE(seen()) << "word dictation";
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("0 / 1"));
    menus().LookWriteModeSet(1).Click();
    ASSERT_EQ(w().ModeIndex, ReverseDictationMode);
    EXPECT_TRUE(seen()) << "reverse dictation";
    menus().BackTestSet(0).Click();
    EXPECT_FALSE(seen()) << "practice again";
}
