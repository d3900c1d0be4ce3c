/*
 * Runs a list box and a combo box on Qt widgets whose models hold the entries. The shared part
 * checks the index, changes the model with syncing_ set, then calls a hook in which each box puts
 * its own choice and marks right. While syncing_ is set, signals from the widget are not taken for
 * the learner's doing, so code that sets a choice calls Click itself. The list box builds its
 * widget on first need; the combo box has its widget from the start but puts off making its edit
 * line.
 */
#include "platform/list_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace platform {

namespace {
constexpr int kItemDataRole = Qt::UserRole + 1;

// Where a sorted list takes a new entry: after every entry that sorts before it or equal to it,
// comparing without regard to case.
int SortedPlace(const QAbstractItemModel* m, const QString& text)
{
    // A binary search that relies on the entries being in order. Placing "bee" among "ant", "Bee",
    // "cat": the middle is 1 and "Bee" counts as equal, so lo becomes 2; "cat" sorts after, so hi
    // becomes 2 and the answer is 2.
    int lo = 0, hi = m->rowCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(m->index(mid, 0).data().toString(), text, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Null until the widget is made and again once it is destroyed. It never builds the widget, unlike
// ListBox::ListWidget.
QListWidget* ListOf(const QPointer<QWidget>& w)
{
    return qobject_cast<QListWidget*>(w.data());
}

QComboBox* ComboOf(const QPointer<QWidget>& w)
{
    return qobject_cast<QComboBox*>(w.data());
}

QAbstractItemView::SelectionMode SelectionModeOf(int multiSelect)
{
    switch (multiSelect) {
    case 1: return QAbstractItemView::MultiSelection;
    case 2: return QAbstractItemView::ExtendedSelection;
    default: return QAbstractItemView::SingleSelection;
    }
}
}  // namespace

// ---- ListControl ----

void ListControl::AddItem(const QString& item, int index)
{
    QAbstractItemModel* m = Entries();
    if (InertWrite() || !m || index < -1 || index > m->rowCount())
        return;
    // An index of -1 leaves the place to the list: the sorted place, or the end. A given index
    // wins even in a sorted list.
    const int at = index >= 0 ? index : (sorted_ ? SortedPlace(m, item) : m->rowCount());
    syncing_ = true;
    m->insertRow(at);
    m->setData(m->index(at, 0), item);
    syncing_ = false;
    newIndex_ = at;
    // Called with syncing_ already off, so a hook that changes the widget has to set it again.
    EntryAdded(at);
}

void ListControl::RemoveItem(int index)
{
    QAbstractItemModel* m = Entries();
    if (InertWrite() || !m || index < 0 || index >= m->rowCount())
        return;
    // Must be asked before the row goes, because the widget may move its choice to a neighbour
    // during the removal.
    const bool chosen = Chosen() == index;
    syncing_ = true;
    m->removeRow(index);
    syncing_ = false;
    EntryRemoved(index, chosen);
}

void ListControl::Clear()
{
    QAbstractItemModel* m = Entries();
    if (InertWrite() || !m)
        return;
    syncing_ = true;
    m->removeRows(0, m->rowCount());
    syncing_ = false;
    newIndex_ = -1;
    EntriesCleared();
}

int ListControl::ListCount() const
{
    QAbstractItemModel* m = Entries();
    return m ? m->rowCount() : 0;
}

QString ListControl::List(int index) const
{
    QAbstractItemModel* m = Entries();
    return m && index >= 0 && index < m->rowCount() ? m->index(index, 0).data().toString() : QString();
}

void ListControl::SetList(int index, const QString& text)
{
    QAbstractItemModel* m = Entries();
    if (InertWrite() || !m || index < 0 || index >= m->rowCount())
        return;
    syncing_ = true;
    // The entry keeps its place under the new text, in a sorted list too.
    m->setData(m->index(index, 0), text);
    syncing_ = false;
    EntryRenamed(index);
}

long ListControl::ItemData(int index) const
{
    QAbstractItemModel* m = Entries();
    // An entry that was never given a number has no value under this role, which converts to 0.
    return m && index >= 0 && index < m->rowCount() ? long(m->index(index, 0).data(kItemDataRole).toLongLong()) : 0;
}

void ListControl::SetItemData(int index, long data)
{
    QAbstractItemModel* m = Entries();
    if (!InertWrite() && m && index >= 0 && index < m->rowCount())
        m->setData(m->index(index, 0), qlonglong(data), kItemDataRole);
}

// Turning sorting on sorts the entries already there.
void ListControl::SetSorted(bool s)
{
    if (InertWrite() || s == sorted_)
        return;
    // Set before the refill below, so that AddItem already places by sort order. Turning sorting
    // off leaves the entries in the order they have.
    sorted_ = s;
    // A list whose widget waits has no entries yet.
    if (!s || WidgetWaits() || ListCount() < 2)
        return;
    QStringList texts;
    for (int i = 0; i < ListCount(); ++i)
        texts << List(i);
    // Equal texts keep their order: the sort is stable, and SortedPlace puts each one after its
    // equals.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    Clear();
    for (const QString& t : texts)
        AddItem(t);
}

// ---- ListBox ----

ListBox::ListBox()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    borderStyle_ = 1;
    BuildWhenNeeded();
}

// Made when first needed: shown in its window, or its entries or its choice used. Until then the
// choice of style and of multiple selection is kept and given here.
void ListBox::BuildWidget()
{
    auto* list = new QListWidget;
    list->setSelectionMode(SelectionModeOf(multiSelect_));
    list->setFocusPolicy(Qt::StrongFocus);
    // Scrolling by whole entries makes the scroll bar's value an entry number, which TopIndex
    // relies on.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->viewport()->setMouseTracking(true);
    // Naming the list as the context ends both connections when the widget is destroyed.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
        if (style_ == 0)
            LearnerChose();
    });
    // In the check-box style a tick is the learner's choice; moving the highlight is not.
    QObject::connect(list, &QListWidget::itemChanged, list, [this] {
        if (style_ == 1)
            LearnerChose();
    });
    ForwardWidgetEvents(this, list->viewport(), true);
    ForwardWidgetEvents(this, list, false);
    Adopt(list);
}

QListWidget* ListBox::ListWidget() const
{
    // Even a getter may build the widget this way. Code that must not do so calls ListOf(widget_)
    // instead.
    NeedWidget();
    return ListOf(widget_);
}

QAbstractItemModel* ListBox::Entries() const
{
    QListWidget* list = ListWidget();
    return list ? list->model() : nullptr;
}

void ListBox::LearnerChose()
{
    if (syncing_ || Inert())
        return;
    if (Click)
        Click();
}

void ListBox::SetStyle(int s)
{
    if (InertWrite() || s < 0 || s > 1 || s == style_)
        return;
    style_ = s;
    // With check boxes the ticks carry the multiple choice, so the highlight goes back to one
    // entry at a time.
    if (s == 1)
        SetMultiSelect(0);
    // A list not made yet has no entries to mark.
    QListWidget* list = ListOf(widget_);
    // Runs the new-entry step over the entries already there: going to style 1 gives each an empty
    // box, going back to 0 takes the boxes away.
    for (int i = 0; list && i < list->count(); ++i)
        EntryAdded(i);
}

// A new entry of a check-box list starts unticked.
void ListBox::EntryAdded(int index)
{
    QListWidget* list = ListWidget();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    if (!item)
        return;
    // Setting a check state raises itemChanged, which would otherwise count as a click in the
    // check-box style.
    syncing_ = true;
    if (style_ == 1) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Without a check state the view draws no box; clearing the flag alone would leave it
        // showing.
        item->setData(Qt::CheckStateRole, QVariant());
    }
    syncing_ = false;
}

// The view would choose a neighbour of a removed chosen entry; the old list chose none.
void ListBox::EntryRemoved(int index, bool wasChosen)
{
    (void)index;
    QListWidget* list = ListWidget();
    if (!list || !wasChosen)
        return;
    syncing_ = true;
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
    syncing_ = false;
}

// One-at-a-time lists: the chosen entry; multi-select lists: the entry with the focus.
int ListBox::ListIndex() const
{
    QListWidget* list = ListWidget();
    if (!list)
        return -1;
    if (multiSelect_)
        return list->currentRow();
    // Reads the selection, not the current row, so an entry that has the focus but is not selected
    // gives -1.
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetListIndex(int index)
{
    QListWidget* list = ListWidget();
    if (InertWrite() || !list || index < -1 || index >= list->count())
        return;
    syncing_ = true;
    if (index < 0) {
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
    } else {
        // In a multi-select list this moves the focus and leaves the selected entries as they are;
        // otherwise the entry becomes the one choice.
        list->setCurrentRow(index, multiSelect_ ? QItemSelectionModel::NoUpdate
                                                : QItemSelectionModel::ClearAndSelect);
    }
    syncing_ = false;
    // The widget's signal was held off, so Click is raised here, once, even when the index was
    // chosen already. It comes after syncing_ is cleared, so that the handler can use the list
    // normally.
    if (Click)
        Click();
}

void ListBox::SetMultiSelect(int m)
{
    if (InertWrite() || m < 0 || m > 2)
        return;
    multiSelect_ = m;
    // Without a widget the value is just kept, and BuildWidget applies it later.
    if (QListWidget* list = ListOf(widget_))
        list->setSelectionMode(SelectionModeOf(m));
}

bool ListBox::Selected(int index) const
{
    QListWidget* list = ListWidget();
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    // In the check-box style "selected" means ticked; the highlighted entry does not count.
    if (item && style_ == 1)
        return item->checkState() == Qt::Checked;
    return item && item->isSelected();
}

void ListBox::SetSelected(int index, bool s)
{
    QListWidget* list = ListWidget();
    QListWidgetItem* item = !InertWrite() && list ? list->item(index) : nullptr;
    // An unknown index or a state the entry already has ends here, with no Click.
    if (!item || Selected(index) == s)
        return;
    if (style_ == 1) {
        syncing_ = true;
        item->setCheckState(s ? Qt::Checked : Qt::Unchecked);
        syncing_ = false;
        if (Click)
            Click();
        return;
    }
    if (!multiSelect_) {
        // A single-choice list has one choice to move: true chooses this entry in place of the
        // former one, false leaves none chosen. SetListIndex raises Click.
        SetListIndex(s ? index : -1);
        return;
    }
    syncing_ = true;
    item->setSelected(s);
    syncing_ = false;
    if (Click)
        Click();
}

int ListBox::SelCount() const
{
    QListWidget* list = ListWidget();
    if (!list)
        return 0;
    if (style_ == 1) {
        int ticked = 0;
        for (int i = 0; i < list->count(); ++i)
            ticked += list->item(i)->checkState() == Qt::Checked;
        return ticked;
    }
    return int(list->selectedItems().size());
}

int ListBox::TopIndex() const
{
    QListWidget* list = ListWidget();
    // The number of the entry at the top, because the bar counts in entries.
    return list ? list->verticalScrollBar()->value() : 0;
}

void ListBox::SetTopIndex(int index)
{
    // A list not made yet has no entries to scroll to.
    QListWidget* list = ListOf(widget_);
    QListWidgetItem* item = !InertWrite() && list ? list->item(index) : nullptr;
    if (item)
        list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListBox::ApplyLook()
{
    Windowed::ApplyLook();
    // Uses ListOf so that applying the look does not build a widget that is still waiting.
    if (QListWidget* list = ListOf(widget_))
        list->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
}

void ListBox::CopyDesignFrom(const Control& t)
{
    if (auto* b = dynamic_cast<const ListBox*>(&t)) {
        SetSorted(b->Sorted());
        // Goes before the style, because SetStyle(1) puts multiple selection back to 0 and must
        // have the last word.
        SetMultiSelect(b->multiSelect_);
        SetStyle(b->style_);
    }
    Control::CopyDesignFrom(t);
}

// ---- ComboBox ----

ComboBox::ComboBox()
{
    backColor_ = vbWindowBackground;
    foreColor_ = vbWindowText;
    auto* combo = new QComboBox;
    combo->setFocusPolicy(Qt::StrongFocus);
    // Otherwise Qt would add the typed text to the entries when Enter is pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Qt sends this signal for the user's choice and not for setCurrentIndex, also when the same
    // entry is picked again.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int i) { LearnerChose(i); });
    ForwardWidgetEvents(this, combo, true);
    Adopt(combo);
    // Comes after Adopt, since SetStyle does nothing without a widget.
    SetStyle(vbComboDropdown);
}

void ComboBox::SetStyle(int s)
{
    QComboBox* combo = ComboOf(widget_);
    if (InertWrite() || !combo || s < vbComboDropdown || s > vbComboDropdownList)
        return;
    style_ = s;
    const bool editable = s != vbComboDropdownList;
    editPending_ = false;
    if (!editable) {
        if (combo->isEditable())
            combo->setEditable(false);
        // The plain list style can show nothing but an entry, so typed text gives way to the
        // chosen entry's text, or to nothing when none is chosen.
        caption_ = List(listIndex_);
    } else if (combo->isVisible()) {
        MakeEdit();     // shows the choice in the new line
        return;
    } else {
        // The edit line waits until the box is shown or Edit needs it. Until then caption_ holds
        // the text.
        editPending_ = true;
    }
    ShowChoice();
}

void ComboBox::MakeEdit()
{
    editPending_ = false;
    QComboBox* combo = ComboOf(widget_);
    if (!combo)
        return;
    if (!combo->isEditable() || !combo->lineEdit())
        combo->setEditable(true);
    if (QLineEdit* edit = combo->lineEdit()) {
        // Qt gives an editable box a completer that would finish the learner's typing.
        combo->setCompleter(nullptr);
        // This can run again on a line that is already connected; without the disconnect one
        // keystroke would reach LearnerTyped twice.
        QObject::disconnect(edit, &QLineEdit::textEdited, edit, nullptr);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& t) { LearnerTyped(t); });
    }
    ShowChoice();
}

void ComboBox::WidgetShowing()
{
    if (editPending_)
        MakeEdit();
    Windowed::WidgetShowing();
}

QLineEdit* ComboBox::Edit() const
{
    // Reading the cursor or the selection of a box not shown yet needs a real edit line, so it is
    // made here. In the plain list style the result is null, and the callers then give 0.
    if (editPending_ && !Inert())
        const_cast<ComboBox*>(this)->MakeEdit();
    QComboBox* combo = ComboOf(widget_);
    return combo ? combo->lineEdit() : nullptr;
}

void ComboBox::LearnerChose(int index)
{
    if (syncing_ || Inert() || index < 0 || index >= ListCount())
        return;
    // Choice and text are both stored before Click, so the handler reads the new ones.
    listIndex_ = index;
    caption_ = List(index);
    if (Click)
        Click();
}

void ComboBox::LearnerTyped(const QString& text)
{
    if (syncing_ || Inert() || text == caption_)
        return;
    caption_ = text;
    // With "Red" chosen, deleting a letter gives "Re" and drops the choice. Typing the "d" again
    // does not bring it back.
    if (listIndex_ >= 0 && List(listIndex_) != text)
        listIndex_ = -1;
    if (Change)
        Change();
}

// Shows the chosen entry and the text; a style-2 box without a choice stays blank.
void ComboBox::ShowChoice()
{
    QComboBox* combo = ComboOf(widget_);
    if (!combo)
        return;
    syncing_ = true;
    // The index goes first, because changing it makes an editable box write that entry's text into
    // its line; caption_ then replaces it. Both are compared beforehand, so an unchanged line
    // keeps its cursor.
    if (combo->currentIndex() != listIndex_)
        combo->setCurrentIndex(listIndex_);
    if (combo->isEditable() && combo->currentText() != caption_)
        combo->setEditText(caption_);
    syncing_ = false;
}

void ComboBox::SetCaption(const QString& text)
{
    if (InertWrite())
        return;
    if (style_ == vbComboDropdownList) {
        // The plain list style takes a text as a search: the first entry equal to it but for case
        // is chosen, with its Click, and an unknown text changes nothing.
        for (int i = 0; i < ListCount(); ++i)
            if (QString::compare(List(i), text, Qt::CaseInsensitive) == 0)
                return SetListIndex(i);
        return;
    }
    // Text that differs from the chosen entry ends that choice. Text that equals some other entry
    // does not choose it.
    if (listIndex_ >= 0 && List(listIndex_) != text)
        listIndex_ = -1;
    Control::SetCaption(text);
}

QAbstractItemModel* ComboBox::Entries() const
{
    QComboBox* combo = ComboOf(widget_);
    return combo ? combo->model() : nullptr;
}

void ComboBox::EntryAdded(int index)
{
    // An entry put in at or before the chosen one pushes it down: with 2 chosen, adding at 2 makes
    // it 3. With no choice, -1 stays.
    if (listIndex_ >= index)
        ++listIndex_;
    ShowChoice();
}

void ComboBox::EntryRemoved(int index, bool wasChosen)
{
    if (wasChosen) {
        listIndex_ = -1;
        // An editable box keeps the removed entry's text in its line; the plain list style goes
        // blank.
        if (style_ == vbComboDropdownList)
            caption_.clear();
    } else if (listIndex_ > index) {
        // With 3 chosen, removing entry 1 makes it 2, the same entry as before.
        --listIndex_;
    }
    ShowChoice();
}

void ComboBox::EntryRenamed(int index)
{
    // In the editable styles the text stays as it was, and ShowChoice puts it back if the widget
    // took the new name.
    if (index == listIndex_ && style_ == vbComboDropdownList)
        caption_ = List(index);
    ShowChoice();
}

void ComboBox::EntriesCleared()
{
    listIndex_ = -1;
    caption_.clear();
    ShowChoice();
}

void ComboBox::SetListIndex(int index)
{
    if (InertWrite() || index < -1 || index >= ListCount())
        return;
    listIndex_ = index;
    // An index of -1 gives an empty text, so the box goes blank.
    caption_ = List(index);
    ShowChoice();
    if (Click)
        Click();
}

int ComboBox::SelStart() const
{
    QLineEdit* edit = Edit();
    if (!edit)
        return 0;
    // Without a selection Qt gives -1 as its start, so the cursor's place stands in for it.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::SetSelStart(int start)
{
    QLineEdit* edit = InertWrite() ? nullptr : Edit();
    // Moving the cursor drops the selection, so a caller sets the start first and the length after
    // it.
    if (edit)
        edit->setCursorPosition(std::clamp(start, 0, int(edit->text().size())));
}

int ComboBox::SelLength() const
{
    QLineEdit* edit = Edit();
    return edit && edit->hasSelectedText() ? edit->selectionLength() : 0;
}

void ComboBox::SetSelLength(int length)
{
    QLineEdit* edit = InertWrite() ? nullptr : Edit();
    if (!edit)
        return;
    const int start = SelStart();
    // Cut to what follows the start: in a text of 5 characters with the start at 3, a length of 10
    // selects 2.
    edit->setSelection(start, std::clamp(length, 0, int(edit->text().size()) - start));
}

void ComboBox::ApplyLook()
{
    Windowed::ApplyLook();
    ShowChoice();
}

void ComboBox::CopyDesignFrom(const Control& t)
{
    if (auto* b = dynamic_cast<const ComboBox*>(&t)) {
        SetStyle(b->style_);
        SetSorted(b->Sorted());
    }
    Control::CopyDesignFrom(t);
}

}  // namespace platform
