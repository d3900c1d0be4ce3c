#include "words_fixture.h"

#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// Three sentences, new words cat and dog in the second and bird in the third.
const QStringList kThreeNewWords = {QStringLiteral("I saw an elephant."), QStringLiteral("The *cat and the *dog."),
                                    QStringLiteral("A *bird sings.")};
}  // namespace

class WordSteps : public WordsTest
{
protected:
    struct Place {
        int sentence;
        const char* word;
        const char* position;
        bool next, back;
    };
    // A key pressed and released through the main window's key preview.
    void PressKey(int code)
    {
        int key = code;
        w().KeyDown(key, 0);
        key = code;
        w().KeyUp(key, 0);
    }
    // 自动跳转下一课 unticked by its item, so that the last word's button offers 首词.
    void UntickNextLesson()
    {
        if (app().Form2().AutoNextLesson.Checked)
            app().Form2().AutoNextLesson.Click();
        ASSERT_FALSE(app().Form2().AutoNextLesson.Checked);
    }
    void Expect(const Place& p, const char* step)
    {
        EXPECT_EQ(w().f, p.sentence) << step;
        EXPECT_EQ(CurrentCaption(), QString::fromUtf8(p.word)) << step;
        EXPECT_EQ(Position(), QString::fromUtf8(p.position)) << step;
        EXPECT_EQ(w().Label1(kWordBrowseProgress).Caption(), QString::fromUtf8(p.position)) << step;
        EXPECT_EQ(w().Command1.Enabled(), p.next) << step;
        EXPECT_EQ(w().VoiceModeCommand(kBrowseNextWord).Enabled(), p.next) << step;
        EXPECT_EQ(w().Command5.Enabled(), p.back) << step;
        EXPECT_EQ(w().VoiceModeCommand(kBrowsePreviousWord).Enabled(), p.back) << step;
        // At the first word the disabled look-alikes stand in for "上一词", at the last the
        // first-word button for "下一词".
        EXPECT_EQ(w().Command5.Visible(), p.back) << step;
        EXPECT_EQ(w().Command7(kFillInFirstWordLookAlike).Visible(), !p.back) << step;
        EXPECT_EQ(w().Command6.Visible(), !p.next) << step;
    }
};

// The buttons of word fill-in walk the lesson's new words across sentences; each sentence reached
// waits paused.
TEST_F(WordSteps, TheButtonsWalkTheNewWordsAcrossSentences)
{
    OpenLesson(kThreeNewWords);
    EnterMode(w(), WordFillInMode);
    Expect({1, "elephant", "0 / 3", true, false}, "opened");
    ClickControl(w(), w().Command1);
    Expect({2, "cat", "1 / 3", true, false}, "next");
    ClickControl(w(), w().Command1);
    Expect({2, "dog", "2 / 3", true, true}, "next");
    ClickControl(w(), w().Command1);
    Expect({3, "bird", "3 / 3", false, true}, "next to the last");
    EXPECT_TRUE(w().Picture7(kEndTip).Visible());
    EXPECT_EQ(w().Command6.Caption(), QStringLiteral("下一课"));
    EXPECT_FALSE(w().ReadTimer.Enabled());
    ClickControl(w(), w().Command5);
    Expect({2, "dog", "2 / 3", true, true}, "back");
}

// The keys of the word screens step the same way; past either end nothing changes.
TEST_F(WordSteps, KeysStepAndStopAtTheEnds)
{
    OpenLesson(kThreeNewWords);
    EnterMode(w(), WordFillInMode);
    const struct {
        int key;
        Place after;
    } cases[] = {
        {kPageUpKey, {1, "elephant", "0 / 3", true, false}},
        {kPageDownKey, {2, "cat", "1 / 3", true, false}},
        {kPageUpKey, {2, "cat", "1 / 3", true, false}},
        {kPageDownKey, {2, "dog", "2 / 3", true, true}},
        {kPageDownKey, {3, "bird", "3 / 3", false, true}},
    };
    for (const auto& c : cases) {
        PressKey(c.key);
        Expect(c.after, c.key == kPageUpKey ? "page up" : "page down");
    }
    // The steps themselves past either end: no key or button reaches them there (the next-word
    // button is disabled at the last word, where Page Down goes to the first word or the next
    // lesson instead), so they are called.
    w().words.NextWord();
    Expect({3, "bird", "3 / 3", false, true}, "next past the last");
    w().words.WordFrist();
    Expect({2, "cat", "1 / 3", true, false}, "first word");
    w().words.BackWord();
    Expect({2, "cat", "1 / 3", true, false}, "back before the first");
}

// "首词" (next lesson unticked) goes back to the lesson's first new word from anywhere; a lesson
// without new words leaves every word button off and the steps change nothing.
TEST_F(WordSteps, FirstWordButtonAndLessonsWithFewNewWords)
{
    UntickNextLesson();
    OpenLesson(kThreeNewWords);
    EnterMode(w(), WordFillInMode);
    for (int step = 0; step < 3; ++step)
        ClickControl(w(), w().Command1);
    EXPECT_EQ(w().Command6.Caption(), QStringLiteral("首词"));
    ClickControl(w(), w().Command6);
    Expect({2, "cat", "1 / 3", true, false}, "first word");

    OpenLesson({QStringLiteral("One *word here.")});
    Expect({1, "word", "1 / 1", false, false}, "one new word");
    EXPECT_TRUE(w().Command6.Enabled());

    OpenLesson({QStringLiteral("No new words."), QStringLiteral("None here.")});
    Expect({1, "words", "0 / 0", false, false}, "no new word");
    for (platform::CommandButton* b : {&w().Command6, &w().VoiceModeCommand(kBrowseFirstOrNextLesson)})
        EXPECT_FALSE(b->Enabled());
    PressKey(kPageDownKey);
    PressKey(kPageUpKey);
    ClickControl(w(), w().Command6);
    Expect({1, "words", "0 / 0", false, false}, "steps without new words");
}

// "读句" reads the sentence once even while "读词后朗读句子" is unticked, and leaves it unticked.
TEST_F(WordSteps, ReadSentenceKeepsTheOption)
{
    OpenLesson(kThreeNewWords);
    EnterMode(w(), WordFillInMode);
    for (bool ticked : {false, true}) {
        if (app().Form2().ReadWordSen.Checked != ticked)
            app().Form2().ReadWordSen.Click();    // 读词后朗读句子
        ASSERT_EQ(app().Form2().ReadWordSen.Checked, ticked);
        ClickControl(w(), w().Command8);
        EXPECT_TRUE(w().NoteReadSen);
        EXPECT_TRUE(w().ReadTimer.Enabled());
        EXPECT_EQ(app().Form2().ReadWordSen.Checked, ticked);
    }
}
