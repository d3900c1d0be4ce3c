#pragma once

#include <QString>

// A study key set is a "*"-framed list of keys, "*k1*k2*...*", stored as it stands in its file.
// Sets of a learner of some years hold hundreds of thousands of keys, so the questions go to an
// index of the few sets asked about last, kept beside their text: the index follows a set that
// grows by AddKey or by appending in place, and is made again for a set replaced any other way.

// True when the set holds the key whole, between two "*".
bool InKeySet(const QString& set, const QString& key);
// Puts the key at the end of the set.
void AddKey(QString& set, const QString& key);
// Drops every index, for sets about to be read again from their files.
void ForgetKeySetIndexes();
