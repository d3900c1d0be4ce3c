#pragma once

#include <QString>

#include "platform/windowed.h"

class QAbstractItemModel;
class QLineEdit;
class QListWidget;

namespace platform {

// Combo box styles: a drop-down box that takes typing, and a drop-down list that only chooses.
enum ComboStyleConstant { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// What list boxes and combo boxes share: 0-based entries, an optional sorted order in which
// entries find their place as they are added (text order without regard to case), and a number
// kept with each entry. A statement with an index outside the list changes nothing.
class ListControl : public Windowed
{
public:
    // Adds an entry at index, or at its sorted place (at the end when not sorted) when index is -1.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ListCount() const;
    // The index of the entry added last; -1 before the first.
    int NewIndex() const { return newIndex_; }
    long ItemData(int index) const;
    void SetItemData(int index, long data);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool s);

protected:
    // The widget's entries.
    virtual QAbstractItemModel* Entries() const = 0;
    // The chosen entry, -1 for none; the hooks let the choice follow the entries.
    virtual int Chosen() const = 0;
    virtual void EntryAdded(int index) { (void)index; }
    virtual void EntryRemoved(int index, bool wasChosen) { (void)index, (void)wasChosen; }
    virtual void EntryRenamed(int index) { (void)index; }
    virtual void EntriesCleared() {}

    bool syncing_ = false;      // true while code changes the widget: its signals are not the learner's

private:
    bool sorted_ = false;
    int newIndex_ = -1;
};

// A list box; ListIndex is -1 when nothing is chosen. Setting ListIndex fires Click, as a choice
// by the learner does.
class ListBox : public ListControl
{
public:
    ListBox();

    int ListIndex() const;
    void SetListIndex(int index);
    // 0 one entry at a time, 1 each click toggles an entry, 2 shift and control extend.
    int MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(int m);
    // 0 plain entries; 1 a check box before each entry, whose tick is the entry's Selected.
    int Style() const { return style_; }
    void SetStyle(int s);
    bool Selected(int index) const;
    void SetSelected(int index, bool s);
    int SelCount() const;
    // The first entry in view.
    int TopIndex() const;
    void SetTopIndex(int index);

    void CopyDesignFrom(const Control& t) override;

protected:
    void BuildWidget() override;
    void ApplyLook() override;
    bool HoldsLookWhileHidden() const override { return false; }   // rows scroll by the font
    QAbstractItemModel* Entries() const override;
    int Chosen() const override { return ListIndex(); }
    void EntryAdded(int index) override;
    void EntryRemoved(int index, bool wasChosen) override;

private:
    void LearnerChose();
    // The list, made now where it waits: its entries live in it.
    QListWidget* ListWidget() const;

    int multiSelect_ = 0;
    int style_ = 0;
};

// A combo box. Style 0 takes typing (Change fires as the text changes); style 2 only chooses from
// its list and its Text is the chosen entry. Click fires on a choice by the learner and when code
// sets ListIndex.
class ComboBox : public ListControl
{
public:
    ComboBox();

    int Style() const { return style_; }
    void SetStyle(int s);
    // Style 2 chooses the entry of that text (without regard to case) and ignores a text not
    // listed; the other styles show the text and fire Change.
    void SetCaption(const QString& text) override;
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

    void CopyDesignFrom(const Control& t) override;

protected:
    void ApplyLook() override;
    QAbstractItemModel* Entries() const override;
    int Chosen() const override { return listIndex_; }
    void EntryAdded(int index) override;
    void EntryRemoved(int index, bool wasChosen) override;
    void EntryRenamed(int index) override;
    void EntriesCleared() override;

private:
    void LearnerChose(int index);
    void LearnerTyped(const QString& text);
    void ShowChoice();
    // An editable box's typing line is made when the box first shows or is drawn, or when its
    // selection is used: a line edit, with its completer, is the dearest part of a box, and most
    // boxes wait hidden in panels not yet shown.
    void WidgetShowing() override;
    QLineEdit* Edit() const;
    void MakeEdit();

    int style_ = vbComboDropdown;
    int listIndex_ = -1;
    bool editPending_ = false;
};

}  // namespace platform
