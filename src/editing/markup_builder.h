#pragma once

#include <QString>

class WordLibraryIndex;

// A library text ("$" + headword + "[" ... per entry) with the index that answers its look-ups as
// a plain case-insensitive search for "$" + key + "[" would.
struct LibraryText
{
    const QString& text;
    WordLibraryIndex& index;
};

// TryHeadword: when the library holds candidate as a headword (ignoring case), candidate becomes
// the headword as the library spells it and the answer is true; otherwise it stays as it was.
bool TryHeadword(QString& candidate, LibraryText words);

// The base form of a word (or of a joined phrase): its own headword; else, for a lower-case
// ending "ing", "er", "est", "s" or "ed", the first headword among the word library's strip
// candidates for the sentence markup; else the word itself.
QString FindBaseForm(const QString& word, LibraryText words);

// The English field of a sentence record built from plain English: each run of the letters a to
// z a word token "^" shown "$" base "$$$$$" "^", the text between words kept as separator text,
// two- and three-word phrases of `phrases` joined into one token (also through their base forms),
// the whole between "^" marks. Base forms come from `words`. Never fails: an empty text gives "^".
QString BuildSentenceMarkup(const QString& text, LibraryText words, LibraryText phrases);
