#include "words_fixture.h"

#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

class NewWordMarks : public WordsTest
{
protected:
    // The word markup of every sentence of the lesson file (showing a sentence marks it studied in
    // its other fields).
    QStringList LessonFile() { return Markups(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat"))); }
    static QStringList Markups(const QString& lesson)
    {
        QStringList markups;
        for (int k = 1; k <= ListRecordCount(lesson); ++k)
            markups << RecordField(ListRecord(lesson, k), 1);
        return markups;
    }
    static QStringList LessonOf(const QStringList& records) { return Markups(LessonTest::LessonOf(records)); }
    // Ctrl with a right press on word k of the sentence panel.
    void CtrlRightPress(int k)
    {
        ShowSentencePanel();
        HoldCtrl(true);
        PressSentenceWord(k, platform::vbRightButton);
        HoldCtrl(false);
    }
    bool Coloured(int sentenceWord)
    {
        return w().SenWordLabel(sentenceWord).ForeColor() != w().SenWordLabel(0).ForeColor();
    }
    bool ColouredInText(int label)
    {
        return w().AllWordTextLabel(label).ForeColor() != w().AllWordTextLabel(0).ForeColor();
    }
};

// Ctrl with a right press marks exactly the pressed place, saved at once; the same press takes the
// mark away again. Without Ctrl nothing changes.
TEST_F(NewWordMarks, CtrlRightPressTogglesThePressedPlaceOnly)
{
    const QString plain = Sen(QStringLiteral("The cat and the cat sat."), QStringLiteral("句"));
    const QString marked = Sen(QStringLiteral("The cat and the *cat sat."), QStringLiteral("句"));
    OpenRecords({plain});
    PressSentenceWord(9, platform::vbRightButton);
    EXPECT_EQ(LessonFile(), LessonOf({plain})) << "no Ctrl, no mark";

    CtrlRightPress(9);
    EXPECT_EQ(RecordField(w().BasicLabel(1).Caption(), 1), RecordField(marked, 1));
    EXPECT_EQ(LessonFile(), LessonOf({marked}));
    EXPECT_TRUE(Coloured(9));
    EXPECT_TRUE(ColouredInText(9));
    EXPECT_FALSE(Coloured(3));
    EXPECT_EQ(w().WordListCount, 1);

    CtrlRightPress(9);
    EXPECT_EQ(LessonFile(), LessonOf({plain}));
    EXPECT_FALSE(Coloured(9));
    EXPECT_FALSE(ColouredInText(9));
    EXPECT_EQ(w().WordListCount, 0);
    EXPECT_EQ(w().ListHoverWord, 0);
}

// The token decides, not the label's colour: a stale colour never doubles or strips a wrong mark.
TEST_F(NewWordMarks, TheTokenDecidesWhenTheColourDisagrees)
{
    const QString plain = Sen(QStringLiteral("The cat sat."), QStringLiteral("句"));
    const QString marked = Sen(QStringLiteral("The *cat sat."), QStringLiteral("句"));
    OpenRecords({marked});
    w().SenWordLabel(3).SetForeColor(w().SenWordLabel(0).ForeColor());  // a colour gone stale
    CtrlRightPress(3);
    EXPECT_EQ(LessonFile(), LessonOf({plain}));
    CtrlRightPress(3);
    EXPECT_EQ(LessonFile(), LessonOf({marked}));
    EXPECT_EQ(w().BasicLabel(1).Caption().count(QStringLiteral("◆")), 1);
}

// With only key sentences shown, a mark reaches the shown sentence's own full record, also when an
// earlier key sentence has the same times.
TEST_F(NewWordMarks, KeySentencesViewMarksTheShownSentencesOwnRecord)
{
    const QString key1 = Sen(QStringLiteral("The cat sat."), QStringLiteral("句")) + QStringLiteral("@#");
    const QString other = Sen(QStringLiteral("A dog ran."), QStringLiteral("句"));
    const QString key2 = Sen(QStringLiteral("A bird sang."), QStringLiteral("句")) + QStringLiteral("@#");
    const QString key2Marked = Sen(QStringLiteral("A *bird sang."), QStringLiteral("句")) + QStringLiteral("@#");
    OpenRecords({key1, other, key2});
    a().Form2().ShowTextMode(1).Click();    // 只显示重点句
    ASSERT_EQ(w().ShowLessonMode, 1);
    Show(2);
    CtrlRightPress(3);
    EXPECT_EQ(LessonFile(), LessonOf({key1, other, key2Marked}));
}

// Highlighting off draws new words near-black; on again gives them their colour back. A cancelled
// colour dialog changes nothing; black or the plain colour never becomes the highlight.
TEST_F(NewWordMarks, HighlightSwitchAndColour)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    Form2& menus = app().Form2();
    const platform::VbColor colour = w().WordColor;
    menus.nlf(kHighlightItem).Click();
    EXPECT_FALSE(menus.nlf(kHighlightItem).Checked);
    EXPECT_FALSE(menus.nlf(kHighlightColourItem).Visible);
    EXPECT_EQ(w().AllWordTextLabel(3).ForeColor(), platform::RGB(2, 2, 2));
    EXPECT_EQ(w().SenWordLabel(3).ForeColor(), platform::RGB(2, 2, 2));
    CtrlRightPress(1);
    EXPECT_EQ(w().SenWordLabel(1).ForeColor(), platform::RGB(2, 2, 2));
    CtrlRightPress(1);
    EXPECT_EQ(w().SenWordLabel(1).ForeColor(), w().SenWordLabel(0).ForeColor());
    menus.nlf(kHighlightItem).Click();
    EXPECT_TRUE(menus.nlf(kHighlightColourItem).Visible);
    EXPECT_EQ(w().AllWordTextLabel(3).ForeColor(), colour);

    const struct {
        bool ok;
        platform::VbColor chosen, result;
    } cases[] = {{false, platform::RGB(9, 9, 9), colour},
                 {true, 0, platform::RGB(1, 1, 1)},
                 {true, platform::RGB(0, 128, 0), platform::RGB(0, 128, 0)}};
    for (const auto& c : cases) {
        platform::CommonDialog::script().answers.push_back({c.ok, {}, {}, c.chosen});
        menus.nlf(kHighlightColourItem).Click();
        EXPECT_EQ(w().WordColor, c.result) << c.chosen;
        EXPECT_EQ(w().AllWordTextLabel(3).ForeColor(), c.result) << c.chosen;
    }
}

TEST_F(NewWordMarks, HowToMarkIsExplained)
{
    OpenLesson({QStringLiteral("The cat sat.")});
    platform::MsgBox::script().Clear();
    app().Form2().nlf(kHowToMarkItem).Click();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("添加生词方法：")));
}

// The word tests count the lesson's new words again when a mark is set or taken away: a lesson
// that had none offers no "再次测试" of a finished pass once it has one, and its pass label reads
// the pass to come.
TEST_F(NewWordMarks, TheWordTestsCountTheMarksAgain)
{
    OpenRecords({Sen(QStringLiteral("The cat sat."), QStringLiteral("句"))});
    ASSERT_TRUE(w().Label1(kFillInRetest).Visible()) << "no new word: nothing to test";
    CtrlRightPress(3);
    for (int k : {kFillInRetest, kChoiceRetest})
        EXPECT_FALSE(w().Label1(k).Visible()) << k;
    EXPECT_FALSE(w().IconImage(kFillInDoneIcon).Visible());
    EXPECT_EQ(w().Label1(kFillInCount).Caption(), QStringLiteral("0 / 1"));
    EXPECT_EQ(w().Label1(kChoiceCount).Caption(), QStringLiteral("0 / 1"));
    EXPECT_EQ(w().Label1(kFillInPass).Caption(), QStringLiteral("[第1遍]"));
    CtrlRightPress(3);
    EXPECT_TRUE(w().Label1(kFillInRetest).Visible());
}
