#include "scorewindows/daily_points_file.h"

#include "common/dates.h"
#include "common/records.h"
#include "common/strings.h"

namespace {
QString DayRecord(const QString& date, const QString& points)
{
    return date + u'#' + points + QStringLiteral("####*");
}

// The date text of the last record that holds one: the text before its "#", cut before a blank.
// Records left empty by doubled "*" are passed over. False when the text holds no such record.
bool LastDate(const QString& text, QString& date)
{
    qsizetype close = text.lastIndexOf(u'*');
    while (close > 0) {
        const qsizetype open = text.lastIndexOf(u'*', close - 1);
        if (open < 0)
            return false;
        const QStringView record = QStringView(text).sliced(open + 1, close - open - 1);
        if (!record.isEmpty()) {
            const qsizetype hash = record.indexOf(u'#');
            if (hash < 0)
                return false;
            date = record.first(hash).toString().section(u' ', 0, 0);
            return true;
        }
        close = open;
    }
    return false;
}

// Today's record rewritten in place: only its points change. A piece of today's record cut short
// (its points not closed by "#") is passed over for the next one.
bool RewriteToday(QString& text, const QString& today, const QString& points)
{
    const QString key = u'*' + today + u'#';
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        const qsizetype start = at + key.size();
        const qsizetype end = text.indexOf(u'#', start);
        const qsizetype close = text.indexOf(u'*', start);
        if (end < 0)
            return false;
        if (close < 0 || end < close) {
            text.replace(start, end - start, points);
            return true;
        }
    }
    return false;
}
}  // namespace

QString UpdateDailyPoints(const QString& text, const QString& today, const QString& points)
{
    if (text.isEmpty())
        return u'*' + DayRecord(today, points);
    QString s = text;
    if (RewriteToday(s, today, points))
        return s;
    // A text cut inside its last record (a torn save) keeps that piece, closed by a "*" of its
    // own; the new records follow it.
    if (!s.endsWith(u'*'))
        s += u'*';
    QString last;
    const QDate from = LastDate(s, last) ? ParseDate(last) : QDate(), to = ParseDate(today);
    if (from.isValid() && to.isValid())
        for (QDate day = from.addDays(1); day < to; day = day.addDays(1))
            s += DayRecord(DateText(day), QStringLiteral("0"));
    return s + DayRecord(today, points);
}

QString ReadableDailyRecords(const QString& text)
{
    QString records = QStringLiteral("*");
    qsizetype p = text.indexOf(u'*');
    while (p >= 0) {
        const qsizetype q = text.indexOf(u'*', p + 1);
        if (q < 0)
            break;
        const QStringView record = QStringView(text).sliced(p + 1, q - p - 1);
        const qsizetype hash = record.indexOf(u'#');
        if (hash > 0 && ParseDate(record.first(hash).toString()).isValid()) {
            records += record;
            records += u'*';
        }
        p = q;
    }
    return records;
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
