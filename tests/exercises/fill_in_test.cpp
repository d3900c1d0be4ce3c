#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "exercise_fixture.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "platform/windowless.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/typing_keys.h"
#include "wordcard/word_card.h"

namespace {
// "He went home." with "Went" a new word whose base form is "go".
QString WentHome()
{
    return LessonTest::Sen(QStringLiteral("He *Went home."), QStringLiteral("他回家了。"))
        .replace(QStringLiteral("Went$went$"), QStringLiteral("Went$go$"));
}
}  // namespace

// Word fill-in on lesson 1, typed through its answer box.
class FillInTest : public ExerciseTest
{
protected:
    // The hint options as a run that ticked them left them in the settings file: every row but the
    // first letters shown when a word starts; practice or test as that run chose it.
    void OpenFillIn(const QStringList& records, const char* testMode = "0")
    {
        RestartWithSettings({{29, QStringLiteral("1")},
                             {30, QStringLiteral("1")},
                             {31, QStringLiteral("1")},
                             {32, QStringLiteral("1")},
                             {158, QString::fromLatin1(testMode)}});
        ASSERT_EQ(w().TM48, QString::fromLatin1(testMode));
        Form2& menus = app().Form2();
        for (platform::Menu* ticked : {&menus.CurrentWordChinese, &menus.CurrentWordRead, &menus.CurrentWordPron,
                                       &menus.CurrentWordEnglish})
            ASSERT_TRUE(ticked->Checked);
        ASSERT_FALSE(menus.CurrentWordFrist.Checked);
        OpenInMode(records, WordFillInMode);
    }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(w().CurrentWordWriteText.Widget(), c);
    }
    QString Box() { return w().CurrentWordWriteText.Text(); }
    bool Done() { return w().Picture7(kFillInDoneBanner).Visible(); }
    QString Banner() { return w().Label1(kFillInDoneText).Caption(); }
    QString Row(int k) { return w().CurrentWordTextLabel(k).Caption(); }
    QString Headword() { return app().WordPictureForm().WordEnglishTextLabel.Caption(); }
};

// The box is checked on every key against the base form and the shown form, letter case aside; a
// wrong text of full length has its wrong part selected and marks the word; a text longer than the
// word loses its last letter, so typing past a right word leaves it right.
TEST_F(FillInTest, TheAnswerBoxChecksEveryKey)
{
    const struct {
        const char* typed;
        bool right;
        const char* box;
        int selStart, selLength;
        bool helped;
        const char* lastSound;
    } cases[] = {
        {"went", true, "went", 4, 0, false, "WordRight.wav"},
        {"WENT", true, "WENT", 4, 0, false, "WordRight.wav"},
        {"go", true, "go", 2, 0, false, "WordRight.wav"},
        {"Go", true, "Go", 2, 0, false, "WordRight.wav"},
        {"wen", false, "wen", 3, 0, false, "type.wav"},
        {"goes", false, "goes", 2, 2, true, "wrong.wav"},
        {"wentx", true, "went", 4, 0, true, "WordRight.wav"},
    };
    for (const auto& c : cases) {
        OpenFillIn({WentHome()});
        ASSERT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("Went"));
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Done(), c.right) << c.typed;
        EXPECT_EQ(Box(), QString::fromLatin1(c.box)) << c.typed;
        EXPECT_EQ(w().CurrentWordWriteText.SelStart(), c.selStart) << c.typed;
        EXPECT_EQ(w().CurrentWordWriteText.SelLength(), c.selLength) << c.typed;
        EXPECT_EQ(w().FillHintUsed, c.helped) << c.typed;
        const QStringList sounds = TakeSounds();
        ASSERT_FALSE(sounds.isEmpty()) << c.typed;
        EXPECT_EQ(sounds.last(), QString::fromLatin1(c.lastSound)) << c.typed;
        EXPECT_TRUE(w().Command7(kFillInDeleteButton).Enabled()) << c.typed;
    }
}

// A wrong answer of full length sets the first-letter hint past its right beginning: the next F2
// shows one letter more.
TEST_F(FillInTest, AWrongAnswerMovesTheFirstLetterHintOn)
{
    OpenFillIn({Sen(QStringLiteral("A *cat sat."), QStringLiteral("猫坐着。"))});
    Type(QStringLiteral("cab"));
    EXPECT_EQ(w().wnp, 2);
    Press(platform::vbKeyF2);
    EXPECT_EQ(Row(kFirstLettersRow), Left(Headword(), 3) + QStringLiteral("   "));
}

// Words typed to their end count in the typing counters; words filled by a key do not, and the
// banner names the key that finished the word, or the lesson's end at its last word.
TEST_F(FillInTest, TypedWordsCountAndTheBannerNamesTheFinishingKey)
{
    OpenFillIn({Sen(QStringLiteral("*Big *red bus."), QStringLiteral("红色大巴。"))});
    const double typed = w().KeyboardWordCount, all = w().WriteWordCount, today = w().TodayWordCount;
    Type(QStringLiteral("big"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(Banner(), QStringLiteral("拼写正确，请按空格键进入下一词，或按删除键重写"));
    EXPECT_EQ(w().KeyboardWordCount, typed + 1);
    EXPECT_EQ(w().Label1(kFillInTypedWords).Caption(), CStr(typed + 1));
    EXPECT_EQ(w().WriteWordCount, all + 1);
    EXPECT_EQ(w().TodayWordCount, today + 1);
    Type(QStringLiteral(" "));
    ASSERT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("red"));
    EXPECT_FALSE(Done());
    EXPECT_TRUE(Box().isEmpty());
    Type(QStringLiteral("="));
    EXPECT_EQ(Box(), QStringLiteral("red"));
    EXPECT_EQ(Banner(), QStringLiteral("填写完成，当前单词为最后一词，继续按“=”键将进入下一课，按删除键可以重写"));
    EXPECT_EQ(w().KeyboardWordCount, typed + 1) << "a filled word is not typed";
    app().Form2().AutoNextLesson.Checked = false;
    Type(QStringLiteral("-"));
    EXPECT_TRUE(Box().isEmpty());
    Press(platform::vbKeyRight);
    EXPECT_EQ(Banner(), QStringLiteral("填写完成，当前单词为最后一词，继续按右方向键将返回首词，按左方向键可以重写"));
}

// A first start, with no settings file, practises: the menu, the layout and the fills agree.
TEST_F(FillInTest, AFirstStartPractises)
{
    EXPECT_EQ(w().TM48, QStringLiteral("0"));
    EXPECT_TRUE(app().Form2().SetTheMode(0).Checked);
    EXPECT_FALSE(app().Form2().SetTheMode(1).Checked);
    EXPECT_TRUE(app().Form2().SetTheWord(2).Enabled);
    OpenInMode({WentHome()}, WordFillInMode);
    EXPECT_FALSE(w().Picture7(kFillInResults).Visible());
    Type(QStringLiteral("="));
    EXPECT_EQ(Box(), QStringLiteral("Went"));
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// A word counts as typed once each time it is current: typing past its end and back to it right
// again adds nothing, coming back to it later counts it again.
TEST_F(FillInTest, AWordCountsAsTypedOnceEachTimeItIsCurrent)
{
    OpenFillIn({Sen(QStringLiteral("*Big *red bus."), QStringLiteral("红色大巴。"))});
    const double typed = w().KeyboardWordCount, all = w().WriteWordCount, today = w().TodayWordCount;
    Type(QStringLiteral("big"));
    Type(QStringLiteral("g"));
    ASSERT_TRUE(Done());
    ASSERT_EQ(Box(), QStringLiteral("big"));
    EXPECT_EQ(w().KeyboardWordCount, typed + 1);
    EXPECT_EQ(w().WriteWordCount, all + 1);
    EXPECT_EQ(w().TodayWordCount, today + 1);
    Press(platform::vbKeyDown);
    ASSERT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("red"));
    Press(platform::vbKeyUp);
    ASSERT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("Big"));
    Type(QStringLiteral("big"));
    EXPECT_EQ(w().KeyboardWordCount, typed + 2);
    EXPECT_EQ(w().Label1(kFillInTypedWords).Caption(), CStr(typed + 2));
    EXPECT_EQ(w().TodayWordCount, today + 2);
}

// Without new words each sentence offers its widest letter word, and a finished word points to
// where new words are set.
TEST_F(FillInTest, ALessonWithoutNewWordsFillsTheWidestWord)
{
    OpenFillIn({Sen(QStringLiteral("I like apples."), QStringLiteral("我喜欢苹果。"))});
    EXPECT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("apples"));
    EXPECT_FALSE(w().Command1.Enabled());
    Type(QStringLiteral("apples"));
    EXPECT_EQ(Banner(), QStringLiteral("拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"));
}

// The test takes answers from the keyboard only: every fill is refused and the box stays empty.
TEST_F(FillInTest, TheTestRefusesEveryFill)
{
    OpenFillIn({WentHome()}, "1");
    Type(QStringLiteral("="));
    Type(QStringLiteral("\\"));
    Press(platform::vbKeyRight);
    Press(platform::vbKeyF8);
    EXPECT_EQ(TakeMessages(), QStringList(4, QStringLiteral("测试模式下请使用键盘进行输入")));
    EXPECT_TRUE(Box().isEmpty());
}

// The hints in fixed order with the design options (all rows but the first letters shown at a
// word's start): practice shows the first letter, then fills the word, then goes on; the test
// shows the word instead of filling it and then does nothing more.
TEST_F(FillInTest, TheHintButtonGivesTheHintsInOrder)
{
    const QStringList lesson = {Sen(QStringLiteral("A *cat and a *dog."), QStringLiteral("猫和狗。"))};
    OpenFillIn(lesson);
    EXPECT_TRUE(Row(kFirstLettersRow).isEmpty());
    EXPECT_FALSE(Row(kWordRow).isEmpty());
    Press(platform::vbKeyF6);
    EXPECT_EQ(Row(kFirstLettersRow), Left(Headword(), 1) + QStringLiteral("   "));
    EXPECT_TRUE(w().FillHintUsed);
    Press(platform::vbKeyF6);
    EXPECT_EQ(Box(), QStringLiteral("cat"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(Banner(), QStringLiteral("提示完成，请继续按F6键进入下一词，或按F7键重写"));
    Press(platform::vbKeyF6);
    EXPECT_EQ(w().CurrentWordSenLabel(w().CurrentWriteIndex).Caption(), QStringLiteral("dog"));
    EXPECT_FALSE(w().FillHintUsed) << "the next word starts unhelped";

    OpenFillIn(lesson, "1");
    EXPECT_TRUE(Row(kWordRow).isEmpty());
    Press(platform::vbKeyF6);
    Press(platform::vbKeyF6);
    EXPECT_EQ(Row(kWordRow), Headword() + QStringLiteral("  "));
    Press(platform::vbKeyF6);
    EXPECT_TRUE(Box().isEmpty());
    EXPECT_FALSE(Done());
}

// F2 shows one more first letter per press and starts again after the whole headword; a hint by
// kind from F1 keeps a wrong answer's mark.
TEST_F(FillInTest, FirstLettersGoRoundTheHeadword)
{
    OpenFillIn({Sen(QStringLiteral("A *cat sat."), QStringLiteral("猫坐着。"))});
    ASSERT_EQ(Len(Headword()), 3);
    for (int shown : {1, 2, 3, 1, 2}) {
        Press(platform::vbKeyF2);
        EXPECT_EQ(Row(kFirstLettersRow), Left(Headword(), shown) + QStringLiteral("   "));
    }
    OpenFillIn({Sen(QStringLiteral("A *cat sat."), QStringLiteral("猫坐着。"))}, "1");
    Type(QStringLiteral("cab"));
    Press(platform::vbKeyF1);
    EXPECT_FALSE(Row(kMeaningRow).isEmpty());
    EXPECT_TRUE(w().FillHintUsed);
}

// In the test each new word's first right answer is stored in its token; the panel counts them and
// the last one scores the lesson (right of tested, cut, three digits). The results come back with
// the lesson.
TEST_F(FillInTest, TheTestStoresEachWordAndScoresTheLesson)
{
    OpenFillIn({Sen(QStringLiteral("*Big *red bus."), QStringLiteral("红色大巴。")),
                Sen(QStringLiteral("*Green *tea."), QStringLiteral("绿茶。"))},
               "1");
    Type(QStringLiteral("big "));
    Type(QStringLiteral("rad"));
    Type(QStringLiteral("ed"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(w().Label1(kFillInResult).Caption(), QStringLiteral("（出错或查看提示）"));
    EXPECT_EQ(w().Label1(kFillInPercent).Caption(), QStringLiteral("50%"));
    Type(QStringLiteral(" green "));
    EXPECT_EQ(w().Label1(kFillInTested).Caption(), QStringLiteral("3"));
    EXPECT_FALSE(w().Label1(kFillInRetest).Visible());
    Type(QStringLiteral("tea"));
    EXPECT_EQ(w().Label1(kFillInTested).Caption(), QStringLiteral("4"));
    EXPECT_EQ(w().Label1(kFillInRight).Caption(), QStringLiteral("3"));
    EXPECT_EQ(w().Label1(kFillInPercent).Caption(), QStringLiteral("75%"));
    EXPECT_EQ(w().Label1(kFillInCount).Caption(), QStringLiteral("4 / 4"));
    EXPECT_EQ(w().NewWordLesson, QStringLiteral("075"));
    EXPECT_TRUE(w().Label1(kFillInRetest).Visible());
    EXPECT_TRUE(w().IconImage(kFillInDoneIcon).Visible());
    Advance(100);
    EXPECT_EQ(Banner(), QStringLiteral("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"));
    const QString stored = LessonText();
    EXPECT_EQ(stored.count(QStringLiteral("（拼写正确）")), 3);
    EXPECT_EQ(stored.count(QStringLiteral("（出错或查看提示）")), 1);

    Open(1);
    EXPECT_EQ(w().Label1(kFillInTested).Caption(), QStringLiteral("4"));
    EXPECT_EQ(w().Label1(kFillInPercent).Caption(), QStringLiteral("75%"));
}

// Each figure the test's results panel shows stands on the row of its caption, right of it: the
// panel shows no number the learner cannot read.
TEST_F(FillInTest, TheResultsPanelShowsEachFigureBesideItsCaption)
{
    OpenFillIn({Sen(QStringLiteral("*Big *red bus."), QStringLiteral("红色大巴。"))}, "1");
    Type(QStringLiteral("big"));
    ASSERT_TRUE(Done());
    const platform::PictureBox& panel = w().Picture7(kFillInResults);
    ASSERT_TRUE(panel.Visible());
    std::vector<const platform::Label*> captions, figures;
    for (const platform::Windowless* item : panel.Items())
        if (const auto* label = dynamic_cast<const platform::Label*>(item); label && label->Visible())
            (label->Caption().endsWith(QStringLiteral("：")) ? captions : figures).push_back(label);
    ASSERT_EQ(captions.size(), 5u);
    for (const platform::Label* figure : figures) {
        if (!IsNumeric(figure->Caption()))
            continue;
        const bool besideCaption = std::any_of(captions.begin(), captions.end(), [figure](const platform::Label* c) {
            return std::abs(c->Top() - figure->Top()) < 60 && c->Left() < figure->Left() &&
                   figure->Left() - (c->Left() + c->Width()) < 600;
        });
        EXPECT_TRUE(besideCaption) << figure->Caption().toStdString() << " at " << figure->Left() << ", " << figure->Top();
    }
    EXPECT_EQ(w().KeyboardWordCount, 1) << "the typed word is counted all the same";
}

// The record separators typed into the answer box are only wrong letters: the box never holds more
// than the word, and the stored result is the fixed text in the token, every field of the record
// in its place.
TEST_F(FillInTest, SeparatorsTypedInTheBoxNeverReachTheLesson)
{
    OpenFillIn({WentHome()}, "1");
    const QString before = ListRecord(LessonText(), 1);
    // "w#^$" is wrong at its full length and all selected, so the next four keys replace it.
    Type(QStringLiteral("w#^$*/~@"));
    EXPECT_EQ(Box(), QStringLiteral("*/~@"));
    EXPECT_FALSE(Done());
    EXPECT_EQ(ListRecord(LessonText(), 1), before);
    Press(platform::vbKeyF7);
    Type(QStringLiteral("went"));
    ASSERT_TRUE(Done());
    const QString record = ListRecord(LessonText(), 1);
    EXPECT_EQ(ListRecordCount(LessonText()), 1);
    EXPECT_EQ(record, QString(before).replace(QStringLiteral("^Went$go$◆$"), QStringLiteral("^Went$go$◆$（出错或查看提示）")));
}

// A word without the new-word mark is not scored: the panel says so and nothing is stored.
TEST_F(FillInTest, AWordThatIsNotNewIsNotScored)
{
    OpenFillIn({Sen(QStringLiteral("I like apples."), QStringLiteral("我喜欢苹果。"))}, "1");
    EXPECT_TRUE(w().Picture7(kFillInNotCountedTip).Visible());
    const QString before = LessonText();
    Type(QStringLiteral("apples"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(LessonText(), before);
    EXPECT_EQ(w().Label1(kFillInTested).Caption(), QStringLiteral("0"));
}

// On the smallest screen the bar, at its practice or test places, ends before the panel's settings
// icon whichever the learner chooses last, and a relayout of the window keeps the test's places.
TEST_F(FillInTest, TheBarEndsBeforeTheSettingsIconOnASmallScreen)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 560));
    RestartApp();
    OpenFillIn({WentHome()});
    Form2& menus = app().Form2();
    const platform::CommandButton* bar[] = {&w().Command5, &w().Command1, &w().Command7(kFillInDeleteButton),
                                            &w().Command9, &w().Command7(kFillInHintButton),
                                            &w().Command7(kFillInReadWordButton), &w().Command8};
    const auto expectBeforeIcon = [&](const char* when) {
        for (const platform::CommandButton* b : bar)
            EXPECT_LE(b->Left() + b->Width(), w().Image10(kFillInSettingsIcon).Left()) << when << " " << b->Caption().toStdString();
    };
    menus.SetTheMode(1).Click();
    expectBeforeIcon("test");
    menus.SetTheMode(0).Click();
    expectBeforeIcon("practice");
    menus.SetTheMode(1).Click();
    ClickControl(w(), w().MaxCommand.Visible() ? w().MaxCommand : w().NormalCommand);
    expectBeforeIcon("test, the window relaid");
    EXPECT_DOUBLE_EQ(w().Command7(kFillInHintButton).Left(), w().Command9.Left()) << "the hint stands over the fill button";
    EXPECT_LT(w().Command8.Left(), w().Image10(kFillInSettingsIcon).Left());
}

// The test layout moves the hint, read-word and read-sentence buttons over the fill button and
// back; the word hint is not offered in the test.
TEST_F(FillInTest, TheTestLayoutCoversTheFillButton)
{
    OpenFillIn({WentHome()});
    Form2& menus = app().Form2();
    const struct { int mode; double hint, word, sentence; bool wordHint, results; } cases[] = {
        {1, 3630, 4815, 6000, false, true}, {0, 4815, 6000, 7185, true, false}};
    for (const auto& c : cases) {
        menus.SetTheMode(c.mode).Click();
        const double r = w().DpiRatio;
        EXPECT_EQ(w().Command7(kFillInHintButton).Left(), c.hint * r);
        EXPECT_EQ(w().Command7(kFillInReadWordButton).Left(), c.word * r);
        EXPECT_EQ(w().Command8.Left(), c.sentence * r);
        EXPECT_EQ(menus.CurrentWordEnglish.Enabled, c.wordHint);
        EXPECT_EQ(w().Picture7(kFillInResults).Visible(), c.results);
        EXPECT_EQ(w().TM48, CStr(c.mode));
    }
}
