/*
 * Writes dates as text in two forms and reads either one back, so day counts can be taken from
 * stored texts. An invalid date becomes an empty text and an unreadable text an invalid date, so
 * callers test the result. The override set for the current day is shared by the whole process.
 */
#include "common/dates.h"

#include <QStringList>

namespace {
QDate& TodayOverride()
{
    static QDate date;
    return date;
}

bool ReadDatePart(const QString& text, int maxDigits, int& out)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    // Digits are checked one by one because toInt would also accept a sign or surrounding blanks.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    out = text.toInt();
    return true;
}
}  // namespace

void SetTodayOverride(const QDate& date)
{
    TodayOverride() = date;
}

QDate Today()
{
    return TodayOverride().isValid() ? TodayOverride() : QDate::currentDate();
}

QString DateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy/M/d")) : QString();
}

QString SettingsDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-M-d")) : QString();
}

QString TodayText()
{
    return DateText(Today());
}

QString ToSettingsDate(const QString& dateText)
{
    QString t = dateText;
    const qsizetype blank = t.indexOf(u' ');
    if (blank >= 0)
        t.truncate(blank);
    return t.replace(u'/', u'-');
}

QDate ParseDate(const QString& text)
{
    QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    if (blank >= 0)
        t.truncate(blank);
    // A "/" anywhere makes it the separator, so the mixed "2024/3-5" splits into two parts and is
    // refused.
    const QChar sep = t.contains(u'/') ? u'/' : u'-';
    const QStringList parts = t.split(sep);
    int y = 0, m = 0, d = 0;
    if (parts.size() != 3 || !ReadDatePart(parts[0], 4, y) || !ReadDatePart(parts[1], 2, m)
        || !ReadDatePart(parts[2], 2, d))
        return {};
    // QDate makes a day outside the calendar, such as 2024-2-30, invalid.
    return QDate(y, m, d);
}

bool DaysBetween(const QString& from, const QString& to, qint64& days)
{
    const QDate a = ParseDate(from), b = ParseDate(to);
    if (!a.isValid() || !b.isValid())
        return false;
    days = a.daysTo(b);
    return true;
}
