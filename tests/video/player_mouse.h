#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "platform/media_player.h"

// A pointer event on the player's own surface, as the window system delivers it.
inline void SendToPlayer(platform::MediaPlayer& player, QEvent::Type type, Qt::MouseButton button,
                         Qt::MouseButtons held)
{
    QWidget* surface = player.Widget();
    if (!surface)
        return;
    const QPointF at(5, 5);
    QMouseEvent e(type, at, surface->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
}
