#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// Date and time texts as the user chose them in Settings.ini ("DateFormat", "HourFormat").
// Functions without format arguments open the settings file on every call, so a change
// shows on the next redisplay; a caller formatting many values fetches a pattern once.
namespace DisplayFormats {

int dateFormatSetting();  // "DateFormat", 0 when missing
int hourFormatSetting();  // "HourFormat", 0 when missing

// Date and time: the three exact pairs (0,0), (0,1), (1,0) have their own pattern,
// every other pair (including hand-written values such as 2) gets month first and 12 hours.
QString dateTimePattern(int dateFormat, int hourFormat, bool withYear = true);
QString dateTimePattern(bool withYear = true);

// Time only: "HH.mm" for HourFormat 0, "hh.mm AP" for anything else.
QString timePattern(int hourFormat);
QString timePattern();

// Date only: "dd/MM/yyyy" for DateFormat 0, "MM/dd/yyyy" for anything else.
QString datePattern(int dateFormat);
QString datePattern();

// The locale every date text is formatted with ("AP" prints AM/PM).
QLocale displayLocale();

// The date-time 2000-01-01 00:00:00 UTC plus `seconds`.
QDateTime eventDateTime(qint64 seconds);

// `seconds` since 2000-01-01 00:00:00 formatted with `pattern`, without any time-zone
// conversion; empty for 0 (an event without time).
QString formatEventTime(qint64 seconds, const QString &pattern);
QString formatEventTime(qint64 seconds);  // date and time with year, current settings

// A date-time formatted with its own fields (no conversion); empty when invalid.
QString formatDateTime(const QDateTime &dateTime, const QString &pattern);
QString formatDateTime(const QDateTime &dateTime);  // date and time with year, current settings

}  // namespace DisplayFormats
