#pragma once

#include <QString>
#include <QStringList>

// The two lists dictation keeps beside a course and its lessons, as plain texts.

// WrongWordFile: "$", then "[n]word$" per word, n the errors counted on the word (1 to 9, held
// at 9). Words are compared exactly, letter case included; "going" is another word than "go".
// Counts one error on `word` and returns the new text; a text without its leading "$" gets one.
QString CountWrongWord(const QString& text, const QString& word);
// The entries "[n]word" between the "$" marks, up to the last "$"; "$" alone has none.
QStringList WrongWordEntries(const QString& text);
// A word as it goes into an entry: "[", "]" and "$" would break the entry, so they are stored as
// their full-width forms.
QString WrongWordText(const QString& word);

// ResultsList: "^", then per lesson its mark ("☆" not dictated, "★" dictated) and title,
// followed by "^". Text after the last "^" is no entry.
QStringList ResultsEntries(const QString& list);
// Gives the entry of `title` (compared whole and exactly) the mark of `dictated`; false when no
// entry has the title, the list then unchanged.
bool MarkResultsEntry(QString& list, const QString& title, bool dictated);
// Renames every marked entry titled `oldName` to `newName`, keeping its mark; false when none
// matched. With `marked` false the entries are plain titles (the lesson title lists).
bool RenameListEntries(QString& list, const QString& oldName, const QString& newName, bool marked);
