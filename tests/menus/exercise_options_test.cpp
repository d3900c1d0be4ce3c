/*
 * Checks the option items of the browsing, recall, ordering and fill-in exercises by clicking them
 * and reading back the settings they leave on the main window. The tests are mostly tables: a row
 * names the item or the settings to choose, and a loop clicks it and compares value, tick and
 * remembered choice. Rows run one after another on the same program, so a row also shows that the
 * choice before it was properly replaced. Message boxes are counted through the scripted box log,
 * which is cleared just before the click under test.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "lesson/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "support/playback_fixture.h"

namespace {
class ExerciseOptions : public PlaybackTest
{
protected:
    Form2& m() { return a().Form2(); }
    // Counts the boxes shown since the script was last cleared, so a test clears it right before
    // the click it measures.
    size_t Messages() { return platform::MsgBox::script().shown.size(); }
};

// Automatic advance in the "点出词义" view tells the learner when the meaning has no time to fade
// in: once for a single reading without a gap, once more for a sentence not read.
TEST_F(ExerciseOptions, AutomaticAdvanceTellsWhenTheMeaningCannotFadeIn)
{
    // In view 1 a single reading and an unread sentence each add one message: both together give
    // 2, either alone 1, neither 0. Views 0 and 2 repeat the settings that gave 2 and must stay
    // silent.
    const struct { int view; bool oneReading; bool sentenceRead; size_t messages; } cases[] = {
        {1, true, false, 2}, {1, true, true, 1}, {1, false, false, 1}, {1, false, true, 0}, {0, true, false, 0}, {2, true, false, 0},
    };
    for (const auto& c : cases) {
        Open(1, 1, WordBrowseMode);
        m().WordLate(c.view).Click();
        m().WordReadNumSet(c.oneReading ? 0 : 2).Click();
        m().WordIntTimeSet(0).Click();
        m().RecordModeReadSet(c.sentenceRead ? 1 : 0).Click();
        // Automatic advance is switched off first, so that the later click on item 1 really turns
        // it on; boxes raised by the setup clicks are dropped by the clear in between.
        m().RecordModeSet(0).Click();
        EXPECT_FALSE(w().WordAutoMode);
        platform::MsgBox::script().Clear();
        m().RecordModeSet(1).Click();
        EXPECT_EQ(Messages(), c.messages) << "view " << c.view << " one reading " << c.oneReading;
        EXPECT_TRUE(w().WordAutoMode);
        EXPECT_TRUE(m().RecordModeSet(1).Checked);
        EXPECT_FALSE(m().RecordModeSet(0).Checked);
    }
}

// A toggle leaves its settings slot "1" while ticked and "0" while not; the like-named items of
// the recall, fill-in and reverse-dictation menus each keep their own.
TEST_F(ExerciseOptions, TogglesMirrorTheirTicksInTheirOwnSlots)
{
    Open(1, 1, SentenceRecallMode);
    // The slots are held by reference, so a check after a click reads the current setting and not
    // a copy made when the table was built.
    const struct { platform::Menu& item; QString& slot; } toggles[] = {
        {m().ReadAfterWrite, w().TM34}, {m().CueWordLevel, w().TM49}, {m().CueWordPlay, w().TM31}, {m().BackSetNum(2), w().TM51},
    };
    for (const auto& t : toggles) {
        QString* const mirrors[] = {&w().TM34, &w().TM49, &w().TM31, &w().TM51};
        // Copies taken before the clicks, to prove afterwards that the other three slots did not
        // move.
        std::vector<QString> before;
        for (QString* slot : mirrors)
            before.push_back(*slot);
        // Two clicks cover both directions whatever state the tick starts in, so the test does not
        // depend on the default.
        for (int click = 0; click < 2; ++click) {
            t.item.Click();
            EXPECT_EQ(t.slot, t.item.Checked ? QStringLiteral("1") : QStringLiteral("0")) << t.item.Caption.toStdString();
        }
        // The item's own slot is recognised by its address, since several slots can hold the same
        // text.
        for (int k = 0; k < 4; ++k)
            if (mirrors[k] != &t.slot) {
                EXPECT_EQ(*mirrors[k], before[size_t(k)]) << t.item.Caption.toStdString() << " moved slot " << k;
            }
    }
}

// Each group sets its value and keeps one tick, remembered as the group's choice.
TEST_F(ExerciseOptions, GroupsSetTheirValuesWithOneTick)
{
    Open(1, 1, OrderingMode);
    struct Row
    {
        // Here last is the group's highest index, so the tick loop covers items 0 to last, and
        // element is the group's place in MenuChoice.
        MenuArray& group;
        int last, item, element;
        // Called only after the click, so it reads the new setting; returning double lets whole
        // numbers and text settings share one table.
        std::function<double()> value;
        double expected;
    };
    // Values do not follow the index in one way: RightNum item 2 stands for 80 and item 5 for 50,
    // while CueReadInt item 2 is checked as 800 in WordSoundLen and item 6 as 6 in TM37.
    const Row rows[] = {
        {m().RightNum, 5, 2, choice::RightNum, [this] { return w().OrderRightRes; }, 80},
        {m().RightNum, 5, 5, choice::RightNum, [this] { return w().OrderRightRes; }, 50},
        {m().CueReadInt, 6, 2, choice::CueReadInt, [this] { return double(w().WordSoundLen); }, 800},
        {m().CueReadInt, 6, 6, choice::CueReadInt, [this] { return w().TM37.toDouble(); }, 6},
        {m().FillWordMode, 2, 2, choice::FillWordMode, [this] { return double(w().FillModeIndex); }, 2},
        {m().SetTheFill, 1, 1, choice::SetTheFill, [this] { return double(w().TheFillIndex); }, 1},
        {m().SetTheFill, 1, 0, choice::SetTheFill, [this] { return double(w().TheFillIndex); }, 0},
    };
    for (const Row& r : rows) {
        r.group(r.item).Click();
        EXPECT_EQ(r.value(), r.expected) << "element " << r.element << " item " << r.item;
        EXPECT_EQ(m().MenuChoice[size_t(r.element)], r.item);
        for (int k = 0; k <= r.last; ++k)
            EXPECT_EQ(r.group(k).Checked, k == r.item) << "element " << r.element << " item " << k;
    }
}

TEST_F(ExerciseOptions, FillInTestGreysTheFillingAndShowsTheScores)
{
    Open(1, 1, WordFillInMode);
    // Test mode is entered, left and entered again, so the greyed item and the results panel are
    // checked in both directions.
    for (int mode : {1, 0, 1}) {
        m().SetTheMode(mode).Click();
        const bool test = mode == 1;
        EXPECT_EQ(w().TM48, test ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(m().SetTheWord(2).Enabled, !test);
        EXPECT_EQ(w().Picture7(kFillInResults).Visible(), test);
        EXPECT_EQ(m().SetTheMode(1).Checked, test);
        EXPECT_EQ(m().SetTheMode(0).Checked, !test);
    }
}

// Each text-recall item covers its side and stops the sentence first.
TEST_F(ExerciseOptions, TextRecallItemsChooseWhatIsCovered)
{
    Open(1, 1, TextRecallMode);
    // The cover mode is not the item's index plus one: items 0, 1 and 2 give 2, 1 and 3. Item 0
    // comes again at the end to check the change back from item 2.
    const struct { int item, clickMode; } cases[] = {{0, 2}, {1, 1}, {2, 3}, {0, 2}};
    for (const auto& c : cases) {
        Advance(100);
        m().RSW(c.item).Click();
        EXPECT_EQ(w().ClickMode, c.clickMode);
        EXPECT_FALSE(Playing());
        EXPECT_EQ(m().MenuChoice[choice::RSW], c.item);
    }
}

}  // namespace
