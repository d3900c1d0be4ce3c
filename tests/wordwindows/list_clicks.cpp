/*
 * Sends a left press and release straight to the viewport of the list's QListWidget; a missing
 * widget or row sends nothing.
 */
#include "list_clicks.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/list_controls.h"

void ClickListRow(platform::ListBox& list, int row, int x)
{
    auto* widget = qobject_cast<QListWidget*>(list.Widget());
    if (!widget || !widget->item(row))
        return;
    // visualItemRect gives viewport coordinates, so the events must go to the viewport, not the
    // list widget.
    const QRect r = widget->visualItemRect(widget->item(row));
    const QPoint at(x < 0 ? r.center().x() : r.left() + x, r.center().y());
    QWidget* target = widget->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}
