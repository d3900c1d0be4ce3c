/*
 * Turns a lesson's text into selector rows and turns the ticks on those rows back into marks in
 * the text. LessonWordKeys gathers the distinct keys, NewWordItems pairs each key with the group
 * that claims it and with its present mark, and MarkNewWords writes the ticks back.
 * FrequencyGroups and LevelGroups supply the tags and prefixes that decide the row order. No state
 * is kept between calls: text, keys and groups travel as arguments, and MarkNewWords returns a
 * changed copy of the text.
 */
#include "wordwindows/new_word_list.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include "common/strings.h"

namespace {
const QString kMark = QStringLiteral("◆");

// Marked and Unmarked differ only in the mark field, "$go$◆$" against "$go$$", so one can take the
// other's place. The "$" before the key keeps "go" from matching inside "$cargo$".
QString Marked(const QString& key) { return QStringLiteral("$") + key + QStringLiteral("$") + kMark + QStringLiteral("$"); }
QString Unmarked(const QString& key) { return QStringLiteral("$") + key + QStringLiteral("$$"); }

// The key of one stretch between two "^": the text between its first and second "$".
QString StretchKey(QStringView stretch)
{
    const qsizetype first = stretch.indexOf(u'$');
    if (first < 0)
        return QString();
    const qsizetype second = stretch.indexOf(u'$', first + 1);
    // An empty result stands for a missing "$" as well as for an empty key; LessonWordKeys skips
    // both.
    return second < 0 ? QString() : stretch.mid(first + 1, second - first - 1).toString();
}

// Every word of the groups' lists, case folded, with the first group whose list holds it. A word
// is the text between two "$"; the text before a list's first "$" and after its last is none.
QHash<QString, int> FirstGroupOfWords(const std::vector<WordGroup>& groups)
{
    QHash<QString, int> groupOf;
    // Walked from the last group to the first, so that an earlier group's entry replaces a later one's.
    for (int g = int(groups.size()) - 1; g >= 0; --g) {
        const QString& list = groups[size_t(g)].list;
        qsizetype start = list.indexOf(u'$');
        // The "$" that closes one word opens the next, so "$a$b$" gives "a" and "b". Without a
        // first "$" the loop never runs.
        for (qsizetype end = list.indexOf(u'$', start + 1); start >= 0 && end >= 0;
             start = end, end = list.indexOf(u'$', end + 1))
            groupOf.insert(QStringView(list).sliced(start + 1, end - start - 1).toString().toCaseFolded(), g);
    }
    return groupOf;
}

// The keys the lesson marks as new words somewhere: every "$" key "$◆$" of its text.
QSet<QString> MarkedKeys(const QString& lessonData)
{
    QSet<QString> keys;
    const QString markField = QStringLiteral("$") + kMark + QStringLiteral("$");
    for (qsizetype at = lessonData.indexOf(markField); at >= 0; at = lessonData.indexOf(markField, at + 1)) {
        // The key ends where the mark field begins: in "^goes$go$◆$" the field is at 8 and the "$"
        // before it at 5, which leaves "go". A field at position 0 is left out, as lastIndexOf
        // would take -1 to mean the end of the text.
        const qsizetype open = at > 0 ? lessonData.lastIndexOf(u'$', at - 1) : -1;
        if (open >= 0)
            keys.insert(lessonData.sliced(open + 1, at - open - 1));
    }
    return keys;
}

std::vector<WordGroup> Groups(const QStringList& lists, const QStringList& tags, const QStringList& prefixes)
{
    std::vector<WordGroup> groups;
    // A group without a list gets an empty one, which claims no key, so the other groups keep
    // their places. prefixes needs an entry for each tag.
    for (int i = 0; i < tags.size(); ++i)
        groups.push_back({i < lists.size() ? lists[i] : QString(), tags[i], prefixes[i]});
    return groups;
}
}  // namespace

QStringList LessonWordKeys(const QString& lessonData)
{
    QStringList keys;
    QSet<QString> seen;
    const QStringView text = QStringView(lessonData).mid(1);
    qsizetype start = 0;
    // A stretch counts only once its closing "^" is found: "^goes$go$$^ran$run$$" gives "go"
    // alone.
    for (qsizetype caret = text.indexOf(u'^'); caret >= 0; caret = text.indexOf(u'^', start)) {
        const QString key = StretchKey(text.mid(start, caret - start));
        start = caret + 1;
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    return keys;
}

std::vector<NewWordItem> NewWordItems(const QString& lessonData, const QStringList& keys,
                                      const std::vector<WordGroup>& groups, const QString& otherTag,
                                      const QString& otherPrefix)
{
    struct Sorted
    {
        QString sortKey;
        NewWordItem item;
    };
    // Each list is read once per build rather than searched once per key.
    const QHash<QString, int> groupOf = FirstGroupOfWords(groups);
    const QSet<QString> marked = MarkedKeys(lessonData);
    std::vector<Sorted> rows;
    rows.reserve(size_t(keys.size()));
    for (const QString& key : keys) {
        // Folded like the words in groupOf, so case does not matter for the group. The look-up in
        // marked keeps case, because MarkNewWords matches exactly too.
        const auto group = groupOf.constFind(key.toCaseFolded());
        const bool listed = group != groupOf.cend();
        const QString& tag = listed ? groups[size_t(*group)].tag : otherTag;
        const QString& prefix = listed ? groups[size_t(*group)].prefix : otherPrefix;
        // The prefix leads the sort key, as in ":E\[五星级]go", so it outweighs the tag and the word;
        // ":A" rows come before ":E" rows.
        rows.push_back({prefix + QStringLiteral("\\") + tag + key, {tag, key, marked.contains(key)}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Sorted& a, const Sorted& b) {
        const int c = a.sortKey.compare(b.sortKey, Qt::CaseInsensitive);
        // Keys that differ only in case compare equal at first; the exact comparison then gives
        // them a fixed order, "Polish" before "polish".
        return c != 0 ? c < 0 : a.sortKey < b.sortKey;
    });
    std::vector<NewWordItem> items;
    for (const Sorted& r : rows)
        items.push_back(r.item);
    return items;
}

std::vector<WordGroup> FrequencyGroups(const QStringList& starLists5To1)
{
    // Lists, tags and prefixes are paired by position, so the lists must run from five stars down.
    // A word held by two lists goes to the one with more stars.
    return Groups(starLists5To1,
                  {QStringLiteral("[五星级]"), QStringLiteral("[四星级]"), QStringLiteral("[三星级]"),
                   QStringLiteral("[二星级]"), QStringLiteral("[一星级]")},
                  {QStringLiteral(":E"), QStringLiteral(":D"), QStringLiteral(":C"), QStringLiteral(":B"),
                   QStringLiteral(":A")});
}

std::vector<WordGroup> LevelGroups(const QStringList& examLists1To7)
{
    return Groups(examLists1To7,
                  {QStringLiteral("[初中]"), QStringLiteral("[高中]"), QStringLiteral("[四级]"), QStringLiteral("[六级]"),
                   QStringLiteral("[雅思]"), QStringLiteral("[托福]"), QStringLiteral("[GRE]")},
                  {QStringLiteral(":G"), QStringLiteral(":F"), QStringLiteral(":E"), QStringLiteral(":D"),
                   QStringLiteral(":C"), QStringLiteral(":B"), QStringLiteral(":A")});
}

QString MarkNewWords(QString lessonData, const std::vector<NewWordItem>& items)
{
    for (const NewWordItem& item : items) {
        // An empty key would search for "$$$", a run of separators that belongs to no word.
        if (item.key.isEmpty())
            continue;
        if (!item.ticked) {
            lessonData.replace(Marked(item.key), Unmarked(item.key));
            continue;
        }
        // Replaces by position to mark one occurrence, where the replace by text above clears them
        // all. Without an unmarked occurrence the text stays as it is.
        const qsizetype at = lessonData.indexOf(Unmarked(item.key));
        if (at >= 0)
            lessonData.replace(at, Unmarked(item.key).size(), Marked(item.key));
    }
    return lessonData;
}
