#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lesson side of the new-word selector: the distinct word keys of a lesson, their groups by
// frequency star or exam level, and the rewrite of the lesson's new-word marks from the ticks.

// One group of the selector's order: a word list ("$word$word$…") and the tag and sort prefix its
// words take. The first group whose list holds a key, ignoring case, takes the key.
struct WordGroup
{
    QString list;
    QString tag;       // "[五星级]"
    QString prefix;    // ":E"
};

// One row of the selector: the tag and the key ("[五星级]" + key) and its tick.
struct NewWordItem
{
    QString tag;
    QString key;
    bool ticked = false;
    QString Text() const { return tag + key; }
};

// The base forms of the lesson's word tokens ("^shown$base$mark$…^"), each distinct key once, in
// the order of its first occurrence; case counts. A token without a second "$" or with an empty
// base form gives no key.
QStringList LessonWordKeys(const QString& lessonData);

// The rows for the keys: grouped by the first group that holds each key (otherTag and otherPrefix
// for none), sorted by prefix, tag and key, and ticked where the lesson marks the key as a new
// word ("$" key "$◆$").
std::vector<NewWordItem> NewWordItems(const QString& lessonData, const QStringList& keys,
                                      const std::vector<WordGroup>& groups, const QString& otherTag,
                                      const QString& otherPrefix);

// The groups of the two orders, from the frequency lists (five stars first) or the exam lists
// (初中 first).
std::vector<WordGroup> FrequencyGroups(const QStringList& starLists5To1);
std::vector<WordGroup> LevelGroups(const QStringList& examLists1To7);

// The lesson text with its new-word marks rewritten from the rows: a ticked key marks its first
// unmarked occurrence, an unticked key loses every mark. Exact matches.
QString MarkNewWords(QString lessonData, const std::vector<NewWordItem>& items);
