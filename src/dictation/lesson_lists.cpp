#include "dictation/lesson_lists.h"

#include "common/records.h"
#include "common/strings.h"

namespace {
const QString kNotDictated = QStringLiteral("☆");
const QString kDictated = QStringLiteral("★");

// Pieces between consecutive `sep` marks, from the first mark to the last.
QStringList Between(const QString& text, QChar sep)
{
    QStringList pieces;
    const int first = text.indexOf(sep), last = text.lastIndexOf(sep);
    if (first < 0 || last <= first)
        return pieces;
    pieces = text.mid(first + 1, last - first - 1).split(sep);
    return pieces;
}

bool IsMark(const QString& mark)
{
    return mark == kNotDictated || mark == kDictated;
}

// Every entry of a "^" list that `rewrite` gives a new text takes it; false when none did.
template <typename Rewrite>
bool RewriteEntries(QString& list, Rewrite rewrite)
{
    bool changed = false;
    for (int j = TokenCount(list); j >= 1; --j) {
        int start = 0, length = 0;
        QString now;
        if (!TokenSpan(list, j, start, length) || !rewrite(Mid(list, start, length), now))
            continue;
        list = Left(list, start - 1) + now + Mid(list, start + length);
        changed = true;
    }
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
    const int count = qMin(9, int(Val(old)) + 1);
    if (s == 0 || InStr(old, QStringLiteral("$")) > 0)
        return t + QStringLiteral("[1]") + Mid(key, 2);   // "]word$" without its "[": a new entry
    return Replace(t, u'[' + old + key, u'[' + CStr(count) + key);
}

QStringList WrongWordEntries(const QString& text)
{
    QStringList entries = Between(text, u'$');
    entries.removeAll(QString());
    return entries;
}

QStringList ResultsEntries(const QString& list)
{
    return Between(list, u'^');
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
