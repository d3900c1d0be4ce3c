#include <QFontMetricsF>

#include <cmath>

#include "app/app.h"
#include "support/lesson_opener.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "exercise_fixture.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/windowless.h"

namespace {
// A small word library: each entry "$" word "[" phonetic "]" meaning.
QString Library()
{
    QString library = QStringLiteral("$");
    const char* entries[] = {"cat[kæt]n.猫", "dog[dɒg]n.狗", "red[red]adj.红色的", "sun[sʌn]n.太阳", "tea[tiː]n.茶",
                             "bus[bʌs]n.公共汽车", "big[bɪg]adj.大的", "go[gəʊ]v.去", "home[həʊm]n.家",
                             "pen[pen]n.钢笔", "cup[kʌp]n.杯子", "box[bɒks]n.盒子"};
    for (const char* entry : entries)
        library += QString::fromUtf8(entry) + u'$';
    return library;
}
}  // namespace

// Meaning choice (word browse, view 3) and listen-and-choose (sentence recall, sub-mode 2), with
// their retests.
class ChoiceTest : public ExerciseTest
{
protected:
    void AddToProgramFolder() override
    {
        ExerciseTest::AddToProgramFolder();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), Library().toUtf8());
    }
    void OpenChoice(const QStringList& records)
    {
        OpenInMode(records, WordBrowseMode);
        app().Form2().WordLate(2).Click();
        ASSERT_TRUE(w().SelectModePicture.Visible());
    }
    void OpenListen(const QStringList& records)
    {
        OpenInMode(records, SentenceRecallMode);
        app().Form2().ClickModeNum(2).Click();
        ASSERT_TRUE(w().SoundChineseModePicture.Visible());
        // It shows on the recall screen, over the sentence's Chinese line.
        QWidget* panel = w().SoundChineseModePicture.Widget();
        ASSERT_EQ(panel->parentWidget(), w().ClickWordModePicture.Widget());
        ASSERT_TRUE(panel->isVisibleTo(panel->parentWidget()));
        ASSERT_DOUBLE_EQ(w().SoundChineseModePicture.Top(), w().SenChineseLabel.Top());
        Advance(100);
    }
    void ChooseMeaning(int option) { ClickLabel(w().SelectModePicture, w().Label5(option)); }
    // The message strip of meaning choice shows whole inside the choice panel and its tally.
    void ExpectWholeChoiceStrip()
    {
        const platform::PictureBox& strip = w().Picture7(kChoiceTip);
        const platform::PictureBox& tally = w().Picture7(kChoiceResults);
        EXPECT_TRUE(strip.Visible());
        EXPECT_LE(tally.Left() + strip.Left() + strip.Width(), w().SelectModePicture.Width());
        EXPECT_LE(strip.Left() + strip.Width(), tally.Width());
        EXPECT_GT(strip.Width(), w().Label1(kChoiceTipText).Width());
    }
    void ChooseTranslation(int option) { ClickLabel(w().SoundChineseModePicture, w().Label8(option)); }
    // A study list whose lesson 1 keeps `history` in field fk.
    void WriteStudyHistory(int k, const QString& history)
    {
        QString record = DefaultStudyRecord(QStringLiteral("第一课"));
        SetStudyField(record, k, history);
        const QString list = u'*' + record + u'*' + DefaultStudyRecord(QStringLiteral("第二课")) + u'*' +
                             DefaultStudyRecord(QStringLiteral("第三课")) + u'*';
        WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"), PlainTextToRtf(list));
    }
};

// The right meaning is option 1 wherever it is drawn; each new word's answer is stored once in its
// token and counted; the last one scores the lesson. A wrong answer frames the right meaning.
TEST_F(ChoiceTest, MeaningChoiceStoresEachAnswerAndScoresTheLesson)
{
    OpenChoice({Sen(QStringLiteral("A *cat and a *dog."), QStringLiteral("猫和狗。"))});
    ChooseMeaning(1);
    EXPECT_EQ(w().Label1(kChoiceResult).Caption(), QStringLiteral("（选择正确）"));
    EXPECT_EQ(w().Label1(kChoiceTipText).Caption(), QStringLiteral("回答正确，请点击页面空白处进入下一词"));
    ExpectWholeChoiceStrip();
    EXPECT_TRUE(w().IconImage(kChoiceRightMark).Visible());
    EXPECT_TRUE(w().IconImage(kChoiceRightMark).PicturePath().endsWith(QStringLiteral("check_1.jpg")));
    EXPECT_EQ(w().Label1(kChoiceTested).Caption(), QStringLiteral("1"));
    EXPECT_EQ(LessonText().count(QStringLiteral("（选择正确）")), 1);
    ChooseMeaning(2);
    EXPECT_EQ(TakeMessages(), QStringList({"该单词已进行过测试，请点击页面空白处进入下一词"}));
    Press(platform::vbKeyDown);
    ASSERT_EQ(w().Label1(kChoiceResult).Caption(), QStringLiteral("（未测试）"));
    ChooseMeaning(3);
    EXPECT_EQ(w().Label1(kChoiceResult).Caption(), QStringLiteral("（选择错误）"));
    EXPECT_EQ(w().Label5(1).BorderStyle(), 1);
    EXPECT_TRUE(w().IconImage(kChoiceWrongMark).Visible());
    EXPECT_TRUE(w().IconImage(kChoiceWrongMark).PicturePath().endsWith(QStringLiteral("Clear.gif")));
    EXPECT_EQ(w().Label1(kChoicePercent).Caption(), QStringLiteral("50%"));
    EXPECT_EQ(w().SelectLesson, QStringLiteral("050"));
    EXPECT_TRUE(w().Label1(kChoiceRetest).Visible());
    Advance(100);
    EXPECT_TRUE(w().Label1(kChoiceTipText).Caption().startsWith(QStringLiteral("恭喜您已完成本课单词测试")));
    ExpectWholeChoiceStrip();
    ChooseMeaning(1);
    EXPECT_EQ(TakeMessages(), QStringList({"本课单词已测试完成，请点击“再次测试”重新开始测试"}));
}

// A word without the new-word mark says it is not counted; its answer is judged and marked on the
// panel but neither stored nor counted.
TEST_F(ChoiceTest, AWordThatIsNotNewIsJudgedButNotCounted)
{
    OpenChoice({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))});
    EXPECT_TRUE(w().Picture7(kChoiceNotNewNote).Visible());
    ChooseMeaning(1);
    EXPECT_EQ(w().Label1(kChoiceResult).Caption(), QStringLiteral("（选择正确）"));
    EXPECT_EQ(w().Label1(kChoiceTested).Caption(), QStringLiteral("0"));
    EXPECT_FALSE(w().Picture7(kChoiceTip).Visible());
    EXPECT_FALSE(LessonText().contains(QStringLiteral("（选择正确）")));
    OpenChoice({Sen(QStringLiteral("A *cat sat."), QStringLiteral("猫坐着。"))});
    EXPECT_FALSE(w().Picture7(kChoiceNotNewNote).Visible());
}

// One sentence: its own translation stands in all four options, so every answer is right; the
// answer goes into field 16, the words are uncovered and the lesson is complete.
TEST_F(ChoiceTest, ListenAndChooseStoresTheAnswerInTheSentence)
{
    OpenListen({Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(w().Label8(k).Caption(), QStringLiteral("回家。")) << k;
    ChooseTranslation(3);
    EXPECT_EQ(w().Label1(kListenResult).Caption(), QStringLiteral("（正确）"));
    EXPECT_EQ(RecordField(ListRecord(LessonText(), 1), 16), QStringLiteral("（正确）"));
    EXPECT_EQ(w().ChineseLesson, QStringLiteral("100"));
    EXPECT_EQ(w().ListenMessage.Caption(), QStringLiteral("本课测试完成，如需重新测试请点击“再次测试”"));
    EXPECT_EQ(w().ClickWordLabel(1).ForeColor(), platform::vbBlack);
    ChooseTranslation(1);
    EXPECT_EQ(TakeMessages(), QStringList({"本课句子已测试完成，请点击“再次测试”重新开始测试"}));
}

// The tick of a right translation follows the sentence's result on its row, after the answer and
// when the sentence is shown again, and stands over none of the results' captions and figures.
TEST_F(ChoiceTest, TheRightTickFollowsTheSentencesResult)
{
    OpenListen({Sen(QStringLiteral("Go home."), QStringLiteral("回家。")), Sen(QStringLiteral("Go."), QStringLiteral("走。"))});
    const auto expectBesideResult = [this](const char* when) {
        const platform::Image& tick = w().IconImage(kListenRightTick);
        const platform::Label& result = w().Label1(kListenResult);
        ASSERT_TRUE(tick.Visible()) << when;
        EXPECT_GE(tick.Left(), platform::RightOf(result)) << when;
        EXPECT_LT(std::abs(tick.Top() + tick.Height() / 2 - (result.Top() + result.Height() / 2)), 120) << when;
        const QRectF at(tick.Left(), tick.Top(), tick.Width(), tick.Height());
        for (const platform::Windowless* item : w().Picture7(kListenResults).Items())
            if (const auto* label = dynamic_cast<const platform::Label*>(item); label && label->Visible())
                EXPECT_FALSE(at.intersects(QRectF(label->Left(), label->Top(), label->Width(), label->Height())))
                    << when << ": " << label->Caption().toStdString();
    };
    ChooseTranslation(1);
    ASSERT_EQ(w().Label1(kListenResult).Caption(), QStringLiteral("（正确）"));
    expectBesideResult("after the answer");
    Key(platform::vbKeyPageDown);
    Key(platform::vbKeyPageUp);
    ASSERT_EQ(w().f, 1);
    expectBesideResult("shown again");
}

// Two sentences: the first is offered its translation once beside three copies of the second's;
// a wrong pick frames the right one, whole.
TEST_F(ChoiceTest, AWrongTranslationFramesTheRightOne)
{
    OpenListen({Sen(QStringLiteral("Go."), QStringLiteral("走。")),
                Sen(QStringLiteral("Go home now."), QStringLiteral("现在回家吧。"))});
    QStringList shown;
    for (int k = 1; k <= 4; ++k)
        shown << w().Label8(k).Caption();
    EXPECT_EQ(shown.count(QStringLiteral("走。")), 1);
    EXPECT_EQ(shown.count(QStringLiteral("现在回家吧。")), 3);
    ChooseTranslation(2);
    EXPECT_EQ(w().Label1(kListenResult).Caption(), QStringLiteral("（错误）"));
    EXPECT_EQ(w().Label8(1).BorderStyle(), 1);
    const QFontMetricsF fm(w().Label8(1).Font().ToQFont());
    EXPECT_GE(w().Label8(1).Width(), std::ceil(fm.horizontalAdvance(QStringLiteral("走。"))) * 15 + 4 * 15)
        << "the frame holds the whole translation";
    EXPECT_EQ(w().Label1(kListenCount).Caption(), QStringLiteral("1 / 2"));
}

// A retest removes only its own test's marks, keeps every other field, and numbers the new pass
// from the scores its history holds.
TEST_F(ChoiceTest, RetestsClearTheirMarksAndNumberThePass)
{
    const struct { const char* history; const char* label; } passes[] = {
        {"", "[第1遍]"}, {"$085$", "[第2遍]"}, {"$085$100$", "[第3遍]"}};
    for (const auto& p : passes) {
        WriteStudyHistory(12, QString::fromUtf8(p.history));
        QString first = Sen(QStringLiteral("A *cat."), QStringLiteral("猫。"), QStringLiteral("1"), QStringLiteral("2"),
                            {{16, QStringLiteral("（正确）")}});
        first.replace(QStringLiteral("cat$cat$◆$$$"), QStringLiteral("cat$cat$◆$$（选择错误）$"));
        OpenInMode({first, Sen(QStringLiteral("Go."), QStringLiteral("走。"), QStringLiteral("2"), QStringLiteral("3"),
                               {{16, QStringLiteral("（错误）")}})},
                   SentenceRecallMode);
        ASSERT_TRUE(w().Label1(kListenRetest).Visible());
        ClickLabel(w().Picture7(kListenResults), w().Label1(kListenRetest));
        const QString stored = LessonText();
        EXPECT_FALSE(stored.contains(QStringLiteral("（正确）"))) << p.history;
        EXPECT_FALSE(stored.contains(QStringLiteral("（错误）"))) << p.history;
        EXPECT_TRUE(stored.contains(QStringLiteral("（选择错误）"))) << "another test's mark stays";
        EXPECT_EQ(w().Label1(kListenPass).Caption(), QString::fromUtf8(p.label)) << p.history;
        EXPECT_EQ(w().Label1(kListenTested).Caption(), QStringLiteral("0"));
        EXPECT_EQ(w().f, 1);
    }
}

// The speed items of "英汉互译设置" apply the speed to every speed menu; with the backup engine the
// change is refused with its message, and this group's tick still moves to the clicked item.
TEST_F(ChoiceTest, TextRecallSpeedItemsTickEvenWhenRefused)
{
    OpenInMode({Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))}, TextRecallMode);
    Form2& m = app().Form2();
    const struct { bool backup; int item; bool refused; } cases[] = {
        {false, 1, false}, {false, 0, false}, {true, 1, true}, {true, 0, true}};
    for (const auto& c : cases) {
        if (c.backup && !w().Option3.Value())
            ChooseEngine(w(), true);
        const bool sentenceSlowBefore = m.SenSpeedSet(1).Checked;
        m.YlSpeedSet(c.item).Click();
        EXPECT_EQ(TakeMessages().size(), c.refused ? 1 : 0) << c.item;
        EXPECT_TRUE(m.YlSpeedSet(c.item).Checked);
        EXPECT_FALSE(m.YlSpeedSet(1 - c.item).Checked);
        EXPECT_EQ(m.MenuChoice[choice::YlSpeedSet], c.item);
        EXPECT_EQ(m.SenSpeedSet(1).Checked, c.refused ? sentenceSlowBefore : c.item == 1)
            << "the other speed menus follow only an applied change";
    }
}
