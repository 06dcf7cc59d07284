/*
 * Checks the key-image code end to end: the blank image built for a family, the block checksum,
 * decoding a key image into keypad and lock events, configuration fields, user-slot status and
 * messages, and how the main window shows a decoded key. Images come from KeyImageBuilder, from
 * the simulator process or from GenerateAuditDallas. Each decode starts from previousConfig() and
 * a status array filled with PreviousStatus, so anything the decoder leaves alone stays
 * recognisable. The helpers configChanges, describe and messageNames turn a decode result into
 * strings that the data rows spell out. The application directory is replaced before every test.
 */
#include "app/MainWindow.h"
#include "audit/KeyImage.h"
#include "testsupport/KeyImageBuilder.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

// The Dallas audit key image: a created key's bytes, the block checksum, decoding a key that a
// device has written its audit onto, and what the main window shows for it.
class TestKeyImage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, and again for every data row of a data-driven
    // test.
    void init() { TestSupport::useFreshApplicationDir(); }

    void createdImage_data();
    void createdImage();
    void calcCheck_data();
    void calcCheck();

    void decode_data();
    void decode();

    void collectedBySimulator();
    void collectedFullKey();

    void mainWindowShowsTheKey_data();
    void mainWindowShowsTheKey();
};

namespace {

using Record = KeyImageBuilder::Record;

// Seconds from 2000-01-01 00:00 UTC to the given UTC time, truncated to quint32; secs(2000, 1, 2,
// 0, 0, 0) is 86400, and a time before 2000 would wrap to a large value.
quint32 secs(int y, int mo, int d, int h, int mi, int s)
{
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return quint32(epoch.secsTo(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC)));
}

// The window's state before a key is decoded: values a key may or may not replace.
Config previousConfig()
{
    // Every text field is set to "old" so configChanges can see which fields the decoder wrote; a
    // field the decoder sets to "old" would look untouched.
    Config c;
    for (QString *field : {&c.keypadName, &c.keypadVersion, &c.keypadDate, &c.keypadDescription, &c.lockName,
                           &c.lockVersion, &c.lockSN, &c.timeDelay, &c.openWindow})
        *field = QStringLiteral("old");
    c.downloadDate = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    return c;
}
// Fill byte for the user status array; any slot still holding it was not written by the decoder.
const unsigned char PreviousStatus = 0xEE;

// "field=value" for every field that differs from previousConfig().
QStringList configChanges(const Config &c)
{
    // The order of this table fixes the order of configChanges' output, so expected lists must
    // follow it, keypadDescription before keypadDate included.
    const Config old = previousConfig();
    const QPair<const char *, QPair<QString, QString>> fields[] = {
        {"keypadName", {c.keypadName, old.keypadName}},
        {"keypadVersion", {c.keypadVersion, old.keypadVersion}},
        {"keypadDescription", {c.keypadDescription, old.keypadDescription}},
        {"keypadDate", {c.keypadDate, old.keypadDate}},
        {"lockSN", {c.lockSN, old.lockSN}},
        {"lockName", {c.lockName, old.lockName}},
        {"lockVersion", {c.lockVersion, old.lockVersion}},
        {"timeDelay", {c.timeDelay, old.timeDelay}},
        {"openWindow", {c.openWindow, old.openWindow}},
        {"downloadDate", {c.downloadDate.toString(Qt::ISODate), old.downloadDate.toString(Qt::ISODate)}},
    };
    QStringList changes;
    for (const auto &f : fields)
        if (f.second.first != f.second.second)
            changes << QString::fromLatin1(f.first) + '=' + f.second.first;
    return changes;
}

// "time/code/user/device/prevCode/prevUser ..."
QString describe(const EventList &events)
{
    QStringList parts;
    // In the expected strings the first record of each events block has -1/-1 as previous code and
    // user, and each later record repeats the code and user of the record before it.
    for (const EventsTable &e : events)
        parts << QStringLiteral("%1/%2/%3/%4/%5/%6")
                     .arg(e.time)
                     .arg(e.code)
                     .arg(e.user)
                     .arg(e.device)
                     .arg(e.prevCode)
                     .arg(e.prevUser);
    return parts.join(' ');
}

QStringList messageNames(const QVector<KeyImage::Message> &messages)
{
    QStringList names;
    // Anything that is neither CrcError nor DataError is named "empty", so a further enum value
    // would also show up as "empty".
    for (KeyImage::Message m : messages)
        names << (m == KeyImage::Message::CrcError ? "crc" : m == KeyImage::Message::DataError ? "data" : "empty");
    return names;
}

QByteArray unchangedStatus()
{
    // One byte per user slot, each holding PreviousStatus.
    return QByteArray(int(UserSlotCount), char(PreviousStatus));
}

// Slots 0..59 from a lock block whose 15 status bytes are all `pattern`; 60..90 unchanged.
QByteArray lockStatus(unsigned char pattern)
{
    QByteArray status = unchangedStatus();
    // Four slots share a byte, slot n taking the two bits at 2*(n%4), and each value stays at its
    // bit position; with 0x1B, slots 0..3 become 0x03, 0x08, 0x10 and 0x00, and 15 bytes cover the
    // 60 slots.
    for (int slot = 0; slot < 60; ++slot)
        status[slot] = char(pattern & (3 << 2 * (slot % 4)));
    return status;
}

// Decoded from these texts, CollectedConfig expects lock serial C21034567, name CV200, version
// 3.07 and keypad name KEYPD, version 4.02, description " KPD200 ", date 15/03/21.
const char LockText[] = "SN:C21034567 CV200 V 3.07 T10/05";
const char KeypadText[] = "KEYPD v4.02 KPD200 15/03/21";

// A lock's audit as a device writes it: date, lock configuration (its body reaching past the
// fixed positions 109..130), keypad configuration, keypad events, lock events.
KeyImageBuilder collectedAudit()
{
    // Device 126 carries the keypad records and device 1 the lock's, as the device column of the
    // expected strings shows. The keypad record {0, 58, 0} is kept although its time is 0, because
    // only a record that is all zero ends a block.
    KeyImageBuilder b(KeyImage::FamilyAmbrel);
    b.date(2024, 3, 6, 9, 30, 0)
        .lockConfig(1, LockText, 85)
        .keypadConfig(KeypadText)
        .events(126, {{secs(2024, 3, 5, 14, 20, 0), 64, 3}, {0, 58, 0}, {secs(2024, 3, 5, 14, 0, 0), 52, 1}})
        .events(1, {{secs(2024, 3, 5, 14, 17, 31), 5, 0}, {secs(2024, 3, 5, 14, 7, 9), 1, 7}})
        .end();
    // Raw bytes overwrite the built image at absolute positions: 0x0A and 0x05 at 109 decode to
    // timeDelay 10 and openWindow 5, and the 15 bytes of 0x1B at 116..130 to lockStatus(0x1B).
    b.set(109, QByteArray::fromHex("0A05")).set(116, QByteArray(15, char(0x1B)));
    return b;
}

// Ordered as configChanges lists fields; the keypad description keeps the spaces around it.
const QStringList CollectedConfig = {"keypadName=KEYPD",     "keypadVersion=4.02",   "keypadDescription= KPD200 ",
                                     "keypadDate=15/03/21",  "lockSN=C21034567",     "lockName=CV200",
                                     "lockVersion=3.07",     "timeDelay=10",         "openWindow=5",
                                     "downloadDate=2024-03-06T09:30:00Z"};

QString collectedKeypadEvents()
{
    // Keypad records appear in image order with device 126; the second and third repeat the code
    // and user of the record before them.
    return QStringLiteral("%1/64/3/126/-1/-1 0/58/0/126/64/3 %2/52/1/126/58/0")
        .arg(secs(2024, 3, 5, 14, 20, 0))
        .arg(secs(2024, 3, 5, 14, 0, 0));
}

// Lock records in image order: 14:17:31 first with no previous record, then 14:07:09 carrying 5/0.
QString collectedLockEvents()
{
    return QStringLiteral("%1/5/0/1/-1/-1 %2/1/7/1/5/0").arg(secs(2024, 3, 5, 14, 17, 31)).arg(secs(2024, 3, 5, 14, 7, 9));
}

// A chain that starts with one events block of `bodyLength` zero bytes (it holds no records),
// so the next block's separator sits at payload position 36 + bodyLength.
KeyImageBuilder padded(int bodyLength)
{
    KeyImageBuilder b;
    b.block(KeyImage::BlockEvents, QByteArray(bodyLength, '\0'));
    return b;
}

// Generated into a buffer of full image size, then cut to the used size; decode() requires 8192
// bytes. The page count is not used.
QByteArray createdKey(quint8 family)
{
    QByteArray image(int(KeyImageSize), '\0');
    int pages = 0;
    KeyImage::GenerateAuditDallas(reinterpret_cast<unsigned char *>(image.data()), pages, family);
    return image.left(int(KeyImageUsedSize));
}

}  // namespace

void TestKeyImage::createdImage_data()
{
    QTest::addColumn<int>("family");
    // The two expected headers differ at byte 4, which holds the family (0x01 or 0x21), and at
    // byte 6.
    QTest::addColumn<QByteArray>("start");  // block 0, bytes 0..15

    QTest::newRow("Tolvik") << 0x01 << QByteArray::fromHex("4155445401010020753401010300" "0000");
    QTest::newRow("Ambrel") << 0x21 << QByteArray::fromHex("4155445421010020553401010300" "0000");
}

void TestKeyImage::createdImage()
{
    QFETCH(int, family);
    QFETCH(QByteArray, start);

    // The image buffer is larger than the key: nothing past the key's 8192 bytes is written.
    QByteArray buffer(int(KeyImageSize), char(0xA7));
    int pages = 0;
    KeyImage::GenerateAuditDallas(reinterpret_cast<unsigned char *>(buffer.data()), pages, quint8(family));

    // 256 pages over 8192 bytes is 32 bytes per page.
    QCOMPARE(pages, 256);
    QCOMPARE(buffer.left(16).toHex(' '), start.toHex(' '));
    QCOMPARE(buffer.mid(16, 110), QByteArray(110, '\0'));
    // Bytes 126..127 stay zero, and calcCheck expects the check of a created key's first 126 bytes
    // to be 0x0000 as well.
    QCOMPARE(buffer.mid(126, 2).toHex(), QByteArray("0000"));
    QCOMPARE(buffer.mid(128, 8192 - 128), QByteArray(8192 - 128, char(0x55)));
    QCOMPARE(buffer.mid(8192), QByteArray(int(KeyImageSize) - 8192, char(0xA7)));
}

void TestKeyImage::calcCheck_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("check");

    QTest::newRow("Tolvik header block") << createdKey(0x01).left(126) << 0x0000;
    QTest::newRow("Ambrel header block") << createdKey(0x21).left(126) << 0x0000;
    QTest::newRow("blank data") << QByteArray(126, char(0x55)) << 0x0014;
    QTest::newRow("sum wraps modulo 65536") << QByteArray(126, char(0xFF)) << 0x003E;
    // An empty range still gives 0xFFFF, not zero.
    QTest::newRow("no data") << QByteArray() << 0xFFFF;
}

void TestKeyImage::calcCheck()
{
    QFETCH(QByteArray, data);
    QFETCH(int, check);
    QCOMPARE(int(KeyImage::CalcCheck(reinterpret_cast<const unsigned char *>(data.constData()), data.size())), check);
}

void TestKeyImage::decode_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("keypadEvents");
    QTest::addColumn<QString>("lockEvents");
    // Field changes from previousConfig(), in configChanges order.
    QTest::addColumn<QStringList>("config");      // fields changed from previousConfig()
    QTest::addColumn<QByteArray>("userStatus");

    const QStringList none;
    const QStringList dataError = {"data"};

    // A freshly created key decodes to only the "empty" message; without "data" no reset is
    // required.
    QTest::newRow("created Tolvik key is empty") << createdKey(0x01) << QStringList{"empty"} << "" << "" << none
                                                 << unchangedStatus();
    QTest::newRow("created Ambrel key is empty") << createdKey(0x21) << QStringList{"empty"} << "" << "" << none
                                                 << unchangedStatus();
    // A first block of 0x55 is not read as empty: it is a data error.
    QTest::newRow("blank first block") << QByteArray(8192, char(0x55)) << dataError << "" << "" << none
                                       << unchangedStatus();

    // Configuration blocks: a lock's sets the lock fields and slots 0..59 only, a keypad's the
    // keypad fields; the date block the download date.
    QTest::newRow("collected audit") << collectedAudit().image() << none << collectedKeypadEvents()
                                     << collectedLockEvents() << CollectedConfig << lockStatus(0x1B);
    {
        // Two broken checksums give two "crc" messages, yet the events, configuration and status
        // decode exactly as in the intact row: a checksum failure does not stop the data being
        // used.
        QByteArray image = collectedAudit().image();
        KeyImageBuilder::breakChecksum(image, 0);
        KeyImageBuilder::breakChecksum(image, 1);
        QTest::newRow("bad checksums are reported and the data used") << image << QStringList{"crc", "crc"}
                                                                      << collectedKeypadEvents()
                                                                      << collectedLockEvents() << CollectedConfig
                                                                      << lockStatus(0x1B);
    }
    {
        // Records 0..6 of the lock block fill block 0 exactly; block 1 is blank, so the payload
        // ends there and block 2, though it holds the next records, is not read.
        QVector<Record> records;
        // Twenty lock records with times 1000..1019, codes 1..20 and user 2; only the first seven
        // reach the decoder.
        for (int i = 0; i < 20; ++i)
            records << Record{quint32(1000 + i), quint8(i + 1), 2};
        KeyImageBuilder b;
        b.date(2023, 1, 2, 3, 4, 5).keypadConfig(KeypadText).events(1, records).end();
        QByteArray image = b.image();
        KeyImageBuilder::blankBlock(image, 1);
        QStringList lock;
        // Record i has code i+1, and every record after the first carries the previous code i and
        // user 2; for i = 3 that is "1003/4/2/1/3/2".
        for (int i = 0; i < 7; ++i)
            lock << QStringLiteral("%1/%2/2/1/%3/%4").arg(1000 + i).arg(i + 1).arg(i ? i : -1).arg(i ? 2 : -1);
        QTest::newRow("blank block in the middle ends the payload")
            << image << none << "" << lock.join(' ')
            << QStringList{"keypadName=KEYPD", "keypadVersion=4.02", "keypadDescription= KPD200 ",
                           "keypadDate=15/03/21", "downloadDate=2023-01-02T03:04:05Z"}
            << unchangedStatus();
    }

    // 0x02 differs from both families GenerateAuditDallas is tested with here, and the image is
    // rejected with a data error.
    QTest::newRow("wrong family byte") << KeyImageBuilder(0x02).date(2024, 1, 1, 0, 0, 0).end().image() << dataError
                                       << "" << "" << none << unchangedStatus();
    // Byte 32 is the first byte after the 32-byte header; overwriting it with 0x01 removes the
    // separator the decoder expects there.
    QTest::newRow("no separator at 32") << KeyImageBuilder().end().set(32, "\x01").image() << dataError << "" << ""
                                        << none << unchangedStatus();
    // Blocks decoded before the error leave their configuration, as the reset does not touch it.
    QTest::newRow("no separator after a block") << collectedAudit().set(42, "\x07").image() << dataError << "" << ""
                                                << QStringList{"downloadDate=2024-03-06T09:30:00Z"}
                                                << unchangedStatus();
    // Type 0x80 is not one the decoder accepts. The events block before it yields no lock events
    // in the result, so events are dropped on a data error while configuration is kept.
    QTest::newRow("unknown block type") << KeyImageBuilder().events(1, {{5, 1, 2}}).block(0x80, "ab").end().image()
                                        << dataError << "" << "" << none << unchangedStatus();

    // Decoding stops at {0, 0, 0}; the record {6, 3, 4} after it is never read.
    QTest::newRow("all-zero record ends an events block")
        << KeyImageBuilder().events(1, {{5, 1, 2}, {0, 0, 0}, {6, 3, 4}}).end().image() << none << ""
        << "5/1/2/1/-1/-1" << none << unchangedStatus();
    // The last three bytes of the body are fewer than a record and are not read as one.
    QTest::newRow("record cut by the body length is not taken")
        << KeyImageBuilder().block(KeyImage::BlockEvents, QByteArray::fromHex("02000000090506" "000000")).end().image()
        << none << "" << "9/5/6/2/-1/-1" << none << unchangedStatus();
    // Record times are read as signed 32-bit values: 0xFFFFFFFF gives -1 and 0x80000000 gives
    // -2147483648.
    QTest::newRow("times are signed") << KeyImageBuilder().events(126, {{0xFFFFFFFF, 52, 1}, {0x80000000, 3, 4}}).end().image()
                                      << none << "-1/52/1/126/-1/-1 -2147483648/3/4/126/52/1" << "" << none
                                      << unchangedStatus();
    // Without a space after the version, the whole text becomes the name, the version is still
    // found as "1.00", and the description and date are set empty.
    QTest::newRow("keypad text without a space after the version")
        << KeyImageBuilder().keypadConfig("KEYPADv1.00ABCDEFGHIJKLMNOPQRSTU").end().image() << none << "" << ""
        << QStringList{"keypadName=KEYPADv1.00ABCDEFGHIJKLMNOPQRSTU", "keypadVersion=1.00", "keypadDescription=",
                       "keypadDate="}
        << unchangedStatus();

    // The payload is 8064 bytes: nothing is read at or past its end.
    QTest::newRow("chain ends on the last two bytes") << padded(8026).image(64) << none << "" << "" << none
                                                      << unchangedStatus();
    // By padded's rule the next separator sits at 36 + bodyLength: 8026 puts the 2-byte end block
    // at 8062..8063, just inside the 8064-byte payload; 8027 leaves room for only one of its
    // bytes, and 8028 puts the separator at 8064 itself.
    QTest::newRow("chain without an end block") << padded(8027).image(64) << dataError << "" << "" << none
                                                << unchangedStatus();
    QTest::newRow("separator past the payload") << padded(8028).image(64) << dataError << "" << "" << none
                                                << unchangedStatus();
    // A 9000-byte body cannot fit in the 8064-byte payload, so the block is rejected even though
    // the events block before it is valid.
    QTest::newRow("events body past the payload")
        << KeyImageBuilder().events(1, {{5, 1, 2}}).block(KeyImage::BlockEvents, QByteArray(9000, '\0')).image(64)
        << dataError << "" << "" << none << unchangedStatus();
    // The configuration block starts at 36 + 7974 = 8010 and its body holds only the lock number,
    // so the lock's text would have to lie past 8064.
    QTest::newRow("lock text past the payload") << padded(7974).block(KeyImage::BlockConfig, "\x01").end().image(64)
                                                << dataError << "" << "" << none << unchangedStatus();
    // The 10-byte date block starts at 36 + 8019 = 8055 and would end at 8064, one byte past the
    // payload.
    QTest::newRow("date block past the payload") << padded(8019).date(2024, 1, 1, 0, 0, 0).image(64) << dataError
                                                 << "" << "" << none << unchangedStatus();
}

void TestKeyImage::decode()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, messages);
    QFETCH(QString, keypadEvents);
    QFETCH(QString, lockEvents);
    QFETCH(QStringList, config);
    QFETCH(QByteArray, userStatus);
    QCOMPARE(image.size(), 8192);

    // Filled with PreviousStatus so the expected userStatus can show which slots the decoder
    // wrote.
    unsigned char status[UserSlotCount];
    std::memset(status, PreviousStatus, sizeof status);
    const KeyImage::Decoded d =
        KeyImage::ParseEventsBuffer(reinterpret_cast<const unsigned char *>(image.constData()), previousConfig(), status);

    QCOMPARE(messageNames(d.messages), messages);
    // resetRequired must be set exactly when a data error is reported, whether or not checksums
    // failed.
    QCOMPARE(d.resetRequired, messages.contains("data"));
    QCOMPARE(describe(d.keypadEvents), keypadEvents);
    QCOMPARE(describe(d.lockEvents), lockEvents);
    QCOMPARE(configChanges(d.config), config);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.userStatus), int(UserSlotCount)).toHex(' '),
             userStatus.toHex(' '));
}

void TestKeyImage::collectedBySimulator()
{
    // Lock 2 shows up as device 2 in the lock events, and "window 05" decodes as openWindow "5".
    const QByteArray scenario = "family ambrel\n"
                                "keypad name KEYPD\n"
                                "keypad firmware 4.02\n"
                                "keypad description KPD200\n"
                                "keypad date 15/03/21\n"
                                "event keypad 2024-01-02 08:00:00 64 3\n"
                                "event keypad 2024-01-02 08:00:05 52 1\n"
                                "lock 2 serial C21034567\n"
                                "lock 2 name CV200\n"
                                "lock 2 firmware 3.07\n"
                                "lock 2 delay 10\n"
                                "lock 2 window 05\n"
                                "lock 2 users 0-1 installed 2 disabled 3 deleted 59 deleted 60 installed\n"
                                "event lock 2 2024-03-05 14:07:09 1 7\n"
                                "event lock 2 2024-03-05 14:17:31 5 0\n"
                                "key collect lock 2 at 2024-03-06 09:30:00\n";
    QString error;
    const QByteArray image = SimulatorProcess::collectKeyImage(scenario, &error);
    QVERIFY2(image.size() == 8192, qPrintable(error));

    unsigned char status[UserSlotCount];
    std::memset(status, PreviousStatus, sizeof status);
    const KeyImage::Decoded d =
        KeyImage::ParseEventsBuffer(reinterpret_cast<const unsigned char *>(image.constData()), previousConfig(), status);

    QCOMPARE(messageNames(d.messages), QStringList());
    // The simulator writes the newest record first, so 08:00:05 comes before 08:00:00 and carries
    // no previous record.
    QCOMPARE(describe(d.keypadEvents), QStringLiteral("%1/52/1/126/-1/-1 %2/64/3/126/52/1")
                                           .arg(secs(2024, 1, 2, 8, 0, 5))
                                           .arg(secs(2024, 1, 2, 8, 0, 0)));
    QCOMPARE(describe(d.lockEvents), QStringLiteral("%1/5/0/2/-1/-1 %2/1/7/2/5/0")
                                         .arg(secs(2024, 3, 5, 14, 17, 31))
                                         .arg(secs(2024, 3, 5, 14, 7, 9)));
    QCOMPARE(configChanges(d.config), CollectedConfig);

    // Installed 0, disabled 1, deleted 2, unused 3, each shifted to its place in the byte;
    // slot 60 lies beyond what a key carries.
    QByteArray expected = unchangedStatus();
    // Installed 0, disabled 1, deleted 2 and unused 3, placed at bits 2*(slot%4); slot 2 gives 1
    // << 4 = 0x10 and slot 5 gives 3 << 2 = 0x0C, while slot 60 keeps PreviousStatus.
    for (int slot = 0; slot < 60; ++slot) {
        const int s = slot <= 1 ? 0 : slot == 2 ? 1 : slot == 3 || slot == 59 ? 2 : 3;
        expected[slot] = char(s << 2 * (slot % 4));
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.userStatus), int(UserSlotCount)).toHex(' '),
             expected.toHex(' '));
}

// A long trail does not fit: the key holds the newest records of both devices up to its last
// block, and every block passes its checksum.
void TestKeyImage::collectedFullKey()
{
    // The scenario file comes from the directory in the BHA_SCENARIOS macro; a collect command for
    // lock 1 is appended to it.
    QFile file(QStringLiteral(BHA_SCENARIOS "/ambrel.scn"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray scenario = file.readAll() + "key collect lock 1 at 2024-01-01 12:00:00\n";
    QString error;
    const QByteArray image = SimulatorProcess::collectKeyImage(scenario, &error);
    QVERIFY2(image.size() == 8192, qPrintable(error));

    // What the devices hold, newest first, from the simulator's dump.
    QTemporaryDir dir;
    QFile copy(dir.filePath("ambrel.scn"));
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(scenario) == scenario.size());
    copy.close();
    QProcess dump;
    // The simulator is run again on a copy of the same scenario with --dump, which prints each
    // device's records newest first; only keypad and lock1 lines are kept.
    dump.start(SimulatorProcess::program(), {"--scenario", copy.fileName(), "--dump"});
    QVERIFY(dump.waitForFinished(10000) && dump.exitCode() == 0);
    const QRegularExpression line(R"(^(keypad|lock1) (\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+) code +(\d+) user +(\d+)$)",
                                  QRegularExpression::MultilineOption);
    QStringList keypadTrail, lockTrail;
    for (auto it = line.globalMatch(QString::fromLatin1(dump.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qint64 time = secs(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                                 m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
        (m.captured(1) == "keypad" ? keypadTrail : lockTrail)
            << QStringLiteral("%1/%2/%3").arg(time).arg(m.captured(8)).arg(m.captured(9));
    }
    QVERIFY(!keypadTrail.isEmpty() && !lockTrail.isEmpty());

    // Zeroed status and a default Config: this test checks only messages and events.
    unsigned char status[UserSlotCount] = {};
    const KeyImage::Decoded d =
        KeyImage::ParseEventsBuffer(reinterpret_cast<const unsigned char *>(image.constData()), Config(), status);
    QCOMPARE(messageNames(d.messages), QStringList());

    auto trail = [](const EventList &events) {
        QStringList out;
        for (const EventsTable &e : events)
            out << QStringLiteral("%1/%2/%3").arg(e.time).arg(e.code).arg(e.user);
        return out;
    };
    QCOMPARE(trail(d.keypadEvents), keypadTrail);  // the keypad's short trail fits whole
    // The lock trail must be longer than what the key holds, and the records that are held must be
    // its newest ones, in order.
    QVERIFY(d.lockEvents.size() < lockTrail.size());
    QCOMPARE(trail(d.lockEvents), lockTrail.mid(0, d.lockEvents.size()));
    // Full: header, date (10), two configuration blocks (89 + 37), two events blocks (5 + 6n
    // each) and the end (2) leave no room for one more record.
    const int used = 32 + 10 + 89 + 37 + 2 * 5 + 6 * (d.keypadEvents.size() + d.lockEvents.size()) + 2;
    QVERIFY2(used <= KeyImage::PayloadSize && used + 6 > KeyImage::PayloadSize, qPrintable(QString::number(used)));
}

void TestKeyImage::mainWindowShowsTheKey_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("boxes");  // "icon|title|text"
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("lockSN");
    // True when the window's keyImage must end up all zero.
    QTest::addColumn<bool>("reset");  // keyImage zeroed by the reset

    const QString critical = QStringLiteral("critical|Brevant Harlen Audit|");
    // Block 1's broken checksum brings one "CRC error" box, yet all five rows are shown. The
    // keypad record with time 0 has an empty date column, and user 0 shows as "Master".
    QByteArray withBadBlock = collectedAudit().image();
    KeyImageBuilder::breakChecksum(withBadBlock, 1);
    QTest::newRow("collected audit with a bad block")
        << withBadBlock << QStringList{critical + "CRC error"}
        << QStringList{"1|Keypad|05/03/2024 14.20.00|Option 3|Configuration changed (64)",
                       "2|Keypad||Master|Menu access (58)", "3|Lock|05/03/2024 14.17.31|Master|Bolt open (5)",
                       "4|Lock|05/03/2024 14.07.09|User 07|Valid code (1)",
                       "5|Keypad|05/03/2024 14.00.00||Weekly time lock changed (52)"}
        << "C21034567" << false;

    // Byte 131 lies just past the fixed lock positions 109..130; with block 0's checksum also
    // broken, a CRC box and a data-error box appear, no rows or serial are shown, and keyImage is
    // reset.
    QByteArray damaged = collectedAudit().set(131, "\x09").image();
    KeyImageBuilder::breakChecksum(damaged, 0);
    QTest::newRow("damaged key") << damaged << QStringList{critical + "CRC error", critical + "Dallas key data error"}
                                 << QStringList() << "" << true;
    // A freshly created key brings only an information box and leaves keyImage as it was.
    QTest::newRow("created key") << createdKey(0x21)
                                 << QStringList{"information|Brevant Harlen Audit|The Dallas audit key is empty"}
                                 << QStringList() << "" << false;
}

// The key-read chain as the read handler runs it, on the window: decode the key image, merge,
// filter, fill the table.
void TestKeyImage::mainWindowShowsTheKey()
{
    QFETCH(QByteArray, image);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, rows);
    QFETCH(QString, lockSN);
    QFETCH(bool, reset);

    // No port is offered to the window.
    MainWindow window(nullptr, [] { return QStringList(); });
    // Starts from an emptied window, then copies only the used part of the image into keyImage,
    // which the read chain decodes in place.
    window.ResetContent();
    window.directAudit = false;
    std::memcpy(window.keyImage, image.constData(), KeyImageUsedSize);

    QStringList shown;
    TestSupport::driveModals(
        [&window] {
            window.ParseEventsBuffer(window.keyImage);
            window.MergeEvents();
            window.FilterEvents();
            window.ParseListView();
        },
        [&shown](QWidget *modal) {
            // Message boxes are recorded as "icon|title|text"; any other modal is passed over
            // without being recorded.
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box)
                shown << QStringLiteral("%1|%2|%3")
                             .arg(box->icon() == QMessageBox::Critical      ? "critical"
                                  : box->icon() == QMessageBox::Information ? "information"
                                                                            : "other")
                             .arg(box->windowTitle(), box->text());
            return false;
        });
    QCOMPARE(shown, boxes);

    const auto *table = window.findChild<QTableWidget *>("tableWidget");
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < table->columnCount(); ++column)
            line << table->item(row, column)->text();
        cells << line.join('|');
    }
    QCOMPARE(cells, rows);
    QCOMPARE(window.findChild<QLabel *>("labelLockSN")->text(), lockSN);
    // keyImage must equal the input unless the chain reset it, and then the whole buffer, past the
    // used size too, must be zero.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(window.keyImage), int(KeyImageUsedSize)) == image, !reset);
    if (reset)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(window.keyImage), int(KeyImageSize)),
                 QByteArray(int(KeyImageSize), '\0'));
}

QTEST_MAIN(TestKeyImage)
#include "tst_keyimage.moc"
