#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "exercises/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "playback/controls.h"
#include "playback/volume_window.h"
#include "sentence/controls.h"
#include "support/playback_fixture.h"
#include "wordcard/word_card.h"

namespace {
class MenuOptions : public PlaybackTest
{
protected:
    Form2& m() { return a().Form2(); }
    size_t Messages() { return platform::MsgBox::script().shown.size(); }
};

TEST_F(MenuOptions, NextLessonSwitchShowsOneStateInBothMenus)
{
    Open(1, 1, SentenceStudyMode);
    for (platform::Menu* clicked : {&m().AutoNextLesson, &m().htm(1), &m().htm(1), &m().AutoNextLesson}) {
        const bool before = m().AutoNextLesson.Checked;
        clicked->Click();
        EXPECT_EQ(m().AutoNextLesson.Checked, !before);
        EXPECT_EQ(m().htm(1).Checked, !before);
    }
}

TEST_F(MenuOptions, OptionGroupsSetTheirValuesWithOneTick)
{
    Open(1, 1, FullTextMode);
    m().ReadEnd(2).Click();
    EXPECT_EQ(w().TM10, QStringLiteral("2"));
    m().LessonReturnSet(1).Click();
    EXPECT_EQ(w().MiniNextLesson, 1);
    m().SenReadSet(0).Click();
    EXPECT_EQ(w().PlayMode, 0);
    m().ReadEnd(0).Click();
    EXPECT_EQ(w().TM10, QStringLiteral("0"));
    for (MenuArray* g : {&m().ReadEnd, &m().LessonReturnSet, &m().SenReadSet}) {
        int ticks = 0;
        for (int i = 0; i <= 2; ++i)
            ticks += (*g)(i).Checked ? 1 : 0;
        EXPECT_EQ(ticks, 1);
    }
    EXPECT_EQ(m().MenuChoice[choice::ReadEnd], 0);
    EXPECT_EQ(m().MenuChoice[choice::LessonReturnSet], 1);
}

// Either engine, also the one in use, greys the play-back of the learner's recording.
TEST_F(MenuOptions, RecordingEngineChoiceGreysThePlayBack)
{
    Open(1, 1, SentenceStudyMode);
    for (int i : {1, 0, 0}) {
        w().UserVoiceCommand.SetEnabled(true);
        m().SenRecSet(i).Click();
        EXPECT_EQ(w().RecordMode, i + 1);
        EXPECT_FALSE(w().UserVoiceCommand.Enabled());
        EXPECT_TRUE(m().SenRecSet(i).Checked);
        EXPECT_FALSE(m().SenRecSet(1 - i).Checked);
    }
}

TEST_F(MenuOptions, ChineseReadingTipComesOnlyWhenTurnedOn)
{
    Open(1, 1, FullTextMode);
    w().TM14 = QStringLiteral("0");
    platform::MsgBox::script().Clear();
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("1"));
    EXPECT_EQ(m().bjk(2).Caption, QStringLiteral("关闭中文朗读"));
    EXPECT_EQ(Messages(), 1u);
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("0"));
    EXPECT_EQ(m().bjk(2).Caption, QStringLiteral("开启中文朗读"));
    EXPECT_EQ(Messages(), 1u);
    w().TM14 = QStringLiteral("7");
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("0")) << "any value but 0 counts as on";
}

TEST_F(MenuOptions, ContinuousPlayGatesItsEndMenuAndReplaysWhenTurnedOn)
{
    Open(1, 1, FullTextMode);
    if (m().bjk(5).Checked)
        m().bjk(5).Click();
    EXPECT_EQ(w().TM24, QStringLiteral("0"));
    EXPECT_FALSE(m().bjk(6).Enabled);
    Advance(2000);
    ASSERT_GE(w().CurrentReadCount, 1);
    m().bjk(5).Click();
    EXPECT_EQ(w().TM24, QStringLiteral("1"));
    EXPECT_TRUE(m().bjk(6).Enabled);
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_TRUE(Playing());
}

TEST_F(MenuOptions, VolumeWindowIsRefusedWithTheBackupEngine)
{
    Open(1, 1, FullTextMode);
    w().Option3.SetValue(true);
    platform::MsgBox::script().Clear();
    m().bjk(8).Click();
    EXPECT_EQ(Messages(), 1u);
    EXPECT_FALSE(a().Form17.Loaded());
    w().Option3.SetValue(false);
    m().bjk(8).Click();
    EXPECT_EQ(Messages(), 1u);
    EXPECT_TRUE(a().Form17().Visible());
}

TEST_F(MenuOptions, ExamCentreLabelsTheKeySentenceViewOnce)
{
    Open(1, 1, FullTextMode);
    const QString title = w().lesson.LessonTitle();
    w().ShowLessonMode = 1;
    m().LessonFace(3).Click();
    m().LessonFace(3).Click();
    EXPECT_EQ(w().Label1(kExamLessonTitle).Caption(), QStringLiteral("[重点句]") + title);
    EXPECT_TRUE(w().Picture7(kExamCentre).Visible());
    m().bjk(9).Click();
    EXPECT_TRUE(w().Picture7(kEngineChoice).Visible());
}

// Hiding puts the cover in the line's place; showing takes it away again.
TEST_F(MenuOptions, ChineseSwitchesCoverTheirLines)
{
    Open(1, 1, ReverseDictationMode);
    w().BackChineseCheck = 1;
    m().BackSetChinese.Click();
    EXPECT_EQ(w().BackChineseCheck, 0);
    EXPECT_EQ(m().BackSetChinese.Caption, QStringLiteral("显示中文"));
    EXPECT_FALSE(w().Label1(kReverseChineseLine).Visible());
    EXPECT_TRUE(w().Label1(kReverseChineseMask).Visible());
    m().BackSetChinese.Click();
    EXPECT_EQ(w().BackChineseCheck, 1);
    EXPECT_EQ(m().BackSetChinese.Caption, QStringLiteral("隐藏中文"));
    EXPECT_TRUE(w().Label1(kReverseChineseLine).Visible());
    EXPECT_FALSE(w().Label1(kReverseChineseMask).Visible());
}

TEST_F(MenuOptions, SentenceStudyChineseTakesItsNoteAlong)
{
    Open(1, 1, SentenceStudyMode);
    w().SenChineseCheck = 1;
    m().SenModeChinese.Click();
    EXPECT_EQ(w().SenChineseCheck, 0);
    EXPECT_FALSE(w().SenNoteText.Visible());
    EXPECT_FALSE(w().NoneNotePicture.Visible());
    EXPECT_TRUE(w().Label1(kSentenceChineseMask).Visible());
    m().SenModeChinese.Click();
    EXPECT_TRUE(w().SenChineseLabel.Visible());
    EXPECT_EQ(m().SenModeChinese.Caption, QStringLiteral("隐藏中文"));
}

TEST_F(MenuOptions, FreeTypingChineseLineShowsTheMaskedCopy)
{
    Open(1, 1, SentenceTypingMode);
    w().WriteChineseCheck = 1;
    m().SetChineseText.Click();
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), w().Label1(kSentenceChineseMask).Caption());
    EXPECT_EQ(m().SetChineseText.Caption, QStringLiteral("显示中文"));
    m().SetChineseText.Click();
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), w().SenChineseLabel.Caption());
    w().WriteEnglishCheck = 0;
    m().SetEnglishText.Click();
    EXPECT_EQ(w().WriteSenEnglishLabel.Caption(), w().SenEnglishTextLabel.Caption());
    EXPECT_EQ(w().WriteSenEnglishLabel.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(m().SetEnglishText.Caption, QStringLiteral("隐藏英文"));
}

TEST_F(MenuOptions, WordHintUntickedEmptiesItsRow)
{
    Open(1, 1, WordFillInMode);
    a().WordPictureForm().WordEnglishTextLabel.SetCaption(QStringLiteral("hello"));
    m().CurrentWordEnglish.Checked = true;
    m().CurrentWordEnglish.Click();
    EXPECT_FALSE(m().CurrentWordEnglish.Checked);
    EXPECT_TRUE(w().CurrentWordTextLabel(0).Caption().isEmpty());
    m().CurrentWordEnglish.Click();
    EXPECT_TRUE(m().CurrentWordEnglish.Checked);
    EXPECT_EQ(w().CurrentWordTextLabel(0).Caption(), QStringLiteral("hello  "));
}

// Every choosable item of every menu, in every mode, with and without a lesson: nothing breaks.
TEST_F(MenuOptions, EveryHandledItemRunsInEveryMode)
{
    std::vector<platform::Menu*> items;
    std::function<void(platform::Menu&)> collect = [&](platform::Menu& menu) {
        for (platform::Menu* item : menu.Items()) {
            if (item->Click)
                items.push_back(item);
            collect(*item);
        }
    };
    for (platform::Menu* top : m().TopMenus())
        collect(*top);
    ASSERT_GT(items.size(), 100u);
    platform::MsgBox::script().Clear();
    for (int mode = 1; mode <= 12; ++mode) {
        w().ModeIndex = mode;
        for (platform::Menu* item : items)
            item->Click();
        Advance(50);
    }
    Open(1, 1, FullTextMode);
    for (int mode = 1; mode <= 12; ++mode) {
        w().ModeIndex = mode;
        for (platform::Menu* item : items)
            item->Click();
        Advance(50);
    }
}
}  // namespace
