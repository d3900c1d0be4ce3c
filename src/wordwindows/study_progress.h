#pragma once

#include <QString>
#include <QStringList>

// The rows of the new-word study progress window, from the word study records
// ("*word$count$mark$…*word$count$mark$…*"): every record that holds the new-word mark "◆" is a
// learned new word; it is mastered when its count reaches the threshold.
struct ProgressLists
{
    QStringList learned;      // the words, in record order
    QStringList mastered;     // the words, in record order
    QStringList notMastered;  // "[" two-digit count "]" word, lowest count first
};

// A record without a closing "*" (text after the last one) is no record. The count is the
// numeric value of the text between the first and second "$" (0 when it is no number).
ProgressLists LoadProgressLists(const QString& wordStudyData, double passNum);

// The word of a not-mastered row: the text after its first "]".
QString NotMasteredWord(const QString& row);

// The badge of a number of mastered words: 0 (fewer than 10) to 10 (10000 or more).
int BadgeLevel(int mastered);
// The legend text of badge level 0 to 10 ("<10", "10-49", … ">=10000").
QString BadgeLegend(int level);

// Counts one study of word in the word study records: its first record ("*" word "$") takes
// count + 1 and the mark "◆", every other field kept, and each copy of that record changes with
// it. Returns the new count, or -1 when the word has no record (the records stay as they were).
int CountWordStudy(QString& wordStudyData, const QString& word);

// A mastery threshold from a text: its value when it is a positive number, else fallback.
int PassNumFrom(const QString& text, int fallback);
