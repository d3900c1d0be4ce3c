#pragma once

#include <QString>

#include <vector>

// The daily points file \setting\DateStudy.dat holds one record per day: "*", then for each day
// its date text, "#", its points and "####*" (six "#"-fields, the last four empty), in the order
// the days were added.

// The record string brought up to today: today's record takes the points when the file has one
// (found by "*", the whole date and "#"); otherwise every day between the last record and today
// gets a record with 0 points and today's record follows. A last date after today, or one that
// cannot be read, adds today's record alone. Nothing the text holds is dropped: a text that does
// not end with "*" (cut inside a record) is closed by one before the new records, and only an
// empty text starts anew.
QString UpdateDailyPoints(const QString& text, const QString& today, const QString& points);
// The records of a damaged file's text that can be read, those whose date is a date, each as it
// stands, after "*" and each followed by "*"; a record cut off at the end is none.
QString ReadableDailyRecords(const QString& text);
// The text of a record's date and points, each before its "#".
struct DailyPointsRow
{
    QString date, points;
};
// Every record of the string, in its order; text after the last "*" forms no row.
std::vector<DailyPointsRow> DailyPointsRows(const QString& text);
