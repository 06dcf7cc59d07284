/*
 * Checks the TimeLockTexts decoders that turn raw keypad buffers into table rows of strings.
 * Helpers build buffers byte by byte: a weekly programme of time windows, lists of fixed-size
 * period entries and a daylight-saving table, while joined flattens each row into cells separated
 * by "|". The plain decoders, weeklyRows, closingRows, openingRows and dstRows, are run across the
 * date and hour format codes, including hand-written codes outside 0 and 1. extendedRows is
 * checked both for the rows it returns and for how it rewrites the two period buffers, after which
 * the plain decoders must agree with it, including on blocks dumped from the simulator.
 */
#include "audit/AuditState.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"
#include "timelock/TimeLockTexts.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>

using namespace TimeLockTexts;

namespace {

// An empty cell shows as nothing beside its bar, e.g. a row with an invalid start reads
// "|26/12/2025 07.30.00".
QStringList joined(const Rows &rows)
{
    QStringList out;
    for (const QStringList &row : rows)
        out << row.join('|');
    return out;
}

// A weekly buffer as the main window keeps it (unused windows 0xFF) with `bytes` at `offset`.
QByteArray weekly(int offset, const QByteArray &bytes)
{
    // Every window not replaced stays unused, so the "reset buffer" row expects no rows at all.
    QByteArray buffer(int(TimeLockBufferSize), char(0xFF));
    buffer.replace(offset, bytes.size(), bytes);
    return buffer;
}

int window(int day, int w)
{
    // Byte offset of window w on day day, with days counted from Sunday = 0 as the rows show;
    // window(6, 0) is Saturday's first window.
    return (day * WindowsPerDay + w) * WindowSize;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A period list of 30 entries holding `entries` at the given indexes, the rest unused.
QByteArray entriesAt(const QList<QPair<int, QByteArray>> &entries)
{
    // Zero-filled, and an all-zero entry counts as unused, since entries({}) yields no rows.
    QByteArray list(int(PeriodBufferSize), '\0');
    for (const auto &entry : entries)
        list.replace(entry.first * PeriodSize, PeriodSize, entry.second);
    return list;
}

// A period list with `list` in its first entries.
QByteArray entries(const QList<QByteArray> &list)
{
    QList<QPair<int, QByteArray>> indexed;
    for (int i = 0; i < list.size(); ++i)
        indexed << qMakePair(i, list.at(i));
    return entriesAt(indexed);
}

QByteArray marked(QByteArray entry)
{
    // Sets PeriodMark on the day byte, which in the extended format moves the entry into the other
    // table.
    entry[0] = char(entry.at(0) | PeriodMark);
    return entry;
}

// Decoders take unsigned bytes; this overload serves those that only read.
const unsigned char *data(const QByteArray &buffer)
{
    return reinterpret_cast<const unsigned char *>(buffer.constData());
}

// Used where the buffer is not const, as for extendedRows, whose rewrites must land in the test's
// own QByteArray.
unsigned char *data(QByteArray &buffer)
{
    return reinterpret_cast<unsigned char *>(buffer.data());
}

// 25 December 2025 18:00 to 26 December 2025 07:30 (year offset 0x19 split over two nibbles).
const QByteArray Christmas2025 = bytes({25, 0x1C, 0, 18, 26, 0x9C, 30, 7});
// Christmas2025 with both year nibbles zero, which the decoders show as a date with no year.
const QByteArray ChristmasEveryYear = bytes({25, 0x0C, 0, 18, 26, 0x0C, 30, 7});
const QByteArray June2025 = bytes({14, 0x16, 0, 9, 14, 0x96, 0, 13});
const QByteArray Easter2026 = bytes({3, 0x14, 0, 19, 7, 0xA4, 0, 8});
const QByteArray August2026 = bytes({10, 0x18, 0, 19, 24, 0xA8, 0, 8});
const QByteArray NewYearEveryYear = bytes({31, 0x0C, 0, 8, 31, 0x0C, 0, 12});

const QString Christmas2025Row = "25/12/2025 18.00.00|26/12/2025 07.30.00";
const QString June2025Row = "14/06/2025 09.00.00|14/06/2025 13.00.00";
const QString Easter2026Row = "03/04/2026 19.00.00|07/04/2026 08.00.00";
const QString August2026Row = "10/08/2026 19.00.00|24/08/2026 08.00.00";
// Neither cell has a year, as with every entry whose year offset is zero.
const QString NewYearRow = "31/12 08.00.00|31/12 12.00.00";

}  // namespace

// The Time Lock tab's texts: weekly programmes, closing and opening periods in the plain and the
// extended format, the daylight-saving table, in every date and hour format.
class TestTimeLockTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void weeklyProgramme_data();
    void weeklyProgramme();
    void periods_data();
    void periods();
    void plainListsFillTheirOwnTables();
    void extendedPeriods_data();
    void extendedPeriods();
    void extendedBlocksFromTheSimulator_data();
    void extendedBlocksFromTheSimulator();
    void daylightSaving_data();
    void daylightSaving();
};

void TestTimeLockTexts::initTestCase()
{
    TestSupport::useFreshApplicationDir();
    // A zone with daylight saving, so that a local-time conversion would show.
    qputenv("TZ", "Europe/Rome");
    // tzset makes the C library take up the new TZ before any conversion runs.
    tzset();
}

void TestTimeLockTexts::weeklyProgramme_data()
{
    QTest::addColumn<QByteArray>("programme");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QStringList>("rows");

    // A window's four bytes hold opening minute, opening hour, closing minute and closing hour, so
    // {30, 8, 0, 17} reads 08.30 to 17.00.
    const QByteArray officeSunday = weekly(window(0, 0), bytes({30, 8, 0, 17}));
    QTest::newRow("24 hours") << officeSunday << 0 << QStringList{"Sunday|08.30|17.00"};
    QTest::newRow("12 hours") << officeSunday << 1 << QStringList{"Sunday|08.30 AM|05.00 PM"};
    // Any hour code other than 0 gives 12-hour text, as 2 shows.
    QTest::newRow("hand-written hour format 2 is 12 hours") << officeSunday << 2 << QStringList{"Sunday|08.30 AM|05.00 PM"};
    QTest::newRow("noon and midnight, 12 hours")
        << weekly(window(3, 1), bytes({0, 12, 0, 0})) << 1 << QStringList{"Wednesday|12.00 PM|12.00 AM"};

    QTest::newRow("reset buffer") << weekly(0, {}) << 0 << QStringList();
    // An opening minute of 0xFF makes the window unused even though its other bytes are valid,
    // while 0xFF as closing minute reads as midnight.
    QTest::newRow("opening minute 0xFF hides a valid window")
        << weekly(window(1, 0), bytes({0xFF, 8, 0, 17})) << 0 << QStringList();
    QTest::newRow("closing minute 0xFF is midnight")
        << weekly(window(1, 0), bytes({30, 8, 0xFF, 17})) << 0 << QStringList{"Monday|08.30|00.00"};
    QTest::newRow("closing minute 0xFF is midnight, 12 hours")
        << weekly(window(1, 0), bytes({30, 8, 0xFF, 17})) << 1 << QStringList{"Monday|08.30 AM|12.00 AM"};
    // Out-of-range hour 24 and minute 60 both become 00.00 rather than dropping the window.
    QTest::newRow("hour 24 and minute 60 are midnight")
        << weekly(window(2, 0), bytes({0, 24, 60, 17})) << 0 << QStringList{"Tuesday|00.00|00.00"};

    QByteArray saturday = weekly(window(6, 0), bytes({0, 6, 0, 7, 0, 9, 0, 12, 30, 13, 0, 18, 0, 20, 59, 23}));
    QTest::newRow("four windows of the last day, in order")
        << saturday << 0
        << QStringList{"Saturday|06.00|07.00", "Saturday|09.00|12.00", "Saturday|13.30|18.00", "Saturday|20.00|23.59"};

    QByteArray days = weekly(window(5, 3), bytes({0, 10, 0, 11}));
    days.replace(window(0, 3), 4, bytes({15, 7, 45, 7}));
    days.replace(window(4, 1), 4, bytes({0, 14, 0, 15}));
    // Rows follow week order whatever order the windows were written in and whichever window index
    // each uses.
    QTest::newRow("days in week order, Sunday first")
        << days << 0 << QStringList{"Sunday|07.15|07.45", "Thursday|14.00|15.00", "Friday|10.00|11.00"};

    // Bytes from WeeklyProgrammeSize onwards lie outside the programme, so valid-looking windows
    // there give no rows.
    QTest::newRow("bytes after the programme are not windows")
        << weekly(WeeklyProgrammeSize, bytes({0, 8, 0, 17, 0, 8, 0, 17})) << 0 << QStringList();
}

void TestTimeLockTexts::weeklyProgramme()
{
    QFETCH(QByteArray, programme);
    QFETCH(int, hourFormat);
    QFETCH(QStringList, rows);
    QCOMPARE(joined(weeklyRows(data(programme), Formats{0, hourFormat})), rows);
}

void TestTimeLockTexts::periods_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("row");

    QTest::newRow("day first, 24 hours") << Christmas2025 << 0 << 0 << Christmas2025Row;
    QTest::newRow("day first, 12 hours") << Christmas2025 << 0 << 1 << "25/12/2025 06.00.00 PM|26/12/2025 07.30.00 AM";
    QTest::newRow("month first, 24 hours") << Christmas2025 << 1 << 0 << "12/25/2025 18.00.00|12/26/2025 07.30.00";
    QTest::newRow("month first, 12 hours") << Christmas2025 << 1 << 1 << "12/25/2025 06.00.00 PM|12/26/2025 07.30.00 AM";
    // Date code 2 reads month first and also forces 12-hour text even with hour code 0.
    QTest::newRow("hand-written 2, 0") << Christmas2025 << 2 << 0 << "12/25/2025 06.00.00 PM|12/26/2025 07.30.00 AM";

    QTest::newRow("every year, day first") << ChristmasEveryYear << 0 << 0 << "25/12 18.00.00|26/12 07.30.00";
    QTest::newRow("every year, 12 hours") << ChristmasEveryYear << 0 << 1 << "25/12 06.00.00 PM|26/12 07.30.00 AM";
    QTest::newRow("every year, month first") << ChristmasEveryYear << 1 << 1 << "12/25 06.00.00 PM|12/26 07.30.00 AM";
    // Year offset 1 gives 2001, so only offset zero means every year.
    QTest::newRow("2001 has its year") << bytes({1, 0x01, 0, 0, 2, 0x11, 0, 0}) << 0 << 0
                                       << "01/01/2001 00.00.00|02/01/2001 00.00.00";
    // The largest offset, 255, gives 2255.
    QTest::newRow("year offset 255") << bytes({1, 0xF1, 5, 4, 2, 0xF1, 0, 0}) << 0 << 0
                                     << "01/01/2255 04.05.00|02/01/2255 00.00.00";

    // An invalid date empties only its own cell; the other end of the period still shows.
    QTest::newRow("month 0 is an empty cell") << bytes({25, 0x10, 0, 18, 26, 0x9C, 30, 7}) << 0 << 0
                                              << "|26/12/2025 07.30.00";
    QTest::newRow("31 April is an empty cell") << bytes({30, 0x14, 0, 18, 31, 0x94, 30, 7}) << 0 << 0
                                               << "30/04/2025 18.00.00|";
    QTest::newRow("month 13 is an empty cell") << bytes({1, 0x1D, 0, 18, 2, 0x9D, 30, 7}) << 0 << 0 << "|";
    QTest::newRow("29 February of a leap year") << bytes({29, 0x12, 0, 8, 29, 0x82, 0, 9}) << 0 << 0
                                               << "29/02/2024 08.00.00|29/02/2024 09.00.00";
    // 29 February is kept only in a leap year, 2024 here.
    QTest::newRow("29 February of another year") << bytes({29, 0x12, 0, 8, 29, 0x92, 0, 9}) << 0 << 0 << "|";
    // Even without a year, 30 February is rejected while 1 March shows.
    QTest::newRow("invalid date without year") << bytes({30, 0x02, 0, 8, 1, 0x03, 0, 9}) << 0 << 0 << "|01/03 09.00.00";

    QTest::newRow("hour 24 is midnight") << bytes({25, 0x1C, 0, 24, 26, 0x9C, 30, 7}) << 0 << 0
                                         << "25/12/2025 00.00.00|26/12/2025 07.30.00";
    QTest::newRow("minute 0xFF is midnight, 12 hours") << bytes({25, 0x1C, 0, 18, 26, 0x9C, 0xFF, 7}) << 0 << 1
                                                       << "25/12/2025 06.00.00 PM|26/12/2025 12.00.00 AM";
    // 02.30 falls in the local daylight-saving gap set up in initTestCase and is shown unchanged,
    // so the decoder does not pass times through local time.
    QTest::newRow("a time in the computer's daylight-saving gap") << bytes({30, 0x13, 30, 2, 30, 0x93, 0, 4}) << 0 << 0
                                                                  << "30/03/2025 02.30.00|30/03/2025 04.00.00";
}

void TestTimeLockTexts::periods()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, row);

    // The last entry of a list, behind unused ones, shown in that list's table alone.
    const QByteArray list = entriesAt(QList<QPair<int, QByteArray>>{{PeriodCount - 1, entry}});
    const QByteArray empty = entries({});
    const Formats formats{dateFormat, hourFormat};
    // A plain entry in the closing list appears only in the closing table; the same list passed as
    // the opening list appears only in the opening table.
    QCOMPARE(joined(closingRows(data(list), data(empty), formats)), QStringList{row});
    QCOMPARE(joined(openingRows(data(list), data(empty), formats)), QStringList());
    QCOMPARE(joined(openingRows(data(empty), data(list), formats)), QStringList{row});
}

void TestTimeLockTexts::plainListsFillTheirOwnTables()
{
    const QByteArray closing = entriesAt(QList<QPair<int, QByteArray>>{{0, Christmas2025}, {3, Easter2026}});
    const QByteArray opening = entriesAt(QList<QPair<int, QByteArray>>{{2, June2025}});
    // Each table keeps its list's order and skips unused indexes; Formats() gives day-first,
    // 24-hour text.
    QCOMPARE(joined(closingRows(data(closing), data(opening), Formats())), QStringList({Christmas2025Row, Easter2026Row}));
    QCOMPARE(joined(openingRows(data(closing), data(opening), Formats())), QStringList({June2025Row}));
}

void TestTimeLockTexts::extendedPeriods_data()
{
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QStringList>("closingTable");
    QTest::addColumn<QStringList>("openingTable");
    QTest::addColumn<QByteArray>("closingAfter");
    QTest::addColumn<QByteArray>("openingAfter");

    const QByteArray none = entries({});
    const QByteArray markedChristmas = marked(Christmas2025);  // day byte 0x99
    // A marked entry in the closing list goes to the opening table, and the closing buffer is left
    // unchanged.
    QTest::newRow("an opening period among the closing ones")
        << entries({markedChristmas}) << none << QStringList() << QStringList{Christmas2025Row}
        << entries({markedChristmas}) << none;
    QTest::newRow("closing periods first, marked opening periods second")
        << entries({Christmas2025, Easter2026}) << entries({marked(June2025)})
        << QStringList{Christmas2025Row, Easter2026Row} << QStringList{June2025Row}
        << entries({Christmas2025, Easter2026}) << entries({June2025});
    QTest::newRow("both kinds in both lists")
        << entriesAt(QList<QPair<int, QByteArray>>{{0, Christmas2025}, {1, marked(June2025)}, {29, Easter2026}})
        << entriesAt(QList<QPair<int, QByteArray>>{{0, marked(NewYearEveryYear)}, {7, August2026}})
        << QStringList{Christmas2025Row, Easter2026Row, August2026Row} << QStringList{June2025Row, NewYearRow}
        << entriesAt(QList<QPair<int, QByteArray>>{{0, Christmas2025}, {1, marked(June2025)}, {29, Easter2026}})
        << entriesAt(QList<QPair<int, QByteArray>>{{0, NewYearEveryYear}, {7, marked(August2026)}});
    const QByteArray markedDayZero = bytes({0x80, 0x1C, 0, 18, 26, 0x9C, 30, 7});
    // A marked entry whose day is 0 is still unused, and extendedRows leaves it as it was in both
    // lists.
    QTest::newRow("a marked day 0 is unused") << entries({markedDayZero}) << entries({markedDayZero})
                                              << QStringList() << QStringList() << entries({markedDayZero})
                                              << entries({markedDayZero});
}

// The rows right after an extended download, and the same rows from the plain decoders on the
// rewritten buffers (a redraw, or a saved and reopened file).
void TestTimeLockTexts::extendedPeriods()
{
    QFETCH(QByteArray, closing);
    QFETCH(QByteArray, opening);
    QFETCH(QStringList, closingTable);
    QFETCH(QStringList, openingTable);
    QFETCH(QByteArray, closingAfter);
    QFETCH(QByteArray, openingAfter);

    // Leaves the closing buffer as it is and flips PeriodMark on used entries of the opening
    // buffer, so the plain decoders read the same tables: a marked entry is an opening in the
    // closing list and a closing in the opening list.
    const PeriodTables tables = extendedRows(data(closing), data(opening), Formats());
    QCOMPARE(joined(tables.closing), closingTable);
    QCOMPARE(joined(tables.opening), openingTable);
    // Hex with spaces makes a mismatch show which byte differs.
    QCOMPARE(closing.toHex(' '), closingAfter.toHex(' '));
    QCOMPARE(opening.toHex(' '), openingAfter.toHex(' '));

    QCOMPARE(joined(closingRows(data(closing), data(opening), Formats())), closingTable);
    QCOMPARE(joined(openingRows(data(closing), data(opening), Formats())), openingTable);
}

void TestTimeLockTexts::extendedBlocksFromTheSimulator_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("both kinds in both blocks") << "corvane-timelock-29.scn";
    QTest::newRow("openings in the second block") << "tolvik-timelock.scn";
}

// A keypad's extended blocks (10, 11) show the same periods as its plain blocks (4, 5), right
// after the download and on every redraw.
void TestTimeLockTexts::extendedBlocksFromTheSimulator()
{
    QFETCH(QString, scenario);
    if (!SimulatorProcess::available())
        QSKIP("simulator not built");
    const QMap<int, QByteArray> blocks = SimulatorProcess::dumpOptionBlocks(QStringLiteral(BHA_SCENARIOS "/") + scenario);
    QByteArray closing = blocks.value(10), opening = blocks.value(11);
    const QByteArray plainClosing = blocks.value(4), plainOpening = blocks.value(5);
    QCOMPARE(closing.size(), int(PeriodBufferSize));
    QCOMPARE(opening.size(), int(PeriodBufferSize));

    // One pass with day-first, 24-hour codes and one with month-first, 12-hour codes.
    for (const Formats &formats : {Formats{0, 0}, Formats{1, 1}}) {
        const QStringList wantClosing = joined(closingRows(data(plainClosing), data(plainOpening), formats));
        const QStringList wantOpening = joined(openingRows(data(plainClosing), data(plainOpening), formats));
        // At least two rows of each kind, so the comparisons below are not between empty tables.
        QVERIFY(wantClosing.size() >= 2 && wantOpening.size() >= 2);

        // Fresh copies on each pass, since extendedRows rewrites its buffers and the second pass
        // must start from the dumped bytes.
        QByteArray c = closing, o = opening;
        const PeriodTables tables = extendedRows(data(c), data(o), formats);
        QCOMPARE(joined(tables.closing), wantClosing);
        QCOMPARE(joined(tables.opening), wantOpening);
        QCOMPARE(joined(closingRows(data(c), data(o), formats)), wantClosing);
        QCOMPARE(joined(openingRows(data(c), data(o), formats)), wantOpening);
    }
}

void TestTimeLockTexts::daylightSaving_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<QStringList>("rows");

    QByteArray table(int(DstBufferSize), '\0');
    // The five bytes give start day and month, end day and month, and the year, so {29, 3, 25, 10,
    // 26} shows as 29/03/2026 and 25/10/2026.
    table.replace(0, DstSize, bytes({29, 3, 25, 10, 26}));
    QTest::newRow("day first") << table << 0 << QStringList{"29/03/2026|25/10/2026"};
    QTest::newRow("month first") << table << 1 << QStringList{"03/29/2026|10/25/2026"};
    // Any date code other than 0 reads month first, as 2 shows.
    QTest::newRow("hand-written 2 is month first") << table << 2 << QStringList{"03/29/2026|10/25/2026"};

    QByteArray sparse(int(DstBufferSize), '\0');
    // Index 3 holds the only valid entry; the all-zero entries around it are left out.
    sparse.replace(3 * DstSize, DstSize, bytes({31, 3, 27, 10, 30}));
    sparse.replace(30 * DstSize, DstSize, bytes({31, 4, 29, 2, 55}));  // 31 April, 29 February 2055
    QTest::newRow("unused entries left out, invalid dates empty, the last entry read")
        << sparse << 0 << QStringList{"31/03/2030|27/10/2030", "|"};
    QTest::newRow("reset buffer") << QByteArray(int(DstBufferSize), '\0') << 0 << QStringList();
}

void TestTimeLockTexts::daylightSaving()
{
    QFETCH(QByteArray, table);
    QFETCH(int, dateFormat);
    QFETCH(QStringList, rows);
    // The hour code is fixed at 0, since the table holds dates only.
    QCOMPARE(joined(dstRows(data(table), Formats{dateFormat, 0})), rows);
}

QTEST_GUILESS_MAIN(TestTimeLockTexts)
#include "tst_timelocktexts.moc"
