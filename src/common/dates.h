#pragma once

#include <QDate>
#include <QString>

// Today's date and the two text forms of a date the files hold: the short date "yyyy/M/d" of
// the study records and the settings file's "yyyy-M-d".

// Fixes what Today() returns, for tests; an invalid date goes back to the system clock.
void SetTodayOverride(const QDate& date);
// Every subsystem takes the current day from here, never from the clock itself.
QDate Today();

// "2024/3/5": no leading zeros.
QString DateText(const QDate& date);
// "2024-3-5".
QString SettingsDateText(const QDate& date);
QString TodayText();
// A short date text made fit for the settings line: "/" becomes "-" and everything from the
// first blank on (a time of day) is dropped.
QString ToSettingsDate(const QString& dateText);
// Reads "yyyy/M/d" or "yyyy-M-d", leading zeros allowed, a time after a blank ignored.
// An invalid QDate when the text is no date.
QDate ParseDate(const QString& text);
// Calendar days from "from" to "to" (negative when "to" is earlier); false when either date
// text cannot be read, leaving days unchanged.
bool DaysBetween(const QString& from, const QString& to, qint64& days);
