#include "scorewindows/daily_points_file.h"

#include "common/dates.h"
#include "common/records.h"
#include "common/strings.h"

namespace {
QString DayRecord(const QString& date, const QString& points)
{
    return date + u'#' + points + QStringLiteral("####*");
}

// The date text of the last record: between the last "*" but one and the "#" after it, cut
// before a blank. False when the text holds no complete record.
bool LastDate(const QString& text, QString& date)
{
    const int last = InStrRev(text, QStringLiteral("*"));
    const int before = last > 1 ? InStrRev(text, QStringLiteral("*"), last - 1) : 0;
    if (before == 0)
        return false;
    const int hash = InStr(before + 1, text, QStringLiteral("#"));
    if (hash == 0 || hash > last)
        return false;
    date = Mid(text, before + 1, hash - before - 1).section(u' ', 0, 0);
    return true;
}

// Today's record rewritten in place: only its points change.
bool RewriteToday(QString& text, const QString& today, const QString& points)
{
    const QString key = u'*' + today + u'#';
    const int at = InStr(text, key);
    if (at == 0)
        return false;
    const int start = at + int(key.size());
    const int end = InStr(start, text, QStringLiteral("#"));
    const int close = InStr(start, text, QStringLiteral("*"));
    if (end == 0 || (close != 0 && close < end))
        return false;
    text = Left(text, start - 1) + points + Mid(text, end);
    return true;
}
}  // namespace

QString UpdateDailyPoints(const QString& text, const QString& today, const QString& points)
{
    QString last;
    if (!LastDate(text, last) || !text.endsWith(u'*'))
        return u'*' + DayRecord(today, points);
    QString s = text;
    if (RewriteToday(s, today, points))
        return s;
    const QDate from = ParseDate(last), to = ParseDate(today);
    if (from.isValid() && to.isValid())
        for (QDate day = from.addDays(1); day < to; day = day.addDays(1))
            s += DayRecord(DateText(day), QStringLiteral("0"));
    return s + DayRecord(today, points);
}

// One pass from the first "*": a ten-year file has thousands of records.
std::vector<DailyPointsRow> DailyPointsRows(const QString& text)
{
    std::vector<DailyPointsRow> rows;
    qsizetype p = text.indexOf(u'*');
    while (p >= 0) {
        const qsizetype q = text.indexOf(u'*', p + 1);
        if (q < 0)
            break;
        const QString record = text.mid(p + 1, q - p - 1);
        rows.push_back({record.section(u'#', 0, 0), RecordField(record, 2)});
        p = q;
    }
    return rows;
}
