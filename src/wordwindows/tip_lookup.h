#pragma once

#include <QString>

// What the word tip shows for a list word: the library's headword, "[phonetic]" and meaning.
struct TipEntry
{
    QString headword;
    QString phonetic;
    QString meaning;
    bool found = false;
};

// Looks a word of a word list up in the word library ("$" headword "[" phonetic "]" meaning …):
// the word itself, then, when its ending (case counts) is "ing", "er", "est", "s" or "ed", the
// word library's strip candidates for the word tip in order; headwords match whole and ignoring
// case. A miss gives the word itself with an empty phonetic and "暂无解释".
TipEntry FindTipWord(const QString& wordData, const QString& word);

// The 1-based position of the "$" that opens the entry of headword in wordData, ignoring case;
// 0 when there is none.
int FindHeadword(const QString& wordData, const QString& headword);
