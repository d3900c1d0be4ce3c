/*
 * Clicks the items of the reading menus and checks what they change: read counts, gap timers,
 * playback speed and the ticks in the menus themselves. The GapCode tests cover the arithmetic
 * alone; the ReadingOptions tests run it through the menus, moving a simulated clock with Advance
 * and counting jumps to a sentence's start with Seeks. The sentences of lesson 1 start at 500,
 * 2500 and 4500 ms, which is why those numbers recur. Speed is shared by all speed menus, while
 * counts and gaps belong to one reading mode each.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/app.h"
#include "support/lesson_opener.h"
#include "app/form1.h"
#include "menus/gap_code.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/fake_media_backend.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"

namespace {
// Here last is the highest index to look at, not a count. Callers expect 1 from a group in which
// an item has just been clicked.
int Ticks(MenuArray& group, int last)
{
    int n = 0;
    for (int i = 0; i <= last; ++i)
        n += group(i).Checked ? 1 : 0;
    return n;
}

TEST(GapCode, EveryItemGivesItsGap)
{
    // Items 9 to 13 multiply the sentence length by 0.5, 1, 1.5, 2 and 3. Halves round to the even
    // number: 2221 gives 1110.5 and so 1110, while 2223 gives 1111.5 and so 1112. Three times
    // 30000 is cut to 65535. A zero or negative length gives 10, the same as no gap, and so does
    // an item outside 0 to 13.
    const struct
    {
        int item;
        double length;
        int gap;
    } cases[] = {
        {0, 1500, 10},      {1, 1500, 1000},     {4, 1500, 5000},     {8, 1500, 60000},
        {9, 2221, 1110},    {9, 2223, 1112},     {10, 1110.5, 1110},  {10, 1111.5, 1112},
        {11, 1001, 1502},   {12, 1500, 3000},    {13, 20000, 60000},  {13, 30000, 65535},
        {9, 0, 10},         {13, 0, 10},         {10, -500, 10},      {14, 1500, 10},
        {-1, 1500, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GapInterval(c.item, c.length), c.gap) << "item " << c.item << " length " << c.length;
}

TEST(GapCode, OnlyTheFourteenCodesNameAnItem)
{
    // Each code must lead back to its own item, so no two items may share a code.
    for (int item = 0; item < 14; ++item)
        EXPECT_EQ(GapItem(kGapCodes[item]), item);
    // -1 means that no item has this code; plain lengths such as 1500 and values between codes
    // must not match the nearest one.
    for (double other : {0.0, -1.0, 1.0, 1500.0, 70000.5, 120000.0})
        EXPECT_EQ(GapItem(other), -1) << other;
}

class ReadingOptions : public PlaybackTest
{
protected:
    Form2& m() { return a().Form2(); }
};

// Each read-count group sets its own count to the item's value and shows that item alone.
TEST_F(ReadingOptions, ReadCountItemsSetTheirModesCount)
{
    struct Case
    {
        // References to the live menu group and count, so each click is seen in them at once.
        MenuArray& group;
        int& count;
        std::vector<int> values;
    };
    // The value at index i is what item i sets: item 4 means five readings, not four. The word
    // group below has no zero, so its first item means one reading.
    const std::vector<int> sentence = {0, 1, 2, 3, 5, 8, 10, 20};
    const Case cases[] = {
        {m().AllModeReadSet, w().AllReadCount, sentence},       {m().SenModeReadSet, w().SenReadCount, sentence},
        {m().WriteModeReadSet, w().WriteReadCount, sentence},
        {m().ClickModeReadSet, w().ClickReadCount, sentence},   {m().PenModeReadSet, w().PenReadCount, sentence},
        {m().OrderModeReadSet, w().OrderReadCount, sentence},   {m().BackModeReadSet, w().BackReadCount, sentence},
        {m().MiniModeReadSet, w().MiniReadCount, sentence},     {m().RecordModeReadSet, w().RecordReadCount, sentence},
        {m().WordReadNumSet, w().WordReadCount, {1, 2, 3, 5, 8, 10, 20}},
    };
    for (const Case& c : cases) {
        const int last = int(c.values.size()) - 1;
        // Goes to the middle, the end and the start, then clicks the start again: choosing an item
        // that is already ticked must keep its tick and not turn it off.
        for (int i : {3, last, 0, 0}) {
            c.group(i).Click();
            EXPECT_EQ(c.count, c.values[size_t(i)]) << c.group(i).Caption.toStdString();
            EXPECT_EQ(Ticks(c.group, last), 1) << c.group(i).Caption.toStdString();
            EXPECT_TRUE(c.group(i).Checked);
        }
    }
    // The last click in that group was item 0, and the stored choice follows the click.
    EXPECT_EQ(m().MenuChoice[choice::SenModeReadSet], 0);
}

TEST_F(ReadingOptions, ChosenReadCountAndGapDriveTheLoop)
{
    Open(1, 1, SentenceStudyMode);
    m().SenReadSet(0).Click();
    ASSERT_EQ(w().PlayMode, 0);
    m().SenModeReadSet(2).Click();     // "2次"
    m().SenReadTimeSet(10).Click();    // "1.0句长": 1500 ms for the first sentence
    EXPECT_EQ(w().Timer3.Interval(), 1500);
    // The interval holds this sentence's gap in milliseconds, but the code of the chosen item is
    // kept beside it, so the gap can be worked out again for a sentence of another length.
    EXPECT_EQ(w().Timer3Interval, 80000);
    EXPECT_EQ(w().SenReadCount, 2);
    // 3000 ms is one reading of 1500 ms plus a gap of 1500 ms; the second reading may start only
    // after that, within the next 30 ms.
    Advance(1510 + 1490);
    EXPECT_EQ(Seeks(500), 0) << "the gap of one sentence length is not over";
    Advance(30);
    EXPECT_EQ(Seeks(500), 1);
    // Long enough for the second reading and one more gap, so a third reading would show up here.
    Advance(5000);
    EXPECT_EQ(w().CurrentReadCount, 2);
    EXPECT_FALSE(Playing());
    GoToSentence(w(), 3);
    // Sentence 3 lasts 1750 ms, and the code for one length turns that into the new interval
    // without another click.
    EXPECT_EQ(w().Timer3.Interval(), 1750) << "a length gap follows each sentence";
}

// Word dictation's "朗读次数" reads each sentence shown after it the chosen number of times, and
// "不朗读" shows the next sentence without playing it.
TEST_F(ReadingOptions, WordDictationReadsItsSentencesTheChosenCount)
{
    Open(1, 1, WordDictationMode);
    m().WriteModeReadSet(3).Click();     // "3次"
    m().WriteReadTimeSet(0).Click();     // "无间隔"
    // Seeks keeps counting from earlier playback, so only the difference belongs to the readings
    // that follow.
    const int before = Seeks(2500);
    w().playback.SenNextCommand_Click();
    Advance(8000);
    EXPECT_EQ(w().CurrentReadCount, 3);
    EXPECT_EQ(Seeks(2500) - before, 3) << "three readings of the second sentence from its start";
    EXPECT_FALSE(Playing());
    m().WriteModeReadSet(0).Click();     // "不朗读"
    w().playback.SenNextCommand_Click();
    Advance(3000);
    // The third sentence starts at 4500 ms; no jump there means it was shown but never started.
    EXPECT_EQ(Seeks(4500), 0);
    EXPECT_FALSE(Playing());
}

TEST_F(ReadingOptions, EveryGapGroupTimesItsTimerAndKeepsTheCode)
{
    struct Case
    {
        MenuArray& group;
        platform::Timer& timer;
        // Null for the word loop, whose group keeps no code to compare. It also ends at item 8,
        // having no items measured in sentence lengths, hence the two limits in the tick count
        // below.
        double* code;
    };
    const Case cases[] = {
        {m().AllReadTimeSet, w().Timer5, &w().Timer5Interval},       {m().SenReadTimeSet, w().Timer3, &w().Timer3Interval},
        {m().ClickReadTimeSet, w().Timer6, &w().Timer6Interval},     {m().PenReadTimeSet, w().Timer7, &w().Timer7Interval},
        {m().OrderReadTimeSet, w().Timer9, &w().Timer9Interval},     {m().BackReadTimeSet, w().Timer10, &w().Timer10Interval},
        {m().MiniReadTimeSet, w().Timer12, &w().Timer12Interval},    {m().WriteReadTimeSet, w().Timer4, &w().Timer4Interval},
        {m().RecordReadTimeSet, w().Timer25(kSentenceRepeatJob), &w().RecordInterval},
        {m().WordIntTimeSet, w().Timer25(kWordLoopJob), nullptr},
    };
    for (const Case& c : cases) {
        // Taken before the click because some timers may be running and others not; the click must
        // leave either state alone.
        const bool enabled = c.timer.Enabled();
        c.group(3).Click();
        EXPECT_EQ(c.timer.Interval(), 3000);
        EXPECT_EQ(c.timer.Enabled(), enabled) << "a gap neither starts nor stops its timer";
        if (c.code) {
            EXPECT_EQ(*c.code, 3000);
        }
        c.group(0).Click();
        EXPECT_EQ(c.timer.Interval(), 10) << "no gap still waits 10 ms";
        EXPECT_EQ(Ticks(c.group, c.code ? 13 : 8), 1);
    }
}

TEST_F(ReadingOptions, SlowSpeedTicksInEveryMenuAndRestartsTheSentence)
{
    Open(1, 1, SentenceStudyMode);
    Advance(800);
    // Clicked 800 ms into playback, so a position back at 0.5 s can only come from a restart.
    m().SenSpeedSet(1).Click();
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 0.5);
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_NEAR(Position(), 0.5, 1e-6) << "the sentence starts again from its start";
    for (MenuArray* g : {&m().PlaySpeedSet, &m().AllSpeedSet, &m().OrderSpeedSet, &m().SenSpeedSet, &m().WriteSpeedSet,
                         &m().ClickSpeedSet, &m().MiniSpeedSet, &m().CurrentWordSpeedSet, &m().PenSpeedSet,
                         &m().BackSpeedSet, &m().YlSpeedSet, &m().RecordSpeedSet, &m().VideoSpeedSet}) {
        EXPECT_FALSE((*g)(0).Checked);
        EXPECT_TRUE((*g)(1).Checked);
    }
    EXPECT_EQ(m().MenuChoice[choice::SenSpeedSet], 1);
    // The ticks follow the shared speed in each menu, but MenuChoice records clicks: the full-text
    // group shows slow speed while its stored choice stays 0.
    EXPECT_EQ(m().MenuChoice[choice::AllSpeedSet], 0) << "only the clicked group remembers";
    m().VideoSpeedSet(0).Click();
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 1.0);
    // Normal speed chosen in the video menu reaches the other groups as well, so any speed menu
    // can undo another's choice.
    EXPECT_TRUE(m().AllSpeedSet(0).Checked);
}

TEST_F(ReadingOptions, BackupEngineRefusesASpeedAndKeepsEveryTick)
{
    Open(1, 1, SentenceStudyMode);
    ChooseEngine(w(), true);
    // Empties the record after the engine was chosen, so the one message counted below comes from
    // the speed click.
    platform::MsgBox::script().Clear();
    m().OrderSpeedSet(1).Click();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(m().OrderSpeedSet(0).Checked);
    EXPECT_FALSE(m().OrderSpeedSet(1).Checked);
    // A refused click leaves the stored choice as it was, in step with the ticks.
    EXPECT_EQ(m().MenuChoice[choice::OrderSpeedSet], 0);
}

// Ctrl+F9 switches the speed in every menu and on the player with either engine: no refusal with
// the backup engine, and the sentence is replayed once, by the key itself.
TEST_F(ReadingOptions, CtrlF9SwitchesTheSpeedWithoutTheMenusRefusalOrReplay)
{
    // F9 goes down and up while Ctrl is still held, the order in which a keyboard sends the
    // combination.
    auto ctrlF9 = [this] {
        int ctrl = platform::vbKeyControl, f9 = platform::vbKeyF9;
        w().KeyDown(ctrl, 0);
        w().KeyDown(f9, 0);
        w().KeyUp(f9, 0);
        w().KeyUp(ctrl, 0);
    };
    for (const bool backup : {false, true}) {
        Open(1, 1, SentenceStudyMode);
        if (backup)
            ChooseEngine(w(), true);
        platform::MsgBox::script().Clear();
        // Cleared after the lesson is open and the engine chosen, so that only what the key causes
        // is left to count.
        platform::FakeMedia::Log().clear();
        ctrlF9();
        EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << backup;
        for (MenuArray* g : {&m().PlaySpeedSet, &m().AllSpeedSet, &m().SenSpeedSet, &m().VideoSpeedSet}) {
            EXPECT_TRUE((*g)(1).Checked) << backup;
            EXPECT_FALSE((*g)(0).Checked) << backup;
        }
        if (!backup) {
            EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 0.5);
            EXPECT_EQ(Seeks(500), 1) << "the key replays the sentence once";
        }
        EXPECT_TRUE(w().ReadTimer.Enabled()) << backup;
        // The second press switches back to normal speed, which also lets the next pass of the
        // loop start from there.
        ctrlF9();
        EXPECT_TRUE(m().AllSpeedSet(0).Checked) << backup;
        EXPECT_FALSE(m().AllSpeedSet(1).Checked) << backup;
        if (!backup) {
            EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), 1.0);
        }
    }
}

// Random choices in every reading group leave one tick per group and the speed menus equal.
TEST_F(ReadingOptions, SeededRandomChoicesKeepOneTickPerGroup)
{
    Open(1, 1, FullTextMode);
    struct Group
    {
        MenuArray& group;
        int last;
    };
    std::vector<Group> groups;
    for (MenuArray* g : {&m().AllModeReadSet, &m().SenModeReadSet, &m().WriteModeReadSet, &m().ClickModeReadSet,
                         &m().PenModeReadSet, &m().OrderModeReadSet, &m().BackModeReadSet, &m().MiniModeReadSet,
                         &m().RecordModeReadSet})
        groups.push_back({*g, 7});
    // The word groups are shorter than the others, so their own last index keeps the draw within
    // their items.
    groups.push_back({m().WordReadNumSet, 6});
    groups.push_back({m().WordIntTimeSet, 8});
    for (MenuArray* g : {&m().AllReadTimeSet, &m().SenReadTimeSet, &m().ClickReadTimeSet, &m().PenReadTimeSet,
                         &m().OrderReadTimeSet, &m().BackReadTimeSet, &m().MiniReadTimeSet, &m().RecordReadTimeSet,
                         &m().WriteReadTimeSet})
        groups.push_back({*g, 13});
    for (MenuArray* g : {&m().PlaySpeedSet, &m().AllSpeedSet, &m().SenSpeedSet, &m().VideoSpeedSet, &m().MiniSpeedSet})
        groups.push_back({*g, 1});
    // A fixed seed makes a failure repeatable. The standard fixes the numbers this generator
    // yields, and plain remainders are used because the library's distributions may differ between
    // platforms.
    std::mt19937 draw(20261218);
    for (int n = 0; n < 300; ++n) {
        Group& g = groups[draw() % groups.size()];
        g.group(int(draw() % unsigned(g.last + 1))).Click();
        // Up to 299 ms pass between clicks, so choices also land while a sentence is playing or a
        // gap is running.
        Advance(int(draw() % 300));
    }
    // A group the draw never picked may have no tick at all, hence at most one. Groups with two
    // items are the speed menus, which are compared with each other below.
    for (Group& g : groups)
        if (g.last != 1) {
            EXPECT_LE(Ticks(g.group, g.last), 1);
        }
    const bool slow = m().PlaySpeedSet(1).Checked;
    // RecordSpeedSet and YlSpeedSet are never clicked above, so their ticks can be right only if
    // they follow the other menus.
    for (MenuArray* g : {&m().AllSpeedSet, &m().RecordSpeedSet, &m().YlSpeedSet, &m().VideoSpeedSet}) {
        EXPECT_EQ((*g)(1).Checked, slow);
        EXPECT_EQ((*g)(0).Checked, !slow);
    }
}
}  // namespace
