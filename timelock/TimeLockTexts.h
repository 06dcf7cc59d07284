#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The cell texts of the Time Lock tab, decoded from the keypad's raw option blocks as the
// main window keeps them. All numbers in the blocks are plain bytes; times are stored minute
// first, then hour. Dates and times are formatted with their own fields, never converted
// between time zones. Day names are translated in the MainWindow context.
//
// Period lists: `closing` and `opening` are two lists of PeriodCount entries of 8 bytes:
//   0 start day (0: unused)   1 high nibble of the year offset | start month
//   2 start minute            3 start hour
//   4 end day                 5 low nibble of the year offset | end month
//   6 end minute              7 end hour
// Year = 2000 + offset for both dates; offset 0 is a period that recurs every year and is
// shown without a year.
//
// Bit 7 of byte 0 ("the mark") says that an entry belongs to the other list's table:
// closingRows() shows the unmarked entries of `closing`, then the marked entries of
// `opening`; openingRows() shows the marked entries of `closing`, then the unmarked entries of
// `opening`. The day is byte 0 without the mark, and an entry whose day is 0 is unused. Data
// in the plain format (days 1..31, never marked) thus decode one list to one table.
// extendedRows() decodes freshly downloaded extended blocks, where the mark means "opening
// period" in either list, and rewrites the marks so that the rule above gives the same rows
// in the same order on every later redraw and after a save and reopen.
namespace TimeLockTexts {

constexpr int DayCount = 7;              // Sunday .. Saturday
constexpr int WindowsPerDay = 4;
constexpr int WindowSize = 4;            // opening minute (0xFF: unused), hour, closing minute, hour
constexpr int WeeklyProgrammeSize = DayCount * WindowsPerDay * WindowSize;  // 112 bytes
constexpr int PeriodCount = 30;
constexpr int PeriodSize = 8;
constexpr int DstCount = 31;
constexpr int DstSize = 5;               // start day (0: unused), start month, end day, end month, year - 2000
constexpr unsigned char PeriodMark = 0x80;

// One table: each row is its cells from left to right.
using Rows = QVector<QStringList>;

// The two display settings ("DateFormat", "HourFormat"); 0 when missing.
struct Formats
{
    int dateFormat = 0;
    int hourFormat = 0;

    static Formats fromSettings();  // read from Settings.ini now
};

// "Sunday" .. "Saturday" for day 0..6, translated.
QString dayName(int day);

// Weekly programme (the first WeeklyProgrammeSize bytes of `programme`): one row (day,
// opening time, closing time) per used window, by day and window. A time whose hour or
// minute is out of range shows as midnight.
Rows weeklyRows(const unsigned char *programme, const Formats &formats);

// One row (start, end) of a period entry, with `day` as its start day. An invalid calendar
// date gives empty cells; an out-of-range time shows as midnight.
QStringList periodRow(const unsigned char *entry, int day, const Formats &formats);

// Rows (start, end) of the closing- and opening-period tables, by the mark rule above.
Rows closingRows(const unsigned char *closing, const unsigned char *opening, const Formats &formats);
Rows openingRows(const unsigned char *closing, const unsigned char *opening, const Formats &formats);

struct PeriodTables
{
    Rows closing;
    Rows opening;
};

// Extended blocks as the keypad sends them: every used entry of `closing`, then of `opening`,
// goes to the opening table when marked and to the closing table otherwise. The marks are
// then rewritten for the rule above: in `closing` they stay; in `opening` an opening period
// loses its mark and a closing period gets one. Run it once, on the bytes as downloaded.
PeriodTables extendedRows(unsigned char *closing, unsigned char *opening, const Formats &formats);

// Daylight-saving table: one row (start date, end date) per used entry.
Rows dstRows(const unsigned char *dst, const Formats &formats);

}  // namespace TimeLockTexts
