#include "words_fixture.h"

#include "platform/vb.h"
#include "support/lesson_opener.h"

// The word reader cuts the fields of token k of the current record; a token it cannot cut (a mark,
// a missing index, a record without its closing "^") leaves the current word as it was.
TEST_F(WordsTest, TokenReaderCutsTheFieldsOrChangesNothing)
{
    OpenRecords({RawSen(QStringLiteral("^Apples$apple$◆$$$$^ ^went$go$$（拼写正确）$（选择正确）$$^.^broken$b$"))});
    const struct {
        int token;
        const char *base, *mark, *spelled, *chosen;
        bool notCounted, chosenTick;
    } cases[] = {
        {1, "apple", "◆", "（未拼写）", "（未测试）", false, false},
        {3, "go", "", "（未拼写）", "（选择正确）", true, true},  // not new: never shown as spelled
        {4, "go", "", "（未拼写）", "（选择正确）", true, true},  // "." keeps the word before it
        {5, "go", "", "（未拼写）", "（选择正确）", true, true},  // no closing "^"
        {40, "go", "", "（未拼写）", "（选择正确）", true, true},
        {0, "go", "", "（未拼写）", "（选择正确）", true, true},
        {1, "apple", "◆", "（未拼写）", "（未测试）", false, false},
    };
    for (const auto& c : cases) {
        w().FillHintUsed = true;
        w().WordTokenIndex = c.token;
        w().words.GetWordToken();
        EXPECT_EQ(w().WordTokenBase, QString::fromUtf8(c.base)) << c.token;
        EXPECT_EQ(w().bmf, QString::fromUtf8(c.mark)) << c.token;
        EXPECT_EQ(w().Label1(kFillInResult).Caption(), QString::fromUtf8(c.spelled)) << c.token;
        EXPECT_EQ(w().Label1(kChoiceResult).Caption(), QString::fromUtf8(c.chosen)) << c.token;
        EXPECT_EQ(w().Picture7(kFillInNotCountedTip).Visible(), c.notCounted) << c.token;
        EXPECT_EQ(w().IconImage(kChoiceRightTick).Visible(), c.chosenTick) << c.token;
        EXPECT_FALSE(w().IconImage(kFillInRightTick).Visible()) << c.token;
    }
    const int caret = w().TokenCaretPos;
    EXPECT_EQ(w().BasicLabel(1).Caption().at(caret - 1), u'^');
    EXPECT_EQ(w().BasicLabel(1).Caption().mid(caret, 6), QStringLiteral("Apples"));
}

TEST_F(WordsTest, ANewWordSpelledRightShowsItsTick)
{
    OpenRecords({RawSen(QStringLiteral("^Cats$cat$◆$（拼写正确）$$$^"))});
    EXPECT_EQ(w().Label1(kFillInResult).Caption(), QStringLiteral("（拼写正确）"));
    EXPECT_TRUE(w().IconImage(kFillInRightTick).Visible());
    EXPECT_FALSE(w().Picture7(kFillInNotCountedTip).Visible());
}

// Showing a sentence makes its first new word current, or else its widest word that begins with a
// letter a to z (capitals count; marks, digits and other scripts never; the earlier of two equally
// wide words).
TEST_F(WordsTest, TheCurrentWordIsTheFirstNewWordOrTheWidestWord)
{
    const struct {
        const char* sentence;
        int index;
        const char* base;
    } cases[] = {
        {"I saw an elephant.", 7, "elephant"},
        {"We *like the *red car.", 3, "like"},
        {"Elephants and ants.", 1, "elephants"},
        {"I like it, like it.", 3, "like"},
        {"I saw 1234567890 大象大象大象大象大象 .", 3, "saw"},
    };
    for (const auto& c : cases) {
        OpenLesson({QString::fromUtf8(c.sentence)});
        EXPECT_EQ(w().CurrentWriteIndex, c.index) << c.sentence;
        EXPECT_EQ(w().WordTokenBase, QString::fromUtf8(c.base)) << c.sentence;
        EXPECT_EQ(w().CurrentWord, QString::fromUtf8(c.base)) << c.sentence;
    }
}

// A clicked word stays current until the sentence is shown again.
TEST_F(WordsTest, AClickedWordStaysCurrentUntilTheSentenceIsShownAgain)
{
    OpenLesson({QStringLiteral("The *cat and the *dog sat."), QStringLiteral("A *hen ran.")});
    EXPECT_EQ(CurrentCaption(), QStringLiteral("cat"));
    PressSentenceWord(9, platform::vbLeftButton);
    EXPECT_EQ(CurrentCaption(), QStringLiteral("dog"));
    GoToSentence(w(), 2);
    GoToSentence(w(), 1);
    EXPECT_EQ(CurrentCaption(), QStringLiteral("cat"));
}

// A sentence without any piece still gives a word index and ends at once.
TEST_F(WordsTest, ASentenceWithoutTokensNeitherHangsNorChoosesATokenOutside)
{
    OpenRecords({RawSen(QStringLiteral("^")), RawSen(QString())});
    EXPECT_EQ(w().CurrentWriteIndex, 1);
    GoToSentence(w(), 2);
    EXPECT_EQ(w().CurrentWriteIndex, 1);
}
