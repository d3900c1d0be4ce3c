#include "dictation/lesson_lists.h"

#include <cmath>

#include "common/records.h"
#include "common/strings.h"

namespace {
const QString kNotDictated = QStringLiteral("☆");
const QString kDictated = QStringLiteral("★");

bool IsMark(const QString& mark)
{
    return mark == kNotDictated || mark == kDictated;
}

// Every entry of a "^" list that `rewrite` gives a new text takes it; false when none did, the
// list then unchanged. One pass: a list of a million entries costs its length.
template <typename Rewrite>
bool RewriteEntries(QString& list, Rewrite rewrite)
{
    qsizetype open = list.indexOf(u'^');
    if (open < 0)
        return false;
    QString out = list.first(open + 1);
    bool changed = false;
    for (qsizetype close = list.indexOf(u'^', open + 1); close >= 0; close = list.indexOf(u'^', open + 1)) {
        const QString entry = list.sliced(open + 1, close - open - 1);
        QString now;
        const bool rewritten = rewrite(entry, now);
        out += rewritten ? now : entry;
        out += u'^';
        changed = changed || rewritten;
        open = close;
    }
    if (changed)
        list = out + list.sliced(open + 1);
    return changed;
}
}  // namespace

QString WrongWordText(const QString& word)
{
    QString text = word;
    text.replace(u'[', u'［').replace(u']', u'］').replace(u'$', u'＄');
    return text;
}

QString CountWrongWord(const QString& text, const QString& word)
{
    QString t = text.startsWith(u'$') ? text : u'$' + text;
    if (!t.endsWith(u'$'))
        t += u'$';                   // a cut-off last entry stays as it was, closed
    const QString key = u']' + WrongWordText(word) + u'$';
    const int e = InStr(t, key);
    if (e == 0)
        return t + QStringLiteral("[1]") + Mid(key, 2);
    const int s = InStrRev(t, QStringLiteral("["), e);
    const QString old = s > 0 ? Mid(t, s + 1, e - s - 1) : QString();
    if (s == 0 || InStr(old, QStringLiteral("$")) > 0)
        return t + QStringLiteral("[1]") + Mid(key, 2);   // "]word$" without its "[": a new entry
    // Any count read, past the integer range or below 1 included, gives 1 to 9.
    const int count = int(qBound(0.0, std::floor(Val(old)), 8.0)) + 1;
    return Replace(t, u'[' + old + key, u'[' + CStr(count) + key);
}

QStringList WrongWordEntries(const QString& text)
{
    QStringList entries = ListRecords(text, u'$');
    entries.removeAll(QString());
    return entries;
}

QStringList ResultsEntries(const QString& list)
{
    return ListRecords(list, u'^');
}

bool MarkResultsEntry(QString& list, const QString& title, bool dictated)
{
    return RewriteEntries(list, [&](const QString& entry, QString& now) {
        if (!IsMark(Left(entry, 1)) || Mid(entry, 2) != title)
            return false;
        now = (dictated ? kDictated : kNotDictated) + title;
        return true;
    });
}

bool RenameListEntries(QString& list, const QString& oldName, const QString& newName, bool marked)
{
    return RewriteEntries(list, [&](const QString& entry, QString& now) {
        const QString mark = marked ? Left(entry, 1) : QString();
        if ((marked && !IsMark(mark)) || Mid(entry, Len(mark) + 1) != oldName)
            return false;
        now = mark + newName;
        return true;
    });
}
