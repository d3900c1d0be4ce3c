/*
 * Reads and edits flat texts whose fields are each closed by a separator. FieldSpan locates a
 * field and most readers and writers build on it; in a list the text before the first separator
 * counts as field 1, so record k is field k + 1, and markup tokens are such a list with "^". The
 * helpers count from 0, while positions handed to callers count from 1, with 0 for not found.
 * Edits work in place, so positions found before one may no longer fit.
 */
#include "common/records.h"

#include <climits>

namespace {
// 0-based index of the n-th sep at or after index from; -1 when there are fewer.
qsizetype NthIndex(const QString& text, QChar sep, int n, qsizetype from)
{
    if (n < 1 || from < 0)
        return -1;
    // Starting one before from lets the first search find a separator at from itself.
    qsizetype at = from - 1;
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(sep, at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

// 0-based span [begin, end) of field k closed by the k-th sep; false when that sep is missing.
bool FieldSpan(const QString& record, int k, QChar sep, qsizetype& begin, qsizetype& end)
{
    if (k < 1)
        return false;
    begin = 0;
    if (k > 1) {
        const qsizetype open = NthIndex(record, sep, k - 1, 0);
        if (open < 0)
            return false;
        begin = open + 1;
    }
    // In "a#b#c" field 2 gives begin 2 and end 3, while field 3 fails because no "#" closes "c".
    end = record.indexOf(sep, begin);
    return end >= 0;
}
}  // namespace

int NthSeparator(const QString& text, QChar sep, int n, int start)
{
    // A start below 1 counts as 1, and the added 1 also turns the -1 of a failed search into 0.
    return int(NthIndex(text, sep, n, qMax(start, 1) - 1)) + 1;
}

int SeparatorCount(const QString& text, QChar sep)
{
    return int(text.count(sep));
}

QString RecordField(const QString& record, int k, QChar sep)
{
    QString value;
    ReadRecordField(record, k, sep, value);
    return value;
}

bool ReadRecordField(const QString& record, int k, QChar sep, QString& value)
{
    qsizetype begin = 0, end = 0;
    if (!FieldSpan(record, k, sep, begin, end))
        return false;
    value = record.mid(begin, end - begin);
    return true;
}

QString OpenField(const QString& record, int k, QChar sep)
{
    if (k < 1)
        return {};
    qsizetype begin = 0;
    if (k > 1) {
        const qsizetype open = NthIndex(record, sep, k - 1, 0);
        if (open < 0)
            return {};
        begin = open + 1;
    }
    const qsizetype end = record.indexOf(sep, begin);
    // Unlike RecordField, the last field may lack its closing separator: field 3 of "a#b#c" is "c"
    // here.
    return end < 0 ? record.mid(begin) : record.mid(begin, end - begin);
}

bool SetRecordField(QString& record, int k, QChar sep, const QString& value)
{
    qsizetype begin = 0, end = 0;
    if (!FieldSpan(record, k, sep, begin, end))
        return false;
    record.replace(begin, end - begin, value);
    return true;
}

bool SetRecordFields(QString& record, int k, QChar sep, const QString& first,
                     const QString& second)
{
    qsizetype begin = 0, middle = 0, end = 0;
    if (!FieldSpan(record, k, sep, begin, middle))
        return false;
    // Both fields must be closed before anything is written, so a failure leaves the record whole.
    // Setting fields 2 and 3 of "a#b#c#" to x and y gives "a#x#y#".
    end = record.indexOf(sep, middle + 1);
    if (end < 0)
        return false;
    record.replace(begin, end - begin, first + sep + second);
    return true;
}

QString WithRecordField(const QString& record, int k, QChar sep, const QString& value)
{
    QString out = record;
    // The result is ignored on purpose of the return type: a missing field gives back an equal
    // copy.
    SetRecordField(out, k, sep, value);
    return out;
}

int ListRecordCount(const QString& list, QChar sep)
{
    // Separators stand on both sides of the records, so "*a*b*" has three and counts 2; an empty
    // text counts 0.
    return qMax(0, SeparatorCount(list, sep) - 1);
}

QString ListRecord(const QString& list, int k, QChar sep)
{
    // INT_MAX is refused because k + 1 would overflow.
    return k < 1 || k == INT_MAX ? QString() : RecordField(list, k + 1, sep);
}

QStringList ListRecords(const QString& list, QChar sep)
{
    const qsizetype first = list.indexOf(sep), last = list.lastIndexOf(sep);
    if (first < 0 || last <= first)
        return {};
    // Empty records are kept, so "*a**b*" gives "a", "" and "b", and the indices agree with
    // ListRecord.
    return list.mid(first + 1, last - first - 1).split(sep);
}

bool SetListRecord(QString& list, int k, const QString& record, QChar sep)
{
    return k >= 1 && k < INT_MAX && SetRecordField(list, k + 1, sep, record);
}

int TokenCount(const QString& markup)
{
    return ListRecordCount(markup, u'^');
}

QString Token(const QString& markup, int j)
{
    return ListRecord(markup, j, u'^');
}

bool TokenSpan(const QString& markup, int j, int& start, int& length)
{
    qsizetype begin = 0, end = 0;
    if (j < 1 || j == INT_MAX || !FieldSpan(markup, j + 1, u'^', begin, end))
        return false;
    // For "^ab^" and j = 1 the span is start 2, length 2.
    start = int(begin) + 1;
    length = int(end - begin);
    return true;
}

bool IsWordToken(const QString& token)
{
    return token.contains(u'$');
}

QString TokenText(const QString& token)
{
    const qsizetype dollar = token.indexOf(u'$');
    return dollar < 0 ? token : token.left(dollar);
}

QString TokenField(const QString& token, int k)
{
    return RecordField(token, k, u'$');
}

bool InsertAfterSeparator(QString& text, int start, QChar sep, int n, const QString& value)
{
    const int at = NthSeparator(text, sep, n, start);
    if (at == 0)
        return false;
    // The 1-based position of the separator equals the 0-based index just behind it, so the value
    // lands right after the separator.
    text.insert(at, value);
    return true;
}

bool StoreTokenResult(QString& markup, int j, int n, const QString& result)
{
    int start = 0, length = 0;
    if (!TokenSpan(markup, j, start, length))
        return false;
    // With "^a$$^", j = 1 and n = 1, start is 2, length 3 and at 3; index 3 holds the second "$",
    // so the result goes between the two. A second store finds the result there instead of "$" and
    // is refused.
    const int at = NthSeparator(markup, u'$', n, start);
    // The n-th "$" must lie inside the token and the field behind it must be empty.
    if (at == 0 || at >= start + length || markup.at(at) != u'$')
        return false;
    markup.insert(at, result);
    return true;
}

bool IsKeySentence(const QString& record)
{
    return record.endsWith(QStringLiteral("@#"));
}

QString ToggleKeyMark(const QString& record)
{
    return IsKeySentence(record) ? record.chopped(2) : record + QStringLiteral("@#");
}

QString CompleteRecord(const QString& record)
{
    constexpr int kFields = 16;
    const bool key = IsKeySentence(record);
    const QString body = key ? record.chopped(2) : record;
    // The key mark has a "#" of its own, so it is cut off before counting and put back behind the
    // padding. A marked record with 14 "#" in its body gets two more before "@#".
    const int missing = kFields - SeparatorCount(body, u'#');
    if (missing <= 0)
        return record;
    return body + QString(missing, u'#') + (key ? QStringLiteral("@#") : QString());
}

QString ToRecordText(const QString& text)
{
    // The two texts pair up by index, so they must keep the same length and order.
    static const QString plain = QStringLiteral("*#^$~@/");
    static const QString wide = QStringLiteral("＊＃＾＄～＠／");
    QString out = text;
    for (QChar& c : out) {
        const qsizetype i = plain.indexOf(c);
        if (i >= 0)
            c = wide.at(i);
    }
    return out;
}

int FindTitledRecord(const QString& list, const QString& title)
{
    // The "*" before and the "#" after make the whole title match, so "Tom" does not find "Tommy".
    // The added 2 steps over the "*" and gives the 1-based position of the title's first
    // character.
    const qsizetype at = list.indexOf(u'*' + title + u'#');
    return at < 0 ? 0 : int(at) + 2;
}

QString TitledRecord(const QString& list, const QString& title)
{
    const int start = FindTitledRecord(list, title);
    if (start == 0)
        return {};
    const qsizetype end = list.indexOf(u'*', start - 1);
    // The last record may lack a closing "*" and then runs to the end of the list.
    return end < 0 ? list.mid(start - 1) : list.mid(start - 1, end - (start - 1));
}

bool ReplaceTitledRecord(QString& list, const QString& title, const QString& record)
{
    const int start = FindTitledRecord(list, title);
    if (start == 0)
        return false;
    const qsizetype end = list.indexOf(u'*', start - 1);
    // The old title goes too, so record must bring its own, while the "*" on either side stays in
    // the list.
    list.replace(start - 1, (end < 0 ? list.size() : end) - (start - 1), record);
    return true;
}
