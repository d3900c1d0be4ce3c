/*
 * Adds list rows with a check box of their own and reads the box back, through the QListWidget
 * behind the platform list box.
 */
#include "wordwindows/tick_list.h"

#include <QListWidget>

#include "platform/list_controls.h"

namespace {
QListWidgetItem* Row(const platform::ListBox& list, int row)
{
    // Null when the widget is of another kind or the row is out of range; both callers test for
    // it.
    const auto* widget = qobject_cast<const QListWidget*>(list.Widget());
    return widget && row >= 0 ? widget->item(row) : nullptr;
}
}  // namespace

void AddTickRow(platform::ListBox& list, const QString& text, bool ticked)
{
    list.AddItem(text);
    if (QListWidgetItem* item = Row(list, list.NewIndex())) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

bool RowTicked(const platform::ListBox& list, int row)
{
    const QListWidgetItem* item = Row(list, row);
    return item && item->checkState() == Qt::Checked;
}
