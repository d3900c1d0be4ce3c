#include "words_fixture.h"

#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Each view item ticks itself alone, sets the stored view, shows the choice panel for the choice
// only and switches the reading items against "查看成绩".
TEST_F(WordsTest, ViewItemsSwitchTheScreenAndTheMenu)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    Form2& menus = a().Form2();
    menus.RecordModeSet(0).Click();    // "手动进入下一词"
    const struct {
        int item;
        const char* view;
        bool choice;
    } cases[] = {{2, "3", true}, {0, "1", false}, {1, "2", false}, {2, "3", true}};
    for (const auto& c : cases) {
        menus.WordLate(c.item).Click();
        EXPECT_EQ(w().ViewIndex, QString::fromUtf8(c.view));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(menus.WordLate(i).Checked, i == c.item) << c.item << " item " << i;
        EXPECT_EQ(w().SelectModePicture.Visible(), c.choice) << c.item;
        EXPECT_EQ(menus.RecordModeRead.Visible, !c.choice) << c.item;
        EXPECT_EQ(menus.SelectPlayMode(3).Visible, c.choice) << c.item;
    }
}

// "点出词义" in automatic stepping warns when readings and pauses leave no time to reveal, and when
// the sentence is not read; both warnings may come, in this order.
TEST_F(WordsTest, RevealViewWarnsInAutomaticStepping)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    Form2& menus = a().Form2();
    const struct {
        bool automatic, once, noPause, noSentence;
        int warnings;
    } cases[] = {{true, true, true, true, 2}, {true, true, false, false, 0}, {true, true, true, false, 1},
                 {true, false, false, true, 1}, {false, true, true, true, 0}};
    for (const auto& c : cases) {
        menus.WordLate(0).Click();                          // "浏览模式", so that no choice below warns
        menus.RecordModeSet(c.automatic ? 1 : 0).Click();   // "自动进入下一词" or "手动进入下一词"
        menus.WordReadNumSet(c.once ? 0 : 1).Click();       // "1次" or "2次"
        menus.WordIntTimeSet(c.noPause ? 0 : 1).Click();    // "无间隔" or "1秒"
        menus.RecordModeReadSet(c.noSentence ? 0 : 1).Click();  // "不朗读" or "1次"
        platform::MsgBox::script().Clear();
        menus.WordLate(1).Click();
        const auto& shown = platform::MsgBox::script().shown;
        ASSERT_EQ(int(shown.size()), c.warnings) << c.automatic << c.once << c.noPause << c.noSentence;
        if (c.warnings == 2) {
            EXPECT_TRUE(shown[1].prompt.contains(QStringLiteral("句子朗读至少1次")));
        }
        EXPECT_TRUE(menus.WordLate(1).Checked);
    }
}

// "查看单词详解" opens word browse for the list word with its return tip, and a page click goes
// back to the mode of the last tab.
TEST_F(WordsTest, DetailItemOpensWordBrowseAndReturns)
{
    OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *dog ran.")});
    EnterMode(w(), FullTextMode);
    platform::Menu::ClearLastPopup();
    ClickControl(w(), w().EnglishClickLabel(2), 2);    // a right click on the list's "dog" row
    ASSERT_EQ(platform::Menu::LastPopup(), &w().WordListSet);
    w().WordListSet.Find(QStringLiteral("ToRecordMode"))->Click();    // "查看单词详解"
    EXPECT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
    EXPECT_TRUE(w().Picture7(kBrowseReturnTip).Visible());
    EXPECT_EQ(w().ReturnMode, FullTextMode);
    w().VoiceModePicture.MouseDown(platform::vbLeftButton, 0, 100, 100);
    w().VoiceModePicture.MouseUp(platform::vbLeftButton, 0, 100, 100);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
}

// A right press on "标准读音" offers the speeds with the default engine only.
TEST_F(WordsTest, SpeedMenuOnlyWithTheDefaultEngine)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    w().VoiceModeCommand.Load(kBrowsePlaySentence);
    for (bool backup : {false, true}) {
        platform::Menu::ClearLastPopup();
        ChooseEngine(w(), backup);
        w().VoiceModeCommand.MouseDown(kBrowsePlaySentence, platform::vbRightButton, 0, 0, 0);
        EXPECT_EQ(platform::Menu::LastPopup(), backup ? nullptr : &a().Form2().RightMenu) << backup;
    }
}
