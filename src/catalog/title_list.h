#pragma once

#include <QString>
#include <QStringList>

// A course's lesson titles as its title list holds them: "^" title "^" title ... "^". The first
// character is skipped unread, each title runs up to the next "^", and the list ends exactly at
// its last character. Returns false when the text has no further "^" before its end (a text that
// does not end with "^", an empty text, a text of one character); titles then holds the titles
// read before the fault.
bool ReadLessonTitles(const QString& text, QStringList& titles);
