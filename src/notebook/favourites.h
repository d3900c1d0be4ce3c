#pragma once

#include <QString>
#include <QStringList>

// The favourite lessons \SETTING\lf.dll: "*", then records course "/" title "#" node, each
// followed by "*".
QString FavouritesPath();
// The list's text; "*" for a missing, empty or malformed file. unreadable tells a file that
// exists but could not be read, which is never written over.
QString ReadFavourites(bool* unreadable = nullptr);
// Writes the list; a failed write is told.
bool SaveFavourites(const QString& text);
// The records of the list in stored order, empty ones left out.
QStringList FavouriteRecords(const QString& text);
