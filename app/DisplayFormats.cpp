/*
 * Turns the DateFormat and HourFormat values in Settings.ini into date and time patterns, and
 * formats event times and date-times with them. Event times are second counts from a fixed
 * 2000-01-01 00:00:00 UTC start. Each overload without format arguments reads the settings file
 * itself and passes the values on to the overload that takes them explicitly.
 */
#include "app/DisplayFormats.h"

#include "app/AppPaths.h"

#include <QSettings>

namespace DisplayFormats {

namespace {

int readSetting(const char *key)
{
    // A fresh QSettings on each call reads the file as it is now; a missing or non-numeric key
    // gives 0.
    const QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    return settings.value(QLatin1String(key), 0).toInt();
}

const QDateTime &epoch2000()
{
    // A function-local static is built once, on first use; it is in UTC, so addSecs applies no
    // time-zone shifts.
    static const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
    return epoch;
}

}  // namespace

int dateFormatSetting()
{
    return readSetting("DateFormat");
}

int hourFormatSetting()
{
    return readSetting("HourFormat");
}

QString dateTimePattern(int dateFormat, int hourFormat, bool withYear)
{
    // Only exact pairs match a branch: for example (2, 0) or (1, 1) falls through to the
    // month-first, 12-hour pattern.
    if (dateFormat == 0 && hourFormat == 0)
        return withYear ? QStringLiteral("dd/MM/yyyy HH.mm.ss") : QStringLiteral("dd/MM HH.mm.ss");
    if (dateFormat == 0 && hourFormat == 1)
        return withYear ? QStringLiteral("dd/MM/yyyy hh.mm.ss AP") : QStringLiteral("dd/MM hh.mm.ss AP");
    if (dateFormat == 1 && hourFormat == 0)
        return withYear ? QStringLiteral("MM/dd/yyyy HH.mm.ss") : QStringLiteral("MM/dd HH.mm.ss");
    return withYear ? QStringLiteral("MM/dd/yyyy hh.mm.ss AP") : QStringLiteral("MM/dd hh.mm.ss AP");
}

QString dateTimePattern(bool withYear)
{
    // One QSettings object reads both keys, so the pair comes from the same opening of the file.
    const QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    return dateTimePattern(settings.value(QStringLiteral("DateFormat"), 0).toInt(),
                           settings.value(QStringLiteral("HourFormat"), 0).toInt(), withYear);
}

QString timePattern(int hourFormat)
{
    return hourFormat == 0 ? QStringLiteral("HH.mm") : QStringLiteral("hh.mm AP");
}

QString timePattern()
{
    return timePattern(hourFormatSetting());
}

QString datePattern(int dateFormat)
{
    return dateFormat == 0 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
}

QString datePattern()
{
    return datePattern(dateFormatSetting());
}

QLocale displayLocale()
{
    // The locale is built from a fixed name, so its texts do not follow QLocale::setDefault, which
    // a language change sets.
    return QLocale(QStringLiteral("en_EN"));
}

QDateTime eventDateTime(qint64 seconds)
{
    // For example, 86400 seconds gives 2000-01-02 00:00:00 UTC.
    return epoch2000().addSecs(seconds);
}

QString formatEventTime(qint64 seconds, const QString &pattern)
{
    // 0 stands for an event without a time, so the start moment itself is never printed.
    if (seconds == 0)
        return QString();
    return displayLocale().toString(eventDateTime(seconds), pattern);
}

QString formatEventTime(qint64 seconds)
{
    return formatEventTime(seconds, dateTimePattern(true));
}

QString formatDateTime(const QDateTime &dateTime, const QString &pattern)
{
    if (!dateTime.isValid())
        return QString();
    return displayLocale().toString(dateTime, pattern);
}

QString formatDateTime(const QDateTime &dateTime)
{
    return formatDateTime(dateTime, dateTimePattern(true));
}

}  // namespace DisplayFormats
