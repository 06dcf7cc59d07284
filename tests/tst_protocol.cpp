/*
 * Tests Protocol's frame builders, CRC and family seeds directly on byte buffers, and its cipher
 * requests through a device simulator that runs as a separate process behind a serial link. Each
 * builder writes into a buffer of given capacity and returns the bytes written, or 0 when the
 * buffer is too small, and each frame checked here ends in a CRC byte seeded by the device family.
 * EncryptDue and DecryptDue transform a frame in place by asking the interface. Unless told the
 * port is already in interface mode, they switch it away from the 2400-baud lock link for the
 * request and back afterwards, and the frame's CRC checks out again when they return. Simulator
 * tests are skipped when the simulator is not built; what they check is its log of received
 * frames, their modes and the port speeds.
 */
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QSerialPort>
#include <QSet>
#include <cstring>
#include <QtTest>
#include <functional>

using Builder = std::function<int(unsigned char *buf, int capacity)>;
// Registers Builder with Qt's meta-type system so that builders_data rows can carry lambdas in a
// QTest column; each lambda writes a frame and returns its length, or 0.
Q_DECLARE_METATYPE(Builder)

namespace {

// Makes a byte array from int literals, each truncated to its low byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Copies exactly len bytes, zeros included; a C-string constructor would stop at the first zero.
QByteArray toBytes(const unsigned char *buf, int len)
{
    return QByteArray(reinterpret_cast<const char *>(buf), len);
}

// Fixed key for the cipher calls that open no session; encipheredOptionReadFromKeypad uses the key
// the keypad returns instead.
const unsigned char SessionKey[4] = {0x11, 0x22, 0x33, 0x44};

// 32 bytes long, the span compared at the end of encipheredOptionReadFromKeypad.
const QByteArray KeypadIdent("CORVANE-KPD200-v4.02-15/03/21-AB");

// Simulator script for a keypad of the named family and version that identifies itself with
// KeypadIdent; fault lines are appended unchanged.
QByteArray keypadScenario(const QByteArray &faults = {})
{
    return "family corvane\nkeypad version 24\nkeypad ident " + KeypadIdent + "\n" + faults;
}

// Speed of the simulator's last port setting; value() gives an empty string while none is logged,
// so QTRY_COMPARE keeps waiting instead of failing on a bad index.
QString lastSpeed(const SimulatorProcess &sim)
{
    return sim.speeds().value(sim.speeds().size() - 1);
}

// The modes in which the simulator received cipher requests (interface frames with
// command 0x03 or 0x02 in byte 1).
QStringList cipherRequestModes(const SimulatorProcess &sim)
{
    QStringList modes;
    for (const SimulatorLogLine &line : sim.log()) {
        const QByteArray frame = line.bytes();
        // Only received lines count, and frames starting with 0x7E are left out; the size check
        // keeps at(1) within a one-byte frame.
        if (line.kind == QLatin1String("rx") && frame.size() > 1 && quint8(frame.at(0)) != 0x7E
            && (frame.at(1) == Protocol::Code::Encipher || frame.at(1) == Protocol::Code::Decipher))
            modes << line.mode;
    }
    return modes;
}

// A macro rather than a function, because QSKIP and QVERIFY2 must return from the calling test;
// do/while(0) makes it a single statement.
#define REQUIRE_SIMULATOR(sim, scenario)                                               \
    do {                                                                              \
        if (!SimulatorProcess::available())                                          \
            QSKIP("the device simulator is not built");                              \
        QVERIFY2((sim).start(scenario), qPrintable((sim).errorString()));            \
    } while (0)

}  // namespace

class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crcCheckValue();
    void crcOfEmptyRangeIsSeed();
    void seedForFamily_data();
    void seedForFamily();
    void builders_data();
    void builders();
    void readOption_data();
    void readOption();
    void readOptionRandomByteNeverFF();
    void encryptLengthOutOfRangeTouchesNothing_data();
    void encryptLengthOutOfRangeTouchesNothing();
    void cipherRequestReturnsToLockLinkMode_data();
    void cipherRequestReturnsToLockLinkMode();
    void cipherRequestInInterfaceModeKeepsPort();
    void cipherRoundTripGivesPlainPayload();
    void cipherAnswerCapacity_data();
    void cipherAnswerCapacity();
    void encipheredOptionReadFromKeypad_data();
    void encipheredOptionReadFromKeypad();
};

void TestProtocol::initTestCase()
{
    // Gives the whole run a fresh application directory, so stored settings from earlier runs do
    // not reach these tests.
    TestSupport::useFreshApplicationDir();
}

void TestProtocol::crcCheckValue()
{
    const QByteArray text("123456789");
    const auto *data = reinterpret_cast<const unsigned char *>(text.constData());
    // The third argument is the last index, inclusive: 0 to 8 covers all nine characters.
    QCOMPARE(int(Protocol::Crc(data, 0, 8, 0x00)), 0xA1);
    // Only the range given counts: the CRC of "234" alone differs from the whole text's.
    QCOMPARE(Protocol::Crc(data, 1, 3, 0x00), Protocol::Crc(reinterpret_cast<const unsigned char *>("234"), 0, 2, 0x00));
}

void TestProtocol::crcOfEmptyRangeIsSeed()
{
    const unsigned char data[2] = {0x12, 0x34};
    // A last index of 0 before a first index of 1 is an empty range, so the register stays at the
    // seed 0x6D.
    QCOMPARE(int(Protocol::Crc(data, 1, 0, 0x6D)), 0x6D);
}

void TestProtocol::seedForFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("seed");
    QTest::newRow("Corvane") << 0 << 0x15;
    QTest::newRow("Tolvik") << 1 << 0xE1;
    QTest::newRow("Ambrel") << 2 << 0x6D;
    QTest::newRow("Ambrel 2 users") << 3 << 0xF5;
    // Family numbers outside 0 to 2, here 7 and -1, give the same seed as family 3.
    QTest::newRow("unknown high") << 7 << 0xF5;
    QTest::newRow("unknown negative") << -1 << 0xF5;
}

void TestProtocol::seedForFamily()
{
    QFETCH(int, family);
    QFETCH(int, seed);
    QCOMPARE(int(Protocol::SeedForFamily(family)), seed);
}

void TestProtocol::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QByteArray>("expected");  // without the CRC byte when crc is -1
    QTest::addColumn<int>("crc");
    QTest::addColumn<int>("crcSeed");

    // Known frames, CRC included.
    QTest::newRow("CheckPresence") << Builder([](unsigned char *b, int c) { return Protocol::CheckPresence(b, c); })
                                   << bytes({0x03, 0x06}) << 0x9B << 0x15;
    // The same bytes under another seed end in another CRC byte: 0x4C under 0x15, 0x5F under 0xE1.
    QTest::newRow("OpenSession 0x15") << Builder([](unsigned char *b, int c) { return Protocol::OpenSession(b, c, 0x15); })
                                      << bytes({0x7E, 0x04, 0xA2}) << 0x4C << 0x15;
    QTest::newRow("OpenSession 0xE1") << Builder([](unsigned char *b, int c) { return Protocol::OpenSession(b, c, 0xE1); })
                                      << bytes({0x7E, 0x04, 0xA2}) << 0x5F << 0xE1;
    QTest::newRow("AuditStart lock 1") << Builder([](unsigned char *b, int c) { return Protocol::AuditStart(1, b, c, 0x15); })
                                       << bytes({0x01, 0x06, 0x2D, 0x00, 0x00}) << 0xEE << 0x15;
    QTest::newRow("StatusRequest lock 2") << Builder([](unsigned char *b, int c) { return Protocol::StatusRequest(2, b, c, 0xE1); })
                                          << bytes({0x02, 0x04, 0x26}) << 0xE6 << 0xE1;
    // In the ReadDallas, WriteDallas and CheckPresence rows, byte 0 equals the whole frame length
    // with its CRC; in the others, byte 1 does. For example, ReadDallas has five bytes plus the
    // CRC, which gives 6.
    QTest::newRow("ReadDallas page 1") << Builder([](unsigned char *b, int c) { return Protocol::ReadDallas(b, c, 0x00, 0x20); })
                                       << bytes({0x06, 0x04, 0x00, 0x20, 0x20}) << 0xDE << 0x15;

    // The other frames: their bytes, closed by a CRC that checks out with their seed.
    QTest::newRow("CloseSession") << Builder([](unsigned char *b, int c) { return Protocol::CloseSession(b, c, 0x6D); })
                                  << bytes({0x7E, 0x04, 0xA3}) << -1 << 0x6D;
    QTest::newRow("VersionRequest") << Builder([](unsigned char *b, int c) { return Protocol::VersionRequest(b, c, 0xF5); })
                                    << bytes({0x7E, 0x04, 0xA4}) << -1 << 0xF5;
    QTest::newRow("ReportRequest lock 5") << Builder([](unsigned char *b, int c) { return Protocol::ReportRequest(5, b, c, 0xE1); })
                                          << bytes({0x05, 0x04, 0x23}) << -1 << 0xE1;
    QTest::newRow("AuditStartExt lock 3") << Builder([](unsigned char *b, int c) { return Protocol::AuditStartExt(3, b, c, 0x6D); })
                                          << bytes({0x03, 0x06, 0x6D, 0x00, 0x00}) << -1 << 0x6D;
    QTest::newRow("AuditStart keypad") << Builder([](unsigned char *b, int c) { return Protocol::AuditStart(0x7E, b, c, 0xF5); })
                                       << bytes({0x7E, 0x06, 0x2D, 0x00, 0x00}) << -1 << 0xF5;
    QTest::newRow("AuditNext keypad") << Builder([](unsigned char *b, int c) { return Protocol::AuditNext(0x7E, b, c, 0x15); })
                                      << bytes({0x7E, 0x04, 0x8D}) << -1 << 0x15;
    QTest::newRow("AuditNextExt lock 4") << Builder([](unsigned char *b, int c) { return Protocol::AuditNextExt(4, b, c, 0xE1); })
                                         << bytes({0x04, 0x04, 0x7D}) << -1 << 0xE1;
    // ReadDallas takes no seed argument, so its rows are checked with 0x15.
    QTest::newRow("ReadDallas page 255") << Builder([](unsigned char *b, int c) { return Protocol::ReadDallas(b, c, 0x1F, 0xE0); })
                                         << bytes({0x06, 0x04, 0x1F, 0xE0, 0x20}) << -1 << 0x15;
    QTest::newRow("WriteDallas 3 bytes") << Builder([](unsigned char *b, int c) {
        const unsigned char data[3] = {0xAA, 0x00, 0xFF};
        return Protocol::WriteDallas(b, c, 0x01, 0x40, data, 3);
    }) << bytes({0x09, 0x05, 0x01, 0x40, 0x03, 0xAA, 0x00, 0xFF}) << -1 << 0x15;
    // Byte 0 is 38, the whole frame: 5 header bytes, 32 data bytes and the CRC.
    QTest::newRow("WriteDallas page of 32") << Builder([](unsigned char *b, int c) {
        unsigned char data[32];
        for (int i = 0; i < 32; ++i)
            data[i] = static_cast<unsigned char>(0xF0 - i);
        return Protocol::WriteDallas(b, c, 0x00, 0x20, data, 32);
    }) << [] {
        QByteArray head = bytes({38, 0x05, 0x00, 0x20, 32});
        for (int i = 0; i < 32; ++i)
            head.append(static_cast<char>(0xF0 - i));
        return head;
    }() << -1 << 0x15;
}

// Each builder writes its frame with an exact capacity, and with a capacity one byte short
// writes nothing and returns 0.
void TestProtocol::builders()
{
    QFETCH(Builder, build);
    QFETCH(QByteArray, expected);
    QFETCH(int, crc);
    QFETCH(int, crcSeed);
    // Full frame size: the expected bytes plus one CRC byte.
    const int length = expected.size() + 1;

    unsigned char buf[64];
    // 0xA5 fills the buffer so that any byte written outside the frame shows up.
    std::fill(std::begin(buf), std::end(buf), 0xA5);
    QCOMPARE(build(buf, length), length);
    QCOMPARE(toBytes(buf, length - 1), expected);
    // Rows with -1 have no known CRC byte; the register check below still proves it right.
    if (crc >= 0)
        QCOMPARE(int(buf[length - 1]), crc);
    // A frame followed by its own CRC leaves a zero register: the closing byte is right.
    QCOMPARE(int(Protocol::Crc(buf, 0, length - 1, static_cast<unsigned char>(crcSeed))), 0);
    // The byte right after the frame must be untouched, so nothing is written past the returned
    // length.
    QCOMPARE(int(buf[length]), 0xA5);

    std::fill(std::begin(buf), std::end(buf), 0xA5);
    // With one byte too few, 0 is returned and the whole buffer is still 0xA5, so no frame is
    // written in part.
    QCOMPARE(build(buf, length - 1), 0);
    QCOMPARE(toBytes(buf, sizeof buf), QByteArray(sizeof buf, char(0xA5)));
}

void TestProtocol::readOption_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QByteArray>("signature");
    // Protocol's two three-byte tables are pinned to fixed values first, so a change to them fails
    // here and not only in the rows.
    const QByteArray corvane = toBytes(Protocol::fahkfeqfsQqlztzt, 3);
    const QByteArray others = toBytes(Protocol::avtqfuzdkRgslui, 3);
    QCOMPARE(corvane, bytes({0xD8, 0x25, 0x4B}));
    QCOMPARE(others, bytes({0x62, 0xF3, 0x19}));
    // Seed 0x15 gets the first table and the other three family seeds get the second.
    QTest::newRow("Corvane 0x15") << 0x15 << corvane;
    QTest::newRow("Tolvik 0xE1") << 0xE1 << others;
    QTest::newRow("Ambrel 0x6D") << 0x6D << others;
    QTest::newRow("Ambrel 2 users 0xF5") << 0xF5 << others;
}

void TestProtocol::readOption()
{
    QFETCH(int, seed);
    QFETCH(QByteArray, signature);
    unsigned char buf[64];
    std::fill(std::begin(buf), std::end(buf), 0xA5);
    // The capacity of 11 is exactly the frame, and byte 1, 0x0B, is that same length.
    QCOMPARE(Protocol::ReadOption(buf, 11, 0xF0, 0x10, 0x20, static_cast<unsigned char>(seed)), 11);
    QCOMPARE(toBytes(buf, 3), bytes({0x7E, 0x0B, 0xB4}));
    // Byte 3 is skipped because it is drawn at random; readOptionRandomByteNeverFF checks it.
    QCOMPARE(toBytes(buf + 4, 3), signature);
    // The three arguments follow the table unchanged in bytes 7 to 9, and byte 10 is the CRC.
    QCOMPARE(toBytes(buf + 7, 3), bytes({0xF0, 0x10, 0x20}));
    QCOMPARE(int(Protocol::Crc(buf, 0, 10, static_cast<unsigned char>(seed))), 0);
    // The sentinel after byte 10 shows that nothing is written past the frame.
    QCOMPARE(int(buf[11]), 0xA5);

    std::fill(std::begin(buf), std::end(buf), 0xA5);
    // With a capacity of 10, one byte short, the call returns 0 and leaves the buffer untouched.
    QCOMPARE(Protocol::ReadOption(buf, 10, 0xF0, 0, 32, static_cast<unsigned char>(seed)), 0);
    QCOMPARE(toBytes(buf, sizeof buf), QByteArray(sizeof buf, char(0xA5)));
}

void TestProtocol::readOptionRandomByteNeverFF()
{
    unsigned char buf[11];
    QSet<int> seen;
    // Over 50000 frames, a value from 0 to 254 drawn evenly is missed with negligible chance, so
    // fewer than 255 distinct values means the range is narrower.
    for (int i = 0; i < 50000; ++i) {
        QCOMPARE(Protocol::ReadOption(buf, sizeof buf, 0xF0, 0, 32, 0xE1), 11);
        QVERIFY2(buf[3] != 0xFF, "byte 3 of ReadOption must never be 255");
        seen.insert(buf[3]);
    }
    // Drawn anew for every frame over the whole range 0..254.
    QCOMPARE(seen.size(), 255);
}

void TestProtocol::encryptLengthOutOfRangeTouchesNothing_data()
{
    QTest::addColumn<int>("length");
    // 4 and 65 lie outside the lengths EncryptDue accepts, while 11 and 40 are accepted in the
    // tests below.
    QTest::newRow("4 bytes") << 4;
    QTest::newRow("65 bytes") << 65;
}

void TestProtocol::encryptLengthOutOfRangeTouchesNothing()
{
    QFETCH(int, length);
    QSerialPort port;
    unsigned char frame[80];
    for (int i = 0; i < 80; ++i)
        frame[i] = static_cast<unsigned char>(i);
    const QByteArray before = toBytes(frame, sizeof frame);
    // The frame is rejected before the port is used: it stays unchanged, and the port stays closed
    // and is never given a name.
    QCOMPARE(Protocol::EncryptDue(&port, QStringLiteral("/dev/null-port"), frame,
                                  static_cast<unsigned char>(length), SessionKey, 0x15, false),
             0);
    QCOMPARE(toBytes(frame, sizeof frame), before);
    QVERIFY(!port.isOpen());
    QVERIFY(port.portName().isEmpty());
}

void TestProtocol::cipherRequestReturnsToLockLinkMode_data()
{
    QTest::addColumn<bool>("decipher");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests");
    // expected is the length returned on success, or 0; requests is how many cipher frames the
    // simulator receives.
    QTest::newRow("encipher, answered") << false << QByteArray() << 11 << 1;
    QTest::newRow("decipher, answered") << true << QByteArray() << 11 << 1;
    // With the interface silent, the request is sent a second time and then given up.
    QTest::newRow("encipher, interface silent") << false << QByteArray("fault silent interface cipher\n") << 0 << 2;
    QTest::newRow("decipher, interface silent") << true << QByteArray("fault silent interface cipher\n") << 0 << 2;
    // An answer that does not carry the whole payload counts as none: half a transformed
    // payload would pass for data.
    QTest::newRow("encipher, answer one byte short") << false
                                                     << QByteArray("fault truncate interface Encipher length=8\n")
                                                     << 0 << 1;
    // A short answer is not retried: the simulator receives only one request.
    QTest::newRow("decipher, answer one byte short") << true
                                                     << QByteArray("fault truncate interface Decipher length=8\n")
                                                     << 0 << 1;
}

// The request goes out at 19200 baud; afterwards the port is open at 2400 baud again, also
// when the interface never answered (then after exactly one repetition).
void TestProtocol::cipherRequestReturnsToLockLinkMode()
{
    QFETCH(bool, decipher);
    QFETCH(QByteArray, fault);
    QFETCH(int, expected);
    QFETCH(int, requests);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario(fault));
    QSerialPort port;
    // false opens the port in lock-link mode, which the simulator then logs as 2400.
    QVERIFY(OpenPort(&port, sim.slavePath(), false));
    // The simulator logs from its own process, so its speed is polled until it shows.
    QTRY_COMPARE(lastSpeed(sim), QStringLiteral("2400"));

    unsigned char frame[16] = {};
    // Any valid 11-byte frame serves as the payload; ReadOption provides one with a CRC under seed
    // 0x15.
    QCOMPARE(Protocol::ReadOption(frame, sizeof frame, 0xF0, 0, 32, 0x15), 11);
    const QByteArray plain = toBytes(frame, 11);
    const int result = decipher ? Protocol::DecryptDue(&port, sim.slavePath(), frame, 11, SessionKey, 0x15, false)
                                : Protocol::EncryptDue(&port, sim.slavePath(), frame, 11, SessionKey, 0x15, false);
    QCOMPARE(result, expected);
    if (expected == 0)
        QCOMPARE(toBytes(frame, 11), plain);  // the payload is left as it was
    QVERIFY(port.isOpen());
    QCOMPARE(port.baudRate(), 2400);
    QCOMPARE(int(Protocol::Crc(frame, 0, 10, 0x15)), 0);  // closed again with the family seed
    // The simulator's side also ends at 2400, so the switch back reached the line.
    QTRY_COMPARE(lastSpeed(sim), QStringLiteral("2400"));
    QStringList expectedModes;
    for (int i = 0; i < requests; ++i)
        expectedModes << QStringLiteral("iface");
    // Each request reached the simulator in interface mode, none in lock-link mode.
    QCOMPARE(cipherRequestModes(sim), expectedModes);

    // Still usable in lock-link mode: the keypad answers.
    unsigned char request[8];
    // VersionRequest carries 0xA4 in byte 2; an answer with the same byte shows the 2400-baud link
    // still works.
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    QVERIFY(SendCommand(&port, request, length, answer, sizeof answer, false) > 0);
    QCOMPARE(int(answer[2]), 0xA4);
}

void TestProtocol::cipherRequestInInterfaceModeKeepsPort()
{
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort port;
    // true opens the port straight in interface mode at 19200.
    QVERIFY(OpenPort(&port, sim.slavePath(), true));
    QTRY_COMPARE(lastSpeed(sim), QStringLiteral("19200"));
    // Speed changes logged so far; the count must not grow during the request.
    const int speedLines = sim.speeds().size();

    unsigned char frame[16] = {};
    QCOMPARE(Protocol::ReadOption(frame, sizeof frame, 0xF0, 0, 32, 0x15), 11);
    // The last argument tells EncryptDue the port is already in interface mode, so it sends
    // without switching speed.
    QCOMPARE(Protocol::EncryptDue(&port, sim.slavePath(), frame, 11, SessionKey, 0x15, true), 11);
    QVERIFY(port.isOpen());
    QCOMPARE(port.baudRate(), 19200);
    QCOMPARE(cipherRequestModes(sim), QStringList{QStringLiteral("iface")});
    QCOMPARE(sim.speeds().size(), speedLines);
}

void TestProtocol::cipherRoundTripGivesPlainPayload()
{
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char frame[64];
    // 40 bytes, well above ReadOption's 11; byte 1 carries the length, as in the builders.
    const int length = 40;
    frame[0] = 0x7E;
    frame[1] = length;
    frame[2] = 0xB4;
    // Payload bytes 3 to 38 come from i * 7 truncated to a byte; byte 39 is left for the CRC.
    for (int i = 3; i < length - 1; ++i)
        frame[i] = static_cast<unsigned char>(i * 7);
    // A last index of length - 2 covers bytes 0 to 38, and the CRC goes into byte 39.
    frame[length - 1] = Protocol::Crc(frame, 0, length - 2, 0xE1);
    const QByteArray plain = toBytes(frame, length);

    QCOMPARE(Protocol::EncryptDue(&port, sim.slavePath(), frame, length, SessionKey, 0xE1, false), length);
    // The three header bytes stay plain.
    QCOMPARE(toBytes(frame, 3), plain.left(3));
    // The 36 payload bytes, indices 3 to 38, must change.
    QVERIFY(toBytes(frame + 3, length - 4) != plain.mid(3, length - 4));
    // The CRC is recomputed over the enciphered bytes.
    QCOMPARE(int(Protocol::Crc(frame, 0, length - 1, 0xE1)), 0);

    QCOMPARE(Protocol::DecryptDue(&port, sim.slavePath(), frame, length, SessionKey, 0xE1, false), length);
    // Deciphering restores all 40 bytes, CRC included.
    QCOMPARE(toBytes(frame, length), plain);
}

void TestProtocol::cipherAnswerCapacity_data()
{
    QTest::addColumn<bool>("decipher");
    QTest::addColumn<int>("answerLength");
    QTest::addColumn<int>("expected");
    // One byte past each limit turns success into 0.
    QTest::newRow("encipher, 64-byte answer") << false << 64 << 11;
    QTest::newRow("encipher, 65-byte answer") << false << 65 << 0;
    QTest::newRow("decipher, 128-byte answer") << true << 128 << 11;
    QTest::newRow("decipher, 129-byte answer") << true << 129 << 0;
}

// The interface's answer may be up to 64 bytes long for an encipher request and up to 128
// for a decipher request; a longer one counts as no answer.
void TestProtocol::cipherAnswerCapacity()
{
    QFETCH(bool, decipher);
    QFETCH(int, answerLength);
    QFETCH(int, expected);
    SimulatorProcess sim;
    // A fault line that makes the interface answer with answerLength bytes.
    const QByteArray fault = QByteArray("fault oversize interface ") + (decipher ? "Decipher" : "Encipher")
                             + " length=" + QByteArray::number(answerLength) + "\n";
    REQUIRE_SIMULATOR(sim, keypadScenario(fault));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char frame[16] = {};
    QCOMPARE(Protocol::ReadOption(frame, sizeof frame, 0xF0, 0, 32, 0x15), 11);
    const QByteArray plain = toBytes(frame, 11);
    const int result = decipher ? Protocol::DecryptDue(&port, sim.slavePath(), frame, 11, SessionKey, 0x15, false)
                                : Protocol::EncryptDue(&port, sim.slavePath(), frame, 11, SessionKey, 0x15, false);
    QCOMPARE(result, expected);
    if (expected == 0)
        QCOMPARE(cipherRequestModes(sim).size(), 2);  // tried once more
    else
        QVERIFY(toBytes(frame + 3, 7) != plain.mid(3, 7));
    // Both outcomes leave the port back at 2400.
    QCOMPARE(port.baudRate(), 2400);
}

void TestProtocol::encipheredOptionReadFromKeypad_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("identification, 32 bytes") << 32;
    // 60 bytes make the keypad's answer 68 bytes long, above the 64 allowed for an encipher answer
    // but within the 128 allowed for decipher.
    QTest::newRow("60 bytes: answer beyond 64") << 60;
}

// The whole chain a download uses: session key, enciphered ReadOption, deciphered answer.
void TestProtocol::encipheredOptionReadFromKeypad()
{
    QFETCH(int, count);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[64];
    unsigned char answer[256];
    // OpenSession's answer carries the session key in bytes 3 to 6, and the cipher calls below use
    // it instead of SessionKey.
    int length = Protocol::OpenSession(request, sizeof request, 0x15);
    // At least 7 bytes, so that bytes 3 to 6 exist.
    QVERIFY(SendCommand(&port, request, length, answer, sizeof answer, false) >= 7);
    QCOMPARE(int(answer[2]), 0xA2);
    unsigned char key[4];
    std::memcpy(key, answer + 3, 4);

    // count, the number of bytes asked for, goes in as the frame's last argument.
    length = Protocol::ReadOption(request, sizeof request, 0xF0, 0, static_cast<unsigned char>(count), 0x15);
    QCOMPARE(Protocol::EncryptDue(&port, sim.slavePath(), request, static_cast<unsigned char>(length), key, 0x15,
                                  false),
             length);
    // The enciphered request goes to the keypad over the lock link.
    const qint64 received = SendCommand(&port, request, length, answer, sizeof answer, false);
    // The answer is count plus 8 bytes long: 40 for 32, 68 for 60.
    QCOMPARE(received, qint64(count + 8));
    QCOMPARE(int(answer[2]), 0xB4);
    // Deciphered in place inside the answer buffer, which holds up to 256 bytes.
    QCOMPARE(Protocol::DecryptDue(&port, sim.slavePath(), answer, static_cast<unsigned char>(received), key, 0x15,
                                  false),
             int(received));
    // The identification starts at byte 7 of the plain answer; only its 32 bytes are compared,
    // even when 60 were read.
    QCOMPARE(toBytes(answer + 7, 32), KeypadIdent);
}

QTEST_MAIN(TestProtocol)
#include "tst_protocol.moc"
