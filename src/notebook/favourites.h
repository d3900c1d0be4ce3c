#pragma once

#include <QString>
#include <QStringList>

// The favourite lessons \SETTING\lf.dll: "*", then records course "/" title "#" node, each
// followed by "*".
QString FavouritesPath();
// The list's text; "*" for a missing or empty file, and a text of another form kept whole between
// "*" marks. unreadable tells a file that exists but could not be read, or whose text cannot give
// it back: it is never written over. tooLarge tells a file past the size a window lists
// (kMaxShownFileBytes): it is not read, and is unreadable too.
QString ReadFavourites(bool* unreadable = nullptr, bool* tooLarge = nullptr);
// Writes the list; a failed write is told.
bool SaveFavourites(const QString& text);
// The records of the list in stored order, empty ones left out.
QStringList FavouriteRecords(const QString& text);
