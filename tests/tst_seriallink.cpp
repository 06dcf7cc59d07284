/*
 * Tests the serial-port layer in two groups. Pure helpers come first: the filter that keeps
 * detected ports with the flag and identifier 0xEA60, the merge of extra port names from the
 * settings file, and the mapping from Qt open errors to an OpenFailure kind. Then OpenPort,
 * SendCommand and ClosePort run against a device simulator on a pseudo-terminal, with a scenario
 * text that adds faults. Those tests skip when the simulator is not built. In these tests
 * SendCommand returns the byte count on success and -122, -123, -124 or -125 for a silent device,
 * an overflow, a deadline or a cancel.
 */
#include "app/AppPaths.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using PortList = QList<PortDescription>;
// Needed so that PortList can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(PortList)

namespace {

// A keypad of the Corvane family that answers normally, plus the faults given.
QByteArray keypadScenario(const QByteArray &faults = {})
{
    // The scenario is line-based text, so each fault passed in must end with its own newline.
    return QByteArray("family corvane\nkeypad version 24\n") + faults;
}

QByteArray toBytes(const unsigned char *buf, qint64 len)
{
    // Wraps a raw buffer so QCOMPARE can compare it and print it on failure; the length is cast to
    // int.
    return QByteArray(reinterpret_cast<const char *>(buf), int(len));
}

}  // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void filterInterfacePorts_data();
    void filterInterfacePorts();
    void mergeAdditionalPorts_data();
    void mergeAdditionalPorts();
    void enumPortsAppendsAdditionalInterfaces();
    void openPortFailsOnMissingDevice();

    void openPortSelectsLineMode_data();
    void openPortSelectsLineMode();
    void additionalInterfaceBySymlinkOpens();
    void silentDeviceGivesNoAnswerAfterFirstByteTimeout();
    void emptyRequestIsNeverAnswered();
    void answerInPiecesIsOneAnswer();
    void overlongAnswerLeavesBufferUntouched_data();
    void overlongAnswerLeavesBufferUntouched();
    void lostDeviceFailsAtOnce();
    void unreadInputIsDiscardedBeforeTheNextRequest();
    void babblingLineEndsTheExchange_data();
    void babblingLineEndsTheExchange();
    void cancelEndsTheWait_data();
    void cancelEndsTheWait();
    void openFailureIsClassified_data();
    void openFailureIsClassified();
    void openFailuresOnRealPorts();

private:
    void writeSettings(const QByteArray &text);
    bool startSimulator(SimulatorProcess &sim, const QByteArray &scenario, const QStringList &extra = {});

    QString appDir;
};

void TestSerialLink::initTestCase()
{
    appDir = TestSupport::useFreshApplicationDir();
}

void TestSerialLink::init()
{
    // Runs before every test function and data row, so AdditionalInterfaces written by one test
    // never affects the next.
    QFile::remove(AppPaths::settingsPath());
}

void TestSerialLink::writeSettings(const QByteArray &text)
{
    QFile file(AppPaths::settingsPath());
    // A failed QVERIFY in this void helper leaves only the helper; the failure is recorded but the
    // calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

bool TestSerialLink::startSimulator(SimulatorProcess &sim, const QByteArray &scenario, const QStringList &extra)
{
    if (!SimulatorProcess::available())
        return false;
    // extra is passed on unchanged, for example "--link <path>" to expose the simulator under a
    // symbolic link.
    const bool started = sim.start(scenario, extra);
    if (!started)
        qWarning("simulator did not start: %s", qPrintable(sim.errorString()));
    return started;
}

// This is a macro and not a function because QSKIP and QVERIFY2 must return from the test that
// uses it. It skips when the simulator is not built and fails when it will not start. The ##
// before __VA_ARGS__ drops the comma when no extra arguments are given, and do/while(0) makes it a
// single statement.
#define REQUIRE_SIMULATOR(sim, scenario, ...)                                  \
    do {                                                                      \
        if (!SimulatorProcess::available())                                  \
            QSKIP("the device simulator is not built");                      \
        QVERIFY2(startSimulator(sim, scenario, ##__VA_ARGS__), qPrintable(sim.errorString())); \
    } while (0)

void TestSerialLink::filterInterfacePorts_data()
{
    QTest::addColumn<PortList>("ports");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << PortList{} << QStringList{};
    // Each entry is {name, flag, identifier}. Only entries with the flag set and identifier 0xEA60
    // are kept, in input order.
    QTest::newRow("interface of any vendor, in order")
        << PortList{{"ttyUSB1", true, 0xEA60}, {"ttyS0", false, 0}, {"ttyUSB0", true, 0xEA60}}
        << QStringList{"ttyUSB1", "ttyUSB0"};
    QTest::newRow("other product") << PortList{{"ttyACM0", true, 0x6001}} << QStringList{};
    // The identifier alone is not enough; the flag must be set too.
    QTest::newRow("identifier value without the flag") << PortList{{"ttyS1", false, 0xEA60}} << QStringList{};
}

void TestSerialLink::filterInterfacePorts()
{
    QFETCH(PortList, ports);
    QFETCH(QStringList, expected);
    QCOMPARE(FilterInterfacePorts(ports), expected);
}

void TestSerialLink::mergeAdditionalPorts_data()
{
    QTest::addColumn<QStringList>("detected");
    QTest::addColumn<QStringList>("additional");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no additional") << QStringList{"ttyUSB0"} << QStringList{} << QStringList{"ttyUSB0"}
                                   << QStringList{"ttyUSB0"};
    // Additional names come after the detected ones and keep their settings order, not the order
    // in which they exist.
    QTest::newRow("appended after detected, in settings order")
        << QStringList{"ttyUSB0"} << QStringList{"/tmp/bh-sim", "/dev/pts/5"}
        << QStringList{"ttyUSB0", "/dev/pts/5", "/tmp/bh-sim"}
        << QStringList{"ttyUSB0", "/tmp/bh-sim", "/dev/pts/5"};
    // Names the predicate reports as missing are dropped, such as "/dev/pts/9" here.
    QTest::newRow("missing port skipped") << QStringList{} << QStringList{"/dev/pts/9", "ttyUSB3"}
                                          << QStringList{"ttyUSB3"} << QStringList{"ttyUSB3"};
    QTest::newRow("already detected not repeated")
        << QStringList{"ttyUSB0", "ttyUSB1"} << QStringList{"ttyUSB1", "ttyACM0"}
        << QStringList{"ttyUSB0", "ttyUSB1", "ttyACM0"} << QStringList{"ttyUSB0", "ttyUSB1", "ttyACM0"};
    QTest::newRow("named twice listed once") << QStringList{} << QStringList{"/dev/pts/5", "/dev/pts/5"}
                                             << QStringList{"/dev/pts/5"} << QStringList{"/dev/pts/5"};
    QTest::newRow("nothing detected, nothing exists") << QStringList{} << QStringList{"ttyUSB7"}
                                                      << QStringList{} << QStringList{};
}

void TestSerialLink::mergeAdditionalPorts()
{
    QFETCH(QStringList, detected);
    QFETCH(QStringList, additional);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    // The predicate answers from the "existing" column, so no files or devices are touched.
    QCOMPARE(MergeAdditionalPorts(detected, additional, [&](const QString &name) { return existing.contains(name); }),
             expected);
}

// The settings key lists port names; a real file stands in for a port that exists.
void TestSerialLink::enumPortsAppendsAdditionalInterfaces()
{
    const QStringList detected = FilterInterfacePorts(AvailablePorts());
    // With no settings file, which init() removed, EnumPorts returns exactly the filtered detected
    // ports.
    QCOMPARE(EnumPorts(), detected);

    QTemporaryDir dir;
    const QString present = dir.filePath("bh-port");
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = dir.filePath("no-such-port");

    // AdditionalPortNames returns the raw list split at ", " with duplicates kept, while EnumPorts
    // drops the missing name and repeats "present" only once.
    writeSettings("[General]\nAdditionalInterfaces=" + missing.toUtf8() + ", " + present.toUtf8() + ", "
                  + present.toUtf8() + "\n");
    QCOMPARE(AdditionalPortNames(), (QStringList{missing, present, present}));
    QCOMPARE(EnumPorts(), detected + QStringList{present});

    // A single name with no comma is also read as a one-element list.
    writeSettings("[General]\nAdditionalInterfaces=" + present.toUtf8() + "\n");
    QCOMPARE(EnumPorts(), detected + QStringList{present});
}

void TestSerialLink::openPortFailsOnMissingDevice()
{
    QSerialPort port;
    QVERIFY(!OpenPort(&port, QStringLiteral("/dev/bh-no-such-port"), false));
    QVERIFY(!port.isOpen());
    ClosePort(&port);  // closing a port that is not open does nothing
    QVERIFY(!port.isOpen());
}

void TestSerialLink::openPortSelectsLineMode_data()
{
    QTest::addColumn<bool>("interfaceMode");
    QTest::addColumn<QString>("speed");
    // Speeds are strings because sim.speeds() records them as text. Lock-link mode opens at 2400
    // baud and interface mode at 19200.
    QTest::newRow("lock-link mode") << false << "2400";
    QTest::newRow("interface mode") << true << "19200";
}

// On a pseudo-terminal DTR and RTS cannot be set: the port must still open and work.
void TestSerialLink::openPortSelectsLineMode()
{
    QFETCH(bool, interfaceMode);
    QFETCH(QString, speed);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());

    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), interfaceMode));
    QVERIFY(port.isOpen());
    QCOMPARE(port.error(), QSerialPort::NoError);
    QCOMPARE(port.baudRate(), speed.toInt());
    QCOMPARE(port.dataBits(), QSerialPort::Data8);
    QCOMPARE(port.parity(), QSerialPort::NoParity);
    QCOMPARE(port.stopBits(), QSerialPort::OneStop);
    QCOMPARE(port.flowControl(), QSerialPort::NoFlowControl);
    // QTRY_VERIFY retries until its timeout, since the simulator may record the new speed only
    // after OpenPort has returned.
    QTRY_VERIFY(sim.speeds().contains(speed));

    // The port is usable: in interface mode the reader answers CheckPresence, in lock-link
    // mode the keypad answers VersionRequest.
    unsigned char request[8];
    // Each builder writes the frame into request and returns its length.
    const int length = interfaceMode ? Protocol::CheckPresence(request, sizeof request)
                                     : Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    QVERIFY(SendCommand(&port, request, length, answer, sizeof answer, false) > 0);

    ClosePort(&port);
    QVERIFY(!port.isOpen());
}

// A port named by a symbolic link in the settings is listed and opens like any other.
void TestSerialLink::additionalInterfaceBySymlinkOpens()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("bh-sim");
    SimulatorProcess sim;
    // "--link" makes the simulator reachable under the temporary path, which is then named in the
    // settings.
    REQUIRE_SIMULATOR(sim, keypadScenario(), QStringList{"--link", link});

    writeSettings("[General]\nAdditionalInterfaces=" + link.toUtf8() + "\n");
    const QStringList ports = EnumPorts();
    QVERIFY(!ports.isEmpty());
    // Additional ports are appended after the detected ones, so the link must come last.
    QCOMPARE(ports.last(), link);

    QSerialPort port;
    QVERIFY(OpenPort(&port, link, false));
    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    const qint64 got = SendCommand(&port, request, length, answer, sizeof answer, false);
    QVERIFY(got >= 3);
    // A fixed byte of the reply is checked to show the keypad's answer really came through the
    // link.
    QCOMPARE(int(answer[2]), 0xA4);
}

void TestSerialLink::silentDeviceGivesNoAnswerAfterFirstByteTimeout()
{
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario("fault silent keypad\n"));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    // The buffer is filled with 0x5A so that any write by a failed exchange shows up in the final
    // comparison.
    std::fill(std::begin(answer), std::end(answer), 0x5A);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(SendCommand(&port, request, length, answer, sizeof answer, false), qint64(-122));
    const qint64 elapsed = clock.elapsed();
    // At least 780 ms shows the wait ran to its first-byte timeout and did not give up early;
    // under 1500 ms shows it did not hang.
    QVERIFY2(elapsed >= 780 && elapsed < 1500, qPrintable(QString::number(elapsed)));
    QCOMPARE(toBytes(answer, sizeof answer), QByteArray(sizeof answer, char(0x5A)));
}

// A frame of length 0 (what a worker sends after a failed cipher request) gets no answer.
void TestSerialLink::emptyRequestIsNeverAnswered()
{
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));
    unsigned char request[1] = {0};
    unsigned char answer[256];
    // Zero length with a non-empty buffer: the result must be 0 or negative, never a received
    // answer.
    QVERIFY(SendCommand(&port, request, 0, answer, sizeof answer, false) < 1);
}

void TestSerialLink::answerInPiecesIsOneAnswer()
{
    SimulatorProcess sim;
    // The first request is answered in one piece, the second in four pieces 30 ms apart.
    REQUIRE_SIMULATOR(sim, keypadScenario("fault split keypad VersionRequest skip=1 pieces=4 gap=30\n"));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char whole[256];
    const qint64 wholeLength = SendCommand(&port, request, length, whole, sizeof whole, false);
    // The unsplit first answer is the reference for the split one.
    QVERIFY(wholeLength >= 8);

    unsigned char pieces[256];
    const qint64 piecesLength = SendCommand(&port, request, length, pieces, sizeof pieces, false);
    // Equal length and bytes show SendCommand waited through each 30 ms gap instead of returning
    // after the first piece.
    QCOMPARE(piecesLength, wholeLength);
    QCOMPARE(toBytes(pieces, piecesLength), toBytes(whole, wholeLength));
    // Nothing of the split answer is left over for the next exchange.
    const qint64 again = SendCommand(&port, request, length, whole, sizeof whole, false);
    QCOMPARE(toBytes(whole, again), toBytes(pieces, piecesLength));
    // The simulator did split the second answer: its last piece left three 30 ms gaps
    // after the request.
    QList<SimulatorLogLine> received, sent;
    for (const SimulatorLogLine &line : sim.log()) {
        if (line.kind == "rx")
            received << line;
        else if (line.kind == "tx")
            sent << line;
    }
    // Three requests and three answers, so index 1 is the split exchange.
    QCOMPARE(received.size(), 3);
    QCOMPARE(sent.size(), 3);
    const double spread = sent.at(1).seconds - received.at(1).seconds;
    // Three gaps of 30 ms make 90 ms after the request; 0.085 s leaves 5 ms of timing slack.
    QVERIFY2(spread >= 0.085, qPrintable(QString::number(spread)));
}

void TestSerialLink::overlongAnswerLeavesBufferUntouched_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<qint64>("expected");
    // The simulator answers with 300 bytes, so any capacity below 300 gives -123 and an exactly
    // fitting capacity returns 300.
    QTest::newRow("one byte short") << 299 << qint64(-123);
    QTest::newRow("worker capacity") << 256 << qint64(-123);
    QTest::newRow("exact fit") << 300 << qint64(300);
}

void TestSerialLink::overlongAnswerLeavesBufferUntouched()
{
    QFETCH(int, capacity);
    QFETCH(qint64, expected);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario("fault oversize keypad VersionRequest length=300\n"));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    // 400 bytes is more than any capacity tested, so writes past the given capacity land in bytes
    // that are checked.
    QByteArray buffer(400, char(0x5A));
    auto *answer = reinterpret_cast<unsigned char *>(buffer.data());
    QCOMPARE(SendCommand(&port, request, length, answer, capacity, false), expected);
    if (expected < 0) {
        // On overflow nothing at all is written, not even the part that would have fitted.
        QCOMPARE(buffer, QByteArray(400, char(0x5A)));
    } else {
        QVERIFY(buffer.left(capacity) != QByteArray(capacity, char(0x5A)));
        // On success only the first capacity bytes may change; the rest must still hold 0x5A.
        QCOMPARE(buffer.mid(capacity), QByteArray(400 - capacity, char(0x5A)));
    }
}

// When the simulator goes away the exchange fails at once instead of hanging.
void TestSerialLink::lostDeviceFailsAtOnce()
{
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));
    // The simulator is stopped after the port opened and before the exchange starts.
    sim.stop();

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    QVERIFY(SendCommand(&port, request, length, answer, sizeof answer, false) < 1);
}

// Bytes that arrive after an exchange has ended (the rest of an answer that paused longer
// than the quiet gap) belong to no later request.
void TestSerialLink::unreadInputIsDiscardedBeforeTheNextRequest()
{
    SimulatorProcess sim;
    // count=1 splits only the first answer, into two pieces 60 ms apart, which is longer than the
    // quiet gap that ends an exchange.
    REQUIRE_SIMULATOR(sim, keypadScenario("fault split keypad VersionRequest count=1 pieces=2 gap=60\n"));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    const qint64 first = SendCommand(&port, request, length, answer, sizeof answer, false);
    // The first exchange returns only the first piece: more than 0 bytes but fewer than the 10 of
    // a whole answer.
    QVERIFY2(first > 0 && first < 10, qPrintable(QString::number(first)));
    // During this wait the tail of the first answer arrives and sits unread in the port.
    QTest::qWait(150);  // the rest of the split answer arrives meanwhile

    const qint64 second = SendCommand(&port, request, length, answer, sizeof answer, false);
    QCOMPARE(second, qint64(10));
    // The bytes must equal the last frame the simulator sent, not the stale tail left over from
    // the first answer.
    QCOMPARE(toBytes(answer, second), sim.frames("tx").last());
}

void TestSerialLink::babblingLineEndsTheExchange_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<qint64>("expected");
    // Faster than the capacity's worth of line time: the answer overflows the buffer.
    QTest::newRow("fast, small buffer") << 1 << 16 << qint64(-123);
    // Slower: the line never goes quiet and the deadline ends the exchange.
    QTest::newRow("slow, full buffer") << 10 << 256 << qint64(-124);
}

void TestSerialLink::babblingLineEndsTheExchange()
{
    QFETCH(int, interval);
    QFETCH(int, capacity);
    QFETCH(qint64, expected);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario(QStringLiteral("fault babble keypad VersionRequest interval=%1\n")
                                              .arg(interval)
                                              .toLatin1()));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    QByteArray buffer(300, char(0x5A));
    auto *answer = reinterpret_cast<unsigned char *>(buffer.data());
    QCOMPARE(SendCommand(&port, request, length, answer, capacity, false), expected);
    // On both overflow and deadline the caller's buffer keeps every 0x5A byte.
    QCOMPARE(buffer, QByteArray(300, char(0x5A)));
}

void TestSerialLink::cancelEndsTheWait_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("silent device") << QByteArray("fault silent keypad\n");
    QTest::newRow("babbling device") << QByteArray("fault babble keypad interval=10\n");
}

void TestSerialLink::cancelEndsTheWait()
{
    QFETCH(QByteArray, fault);
    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario(fault));
    QSerialPort port;
    QVERIFY(OpenPort(&port, sim.slavePath(), false));

    unsigned char request[8];
    const int length = Protocol::VersionRequest(request, sizeof request, 0x15);
    unsigned char answer[256];
    // Atomic because the canceller thread writes it while SendCommand reads it.
    std::atomic_bool cancel{false};
    // Raised from another thread while the exchange waits, as a dialog's Cancel does.
    std::thread canceller([&cancel] {
        // The 100 ms delay makes sure SendCommand is already waiting when the flag is raised.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    const qint64 result = SendCommand(&port, request, length, answer, sizeof answer, false, &cancel);
    const qint64 elapsed = clock.elapsed();
    // Joined before the checks: a failing QCOMPARE returns early, and destroying a joinable
    // std::thread calls std::terminate.
    canceller.join();
    QCOMPARE(result, qint64(-125));
    // Under 600 ms is well short of the 780 ms a silent device takes, so the cancel ended the
    // wait.
    QVERIFY2(elapsed < 600, qPrintable(QString::number(elapsed)));
}

void TestSerialLink::openFailureIsClassified_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("accessible");
    QTest::addColumn<int>("failure");
    // DeviceNotFoundError gives NotFound. PermissionError gives NoPermission when the path is not
    // accessible and InUse when it is. Any other error gives Other.
    QTest::newRow("no such port") << int(QSerialPort::DeviceNotFoundError) << true << int(OpenFailure::NotFound);
    QTest::newRow("no permission") << int(QSerialPort::PermissionError) << false << int(OpenFailure::NoPermission);
    QTest::newRow("locked by another program") << int(QSerialPort::PermissionError) << true
                                               << int(OpenFailure::InUse);
    QTest::newRow("anything else") << int(QSerialPort::OpenError) << true << int(OpenFailure::Other);
}

void TestSerialLink::openFailureIsClassified()
{
    QFETCH(int, error);
    QFETCH(bool, accessible);
    QFETCH(int, failure);
    // The columns hold ints, so the error is cast back to the enum and the result cast to int for
    // comparison.
    QCOMPARE(int(ClassifyOpenFailure(QSerialPort::SerialPortError(error), accessible)), failure);
}

// What Qt and the system report for real ports: a missing one, one another program holds.
void TestSerialLink::openFailuresOnRealPorts()
{
    QSerialPort missing;
    QVERIFY(!OpenPort(&missing, QStringLiteral("/dev/bh-no-such-port"), false));
    // The error Qt really reports for a missing device path must be classified as NotFound.
    QCOMPARE(ClassifyOpenFailure(missing.error(), PortAccessible(QStringLiteral("/dev/bh-no-such-port"))),
             OpenFailure::NotFound);

    SimulatorProcess sim;
    REQUIRE_SIMULATOR(sim, keypadScenario());
    QSerialPort holder;
    // While holder keeps the port open, a second OpenPort on the same path must fail. By the table
    // above, this is classified as InUse only if Qt reports a permission error while the path
    // itself is accessible.
    QVERIFY(OpenPort(&holder, sim.slavePath(), false));
    QSerialPort second;
    QVERIFY(!OpenPort(&second, sim.slavePath(), false));
    QCOMPARE(ClassifyOpenFailure(second.error(), PortAccessible(sim.slavePath())), OpenFailure::InUse);
}

QTEST_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
