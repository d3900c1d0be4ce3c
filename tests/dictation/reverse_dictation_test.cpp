#include <map>
#include <string>

#include <QFile>
#include <QPoint>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "support/lesson_fixture.h"
#include "support/typing_keys.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

using platform::MsgBox;


// Reverse dictation on lesson 1 of course "英语口语句型速成", the keys typed into its input box.
class ReverseDictationTest : public DictationTest
{
protected:
    void OpenDictation(const QStringList& records, int testMode = 0)
    {
        OpenIn(ReverseDictationMode, records, testMode);
    }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(w().BackText.Widget(), c);
    }
    // The slot of the n-th word (1-based) whose caption is `word`.
    int SlotOf(const QString& word, int n = 1)
    {
        for (int k = 1; k <= w().SenWordCount; ++k)
            if (w().BackLabel(k).Caption() == word && --n == 0)
                return k;
        return 0;
    }
    bool Hidden(int k) { return w().BackLabel(k).BackColor() == w().Label1(kEnglishMask).BackColor(); }
    bool Complete() { return w().Picture7(kReverseDoneBanner).Visible(); }
    bool Waiting() { return w().Picture7(kReverseContinueBanner).Visible(); }
    QString Prompt() { return w().Label1(kReverseDoneText).Caption(); }
    QString Score() { return w().SenFractionLabel.Caption(); }
};

// A whole match beats an earlier prefix; Space fills the pointed word, a repeated word fills its
// first hidden place, and case does not matter.
TEST_F(ReverseDictationTest, TypedTextPointsAtTheWordItBeginsOrEquals)
{
    OpenDictation({Sen(QStringLiteral("I see there the cat and the dog."), QStringLiteral("我看见那里的猫和狗。")),
                   Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    ASSERT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("I"))) << "the pointer starts on the first hidden word";
    Type(QStringLiteral("th"));
    EXPECT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("there")));
    Type(QStringLiteral("e"));
    EXPECT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("the")));
    EXPECT_TRUE(Waiting());
    const double typed = w().WriteWordCount;
    Type(QStringLiteral(" "));
    EXPECT_FALSE(Hidden(SlotOf(QStringLiteral("the"))));
    EXPECT_TRUE(Hidden(SlotOf(QStringLiteral("the"), 2)));
    EXPECT_EQ(w().BackText.Text(), QString()) << "the confirming space is no text";
    EXPECT_EQ(w().WriteWordCount, typed + 1);
    EXPECT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("I")));
    Type(QStringLiteral("the "));
    EXPECT_FALSE(Hidden(SlotOf(QStringLiteral("the"), 2)));
    Type(QStringLiteral("i "));
    EXPECT_FALSE(Hidden(SlotOf(QStringLiteral("I"))));
}

// A text ended at full length that is not the pointed word is a wrong word: the wrong part is
// selected, the attempt counted and, in test mode, charged. The pointed word ended by a mark is
// the word itself.
TEST_F(ReverseDictationTest, AWordEndedAtFullLengthIsJudged)
{
    const struct {
        const char* typed;
        int testMode;
        const char* score;
        int wrong, selStart, selLength;
        bool waiting;
    } cases[] = {
        {"grean ", 1, "90", 1, 3, 2, false}, {"grean ", 0, "100", 1, 3, 2, false},
        {"gre ", 1, "100", 0, 4, 0, false},  {"green,", 1, "100", 0, 5, 0, true},
        {"grxen!", 1, "90", 1, 2, 3, false},
    };
    for (const auto& c : cases) {
        OpenDictation({Sen(QStringLiteral("The green tree grows."), QStringLiteral("绿树生长。"))}, c.testMode);
        Press(platform::vbKeyRight);
        Press(platform::vbKeyRight);
        ASSERT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("green"))) << c.typed;
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Score(), QString::fromUtf8(c.score)) << c.typed;
        EXPECT_EQ(w().WrongCountLabel.Caption(), CStr(c.wrong)) << c.typed;
        EXPECT_EQ(w().BackText.SelStart(), c.selStart) << c.typed;
        EXPECT_EQ(w().BackText.SelLength(), c.selLength) << c.typed;
        EXPECT_EQ(Waiting(), c.waiting) << c.typed;
        const QString slot = CStr(SlotOf(QStringLiteral("green")));
        EXPECT_EQ(w().Label1(kReverseWrongWords).Caption(), c.wrong ? u'*' + slot + u'*' : QStringLiteral("*")) << c.typed;
        EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/1.wro")), c.wrong ? QStringLiteral("$[1]green$") : QStringLiteral("$"))
            << c.typed;
    }
}

// The arrow keys point at hidden words only: the first press shows the marker, Left stops at the
// first hidden word, Right never moves from the second-to-last token on.
TEST_F(ReverseDictationTest, ArrowKeysPointAtHiddenWords)
{
    OpenDictation({Sen(QStringLiteral("One two three four"), QStringLiteral("一二三四"))});
    const int one = SlotOf(QStringLiteral("One")), three = SlotOf(QStringLiteral("three"));
    const int four = SlotOf(QStringLiteral("four"));
    ASSERT_EQ(four, w().SenWordCount);
    Press(platform::vbKeyLeft);
    EXPECT_EQ(w().BackWordIndex, one);
    EXPECT_TRUE(w().Picture7(kReversePointer).Visible());
    EXPECT_TRUE(w().BackPointMode);
    Press(platform::vbKeyLeft);
    EXPECT_EQ(w().BackWordIndex, one) << "nothing hidden on its left";
    Type(QStringLiteral("two "));
    EXPECT_TRUE(Hidden(SlotOf(QStringLiteral("two")))) << "only the pointed word can be typed";
    Type(QStringLiteral("-"));
    Press(platform::vbKeyRight);
    Press(platform::vbKeyRight);
    EXPECT_EQ(w().BackWordIndex, three);
    Press(platform::vbKeyRight);
    EXPECT_EQ(w().BackWordIndex, four);
    Press(platform::vbKeyRight);
    EXPECT_EQ(w().BackWordIndex, four) << "from the second-to-last token on it stays";
    Press(platform::vbKeyLeft);
    EXPECT_EQ(w().BackWordIndex, three);
    Type(QStringLiteral("three "));
    EXPECT_FALSE(Hidden(three));
    EXPECT_FALSE(w().BackPointMode) << "a filled word ends pointing";
    EXPECT_EQ(w().BackWordIndex, one);
}

// The last word completes the sentence with the prompt of the key used last and the rewrite
// note; "w" hides the words typed wrong again, F12 restarts at 100 keeping the marks.
TEST_F(ReverseDictationTest, CompletionRewriteAndRestart)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。")),
                   Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    Type(QStringLiteral("big rex -red bus "));
    ASSERT_TRUE(Complete());
    EXPECT_EQ(Prompt(), QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做，按W键重写错词"));
    Type(QStringLiteral("w"));
    EXPECT_FALSE(Complete());
    EXPECT_TRUE(Hidden(SlotOf(QStringLiteral("red"))));
    EXPECT_FALSE(Hidden(SlotOf(QStringLiteral("big"))));
    EXPECT_FALSE(Hidden(SlotOf(QStringLiteral("bus"))));
    Type(QStringLiteral("="));
    Type(QStringLiteral("="));
    ASSERT_TRUE(Complete());
    EXPECT_EQ(Prompt(), QStringLiteral("句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子，按W键重写错词"));
    Press(platform::vbKeyF12);
    EXPECT_FALSE(Complete());
    EXPECT_EQ(Score(), QStringLiteral("100"));
    EXPECT_EQ(w().WrongCountLabel.Caption(), QStringLiteral("0"));
    for (const char* word : {"Big", "red", "bus"})
        EXPECT_TRUE(Hidden(SlotOf(QString::fromUtf8(word)))) << word;
    EXPECT_NE(w().Label1(kReverseWrongWords).Caption(), QStringLiteral("*")) << "the marks survive a restart";
}

// Test mode stores the score of a complete sentence in its record, and the last sentence scored
// marks the lesson dictated; the fill keys are refused.
TEST_F(ReverseDictationTest, TestModeScoresAndRefusesFillKeys)
{
    WriteProgramFile(QStringLiteral("SETTING/Results/英语口语句型速成.dat"),
                     PlainTextToRtf(QStringLiteral("^☆第一课^☆第二课^☆第三课^")));
    OpenDictation({Sen(QStringLiteral("Go now."), QStringLiteral("走。")), Sen(QStringLiteral("Run."), QStringLiteral("跑。"))},
                  1);
    MsgBox::script().Clear();
    Type(QStringLiteral("="));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown.front().prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
    Type(QStringLiteral("gx -now go "));
    ASSERT_TRUE(Complete());
    EXPECT_EQ(w().S4, QStringLiteral("90"));
    EXPECT_EQ(Prompt(), QStringLiteral("您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 1), 6), QStringLiteral("90"));
    Press(platform::vbKeySpace);
    ASSERT_EQ(w().f, 2);
    Type(QStringLiteral("run "));
    EXPECT_EQ(Prompt(), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    EXPECT_EQ(ProgramText(QStringLiteral("SETTING/Results/英语口语句型速成.dat")), QStringLiteral("^★第一课^☆第二课^☆第三课^"));
}

// A test sentence's completion prompt, the lesson's last with its long closing text too, stands
// whole above the results strip, which follows under it, after the sentence and after a relayout.
TEST_F(ReverseDictationTest, TheCompletionPromptStandsClearOfTheResultsStrip)
{
    OpenDictation({Sen(QStringLiteral("Go now."), QStringLiteral("走。")), Sen(QStringLiteral("Run."), QStringLiteral("跑。"))},
                  1);
    const auto expectClear = [this](const char* when) {
        const platform::PictureBox& prompt = w().Picture7(kReverseDoneBanner);
        const platform::PictureBox& strip = w().Picture7(kDictationStrip);
        ASSERT_TRUE(prompt.Visible()) << when;
        ASSERT_TRUE(strip.Visible()) << when;
        const double promptBottom = w().SenModePicture.Top() + prompt.Top() + prompt.Height();
        EXPECT_GE(strip.Top(), promptBottom) << when;
    };
    Type(QStringLiteral("go now "));
    expectClear("a sentence done");
    Press(platform::vbKeySpace);
    Type(QStringLiteral("run "));
    ASSERT_TRUE(Prompt().contains(QStringLiteral("恭喜您已完成本课听写")));
    expectClear("the lesson done");
    w().Move(w().Left(), w().Top(), w().Width() + 600, w().Height());
    Advance(300);
    expectClear("after a relayout");
}

// A sentence without a word to type is complete as it is shown: its completion prompt stays up
// and Space goes on.
TEST_F(ReverseDictationTest, ASentenceWithoutWordsIsCompleteAtOnce)
{
    OpenDictation({Sen(QStringLiteral("123 456."), QStringLiteral("数字。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    EXPECT_TRUE(Complete());
    Type(QStringLiteral(" "));
    EXPECT_EQ(w().f, 2);
    EXPECT_FALSE(Complete());
}

// A sentence without a word to type that follows one with wrong words is complete without the
// rewrite note: its own marks are reset before it is found complete, and W there has nothing to
// rewrite.
TEST_F(ReverseDictationTest, ASentenceWithoutWordsAfterWrongWordsOffersNoRewrite)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。")),
                   Sen(QStringLiteral("123 456."), QStringLiteral("数字。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    Type(QStringLiteral("big rex -red bus "));
    ASSERT_TRUE(Complete());
    ASSERT_TRUE(Prompt().endsWith(QStringLiteral("，按W键重写错词")));
    Type(QStringLiteral(" "));
    ASSERT_EQ(w().f, 2);
    ASSERT_TRUE(Complete());
    EXPECT_FALSE(Prompt().contains(QStringLiteral("按W键重写错词"))) << Prompt().toStdString();
    EXPECT_EQ(w().Label1(kReverseRewriteNote).Caption(), QString());
    EXPECT_EQ(w().Label1(kReverseWrongWords).Caption(), QStringLiteral("*"));
}

// With 拼写后读词 ticked, each word typed whole becomes the current word and its card opens under
// the input box, away from the slots, whatever place it had before; unticked, no card opens.
TEST_F(ReverseDictationTest, ATypedWordReadsBackUnderTheInputBox)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))});
    ASSERT_TRUE(a().Form2().BackSetNum(1).Checked) << "ticked at start";
    platform::Form& card = a().WordPictureForm();
    const platform::PictureBox& area = w().Picture7(kReverseInputArea);
    for (const char* word : {"red", "Big"}) {
        card.Move(0, 0);
        Type(QString::fromUtf8(word).toLower());
        ASSERT_TRUE(Waiting()) << word;
        EXPECT_EQ(w().SenCurrentWord, SlotOf(QString::fromUtf8(word))) << word;
        EXPECT_TRUE(card.Visible()) << word;
        EXPECT_DOUBLE_EQ(card.Left(), w().Left() + w().BackModePicture.Left() + area.Left() + w().BackText.Left() - 15) << word;
        EXPECT_DOUBLE_EQ(card.Top(), w().Top() + area.Top() + 2160 * w().DpiRatio) << word;
        EXPECT_FALSE(w().WordCuePicture.Visible());
        Type(QStringLiteral(" "));
        EXPECT_FALSE(card.Visible()) << "the next key hides the card";
    }
    a().Form2().BackSetNum(1).Click();
    ASSERT_FALSE(a().Form2().BackSetNum(1).Checked);
    Type(QStringLiteral("bus"));
    ASSERT_TRUE(Waiting());
    EXPECT_FALSE(card.Visible());
}

// The mouse fills the pointed word in practice: each click into the box one letter more, the fill
// button the whole word, the next click confirms it; in test mode both only tell the learner to
// use the keyboard.
TEST_F(ReverseDictationTest, TheMouseFillsThePointedWordInPracticeOnly)
{
    const QStringList lesson = {Sen(QStringLiteral("Cats sleep."), QStringLiteral("猫睡觉。")),
                                Sen(QStringLiteral("Go."), QStringLiteral("走。"))};
    OpenDictation(lesson);
    const int cats = SlotOf(QStringLiteral("Cats"));
    for (int n = 1; n <= 3; ++n)
        Click(w(), w().BackText);
    EXPECT_EQ(w().BackText.Text(), QStringLiteral("Cat"));
    Click(w(), w().BackModeCommand(7));
    EXPECT_EQ(w().BackText.Text(), QStringLiteral("Cats"));
    ASSERT_TRUE(Waiting());
    Click(w(), w().BackModeCommand(7));
    EXPECT_FALSE(Hidden(cats));
    EXPECT_EQ(w().BackWordIndex, SlotOf(QStringLiteral("sleep")));

    OpenDictation(lesson, 1);
    MsgBox::script().Clear();
    Click(w(), w().BackText);
    EXPECT_FALSE(w().BackModeCommand(7).Visible()) << "the test shows no fill button";
    EXPECT_EQ(w().BackText.Text(), QString());
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
}

// A left click on a hidden slot points at it and opens its hints; a right click on a shown word
// hides it again.
TEST_F(ReverseDictationTest, SlotClicksPointAndHideAgain)
{
    OpenDictation({Sen(QStringLiteral("Cats sleep here."), QStringLiteral("猫睡在这里。")),
                   Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    const int here = SlotOf(QStringLiteral("here"));
    Click(w(), w().BackLabel(here));
    EXPECT_EQ(w().BackWordIndex, here);
    EXPECT_TRUE(w().BackPointMode);
    EXPECT_TRUE(w().WordCuePicture.Visible());
    Type(QStringLiteral("here "));
    EXPECT_FALSE(Hidden(here));
    Click(w(), w().BackLabel(here), 2);
    EXPECT_TRUE(Hidden(here));
    const int dot = SlotOf(QStringLiteral("."));
    if (dot > 0) {
        Click(w(), w().BackLabel(dot), 2);
        EXPECT_FALSE(Hidden(dot)) << "a mark is never hidden";
    }
}

// The hint panel opened by a slot click steps on only when that same slot is clicked again while
// it is open; pointing at the slot by key and asking a hint there is no click on it, and a click
// on another slot starts the hints afresh.
TEST_F(ReverseDictationTest, ASecondClickOnTheSameSlotStepsTheHints)
{
    const auto shown = [this] {
        int n = 0;
        for (const platform::Label* slot : {&w().CueChineseLabel, &w().CueFristLabel, &w().WordReadLabel,
                                            &w().CuePronLabel, &w().CueWordTextLabel})
            n += !slot->Caption().startsWith(QStringLiteral("(F"));
        return n;
    };
    const auto click = [this](int k) { Click(w(), w().BackLabel(k)); };
    OpenDictation({Sen(QStringLiteral("Cats sleep here."), QStringLiteral("猫睡在这里。")),
                   Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    const int cats = SlotOf(QStringLiteral("Cats")), sleep = SlotOf(QStringLiteral("sleep"));
    Press(platform::vbKeyRight);
    Press(platform::vbKeyRight);
    ASSERT_EQ(w().BackWordIndex, sleep);
    Press(platform::vbKeyF6);
    ASSERT_TRUE(w().WordCuePicture.Visible());
    ASSERT_EQ(shown(), 1);
    click(sleep);
    EXPECT_EQ(shown(), 0) << "the first click on the slot starts its hints afresh";
    const double slotBottom = w().BackLabel(sleep).Top() + w().BackLabel(sleep).Height();
    click(sleep);
    EXPECT_EQ(shown(), 1);
    click(sleep);
    EXPECT_EQ(shown(), 2);
    EXPECT_DOUBLE_EQ(w().WordCuePicture.Top(), slotBottom + 1760 * w().DpiRatio) << "under the clicked slot";
    click(cats);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(w().BackWordIndex, cats);
    // A click on the panel itself, low under its lines.
    bool onPanel = false;
    const QPointF low = LowOnPanel(w(), w().BackModePicture, onPanel);
    ASSERT_TRUE(onPanel);
    ClickFormAt(w(), low.x(), low.y());
    ASSERT_FALSE(w().WordCuePicture.Visible());
    click(cats);
    EXPECT_EQ(shown(), 0) << "with the panel closed the same slot opens it afresh";
}

// One hint request is one charge, by the hint button as by F6: a small hint costs in the test
// only, and the whole word shown by a click on its row costs the word's charge in the test, as
// in word dictation; practice stays at 100.
TEST_F(ReverseDictationTest, EachHintRequestChargesOnce)
{
    const auto hintButton = [this] {
        Click(w(), w().BackModeCommand(4));
    };
    const auto wordRow = [this] {
        Press(platform::vbKeyF6);
        Click(w(), w().WordCueImage(5));
    };
    const struct {
        const char* request;
        int test;
        const char* score;
        const char* smallHints;
        const char* wordHints;
    } cases[] = {
        {"button", 1, "97", "1", "0"}, {"F6", 1, "97", "1", "0"}, {"row", 1, "82", "1", "1"},
        {"button", 0, "100", "0", "0"}, {"F6", 0, "100", "0", "0"}, {"row", 0, "100", "0", "0"},
    };
    for (const auto& c : cases) {
        OpenDictation({Sen(QStringLiteral("Cats sleep here."), QStringLiteral("猫睡在这里。")),
                       Sen(QStringLiteral("Go."), QStringLiteral("走。"))},
                      c.test);
        const std::string request = c.request;
        if (request == "button")
            hintButton();
        else if (request == "F6")
            Press(platform::vbKeyF6);
        else
            wordRow();
        EXPECT_EQ(Score(), QString::fromUtf8(c.score)) << c.request << " test " << c.test;
        EXPECT_EQ(w().NextCueCountLabel.Caption(), QString::fromUtf8(c.smallHints)) << c.request << " test " << c.test;
        EXPECT_EQ(w().WordCueCountLabel.Caption(), QString::fromUtf8(c.wordHints)) << c.request << " test " << c.test;
    }
}

// The word-level tag shows over the pointed slot only while 提示单词级别 is ticked, as a first
// start ticks it, and a word confirmed right after the pointer was set leaves it hidden, also
// after the pending tag job.
TEST_F(ReverseDictationTest, TheLevelTagFollowsTheSettingAndGoesWithTheWord)
{
    OpenDictation({Sen(QStringLiteral("Cats sleep here."), QStringLiteral("猫睡在这里。"))});
    ASSERT_TRUE(a().Form2().BackSetNum(2).Checked) << "a first start ticks the item";
    Click(w(), w().BackLabel(SlotOf(QStringLiteral("sleep"))));
    Advance(20);
    EXPECT_TRUE(a().Form26().Visible()) << "the ticked item shows the tag from the first start on";
    for (const char* setting : {"1", "0"}) {
        OpenDictation({Sen(QStringLiteral("Cats sleep here."), QStringLiteral("猫睡在这里。")),
                       Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
        platform::Menu& levelItem = a().Form2().BackSetNum(2);   // 提示单词级别
        for (int i = 0; i < 2 && w().TM51 != QString::fromUtf8(setting); ++i)
            levelItem.Click();
        ASSERT_EQ(w().TM51, QString::fromUtf8(setting));
        ASSERT_EQ(levelItem.Checked, *setting == '1');
        Form26& tag = a().Form26();
        const int sleep = SlotOf(QStringLiteral("sleep"));
        Click(w(), w().BackLabel(sleep));
        Advance(20);
        EXPECT_EQ(tag.Visible(), w().TM51 == QStringLiteral("1")) << setting;
        Click(w(), w().BackLabel(SlotOf(QStringLiteral("here"))));
        Type(QStringLiteral("here "));
        EXPECT_FALSE(tag.Visible()) << setting;
        Advance(40);
        EXPECT_FALSE(tag.Visible()) << setting << ": the pending tag job is followed by the hide job";
    }
}

// The bar shows its buttons side by side, left to right: the sentence steps, the reading, and in
// practice the fill before the hint and the restart; test mode takes the fill away.
TEST_F(ReverseDictationTest, TheBarOffersItsButtonsSideBySide)
{
    const struct {
        int testMode;
        QStringList captions;
    } cases[] = {
        {0, {"上一句", "下一句", "朗读", "填写", "提示", "重置"}},
        {1, {"上一句", "下一句", "朗读", "提示", "重置"}},
    };
    for (const auto& c : cases) {
        OpenDictation({Sen(QStringLiteral("One."), QStringLiteral("一。")), Sen(QStringLiteral("Two."), QStringLiteral("二。")),
                       Sen(QStringLiteral("Three."), QStringLiteral("三。"))},
                      c.testMode);
        Press(platform::vbKeyPageDown);
        ASSERT_EQ(w().f, 2);
        std::map<double, QString> shown;
        for (int i = 0; i <= 7; ++i) {
            const platform::CommandButton& b = w().BackModeCommand(i);
            if (b.Visible()) {
                EXPECT_EQ(shown.count(b.Left()), 0u) << "two buttons at " << b.Left();
                shown[b.Left()] = b.Caption();
            }
        }
        QStringList captions;
        for (const auto& [left, caption] : shown)
            captions << caption;
        EXPECT_EQ(captions, c.captions) << c.testMode;
    }
}

// The panel shows the sentence's Chinese once while its Chinese option is on, and nowhere while
// it is off: the option as a run that set it stored it, then switched in the menu and kept for
// the next sentence.
TEST_F(ReverseDictationTest, TheChineseLineShowsOnceOrNotAtAll)
{
    const auto linesOf = [this](const QString& chinese) {
        int lines = 0;
        for (int i = 0; i <= w().Label1.UBound(); ++i) {
            const platform::Label& label = w().Label1(i);
            if (w().Label1.Exists(i) && label.Parent() == &w().BackModePicture && label.Visible() &&
                label.Caption() == chinese)
                ++lines;
        }
        return lines;
    };
    const QString first = QStringLiteral("红色大巴。"), second = QStringLiteral("走。");
    for (int shown : {1, 0}) {
        RestartWithSettings({{61, QString::number(shown)}});
        OpenDictation({Sen(QStringLiteral("Big red bus."), first), Sen(QStringLiteral("Go."), second)});
        ASSERT_EQ(w().BackChineseCheck, shown);
        EXPECT_EQ(linesOf(first), shown) << "Chinese option " << shown << " at start";
        a().Form2().BackSetChinese.Click();
        ASSERT_EQ(w().BackChineseCheck, 1 - shown);
        Press(platform::vbKeyPageDown);
        ASSERT_EQ(w().f, 2);
        EXPECT_EQ(linesOf(second), 1 - shown) << "Chinese option " << 1 - shown << " from the menu";
    }
}

// The fill button pressed with the right button only words the continue prompt and closes the
// word card: it fills nothing, confirms no typed word and goes on from no complete sentence. The
// left button fills.
TEST_F(ReverseDictationTest, TheFillButtonsRightButtonFillsNothing)
{
    const QStringList lesson = {Sen(QStringLiteral("Cats sleep."), QStringLiteral("猫睡觉。")),
                                Sen(QStringLiteral("Go."), QStringLiteral("走。"))};
    platform::CommandButton& fill = w().BackModeCommand(7);
    const auto rightClick = [this, &fill] {
        platform::Menu::ClearLastPopup();
        Click(w(), fill, 2);
        EXPECT_EQ(platform::Menu::LastPopup(), nullptr) << "the button's right press opens no menu of the page";
    };
    OpenDictation(lesson);
    ASSERT_TRUE(fill.Visible());
    rightClick();
    EXPECT_EQ(w().BackText.Text(), QString());
    EXPECT_EQ(w().FillActionCode, 1);
    EXPECT_EQ(w().Label1(kReverseContinueText).Caption(), QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    const int cats = SlotOf(QStringLiteral("Cats"));
    Type(QStringLiteral("cats"));
    ASSERT_TRUE(Waiting());
    rightClick();
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(Hidden(cats)) << "the typed word is not confirmed";
    Type(QStringLiteral(" sleep "));
    ASSERT_TRUE(Complete());
    rightClick();
    EXPECT_EQ(w().f, 1) << "the complete sentence does not go on";
    Click(w(), fill);
    EXPECT_EQ(w().f, 2) << "the left button goes on";
    Click(w(), fill);
    EXPECT_EQ(w().BackText.Text(), QStringLiteral("Go")) << "and fills the pointed word";
}
