/*
 * Feeds hand-built byte buffers and event lists through the EventDecoding functions and checks
 * what comes back. putRecord fills event buffers record by record and configFixture lays out
 * config buffers. Expected times come from QDateTime, not from the decoder, so the two
 * computations check each other. The merge and dynamic-user tests write their lists as short
 * strings, turn them into EventsTable lists and back, so each data row reads as input and expected
 * output. Each slot builds its own buffers, so rows share no state.
 */
#include "audit/AuditState.h"
#include "audit/EventDecoding.h"

#include "testsupport/TestSupport.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace EventDecoding;

namespace {

// One event as the device writes it, with a four-digit year and the other fields as plain numbers;
// putRecord turns it into bytes.
struct Record
{
    int year, month, day, hour, minute, second, code, user;
};

void putRecord(unsigned char *buffer, int index, const Record &r)
{
    // Writes the eight leading bytes of the record at index in this order: year minus 2000, month,
    // day, hour, minute, second, code, user. Each value is cut to a byte, so the year must lie in
    // 2000..2255 to survive; 2255 gives the byte 255 used by the "year byte 255" row.
    unsigned char *p = buffer + index * EventRecordSize;
    const int fields[8] = {r.year - 2000, r.month, r.day, r.hour, r.minute, r.second, r.code, r.user};
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(fields[i]);
}

// Seconds since 2000-01-01 computed independently of the decoder.
qint64 seconds(int y, int mo, int d, int h, int mi, int s)
{
    // Both ends are UTC, so no daylight-saving shift enters the count; the "DST day keeps UTC" row
    // depends on this.
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return epoch.secsTo(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC));
}

QList<qint64> timesOf(const QString &text)
{
    // An empty string gives an empty list; the merge rows use the literal 0 to mark an untimed
    // event.
    QList<qint64> times;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &p : parts)
        times << p.toLongLong();
    return times;
}

// "code/user code/user ..." <-> event lists for the dynamic-user pass.
EventList codeUserList(const QString &text)
{
    EventList list;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &p : parts) {
        EventsTable e = TestSupport::makeEvent(1, 1000, p.section(QLatin1Char('/'), 0, 0).toInt(), p.section(QLatin1Char('/'), 1, 1).toInt());
        // Every entry gets device 1 and time 1000, so only code and user differ; "stale" lets
        // dynamicUsers prove that resolveDynamicUsers rewrites the number of each remaining entry.
        e.number = QStringLiteral("stale");
        list << e;
    }
    return list;
}

QString codeUserText(const EventList &list)
{
    // Only code and user are printed, so the expected strings ignore time, device and number.
    QStringList parts;
    for (const EventsTable &e : list)
        parts << QStringLiteral("%1/%2").arg(e.code).arg(e.user);
    return parts.join(QLatin1Char(' '));
}

// Builds the 256-byte configBuffer of a lock download.
std::vector<unsigned char> configFixture(const QByteArray &keypadText, const QByteArray &statusChars)
{
    // Unwritten bytes stay zero; the keypad text relies on them as padding, and status slots past
    // the given characters read as NUL.
    std::vector<unsigned char> buffer(ConfigBufferSize, 0);
    // Download date as year minus 2000, month, day, hour, minute, second; configFields expects
    // 2018-03-05 14:07:09 from these bytes.
    const unsigned char date[6] = {18, 3, 5, 14, 7, 9};
    std::memcpy(buffer.data(), date, 6);
    std::memcpy(buffer.data() + 6, keypadText.constData(), size_t(qMin(keypadText.size(), 32)));
    // Text positions count from the end of the six date bytes, so text position 32 is buffer
    // offset 38; strings are copied without their terminating NUL.
    auto put = [&buffer](int textPos, const char *s) { std::memcpy(buffer.data() + 6 + textPos, s, std::strlen(s)); };
    put(32, "SN1234567");
    put(43, "LK500");
    put(51, "2.10");
    put(57, "10");
    put(60, "05");
    // One status character per user slot, from text position 79 (buffer offset 85), at most 91 of
    // them.
    std::memcpy(buffer.data() + 6 + 79, statusChars.constData(), size_t(qMin(statusChars.size(), 91)));
    return buffer;
}

}  // namespace

class TestEventDecoding : public QObject
{
    Q_OBJECT

private slots:
    void eventBufferEnds_data();
    void eventBufferEnds();
    void recordTimes_data();
    void recordTimes();
    void recordFieldsAndChain();

    void configFields();
    void configWithoutSpaceOrVersion();
    void userStatusSlots_data();
    void userStatusSlots();

    void merge_data();
    void merge();
    void mergeKeepsRecordsIntact();

    void dynamicUsers_data();
    void dynamicUsers();
};

void TestEventDecoding::eventBufferEnds_data()
{
    QTest::addColumn<int>("endIndex");     // record holding the end mark, -1 for none
    QTest::addColumn<int>("endKind");      // 0x21, 0x26, or 0 for an all-zero record
    QTest::addColumn<int>("expectedCount");

    // expectedCount equals the index of the end record, because only the records before it come
    // back; with no end record all EventRecordCount records are decoded.
    QTest::newRow("code 0x21") << 3 << 0x21 << 3;
    QTest::newRow("code 0x26") << 7 << 0x26 << 7;
    QTest::newRow("all-zero record") << 5 << 0 << 5;
    QTest::newRow("terminator first") << 0 << 0x21 << 0;
    QTest::newRow("terminator in last record") << int(EventRecordCount - 1) << 0x26 << int(EventRecordCount - 1);
    QTest::newRow("full buffer without terminator") << -1 << 0 << int(EventRecordCount);
}

void TestEventDecoding::eventBufferEnds()
{
    QFETCH(int, endIndex);
    QFETCH(int, endKind);
    QFETCH(int, expectedCount);

    std::vector<unsigned char> buffer(EventBufferSize, 0);
    // Every record gets a valid date in 2020 and a code of 1..30, so no code equals 0x21 (33) or
    // 0x26 (38) and no record is all zero; nothing but the planted mark looks like an end. Users
    // run 0..199 and so include 33 and 38 as plain data.
    for (int i = 0; i < int(EventRecordCount); ++i)
        putRecord(buffer.data(), i, {2020, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60, 1 + i % 30, i % 200});
    if (endIndex >= 0) {
        // Kind 0 blanks the whole record; the other kinds overwrite only byte 6, the code.
        if (endKind == 0)
            std::memset(buffer.data() + endIndex * EventRecordSize, 0, EventRecordSize);
        else
            buffer[endIndex * EventRecordSize + 6] = static_cast<unsigned char>(endKind);
    }
    // 0x21 and 0x26 end the sequence only as a code: as a user byte they are data.
    buffer[7] = 0x21;

    // The third argument becomes each event's device; it is not checked here.
    const EventList events = decodeEventBuffer(buffer.data(), buffer.size(), 3);
    QCOMPARE(events.size(), expectedCount);
    // With the mark at record 0 nothing comes back, so first() and last() are read only when
    // events exist. The last code follows 1 + i % 30 for i = expectedCount − 1, e.g. the 0x26 row
    // at index 7 gives 1 + 6 % 30 = 7.
    if (expectedCount > 0) {
        QCOMPARE(events.first().user, 0x21);
        const int last = expectedCount - 1;
        QCOMPARE(events.last().code, 1 + last % 30);
    }
}

void TestEventDecoding::recordTimes_data()
{
    QTest::addColumn<QVector<int>>("fields");  // year, month, day, hour, minute, second
    QTest::addColumn<qint64>("expected");

    QTest::newRow("ordinary") << QVector<int>{2018, 3, 5, 14, 7, 9} << seconds(2018, 3, 5, 14, 7, 9);
    QTest::newRow("leap day") << QVector<int>{2024, 2, 29, 23, 59, 59} << seconds(2024, 2, 29, 23, 59, 59);
    // The epoch is 2000-01-01 00:00:00 UTC, so one second past it decodes to 1.
    QTest::newRow("one second after epoch") << QVector<int>{2000, 1, 1, 0, 0, 1} << qint64(1);
    QTest::newRow("year byte 255") << QVector<int>{2255, 12, 31, 0, 0, 0} << seconds(2255, 12, 31, 0, 0, 0);
    QTest::newRow("DST day keeps UTC") << QVector<int>{2021, 3, 28, 2, 30, 0} << seconds(2021, 3, 28, 2, 30, 0);
    // From here on each row holds an impossible date or time; it must still yield an event, with
    // time 0.
    QTest::newRow("29 Feb in a common year") << QVector<int>{2023, 2, 29, 10, 0, 0} << qint64(0);
    QTest::newRow("month 0") << QVector<int>{2020, 0, 10, 10, 0, 0} << qint64(0);
    QTest::newRow("month 13") << QVector<int>{2020, 13, 10, 10, 0, 0} << qint64(0);
    QTest::newRow("day 0") << QVector<int>{2020, 5, 0, 10, 0, 0} << qint64(0);
    QTest::newRow("31 April") << QVector<int>{2020, 4, 31, 10, 0, 0} << qint64(0);
    QTest::newRow("hour 24") << QVector<int>{2020, 5, 1, 24, 0, 0} << qint64(0);
    QTest::newRow("minute 60") << QVector<int>{2020, 5, 1, 10, 60, 0} << qint64(0);
    QTest::newRow("second 60") << QVector<int>{2020, 5, 1, 10, 0, 60} << qint64(0);
    QTest::newRow("bytes 0xFF") << QVector<int>{2255, 255, 255, 255, 255, 255} << qint64(0);
}

void TestEventDecoding::recordTimes()
{
    QFETCH(QVector<int>, fields);
    QFETCH(qint64, expected);

    std::vector<unsigned char> buffer(EventBufferSize, 0);
    // Only record 0 is written; record 1 stays all zero and ends the list, so exactly one event
    // comes back. Code 5 and user 2 keep record 0 from being read as an end mark.
    putRecord(buffer.data(), 0, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 5, 2});
    const EventList events = decodeEventBuffer(buffer.data(), buffer.size(), 1);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().time, expected);
}

void TestEventDecoding::recordFieldsAndChain()
{
    std::vector<unsigned char> buffer(EventBufferSize, 0);
    putRecord(buffer.data(), 0, {2019, 6, 1, 8, 0, 0, 5, 7});
    // Bytes 249 and 255 show that code and user are read as unsigned values.
    putRecord(buffer.data(), 1, {2019, 5, 31, 18, 30, 0, 249, 255});
    putRecord(buffer.data(), 2, {2000, 0, 0, 0, 0, 0, 0, 0x93});  // no date, code 0: still an event
    // The 0x26 code ends decoding here, so three events come back.
    putRecord(buffer.data(), 3, {2019, 5, 30, 9, 0, 0, 0x26, 0});

    const EventList events = decodeEventBuffer(buffer.data(), buffer.size(), KeypadAddress);
    QCOMPARE(events.size(), 3);
    // prevCode and prevUser carry the previous record's code and user; the first event has no
    // predecessor and gets -1 for both.
    const qint32 expected[3][4] = {{-1, -1, 5, 7}, {5, 7, 249, 255}, {249, 255, 0, 0x93}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(events[i].prevCode, expected[i][0]);
        QCOMPARE(events[i].prevUser, expected[i][1]);
        QCOMPARE(events[i].code, expected[i][2]);
        QCOMPARE(events[i].user, expected[i][3]);
        QCOMPARE(events[i].device, quint8(KeypadAddress));
        // The decoder leaves number empty.
        QVERIFY(events[i].number.isEmpty());
    }
    QCOMPARE(events[0].time, seconds(2019, 6, 1, 8, 0, 0));
    QCOMPARE(events[2].time, qint64(0));
}

void TestEventDecoding::configFields()
{
    // Keypad text padded with NULs: the NULs count as characters, so the lock fields stay put.
    QByteArray keypad("KP500 v1.02Standard18/03/05");
    // Pads to exactly 32 bytes, the keypad text width configFixture copies.
    keypad.append(QByteArray(32 - keypad.size(), '\0'));
    const auto buffer = configFixture(keypad, QByteArray(91, '5'));

    Config config;
    unsigned char status[UserSlotCount];
    // Pre-filled with 0xAA so the final loop proves each slot is written, not merely left zero.
    std::memset(status, 0xAA, sizeof status);
    decodeConfigBuffer(buffer.data(), config, status);

    QCOMPARE(config.downloadDate, QDateTime(QDate(2018, 3, 5), QTime(14, 7, 9), Qt::UTC));
    // The name ends at the first space, and the version is the four characters after the "v"; the
    // description and the date follow the version.
    QCOMPARE(config.keypadName, QStringLiteral("KP500"));
    QCOMPARE(config.keypadVersion, QStringLiteral("1.02"));
    QCOMPARE(config.keypadDescription, QStringLiteral("Standard"));
    QCOMPARE(config.keypadDate, QStringLiteral("18/03/05"));
    QCOMPARE(config.lockSN, QStringLiteral("SN1234567"));
    QCOMPARE(config.lockName, QStringLiteral("LK500"));
    QCOMPARE(config.lockVersion, QStringLiteral("2.10"));
    QCOMPARE(config.timeDelay, QStringLiteral("10"));
    QCOMPARE(config.openWindow, QStringLiteral("05"));
    // A '5' decodes to 0 in each slot.
    for (int slot = 0; slot < int(UserSlotCount); ++slot)
        QCOMPARE(int(status[slot]), 0);
}

void TestEventDecoding::configWithoutSpaceOrVersion()
{
    // An all-zero buffer (keypad downloaded with nothing returned): no date, no space, no "v".
    const std::vector<unsigned char> buffer(ConfigBufferSize, 0);
    Config config;
    // Set beforehand to show that decoding overwrites lockName even when the buffer holds nothing.
    config.lockName = QStringLiteral("old");
    unsigned char status[UserSlotCount];
    decodeConfigBuffer(buffer.data(), config, status);

    QVERIFY(!config.downloadDate.isValid());
    // Without a space the name runs to the end of the buffer: 256 − 6 date bytes = 250 NULs.
    QCOMPARE(config.keypadName, QString(250, QChar(0)));
    QCOMPARE(config.keypadVersion, QString(4, QChar(0)));  // taken from position 0
    QCOMPARE(config.lockName, QString(5, QChar(0)));
    // A NUL status character counts as unused, giving 3 at each slot's shift, e.g. 192 where the
    // shift is 6.
    for (int slot = 0; slot < int(UserSlotCount); ++slot)
        QCOMPARE(int(status[slot]), 3 << userStatusShift(slot));
}

void TestEventDecoding::userStatusSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<char>("statusChar");
    QTest::addColumn<int>("expectedByte");

    // The expected bytes fit a two-bit state placed at userStatusShift(slot): 0 installed, 1
    // disabled, 2 deleted, 3 unused. 'C' in slot 2 gives 2 << 4 = 32, and 'F' in slot 87 gives 2
    // << 6 = 128.
    QTest::newRow("master installed '5'") << 0 << '5' << 0;
    QTest::newRow("slot 0 installed '7'") << 0 << '7' << 0;
    QTest::newRow("manager disabled '4'") << 1 << '4' << 4;
    QTest::newRow("slot 2 deleted 'C'") << 2 << 'C' << 32;
    QTest::newRow("slot 3 disabled '6'") << 3 << '6' << 64;
    QTest::newRow("slot 5 deleted 'E'") << 5 << 'E' << 8;
    QTest::newRow("slot 6 deleted 'D'") << 6 << 'D' << 32;
    QTest::newRow("slot 87 deleted 'F'") << 87 << 'F' << 128;
    QTest::newRow("slot 10 unused 'x'") << 10 << 'x' << 48;
    // Lower-case 'c' is not read as deleted but as unused, 3 << 6 = 192.
    QTest::newRow("slot 11 lower-case 'c' unused") << 11 << 'c' << 192;
    QTest::newRow("slot 88 deleted 'C' shifted by 6") << 88 << 'C' << 128;
    QTest::newRow("slot 89 disabled '4' shifted by 6") << 89 << '4' << 64;
    QTest::newRow("slot 90 installed '7'") << 90 << '7' << 0;
    QTest::newRow("slot 90 unused NUL") << 90 << '\0' << 192;
}

void TestEventDecoding::userStatusSlots()
{
    QFETCH(int, slot);
    QFETCH(char, statusChar);
    QFETCH(int, expectedByte);

    // Every other slot holds '5', which gives 0, so the neighbour check below expects 0.
    QByteArray chars(91, '5');
    chars[slot] = statusChar;
    const auto buffer = configFixture(QByteArray("KP v1.00"), chars);
    Config config;
    unsigned char status[UserSlotCount];
    decodeConfigBuffer(buffer.data(), config, status);
    QCOMPARE(int(status[slot]), expectedByte);
    QCOMPARE(int(status[slot == 0 ? 1 : 0]), 0);  // neighbours untouched
}

void TestEventDecoding::merge_data()
{
    // Times newest first; each event is labelled L<i> or K<i> by its index in its own list.
    QTest::addColumn<QString>("lockTimes");
    QTest::addColumn<QString>("keypadTimes");
    QTest::addColumn<QString>("expected");

    // Without keypad events the lock list comes back unchanged, untimed event L2 included.
    QTest::newRow("no keypad events") << "300 200 0 100" << "" << "L0 L1 L2 L3";
    QTest::newRow("no events at all") << "" << "" << "";
    QTest::newRow("interleaved") << "100 80 60" << "90 70" << "L0 K0 L1 K1 L2";
    QTest::newRow("newer than every lock event") << "50 40" << "90 60" << "K0 K1 L0 L1";
    // A keypad event with the same time as a lock event goes after that lock event.
    QTest::newRow("equal time goes after the lock event") << "100 80 60" << "80" << "L0 L1 K0 L2";
    QTest::newRow("untimed keypad events at the cursor")
        << "100 80 60" << "90 0 0 70" << "L0 K0 K1 K2 L1 K3 L2";
    QTest::newRow("untimed keypad event first") << "100 80" << "0 90" << "K0 L0 K1 L1";
    // The untimed lock event L1 is not compared with keypad times; K0 at 80 goes after it and
    // before L2 at 60.
    QTest::newRow("untimed lock events are passed over") << "100 0 60" << "80" << "L0 L1 K0 L2";
    QTest::newRow("older than every event goes to the end")
        << "100 80" << "90 50 0 40" << "L0 K0 L1 K1 K2 K3";
    QTest::newRow("as old as the oldest goes to the end") << "100 50" << "50" << "L0 L1 K0";
    QTest::newRow("no lock events") << "" << "90 0 50" << "K0 K1 K2";
}

void TestEventDecoding::merge()
{
    QFETCH(QString, lockTimes);
    QFETCH(QString, keypadTimes);
    QFETCH(QString, expected);

    EventList lock, keypad;
    const QList<qint64> lt = timesOf(lockTimes), kt = timesOf(keypadTimes);
    for (int i = 0; i < lt.size(); ++i)
        lock << TestSupport::makeEvent(1, lt[i], 1, i);
    for (int i = 0; i < kt.size(); ++i)
        keypad << TestSupport::makeEvent(KeypadAddress, kt[i], 1, i);

    const EventList merged = mergeEvents(lock, keypad);
    QStringList labels;
    for (const EventsTable &e : merged)
        labels << (e.device == KeypadAddress ? QStringLiteral("K%1") : QStringLiteral("L%1")).arg(e.user);
    QCOMPARE(labels.join(QLatin1Char(' ')), expected);
}

void TestEventDecoding::mergeKeepsRecordsIntact()
{
    EventsTable k = TestSupport::makeEvent(KeypadAddress, 90, 17, 42);
    k.prevCode = 3;
    k.prevUser = 4;
    EventsTable l = TestSupport::makeEvent(2, 100, 5, 7);
    l.prevCode = -1;
    const EventList merged = mergeEvents({l}, {k});
    QCOMPARE(merged.size(), 2);
    // Whole records are compared with operator==, so a merge that altered any field, prevCode and
    // prevUser included, would fail here.
    QCOMPARE(merged[0], l);
    QCOMPARE(merged[1], k);
}

void TestEventDecoding::dynamicUsers_data()
{
    QTest::addColumn<QString>("input");     // code/user pairs in list order
    QTest::addColumn<QString>("expected");

    // User 93 becomes 10000 plus the number of a neighbouring dynamic opening. The expected values
    // fit (code − 96) × 256 + user for that number, so 100/5 gives 4 × 256 + 5 = 1029 and 11029 in
    // all.
    QTest::newRow("followed by a dynamic opening") << "1/93 100/5" << "1/11029 100/5";
    QTest::newRow("highest dynamic number") << "1/93 127/255" << "1/18191 127/255";
    QTest::newRow("preceded by a dynamic opening") << "100/5 1/93 8/0" << "100/5 1/11029 8/0";
    // When both neighbours are openings, the following one is used: 98/2 gives 2 × 256 + 2 = 514.
    QTest::newRow("next wins over previous") << "97/1 1/93 98/2" << "97/1 1/10514 98/2";
    QTest::newRow("no dynamic opening around") << "5/1 1/93 8/0" << "5/1 1/93 8/0";
    // A 93 in the last entry has no following event and stays as it is, even after an opening.
    QTest::newRow("at the end unchanged") << "5/1 1/93" << "5/1 1/93";
    QTest::newRow("at the end after an opening unchanged") << "100/5 1/93" << "100/5 1/93";
    // After code 17 with user 93, one following 2/0 entry is removed, while 1/0 and 2/1 remain.
    QTest::newRow("dynamic codes enabled drops master code 2") << "17/93 2/0 5/1" << "17/93 5/1";
    QTest::newRow("only one entry dropped") << "17/93 2/0 2/0" << "17/93 2/0";
    QTest::newRow("master with another code kept") << "17/93 1/0" << "17/93 1/0";
    QTest::newRow("code 2 by another user kept") << "17/93 2/1" << "17/93 2/1";
    // Here the 93 is first resolved from 100/5, and the later 2/0 is kept.
    QTest::newRow("resolved user is not dropped after") << "17/93 100/5 2/0" << "17/11029 100/5 2/0";
    QTest::newRow("empty list") << "" << "";
}

void TestEventDecoding::dynamicUsers()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    EventList events = codeUserList(input);
    resolveDynamicUsers(events);
    QCOMPARE(codeUserText(events), expected);
    // Numbers are rewritten as 1, 2, 3… in final list order, replacing "stale", so a dropped entry
    // leaves no gap.
    for (int i = 0; i < events.size(); ++i)
        QCOMPARE(events[i].number, QString::number(i + 1));
}

// No widgets are created, so a core application is enough.
QTEST_GUILESS_MAIN(TestEventDecoding)
#include "tst_eventdecoding.moc"
