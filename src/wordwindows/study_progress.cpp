/*
 * Reads and updates word study records held in one string, where "*" parts the records and "$"
 * their fields. LoadProgressLists sorts the marked records into lists, while CountWordStudy raises
 * a count in the string itself, so lists loaded earlier do not show the change. BadgeLevel and
 * BadgeLegend turn a number of words into a level and its text, and PassNumFrom reads a threshold.
 */
#include "wordwindows/study_progress.h"

#include <algorithm>
#include <iterator>

#include "common/numbers.h"
#include "common/strings.h"

namespace {
const QString kMark = QStringLiteral("◆");

// Badge thresholds by level, and their legend texts.
constexpr int kBadgeFrom[] = {0, 10, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000};
const char* const kLegend[] = {"<10",       "10-49",     "50-99",     "100-199",   "200-499", "500-999",
                               "1000-1999", "2000-2999", "3000-4999", "5000-9999", ">=10000"};

// Field k (1-based) of a record between "$" marks: the text before the first "$" is field 1.
QStringView DollarField(QStringView record, int k)
{
    qsizetype start = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype at = record.indexOf(u'$', start);
        if (at < 0)
            return {};
        start = at + 1;
    }
    const qsizetype end = record.indexOf(u'$', start);
    // A length of -1 takes the rest of the record, so the last field needs no closing "$".
    return record.mid(start, end < 0 ? -1 : end - start);
}

QString TwoDigitCount(QStringView count)
{
    // The rows are sorted as text, so the zero puts "[03]" before "[12]"; a plain "[3]" would come
    // after it.
    return Val(count.toString()) < 10 ? QStringLiteral("0") + count.toString() : count.toString();
}
}  // namespace

ProgressLists LoadProgressLists(const QString& wordStudyData, double passNum)
{
    ProgressLists lists;
    const QStringView data(wordStudyData);
    qsizetype start = data.indexOf(u'*');
    for (qsizetype end = start < 0 ? -1 : data.indexOf(u'*', start + 1); end >= 0; end = data.indexOf(u'*', start + 1)) {
        const QStringView record = data.mid(start + 1, end - start - 1);
        // The closing "*" also opens the next record. This has to come before the continue below,
        // or the loop would find the same "*" for ever.
        start = end;
        if (!record.contains(kMark))
            continue;
        const QString word = DollarField(record, 1).toString();
        const QStringView count = DollarField(record, 2);
        lists.learned << word;
        if (Val(count.toString()) >= passNum)
            lists.mastered << word;
        else
            lists.notMastered << QStringLiteral("[") + TwoDigitCount(count) + QStringLiteral("]") + word;
    }
    std::stable_sort(lists.notMastered.begin(), lists.notMastered.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return lists;
}

QString NotMasteredWord(const QString& row)
{
    const qsizetype close = row.indexOf(u']');
    return close < 0 ? row : row.mid(close + 1);
}

int BadgeLevel(int mastered)
{
    int level = 0;
    // The last threshold reached wins, so kBadgeFrom must rise: 120 reaches 0, 10, 50 and 100,
    // which gives level 3, "100-199" in kLegend.
    for (int i = 0; i < int(std::size(kBadgeFrom)); ++i)
        if (mastered >= kBadgeFrom[i])
            level = i;
    return level;
}

QString BadgeLegend(int level)
{
    return level >= 0 && level < int(std::size(kLegend)) ? QString::fromLatin1(kLegend[level]) : QString();
}

int CountWordStudy(QString& wordStudyData, const QString& word)
{
    if (word.isEmpty())
        return -1;
    const qsizetype at = wordStudyData.indexOf(QStringLiteral("*") + word + QStringLiteral("$"));
    if (at < 0)
        return -1;
    const qsizetype end = wordStudyData.indexOf(u'*', at + 1);
    if (end < 0)
        return -1;
    const QString old = wordStudyData.mid(at + 1, end - at - 1);
    const int count = CInt(Val(DollarField(old, 2).toString())) + 1;
    qsizetype third = -1;
    // Finds the third "$", from which the fields are kept: "go$2$$x" becomes "go$3$◆$x". A record
    // with fewer than three ends after its new mark.
    for (int i = 0; i < 3; ++i)
        if ((third = old.indexOf(u'$', third + 1)) < 0)
            break;
    const QString rest = third < 0 ? QString() : old.mid(third);
    const QString fresh = word + QStringLiteral("$") + CStr(count) + QStringLiteral("$") + kMark + rest;
    // The "*" on both sides confines the change to whole records equal to the old one.
    wordStudyData.replace(QStringLiteral("*") + old + QStringLiteral("*"), QStringLiteral("*") + fresh + QStringLiteral("*"));
    return count;
}

int PassNumFrom(const QString& text, int fallback)
{
    const QString t = text.trimmed();
    if (!IsNumeric(t) || Val(t) <= 0)
        return fallback;
    // A value such as 0.4 is positive but becomes 0 as an integer, hence the floor of 1.
    return std::max(1, CInt(Val(t)));
}
