#pragma once

#include <QString>
#include <QtGlobal>

// A lesson is reviewed seven times, on the days 0, 1, 2, 4, 7, 15 and 30 after its first study.
// Field 11 of its study-list record holds one mark per review: pending (① to ⑦), done (⑴ to ⑺)
// or missed (⒈ to ⒎). Days are whole calendar days from the first-study date to today.

constexpr int kReviewCount = 7;
// Days from a study-list record's first study (f3, a time after a blank ignored) to today;
// false for a lesson never opened or a date that cannot be read.
bool DaysSinceFirstStudy(const QString& record, const QString& today, qint64& d);
// The day of review k (1 to 7) after the first study.
int ReviewDay(int k);
// The review whose day is d, 1 to 7; 0 when no review falls on that day.
int ReviewDueOn(qint64 d);
QChar PendingMark(int k);
QChar DoneMark(int k);
QChar MissedMark(int k);

// Review k turned from pending to done; every other mark stays.
QString MarkReviewDone(const QString& marks, int k);
// Every pending review whose day lies before day d turned into missed.
QString AgeReviewMarks(const QString& marks, qint64 d);
// The seven cells of a row of the review progress table, five columns each: "□   " for the
// review due today, "√   " done, "×   " missed, blanks for one not yet due.
QString ReviewCells(const QString& marks, qint64 d);
// The share of the reviews due so far (today's included) that were done, in whole percent cut
// down; -1 when the first study lies after today.
int ReviewRate(const QString& marks, qint64 d);
