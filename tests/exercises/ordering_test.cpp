#include <QFontMetricsF>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "lesson/formats.h"
#include "exercise_fixture.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "platform/windowless.h"
#include "support/course_fixture.h"

// Sentence ordering on lesson 1: the learner clicks the pool words in sentence order.
class OrderingTest : public ExerciseTest
{
protected:
    void OpenOrdering(const QStringList& records, bool alphabetical = true)
    {
        app().Form2().WordOrderTab(0).Checked = alphabetical;
        app().Form2().WordOrderTab(1).Checked = !alphabetical;
        OpenInMode(records, OrderingMode);
    }
    QStringList Pool()
    {
        QStringList words;
        for (int k = 1; k <= w().SenWriteWordCount; ++k)
            words << w().ShowClickLabel(k).Caption();
        return words;
    }
    // Clicks the first shown pool word with this text.
    void Pick(const QString& word, Qt::MouseButton button = Qt::LeftButton)
    {
        for (int k = 1; k <= w().SenWriteWordCount; ++k) {
            if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == word) {
                ClickLabel(w().OrderModePicture, w().ShowClickLabel(k), button);
                return;
            }
        }
        ADD_FAILURE() << "no pool word " << word.toStdString();
    }
    void PickAll(const QStringList& words)
    {
        for (const QString& word : words)
            Pick(word);
    }
    QString Field13(int n) { return RecordField(ListRecord(LessonText(), n), 13); }
    QString Value(int label) { return w().Label1(label).Caption(); }
};

// The pool is sorted by whole lower-cased words or by length, equal keys keeping their order;
// switching the order in the menu sorts the present pool again.
TEST_F(OrderingTest, ThePoolIsSortedByWordOrByLength)
{
    const QStringList lesson = {Sen(QStringLiteral("I am a boy."), QStringLiteral("我是个男孩。"))};
    OpenOrdering(lesson);
    EXPECT_EQ(Pool(), QStringList({"a", "am", "boy", "I"}));
    OpenOrdering(lesson, false);
    EXPECT_EQ(Pool(), QStringList({"I", "a", "am", "boy"}));
    OpenOrdering({Sen(QStringLiteral("The cat saw the dog."), QStringLiteral("猫看见了狗。"))});
    EXPECT_EQ(Pool(), QStringList({"cat", "dog", "saw", "The", "the"}));
    OpenOrdering(lesson);
    app().Form2().WordOrderTab(1).Click();
    EXPECT_EQ(Pool(), QStringList({"a", "I", "am", "boy"}));
    EXPECT_TRUE(app().Form2().WordOrderTab(1).Checked);
    EXPECT_FALSE(app().Form2().WordOrderTab(0).Checked);
}

// Right clicks place the words, wrong ones count; the last word scores the sentence (words of
// words and wrong clicks, the quotient first), stores the accuracy in field 13 and shows it.
TEST_F(OrderingTest, TheLastWordScoresTheSentence)
{
    OpenOrdering({Sen(QStringLiteral("I am a boy."), QStringLiteral("我是个男孩。")),
                  Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    Pick(QStringLiteral("am"));
    EXPECT_EQ(w().OrderWrongNum, 1);
    EXPECT_EQ(TakeSounds(), QStringList({"wrong.wav"}));
    PickAll({"I", "am", "a"});
    EXPECT_FALSE(w().Picture7(kOrderingDoneBanner).Visible());
    EXPECT_EQ(Value(kOrderingClicks), QStringLiteral("4"));
    Pick(QStringLiteral("boy"));
    EXPECT_TRUE(w().Picture7(kOrderingDoneBanner).Visible());
    EXPECT_EQ(w().OrderSenRes, 80);
    EXPECT_EQ(Field13(1), QStringLiteral("80"));
    EXPECT_EQ(Value(kOrderingAccuracy), QStringLiteral("80%"));
    EXPECT_EQ(Value(kOrderingClicks), QStringLiteral("5")) << "derived from the stored accuracy";
    EXPECT_EQ(Value(kOrderingDoneText), QStringLiteral("本句正确率：80%，您已完成本句排序，请点击页面空白处进入下一句"));
    EXPECT_EQ(Value(kOrderingPassNote), QStringLiteral("（完成）"));
    EXPECT_EQ(Value(kOrderingPassed), QStringLiteral("1"));
}

// A hint frames the next word and costs a click and a wrong click, also twice for one blank.
TEST_F(OrderingTest, HintsCostLikeWrongClicks)
{
    OpenOrdering({Sen(QStringLiteral("Go home now."), QStringLiteral("现在回家。")),
                  Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    w().OrderModeCommand(kOrderingHintButton).Click();
    w().OrderModeCommand(kOrderingHintButton).Click();
    int framed = 0;
    for (int k = 1; k <= 3; ++k)
        framed += w().ShowClickLabel(k).BorderStyle() == 1 && w().ShowClickLabel(k).Caption() == QStringLiteral("Go");
    EXPECT_EQ(framed, 1);
    PickAll({"Go", "home", "now"});
    EXPECT_EQ(Field13(1), QStringLiteral("60"));
    w().OrderModeCommand(kOrderingHintButton).Click();
    EXPECT_EQ(TakeMessages(), QStringList({"本句已排序完成！"}));
}

// The hint's frame holds the whole word: the framed pool word grows by its frame, and loses it, with
// its size, when the sentence starts again.
TEST_F(OrderingTest, TheHintFramesTheWholeWord)
{
    OpenOrdering({Sen(QStringLiteral("Good morning."), QStringLiteral("早上好。"))});
    ClickControl(w(), w().OrderModeCommand(kOrderingHintButton));
    const platform::Label* framed = nullptr;
    for (int k = 1; k <= w().SenWriteWordCount; ++k)
        if (w().ShowClickLabel(k).BorderStyle() == 1)
            framed = &w().ShowClickLabel(k);
    ASSERT_NE(framed, nullptr);
    ASSERT_EQ(framed->Caption(), QStringLiteral("Good"));
    const QFontMetricsF fm(framed->Font().ToQFont());
    const double border = 4 * 15;
    EXPECT_GE(framed->Width(), std::ceil(fm.horizontalAdvance(QStringLiteral("Good"))) * 15 + border);
    EXPECT_GE(framed->Height(), std::ceil(fm.height()) * 15 + border);
    ClickControl(w(), w().OrderModeCommand(kOrderingRestartButton));
    EXPECT_EQ(framed->BorderStyle(), 0);
    EXPECT_DOUBLE_EQ(framed->Width(), std::ceil(fm.horizontalAdvance(QStringLiteral("Good"))) * 15);
}

// The progress bar of "完成句子：" stands right under that row's figures, from their left, as the
// other tests' bars do, where the learner reads it with the count it shows.
TEST_F(OrderingTest, TheProgressBarStandsUnderTheSentenceCount)
{
    OpenOrdering({Sen(QStringLiteral("Go home."), QStringLiteral("回家。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    PickAll({"Go", "home"});
    const platform::Label& passed = w().Label1(kOrderingPassed);
    const platform::PictureBox& track = w().Picture7(kOrderingTrack);
    ASSERT_EQ(passed.Caption(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(track.Left(), passed.Left());
    EXPECT_GE(track.Top(), platform::BottomOf(passed));
    EXPECT_LT(track.Top(), platform::BottomOf(passed) + 150);
    EXPECT_TRUE(w().Label1(kOrderingFill).Visible());
}

// The lesson's score is the cut average of the passed sentences, three digits; with every
// sentence passed the retest shows and the pool refuses further clicks. A sentence without letter
// words has nothing to order: it counts as passed and stays out of the average.
TEST_F(OrderingTest, EverySentencePassedCompletesTheLesson)
{
    const std::map<int, QString> eighty_five{{13, QStringLiteral("85")}}, ninety{{13, QStringLiteral("90")}};
    OpenOrdering({Sen(QStringLiteral("Go home."), QStringLiteral("回家。"), QStringLiteral("1"), QStringLiteral("2")),
                  Sen(QStringLiteral("I am a boy."), QStringLiteral("我是个男孩。"), QStringLiteral("2"),
                      QStringLiteral("3"), eighty_five),
                  Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"), QStringLiteral("3"),
                      QStringLiteral("4"), ninety),
                  Sen(QStringLiteral("1, 2, 3."), QStringLiteral("一二三。"), QStringLiteral("4"), QStringLiteral("5"))});
    EXPECT_EQ(Value(kOrderingPassed), QStringLiteral("3"));
    EXPECT_EQ(Value(kOrderingAverage), QStringLiteral("87%"));
    EXPECT_FALSE(app().Form2().OrderRightSet(2).Visible) << "重新开始 is hidden by every refresh";
    EXPECT_FALSE(w().Label1(kOrderingRetest).Visible());
    PickAll({"Go", "home"});
    EXPECT_EQ(Value(kOrderingPassed), QStringLiteral("4"));
    EXPECT_EQ(w().OrderLesson, QStringLiteral("091"));
    EXPECT_EQ(Value(kOrderingDoneText),
              QStringLiteral("本句正确率：100%，恭喜您已完成本课全部句子的排序，如需重新进行测试点击“再次测试”。"));
    EXPECT_TRUE(w().Label1(kOrderingRetest).Visible());
    EXPECT_TRUE(w().IconImage(kOrderingDoneIcon).Visible());
    w().OrderModeCommand(kOrderingRestartButton).Click();
    Pick(QStringLiteral("Go"));
    EXPECT_EQ(TakeMessages(), QStringList({"您已完成本课排序，请点击“再次测试”重新开始"}));
    EXPECT_TRUE(w().OrderLine(1).Visible());
}

// A sentence at 0 fails even the pass mark 0, and a click on the page starts it again.
TEST_F(OrderingTest, ASentenceAtZeroIsDoneAgain)
{
    OpenOrdering({Sen(QStringLiteral("Go."), QStringLiteral("走。")), Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    for (int i = 0; i < 100; ++i)
        w().OrderModeCommand(kOrderingHintButton).Click();
    Pick(QStringLiteral("Go"));
    EXPECT_EQ(w().OrderSenRes, 0);
    EXPECT_EQ(Value(kOrderingDoneText),
              QStringLiteral("本句正确率：0%，低于句子完成标准（正确率0%），您未能完成本句排序，请点击页面空白处重做"));
    ClickAt(w().OrderModePicture, w().OrderModePicture.Width() - 200, w().OrderModePicture.Height() - 200);
    EXPECT_FALSE(w().Picture7(kOrderingDoneBanner).Visible());
    EXPECT_TRUE(w().OrderLine(1).Visible());
    EXPECT_EQ(w().f, 1);
}

// One sentence ordered at 50 % beside one without letter words: the lesson's score is 50, in the
// results and in its ordering history; a lesson of such sentences only has no score.
TEST_F(OrderingTest, SentencesWithoutLetterWordsStayOutOfTheScore)
{
    OpenOrdering({Sen(QStringLiteral("Go home."), QStringLiteral("回家。"), QStringLiteral("1"), QStringLiteral("2")),
                  Sen(QStringLiteral("1, 2, 3."), QStringLiteral("一二三。"), QStringLiteral("2"), QStringLiteral("3"))});
    PickAll({"home", "home", "Go", "home"});
    ASSERT_EQ(Field13(1), QStringLiteral("50"));
    EXPECT_EQ(Value(kOrderingPassed), QStringLiteral("2"));
    EXPECT_EQ(Value(kOrderingAverage), QStringLiteral("50%"));
    EXPECT_EQ(w().OrderLesson, QStringLiteral("050"));
    EXPECT_EQ(StudyField(TitledRecord(StudyList(), QStringLiteral("第一课")), 5), QStringLiteral("$050$"));

    OpenOrdering({Sen(QStringLiteral("1, 2, 3."), QStringLiteral("一二三。")),
                  Sen(QStringLiteral("4."), QStringLiteral("四。"), QStringLiteral("2"), QStringLiteral("3"))});
    EXPECT_EQ(Value(kOrderingAverage), QStringLiteral("0%"));
    EXPECT_TRUE(w().OrderLesson.isEmpty());
}
