/*
 * Decodes the raw time-lock option blocks into table cell texts. Every date and time goes through
 * formatted(), so the stored fields are shown unchanged. closingRows() and openingRows() build
 * their tables with appendPeriods() and the mark rule. extendedRows() reads the marks as the
 * keypad sends them, then rewrites the opening list so those two functions give the same tables
 * afterwards. It must therefore run before them on freshly downloaded bytes, and only once.
 */
#include "timelock/TimeLockTexts.h"

#include "app/DisplayFormats.h"

#include <QCoreApplication>
#include <QDateTime>

namespace TimeLockTexts {

namespace {

// Only marked for translation here; dayName() translates at run time in the same "MainWindow"
// context. Index 0 is Sunday, matching the day order of the weekly programme.
const char *const DayNames[DayCount] = {
    QT_TRANSLATE_NOOP("MainWindow", "Sunday"),   QT_TRANSLATE_NOOP("MainWindow", "Monday"),
    QT_TRANSLATE_NOOP("MainWindow", "Tuesday"),  QT_TRANSLATE_NOOP("MainWindow", "Wednesday"),
    QT_TRANSLATE_NOOP("MainWindow", "Thursday"), QT_TRANSLATE_NOOP("MainWindow", "Friday"),
    QT_TRANSLATE_NOOP("MainWindow", "Saturday"),
};

// The opening-minute byte of a weekly window; weeklyRows() skips any window that starts with it.
constexpr unsigned char UnusedWindow = 0xFF;

// Hour and minute as stored; out of range gives midnight (the keypad's blank fields).
QTime storedTime(unsigned char hour, unsigned char minute)
{
    // QTime gives an invalid time when the hour is above 23 or the minute above 59. For example,
    // hour 0xFF falls back to midnight.
    const QTime time(hour, minute);
    return time.isValid() ? time : QTime(0, 0);
}

// UTC only so that the fields are formatted as they are: a local date-time would move a time
// that falls into a daylight-saving gap of the computer's zone.
QString formatted(const QDate &date, const QTime &time, const QString &pattern)
{
    return DisplayFormats::formatDateTime(QDateTime(date, time, Qt::UTC), pattern);
}

bool isMarked(const unsigned char *entry)
{
    // Bit 7 of byte 0; dayOf() strips it, so 0x85 is day 5, marked.
    return (entry[0] & PeriodMark) != 0;
}

int dayOf(const unsigned char *entry)
{
    return entry[0] & 0x7F;
}

const unsigned char *entryAt(const unsigned char *list, int index)
{
    // Entries are contiguous 8-byte records, so entry 29 starts at byte 232.
    return list + index * PeriodSize;
}

// Appends the used entries of `list` whose mark equals `marked`.
void appendPeriods(Rows &rows, const unsigned char *list, bool marked, const Formats &formats)
{
    // Entries keep their list order; a day of 0 marks an unused entry, whatever its mark.
    for (int i = 0; i < PeriodCount; ++i) {
        const unsigned char *entry = entryAt(list, i);
        if (dayOf(entry) != 0 && isMarked(entry) == marked)
            rows.append(periodRow(entry, dayOf(entry), formats));
    }
}

}  // namespace

Formats Formats::fromSettings()
{
    return Formats{DisplayFormats::dateFormatSetting(), DisplayFormats::hourFormatSetting()};
}

QString dayName(int day)
{
    // Out-of-range days give an empty string instead of reading past the table.
    return day >= 0 && day < DayCount ? QCoreApplication::translate("MainWindow", DayNames[day]) : QString();
}

Rows weeklyRows(const unsigned char *programme, const Formats &formats)
{
    const QString pattern = DisplayFormats::timePattern(formats.hourFormat);
    // Any valid date works here: the date only makes the QDateTime valid, and the pattern formats
    // just the time.
    const QDate anyDay(2000, 1, 1);
    Rows rows;
    for (int day = 0; day < DayCount; ++day) {
        for (int window = 0; window < WindowsPerDay; ++window) {
            // Windows are stored day by day, four per day. Day 2, window 3 starts at (2 * 4 + 3) *
            // 4 = 44.
            const unsigned char *w = programme + (day * WindowsPerDay + window) * WindowSize;
            if (w[0] == UnusedWindow)
                continue;
            // Times are stored minute first: bytes 0 and 1 are the opening minute and hour, bytes
            // 2 and 3 the closing minute and hour.
            rows.append({dayName(day), formatted(anyDay, storedTime(w[1], w[0]), pattern),
                         formatted(anyDay, storedTime(w[3], w[2]), pattern)});
        }
    }
    return rows;
}

QStringList periodRow(const unsigned char *entry, int day, const Formats &formats)
{
    // The high nibble is kept in place, so it is already worth 16 times its value. For example,
    // byte 1 = 0x13 and byte 5 = 0x8C give 2000 + 0x10 + 8 = 2024, start month 3, end month 12.
    const int year = 2000 + (entry[1] & 0xF0) + (entry[5] >> 4);
    const QDate start(year, entry[1] & 0x0F, day);
    const QDate end(year, entry[5] & 0x0F, entry[4]);
    // An invalid date counts as before 2001; its cell stays empty anyway.
    auto pattern = [&formats](const QDate &date) {
        // Offset 0 yields year 2000, so the flag is false and the recurring period is shown
        // without a year.
        return DisplayFormats::dateTimePattern(formats.dateFormat, formats.hourFormat,
                                               date.isValid() && date.year() >= 2001);
    };
    return {formatted(start, storedTime(entry[3], entry[2]), pattern(start)),
            formatted(end, storedTime(entry[7], entry[6]), pattern(end))};
}

Rows closingRows(const unsigned char *closing, const unsigned char *opening, const Formats &formats)
{
    Rows rows;
    // Closing table: the unmarked closing entries first, then the marked opening entries.
    appendPeriods(rows, closing, false, formats);
    appendPeriods(rows, opening, true, formats);
    return rows;
}

Rows openingRows(const unsigned char *closing, const unsigned char *opening, const Formats &formats)
{
    Rows rows;
    // Opening table: the marked closing entries first, then the unmarked opening entries.
    appendPeriods(rows, closing, true, formats);
    appendPeriods(rows, opening, false, formats);
    return rows;
}

PeriodTables extendedRows(unsigned char *closing, unsigned char *opening, const Formats &formats)
{
    PeriodTables tables;
    // Closing is walked before opening, so each table gets closing-list rows before opening-list
    // rows, the same order closingRows() and openingRows() use.
    for (unsigned char *list : {closing, opening}) {
        for (int i = 0; i < PeriodCount; ++i) {
            unsigned char *entry = list + i * PeriodSize;
            const int day = dayOf(entry);
            if (day == 0)
                continue;
            const bool openingPeriod = isMarked(entry);
            (openingPeriod ? tables.opening : tables.closing).append(periodRow(entry, day, formats));
            // Only the opening list is rewritten. Marked entry 0x85 becomes 0x05, and unmarked
            // 0x05 becomes 0x85, so the mark rule sends each to the same table. A second run would
            // flip them back.
            if (list == opening)
                entry[0] = static_cast<unsigned char>(openingPeriod ? day : day | PeriodMark);
        }
    }
    return tables;
}

Rows dstRows(const unsigned char *dst, const Formats &formats)
{
    const QString pattern = DisplayFormats::datePattern(formats.dateFormat);
    // Daylight-saving entries have no time, so midnight only fills the QDateTime; the pattern
    // shows the date.
    const QTime midnight(0, 0);
    Rows rows;
    for (int i = 0; i < DstCount; ++i) {
        const unsigned char *entry = dst + i * DstSize;
        if (entry[0] == 0)
            continue;
        // One year byte serves both dates; the layout is start day, start month, end day, end
        // month.
        const int year = 2000 + entry[4];
        rows.append({formatted(QDate(year, entry[1], entry[0]), midnight, pattern),
                     formatted(QDate(year, entry[3], entry[2]), midnight, pattern)});
    }
    return rows;
}

}  // namespace TimeLockTexts
