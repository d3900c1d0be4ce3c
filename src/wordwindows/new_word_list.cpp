#include "wordwindows/new_word_list.h"

#include <QSet>

#include <algorithm>

#include "common/strings.h"

namespace {
const QString kMark = QStringLiteral("◆");

QString Marked(const QString& key) { return QStringLiteral("$") + key + QStringLiteral("$") + kMark + QStringLiteral("$"); }
QString Unmarked(const QString& key) { return QStringLiteral("$") + key + QStringLiteral("$$"); }

// The key of one stretch between two "^": the text between its first and second "$".
QString StretchKey(QStringView stretch)
{
    const qsizetype first = stretch.indexOf(u'$');
    if (first < 0)
        return QString();
    const qsizetype second = stretch.indexOf(u'$', first + 1);
    return second < 0 ? QString() : stretch.mid(first + 1, second - first - 1).toString();
}

std::vector<WordGroup> Groups(const QStringList& lists, const QStringList& tags, const QStringList& prefixes)
{
    std::vector<WordGroup> groups;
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
    std::vector<Sorted> rows;
    for (const QString& key : keys) {
        const QString needle = QStringLiteral("$") + key + QStringLiteral("$");
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const WordGroup& g) {
            return g.list.contains(needle, Qt::CaseInsensitive);
        });
        const QString tag = group != groups.end() ? group->tag : otherTag;
        const QString prefix = group != groups.end() ? group->prefix : otherPrefix;
        rows.push_back({prefix + QStringLiteral("\\") + tag + key, {tag, key, lessonData.contains(Marked(key))}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Sorted& a, const Sorted& b) {
        const int c = a.sortKey.compare(b.sortKey, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.sortKey < b.sortKey;
    });
    std::vector<NewWordItem> items;
    for (const Sorted& r : rows)
        items.push_back(r.item);
    return items;
}

std::vector<WordGroup> FrequencyGroups(const QStringList& starLists5To1)
{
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
        if (item.key.isEmpty())
            continue;
        if (!item.ticked) {
            lessonData.replace(Marked(item.key), Unmarked(item.key));
            continue;
        }
        const qsizetype at = lessonData.indexOf(Unmarked(item.key));
        if (at >= 0)
            lessonData.replace(at, Unmarked(item.key).size(), Marked(item.key));
    }
    return lessonData;
}
