/*
 * Holds the review schedule and works out marks, cells and rates from a record's mark text and its
 * day count. Nothing is kept between calls: a review's state is the character in the field itself,
 * and review k uses entry k - 1 of each of the four tables.
 */
#include "review/review_schedule.h"

#include <cmath>

#include "common/dates.h"
#include "lesson/formats.h"

namespace {
// Must stay ascending, because ReviewRate stops at the first day after d.
constexpr int kDays[kReviewCount] = {0, 1, 2, 4, 7, 15, 30};
const QChar kPending[kReviewCount] = {u'①', u'②', u'③', u'④', u'⑤', u'⑥', u'⑦'};
const QChar kDone[kReviewCount] = {u'⑴', u'⑵', u'⑶', u'⑷', u'⑸', u'⑹', u'⑺'};
const QChar kMissed[kReviewCount] = {u'⒈', u'⒉', u'⒊', u'⒋', u'⒌', u'⒍', u'⒎'};

bool InRange(int k)
{
    return k >= 1 && k <= kReviewCount;
}

QString Turned(QString marks, int k, QChar to)
{
    // Only the pending character is replaced, so a done or missed review is left alone.
    return marks.replace(kPending[k - 1], to);
}
}  // namespace

bool DaysSinceFirstStudy(const QString& record, const QString& today, qint64& d)
{
    const QString first = StudyField(record, 3).section(u' ', 0, 0);
    return !first.isEmpty() && DaysBetween(first, today, d);
}

int ReviewDay(int k)
{
    return InRange(k) ? kDays[k - 1] : -1;
}

int ReviewDueOn(qint64 d)
{
    for (int k = 1; k <= kReviewCount; ++k)
        if (kDays[k - 1] == d)
            return k;
    return 0;
}

QChar PendingMark(int k)
{
    return InRange(k) ? kPending[k - 1] : QChar();
}

QChar DoneMark(int k)
{
    return InRange(k) ? kDone[k - 1] : QChar();
}

QChar MissedMark(int k)
{
    return InRange(k) ? kMissed[k - 1] : QChar();
}

QString MarkReviewDone(const QString& marks, int k)
{
    return InRange(k) ? Turned(marks, k, kDone[k - 1]) : marks;
}

QString AgeReviewMarks(const QString& marks, qint64 d)
{
    QString aged = marks;
    // The day itself is not yet missed: at d = 4 pending reviews 1 to 3 turn, while review 4 stays
    // pending.
    for (int k = 1; k <= kReviewCount; ++k)
        if (kDays[k - 1] < d)
            aged = Turned(aged, k, kMissed[k - 1]);
    return aged;
}

// A review without any of its three marks (a short field) shows as not yet due.
QString ReviewCells(const QString& marks, qint64 d)
{
    QString cells;
    for (int k = 1; k <= kReviewCount; ++k) {
        if (marks.contains(kDone[k - 1]))
            cells += QStringLiteral("√   ");
        else if (marks.contains(kMissed[k - 1]))
            cells += QStringLiteral("×   ");
        else if (marks.contains(kPending[k - 1]) && kDays[k - 1] == d)
            cells += QStringLiteral("□   ");
        else
            cells += QStringLiteral("     ");
    }
    return cells;
}

int ReviewRate(const QString& marks, qint64 d)
{
    if (d < 0)
        return -1;
    int due = 0, done = 0;
    // Day 0 is due whenever d is not negative, so due is at least 1 at the division. At d = 5 four
    // reviews are due; three done give 75.
    for (int k = 1; k <= kReviewCount && kDays[k - 1] <= d; ++k) {
        ++due;
        if (marks.contains(kDone[k - 1]))
            ++done;
    }
    return int(std::floor(double(done) / due * 100));
}
