#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "records/count_tag.h"
#include "text_fixture.h"

using platform::MsgBox;

// Two sentences: "Hello, Amy." and "Fine."; labels 1 to 5 and 7 to 8, closing labels 6 and 9.
class WordClicks : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        MakeLesson({Words({"Hello", ",", " ", "Amy", "."}), Words({"Fine", "."})});
        w().textview.ShowEnglishChinese();
        w().ModeIndex = FullTextMode;
        w().ChosenWordIndex = 0;
    }
    void Release(int index, int button) { w().textview.AllWordTextLabel_MouseUp(index, button, 0, 0, 0); }
};

TEST_F(WordClicks, ALeftClickMakesTheWordsSentenceCurrent)
{
    const struct { int index; int sentence; int chosen; } cases[] = {
        {1, 1, 1},              // the first word of the lesson counts from the start
        {4, 1, 4}, {7, 2, 1},
        {2, 1, 0},              // a mark makes its sentence current but chooses no word
    };
    for (const auto& c : cases) {
        w().ChosenWordIndex = 0;
        Release(c.index, platform::vbLeftButton);
        EXPECT_EQ(w().f, c.sentence) << c.index;
        EXPECT_EQ(w().ChosenWordIndex, c.chosen) << c.index;
        EXPECT_TRUE(w().ReadTimer.Enabled());
        EXPECT_TRUE(w().NoteReadSen);
    }
}

// A right click on a mark looks up the word before it, or after it when the mark opens a sentence.
TEST_F(WordClicks, ARightClickLooksUpTheNearestWord)
{
    const struct { int index; int word; } cases[] = {{4, 4}, {2, 1}, {5, 4}, {8, 7}};
    for (const auto& c : cases) {
        Release(c.index, platform::vbRightButton);
        EXPECT_EQ(w().AllCurrentWord, c.word) << c.index;
        EXPECT_FALSE(w().NoteReadSen);
    }
    w().AllWordTextLabel(7).SetCaption(QStringLiteral("\""));
    Release(7, platform::vbRightButton);
    EXPECT_EQ(w().AllCurrentWord, 8);
}

TEST_F(WordClicks, FirstUseTipsShowOnTheFirstClicksOfTheFirstRuns)
{
    const struct { int run; bool tip41First, tip30First, tip41Second, tip30Second; } cases[] = {
        {1, true, false, false, true}, {2, true, false, false, false}, {3, false, false, false, false}};
    for (const auto& c : cases) {
        w().UseNum = c.run;
        w().AllWordClickCount = 0;
        Release(4, platform::vbLeftButton);
        EXPECT_EQ(w().Picture7(kRightClickTip).Visible(), c.tip41First) << c.run;
        EXPECT_EQ(w().Picture7(kEngineTip).Visible(), c.tip30First) << c.run;
        Release(4, platform::vbLeftButton);
        EXPECT_EQ(w().Picture7(kRightClickTip).Visible(), c.tip41Second) << c.run;
        EXPECT_EQ(w().Picture7(kEngineTip).Visible(), c.tip30Second) << c.run;
    }
}

TEST_F(WordClicks, ShiftInTheFilteredNotebookDeletesNothing)
{
    w().CurrentBook = NotebookCourse();
    w().ShowLessonMode = 1;
    w().ShiftHeld = true;
    Release(4, platform::vbLeftButton);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, QStringLiteral("请切换回“显示全文”模式再删除"));
}

TEST_F(WordClicks, OutsideTheFullTextAReleaseOnlyMarksTheStudyTag)
{
    w().ModeIndex = SentenceStudyMode;
    w().f = 2;
    w().SeeMode = 0;
    a().Form32().Label2.SetCaption(QStringLiteral("0"));
    Release(4, platform::vbLeftButton);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().SeeMode, 1);
    EXPECT_EQ(a().Form32().Label2.Caption(), QStringLiteral("1"));
}

// A double click shows the translation under the sentence while the Chinese lines are off.
TEST_F(WordClicks, ADoubleClickShowsTheTranslationWhenChineseIsOff)
{
    for (int chinese : {1, 0}) {
        w().AllChineseCheck = chinese;
        w().Picture7(kTranslationTip).SetVisible(false);
        Release(4, platform::vbLeftButton);
        w().textview.AllWordTextLabel_DblClick(4);
        EXPECT_EQ(w().Picture7(kTranslationTip).Visible(), chinese == 0);
    }
    EXPECT_EQ(w().Label1(kTranslationText).Caption(), w().ChineseTextLabel(1).Caption());
    EXPECT_EQ(w().Picture7(kTranslationTip).Left(), w().AllWordTextLabel(1).Left());
    w().textview.AllWordTextLabel_Click(4);
    EXPECT_FALSE(w().Picture7(kTranslationTip).Visible());
}

TEST_F(WordClicks, TheSpeakerIconNamesItsOwnSentence)
{
    w().f = 1;
    w().textview.AllVoiceImage_MouseMove(2, 0, 0, 0, 0);
    EXPECT_EQ(w().AllVoiceImage(2).ToolTipText(), QStringLiteral("本课共有2句，当前是第2句"));
}
