/*
 * Drives the list box and combo box wrappers both from code and through the Qt widgets beneath
 * them, and checks that the two sides agree. Counters in the Click and Change handlers show which
 * actions fire an event, and reading the entries, index and text back shows what each action left
 * behind. Expected counts are running totals within a test, so an added step shifts the ones after
 * it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "platform/list_controls.h"
#include "support/app_test.h"

using namespace platform;

namespace {
QStringList Entries(const ListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts << list.List(i);
    return texts;
}
}  // namespace

using ListBoxTest = AppTest;

TEST_F(ListBoxTest, SortedListsPlaceEntriesAsTheyAreAdded)
{
    // Order ignores case, and equal entries keep the order they were added in: "banana" came
    // before "Banana" and stays ahead of it. Duplicates are kept, as the two "[002]你好*" entries
    // show.
    const struct { QStringList added, sorted; } cases[] = {
        {{"banana", "Apple", "cherry", "apple2", "Banana"}, {"Apple", "apple2", "banana", "Banana", "cherry"}},
        {{"[010]我每天早上七点起床*", "[002]你好*", "[005]谢谢你们*", "[002]再见*", "[002]你好*"},
         {"[002]你好*", "[002]你好*", "[002]再见*", "[005]谢谢你们*", "[010]我每天早上七点起床*"}},
    };
    for (const auto& c : cases) {
        ListBox list;
        list.SetSorted(true);
        for (const QString& t : c.added)
            list.AddItem(t);
        EXPECT_EQ(Entries(list), c.sorted);
    }
}

TEST_F(ListBoxTest, AnIndexGivenToAddItemWinsOverSorting)
{
    ListBox list;
    list.SetSorted(true);
    list.AddItem("b");
    list.AddItem("c");
    // Sorting would put "z" last; the explicit index 0 puts it first, and NewIndex reports that
    // place.
    list.AddItem("z", 0);
    EXPECT_EQ(list.NewIndex(), 0);
    list.AddItem("a", 9);                  // past the end: nothing added
    EXPECT_EQ(Entries(list), QStringList({"z", "b", "c"}));
}

TEST_F(ListBoxTest, SettingListIndexFiresClickAndOutOfRangeChangesNothing)
{
    ListBox list;
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* t : {"one", "two", "three"})
        list.AddItem(t);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);

    // Each step gives the index set, the index expected after it and the clicks so far. Setting
    // the current index again still fires, 3 and -2 are ignored without a click, and -1 clears the
    // choice and fires too.
    const struct { int set, index, clicks; } steps[] = {
        {1, 1, 1}, {1, 1, 2}, {3, 1, 2}, {-2, 1, 2}, {2, 2, 3}, {-1, -1, 4},
    };
    for (const auto& s : steps) {
        list.SetListIndex(s.set);
        EXPECT_EQ(list.ListIndex(), s.index) << s.set;
        EXPECT_EQ(clicks, s.clicks) << s.set;
    }
    // This is the fifth click. The two removals below move and then clear the choice without
    // firing, so the count stays at 5.
    list.SetListIndex(2);
    EXPECT_EQ(list.List(list.ListIndex()), "three");
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);        // the chosen entry moved up
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);       // the chosen entry is gone
    EXPECT_EQ(clicks, 5);
}

TEST_F(ListBoxTest, LearnerChoiceFiresClickAndFocusAloneDoesNot)
{
    ListBox list;
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.AddItem("one");
    list.AddItem("two");
    auto* w = qobject_cast<QListWidget*>(list.Widget());
    // NoUpdate moves the current row without selecting it, so a row can be current while ListIndex
    // stays -1.
    w->setCurrentRow(0, QItemSelectionModel::NoUpdate);    // what taking the focus does
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // Without the flag the row is selected as well, and the widget's change reaches ListIndex and
    // Click with no call to SetListIndex.
    w->setCurrentRow(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

// In the check-box style an entry's tick is its Selected: entries start unticked, a tick by code
// or by the learner fires Click, moving the highlight alone does not, and renaming keeps the tick.
TEST_F(ListBoxTest, CheckBoxEntriesAreSelectedByTheirTick)
{
    ListBox list;
    list.SetStyle(1);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* t : {"one", "two", "three"})
        list.AddItem(t);
    EXPECT_EQ(list.SelCount(), 0);
    EXPECT_EQ(clicks, 0);
    list.SetSelected(2, true);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(clicks, 1);
    auto* w = qobject_cast<QListWidget*>(list.Widget());
    // Moves only the highlight: neither the count nor the tick of entry 0 changes.
    w->setCurrentRow(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list.Selected(0));
    w->item(1)->setCheckState(Qt::Checked);                // the learner ticks the box
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.SelCount(), 2);
    list.SetList(2, "drei");
    EXPECT_TRUE(list.Selected(2));
    // Takes a ticked entry away: SelCount drops from 2 to 1, but Click doesn't fire.
    list.RemoveItem(1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(clicks, 2);
}

using ComboBoxTest = AppTest;

TEST_F(ComboBoxTest, AListStyleBoxChoosesByTextAndStartsWithoutAChoice)
{
    ComboBox combo;
    combo.SetStyle(vbComboDropdownList);
    int clicks = 0, changes = 0;
    combo.Click = [&] { ++clicks; };
    combo.Change = [&] { ++changes; };
    for (const char* t : {"1", "2", "Three"})
        combo.AddItem(t);
    EXPECT_EQ(combo.ListIndex(), -1);
    // QComboBox by itself makes the first entry added to an empty list current, so the widget is
    // checked as well as the wrapper.
    EXPECT_EQ(qobject_cast<QComboBox*>(combo.Widget())->currentIndex(), -1);
    EXPECT_EQ(combo.Text(), QString());

    // The match ignores case, and Text then gives the entry's own spelling. Text that matches no
    // entry, like "four" below, leaves the choice alone.
    combo.SetText("three");
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "Three");
    combo.SetText("four");
    EXPECT_EQ(combo.ListIndex(), 2);
    combo.SetListIndex(7);
    EXPECT_EQ(combo.ListIndex(), 2);
    combo.SetListIndex(0);
    EXPECT_EQ(combo.Text(), "1");
    // The two clicks come from "three" and from index 0; the rejected text and index fire nothing,
    // and choosing never counts as a Change.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboBoxTest, ATypingBoxFiresChangeForTextAndClickForChoices)
{
    ComboBox combo;
    int clicks = 0, changes = 0;
    combo.Click = [&] { ++clicks; };
    combo.Change = [&] { ++changes; };
    combo.AddItem("b");
    // Inserted ahead of "b", so index 1 below is "b".
    combo.AddItem("a", 0);
    combo.SetListIndex(1);
    EXPECT_EQ(combo.Text(), "b");
    // Free text drops the choice: ListIndex goes to -1 and Change fires, but Click doesn't.
    combo.SetText("typed");
    EXPECT_EQ(combo.Text(), "typed");
    EXPECT_EQ(combo.ListIndex(), -1);
    // A hidden box makes its typing line when it shows.
    EXPECT_FALSE(qobject_cast<QComboBox*>(combo.Widget())->isEditable());
    combo.Widget()->show();
    EXPECT_EQ(qobject_cast<QComboBox*>(combo.Widget())->currentText(), "typed");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
}

// A typing box waits hidden without its typing line. The line is made when the box shows, or when
// its selection is used; it shows the box's text and passes the learner's typing on. A list-style
// box never has one.
TEST_F(ComboBoxTest, AHiddenTypingBoxMakesItsTypingLineWhenNeeded)
{
    ComboBox shown;
    shown.SetText("hello");
    int changes = 0;
    // Attached after the first SetText, so the single change counted below is the typed "!";
    // making the typing line with "hello" in it must not fire.
    shown.Change = [&] { ++changes; };
    auto* widget = qobject_cast<QComboBox*>(shown.Widget());
    EXPECT_FALSE(widget->isEditable());
    widget->show();
    ASSERT_TRUE(widget->isEditable());
    ASSERT_NE(widget->lineEdit(), nullptr);
    EXPECT_EQ(widget->lineEdit()->text(), "hello");
    // Puts the cursor at the end with nothing selected, so the insert appends to the text.
    widget->lineEdit()->end(false);
    widget->lineEdit()->insert("!");
    EXPECT_EQ(shown.Text(), "hello!");
    EXPECT_EQ(changes, 1);

    ComboBox selected;
    selected.SetText("abcdef");
    // This box is never shown, so using its selection is what makes the typing line. Start 2 and
    // length 3 cover "cde".
    selected.SetSelStart(2);
    selected.SetSelLength(3);
    EXPECT_EQ(selected.SelStart(), 2);
    EXPECT_EQ(selected.SelLength(), 3);

    ComboBox list;
    list.SetStyle(vbComboDropdownList);
    list.Widget()->show();
    EXPECT_FALSE(qobject_cast<QComboBox*>(list.Widget())->isEditable());
}
