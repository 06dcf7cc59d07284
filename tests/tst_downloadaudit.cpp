#include "acquisition/DownloadAuditDialog.h"
#include "acquisition/DownloadAuditWorker.h"
#include "audit/AuditState.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

constexpr unsigned char Untouched = 0xA5;  // what the buffers hold before a download

const char *const familyNames[] = {"corvane", "tolvik", "ambrel", "ambrel2"};

// Raw audit record number i of a device, as the scenario lists it (oldest first). Every byte
// varies, and some take values such as 0x00, 0x80 and 0xFF that mean something elsewhere.
QByteArray recordOf(int device, int i)
{
    QByteArray r(8, '\0');
    r[0] = char(20 + i % 7);
    r[1] = char(1 + i % 12);
    r[2] = char(1 + (i * 5) % 28);
    r[3] = char(i % 24);
    r[4] = char((i * 7) % 60);
    r[5] = char((i * 11) % 60);
    r[6] = char((i * 37 + device) & 0xFF);
    r[7] = char((i * 53 + 3 * device) & 0xFF);
    return r;
}

QString scenarioDevice(int device)
{
    return device == KeypadAddress ? QStringLiteral("keypad") : QStringLiteral("lock %1").arg(device);
}

// "event" lines giving `count` records to a device.
QByteArray eventLines(int device, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("event %1 raw %2\n")
                    .arg(scenarioDevice(device), QString::fromLatin1(recordOf(device, i).toHex(' ')))
                    .toLatin1();
    return text;
}

// A 32-character identification text of the keypad, distinct per family.
QByteArray identOf(int family)
{
    const QByteArray text = QByteArray("KP") + familyNames[family] + "_v1.0" + QByteArray::number(family);
    return text.leftJustified(31, 'x', true) + 'Z';
}

// A lock report text of `length` characters.
QByteArray reportOf(int lock, int length)
{
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text += char('A' + (i + lock) % 26);
    return text;
}

// A family with its keypad and, unless `device` is the keypad, one lock.
QByteArray scenario(int family, int device, int events, const QByteArray &extended = "no",
                    int reportLength = 60, const QByteArray &faults = {})
{
    QByteArray text = QByteArray("family ") + familyNames[family] + "\nkeypad version 24\nkeypad ident "
                      + identOf(family) + "\n";
    if (device != KeypadAddress) {
        const QByteArray lock = "lock " + QByteArray::number(device);
        text += lock + " report " + reportOf(device, reportLength) + "\n";
        text += lock + " extended " + extended + "\n";
    }
    return text + eventLines(device, events) + faults;
}

using Code = Protocol::Code;

// The final message of a successful download of `records` events.
QString doneText(int records, bool limited)
{
    QString text = QStringLiteral("Done\nEvents read: %1.").arg(records);
    if (limited)
        text += QStringLiteral("\nThe download stopped at %1 events: older events, if any, were left on the device.")
                    .arg(records);
    return text;
}

// What one download left behind.
struct Outcome
{
    int result = -1;
    QStringList messages;
    QByteArray events;
    QByteArray config;
    int lastProgress = -1;
    QDateTime started;
    QDateTime ended;
};

// Runs a download through its dialog, answering the message boxes. `whileRunning` is called
// every 10 ms while the dialog is open.
Outcome download(const QString &port, int device, int count, int family,
                 const std::function<void(DownloadAuditDialog &)> &whileRunning = {})
{
    Outcome out;
    std::vector<unsigned char> events(EventBufferSize, Untouched);
    std::vector<unsigned char> config(ConfigBufferSize, Untouched);

    out.started = QDateTime::currentDateTime();
    {
        DownloadAuditDialog dialog(nullptr, port, events.data(), config.data(), device, count, family);
        QTimer poll;
        if (whileRunning) {
            QObject::connect(&poll, &QTimer::timeout, [&] { whileRunning(dialog); });
            poll.start(10);
        }
        out.messages = TestSupport::answerMessageBoxes([&] { out.result = dialog.exec(); });
        out.lastProgress = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
    }
    out.ended = QDateTime::currentDateTime();
    out.events = QByteArray(reinterpret_cast<const char *>(events.data()), int(events.size()));
    out.config = QByteArray(reinterpret_cast<const char *>(config.data()), int(config.size()));
    return out;
}

bool allUntouched(const QByteArray &bytes)
{
    return bytes.count(char(Untouched)) == bytes.size();
}

}  // namespace

class TestDownloadAudit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void download_data();
    void download();
    void failure_data();
    void failure();
    void portThatCannotBeOpened();
    void unansweredRequestIsRepeatedOnce();
    void cancelEndsWithoutMessage();
    void countBounds_data();
    void countBounds();
    void truncatedAnswer_data();
    void truncatedAnswer();
    void allZeroExtendedStartRecordIsNotStored();
    void babblingDeviceEndsTheDownload();
    void cancelEndsABabblingExchangePromptly();
};

void TestDownloadAudit::initTestCase()
{
    TestSupport::useFreshApplicationDir();
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    // The simulator answers each request at once, in one piece: a short quiet gap keeps the
    // hundreds of exchanges quick without changing what the worker does, and a short wait for a
    // first byte the unanswered requests of the faults.
    SetQuietGapForTesting(5);
    SetFirstByteTimeoutForTesting(300);
}

void TestDownloadAudit::download_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("extended");  // the lock's support of the extended audit
    QTest::addColumn<int>("events");           // records the device holds
    QTest::addColumn<int>("count");            // records asked for
    QTest::addColumn<int>("reportLength");
    QTest::addColumn<int>("records");          // records expected in eventBuffer
    QTest::addColumn<int>("nextFrames");       // next-record requests expected
    QTest::addColumn<int>("progress");         // last progress value
    QTest::addColumn<bool>("limited");         // the count or the buffer ended it, not the device

    const int K = KeypadAddress;
    // Keypad: plain audit; the count is kept within 1..250, 0 = all.
    QTest::newRow("Corvane keypad, 300 asked, 250 read") << 0 << K << QByteArray() << 260 << 300 << 0 << 250
                                                         << 249 << 99 << true;
    QTest::newRow("Tolvik keypad, all, end marker") << 1 << K << QByteArray() << 6 << 0 << 0 << 6 << 6 << 3 << false;
    QTest::newRow("Ambrel keypad, 3 of 10") << 2 << K << QByteArray() << 10 << 3 << 0 << 3 << 2 << 87 << true;
    QTest::newRow("Ambrel (2 users) keypad, count 1") << 3 << K << QByteArray() << 4 << 1 << 0 << 1 << 0 << 83
                                                      << true;
    QTest::newRow("Corvane keypad, no event") << 0 << K << QByteArray() << 0 << 500 << 0 << 0 << 0 << 1 << false;
    // Locks: extended when the lock answers the extended start with byte 2 = 0, plain otherwise.
    QTest::newRow("Corvane lock 3, extended, 5 of 9") << 0 << 3 << QByteArray("yes") << 9 << 5 << 60 << 5 << 4
                                                      << 100 << true;
    QTest::newRow("Corvane lock 5, refuses extended") << 0 << 5 << QByteArray("refuse") << 7 << 0 << 60 << 7 << 7
                                                      << 0 << false;
    QTest::newRow("Tolvik lock 2, plain, all") << 1 << 2 << QByteArray("no") << 12 << 0 << 120 << 12 << 12 << 0
                                               << false;
    QTest::newRow("Tolvik lock 1, extended, count 1") << 1 << 1 << QByteArray("yes") << 3 << 1 << 30 << 1 << 0
                                                      << 100 << true;
    QTest::newRow("Ambrel lock 1, plain, count 1") << 2 << 1 << QByteArray("no") << 3 << 1 << 10 << 1 << 0 << 100
                                                   << true;
    QTest::newRow("Ambrel lock 1, no event") << 2 << 1 << QByteArray("no") << 0 << 0 << 60 << 0 << 0 << 0 << false;
    QTest::newRow("Ambrel (2 users) lock 1, extended, long report")
        << 3 << 1 << QByteArray("yes") << 8 << 20 << 240 << 9 << 9 << 56 << false;
}

void TestDownloadAudit::download()
{
    QFETCH(int, family);
    QFETCH(int, device);
    QFETCH(QByteArray, extended);
    QFETCH(int, events);
    QFETCH(int, count);
    QFETCH(int, reportLength);
    QFETCH(int, records);
    QFETCH(int, nextFrames);
    QFETCH(int, progress);
    QFETCH(bool, limited);

    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(family, device, events, extended, reportLength)), qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath(), device, count, family);

    QCOMPARE(out.messages, QStringList{doneText(records, limited)});
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(out.lastProgress, progress);

    // eventBuffer: the records newest first; an extended download begins with the record
    // carried by the extended start answer.
    const bool isExtended = extended == "yes";
    QByteArray expected;
    if (isExtended)
        expected = sim.answerTo(Code::AuditStartExt).mid(2, 8);
    for (int i = events - 1; i >= 0 && expected.size() < records * 8; --i)
        expected += recordOf(device, i);
    QCOMPARE(expected.size(), records * 8);
    QCOMPARE(out.events.left(records * 8).toHex(' '), expected.toHex(' '));
    QVERIFY(allUntouched(out.events.mid(records * 8)));

    QCOMPARE(sim.requests(isExtended ? Code::AuditNextExt : Code::AuditNext), nextFrames);
    QCOMPARE(sim.requests(isExtended ? Code::AuditNext : Code::AuditNextExt), 0);
    if (device == KeypadAddress)
        QCOMPARE(sim.requests(Code::AuditStartExt), 0);
    QCOMPARE(sim.requests(Code::CloseSession), 1);

    // configBuffer: the computer's time, the keypad's identification, the lock's report
    // answer from its byte 8 (text and CRC) as far as it fits.
    const QByteArray &config = out.config;
    const QDateTime stamp(QDate(2000 + quint8(config[0]), quint8(config[1]), quint8(config[2])),
                          QTime(quint8(config[3]), quint8(config[4]), quint8(config[5])));
    QVERIFY2(stamp.isValid(), qPrintable(config.left(6).toHex(' ')));
    QVERIFY(stamp >= out.started.addMSecs(-out.started.time().msec()));
    QVERIFY(stamp <= out.ended);
    QCOMPARE(config.mid(6, 32), identOf(family));
    if (device == KeypadAddress) {
        QVERIFY(allUntouched(config.mid(38)));
    } else {
        QByteArray answer = QByteArray(1, char(device)) + char(8 + reportLength + 1) + char(0x23)
                            + QByteArray(5, '\0') + reportOf(device, reportLength);
        answer += char(Protocol::Crc(reinterpret_cast<const unsigned char *>(answer.constData()), 0,
                                     answer.size() - 1, Protocol::SeedForFamily(family)));
        const QByteArray report = answer.mid(8).left(int(ConfigBufferSize) - 38);
        QCOMPARE(config.mid(38, report.size()), report);
        QVERIFY(allUntouched(config.mid(38 + report.size())));
    }
}

void TestDownloadAudit::failure_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("events");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("records");  // records in eventBuffer when the download failed

    const int K = KeypadAddress;
    const QString comm = QStringLiteral("Communication error");
    const QString keypad = QStringLiteral("No answer from keypad");
    const QString lock = QStringLiteral("No answer from lock");

    QTest::newRow("keypad silent to the version request") << K << 3 << QByteArray("fault silent keypad VersionRequest")
                                                          << comm << 0;
    QTest::newRow("wrong keypad version echo") << K << 3 << QByteArray("fault echo keypad VersionRequest value=0xA5")
                                               << comm << 0;
    QTest::newRow("lock silent to the status request") << 2 << 3 << QByteArray("fault silent lock 2 StatusRequest")
                                                       << comm << 0;
    QTest::newRow("wrong lock status length") << 2 << 3 << QByteArray("fault echo lock 2 StatusRequest value=41")
                                              << comm << 0;
    QTest::newRow("keypad silent to the session open") << 1 << 3 << QByteArray("fault silent keypad OpenSession")
                                                       << keypad << 0;
    QTest::newRow("wrong session open echo") << K << 3 << QByteArray("fault echo keypad OpenSession value=0xA3")
                                             << comm << 0;
    QTest::newRow("interface silent when enciphering") << K << 3 << QByteArray("fault silent interface Encipher")
                                                       << keypad << 0;
    QTest::newRow("keypad silent to the option read") << 1 << 3 << QByteArray("fault silent keypad ReadOption")
                                                      << keypad << 0;
    QTest::newRow("wrong option read echo") << K << 3 << QByteArray("fault echo keypad ReadOption value=0xB5")
                                            << comm << 0;
    // 256 bytes fill the answer buffer but are more than a cipher request can carry.
    QTest::newRow("option answer of 256 bytes") << K << 3 << QByteArray("fault oversize keypad ReadOption length=256")
                                                << comm << 0;
    QTest::newRow("interface silent when deciphering") << 1 << 3 << QByteArray("fault silent interface Decipher")
                                                       << comm << 0;
    QTest::newRow("lock silent to the report request") << 1 << 3 << QByteArray("fault silent lock 1 ReportRequest")
                                                       << lock << 0;
    QTest::newRow("keypad silent to the audit start") << K << 3 << QByteArray("fault silent keypad AuditStart")
                                                      << keypad << 0;
    QTest::newRow("lock silent to both audit starts") << 2 << 3 << QByteArray("fault silent lock 2 audit") << lock
                                                      << 0;
    QTest::newRow("keypad stops after 4 records") << K << 9 << QByteArray("fault stop-after keypad records=4")
                                                  << keypad << 4;
    QTest::newRow("lock stops after 6 records") << 1 << 9 << QByteArray("fault stop-after lock 1 records=6") << lock
                                                << 6;
    QTest::newRow("keypad silent to the session close") << 1 << 2 << QByteArray("fault silent keypad CloseSession")
                                                        << keypad << 2;
    QTest::newRow("wrong session close echo") << K << 2 << QByteArray("fault echo keypad CloseSession value=0xA3")
                                              << comm << 2;
}

void TestDownloadAudit::failure()
{
    QFETCH(int, device);
    QFETCH(int, events);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    QFETCH(int, records);

    const int family = 1;
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(family, device, events, "no", 60, fault + "\n")), qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath(), device, 0, family);

    QCOMPARE(out.messages, QStringList{message});
    QCOMPARE(out.result, int(QDialog::Rejected));
    QByteArray expected;
    for (int i = events - 1; i >= events - records; --i)
        expected += recordOf(device, i);
    QCOMPARE(out.events.left(records * 8).toHex(' '), expected.toHex(' '));
    QVERIFY(allUntouched(out.events.mid(records * 8)));
}

void TestDownloadAudit::portThatCannotBeOpened()
{
    const Outcome out = ::download(QStringLiteral("/nonexistent/bh-interface"), 1, 0, 0);

    QCOMPARE(out.messages.size(), 1);
    QVERIFY2(out.messages.first().startsWith(QStringLiteral("Unable to open USB interface\n/nonexistent/bh-interface: ")),
             qPrintable(out.messages.first()));
    QCOMPARE(out.result, int(QDialog::Rejected));
    QVERIFY(allUntouched(out.events));
}

void TestDownloadAudit::unansweredRequestIsRepeatedOnce()
{
    // The keypad misses the first session open and answers its repetition.
    SimulatorProcess sim;
    QVERIFY(sim.start(scenario(0, KeypadAddress, 2, "no", 0, "fault silent keypad OpenSession count=1\n")));

    const Outcome out = ::download(sim.slavePath(), KeypadAddress, 0, 0);

    QCOMPARE(out.messages, QStringList{doneText(2, false)});
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(sim.requests(Code::OpenSession), 2);
    QCOMPARE(out.events.left(8), recordOf(KeypadAddress, 1));
}

void TestDownloadAudit::cancelEndsWithoutMessage()
{
    const int lock = 4;
    SimulatorProcess sim;
    QVERIFY(sim.start(scenario(0, lock, 300, "no")));

    bool cancelled = false;
    const Outcome out = ::download(sim.slavePath(), lock, 200, 0, [&](DownloadAuditDialog &dialog) {
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        if (!cancelled && bar->maximum() == 100 && bar->value() >= 10) {
            dialog.findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
            cancelled = true;
        }
    });

    QVERIFY(cancelled);
    QVERIFY(out.messages.isEmpty());
    QCOMPARE(out.result, int(QDialog::Rejected));
    QCOMPARE(sim.requests(Code::CloseSession), 0);
    // Every record stored is the lock's, in order; the answer to a request the stop cut short
    // is not kept.
    int stored = 0;
    while (stored < 300 && out.events.mid(stored * 8, 8) == recordOf(lock, 300 - 1 - stored))
        ++stored;
    QVERIFY(allUntouched(out.events.mid(stored * 8)));
    const int sent = sim.requests(Code::AuditNext);
    QVERIFY2(stored > 10 && stored < 200, qPrintable(QString::number(stored)));
    QVERIFY2(stored == sent + 1 || stored == sent, qPrintable(QStringLiteral("%1 %2").arg(stored).arg(sent)));
}

void TestDownloadAudit::countBounds_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bounded");

    QTest::newRow("keypad 0 = all") << int(KeypadAddress) << 0 << 250;
    QTest::newRow("keypad 1") << int(KeypadAddress) << 1 << 1;
    QTest::newRow("keypad 250") << int(KeypadAddress) << 250 << 250;
    QTest::newRow("keypad 251") << int(KeypadAddress) << 251 << 250;
    QTest::newRow("keypad negative") << int(KeypadAddress) << -3 << 250;
    QTest::newRow("lock 0 = all") << 1 << 0 << 6000;
    QTest::newRow("lock 300") << 5 << 300 << 300;
    QTest::newRow("lock 6000") << 2 << 6000 << 6000;
    QTest::newRow("lock 6001") << 2 << 6001 << 6000;
}

void TestDownloadAudit::countBounds()
{
    QFETCH(int, device);
    QFETCH(int, count);
    QFETCH(int, bounded);
    QCOMPARE(DownloadAuditWorker::BoundedCount(device, count), bounded);
}

void TestDownloadAudit::truncatedAnswer_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("records");  // records in eventBuffer afterwards

    const int K = KeypadAddress;
    const QString comm = QStringLiteral("Communication error");
    // Every step reads only bytes the answer carried: one byte short of what it reads is that
    // step's wrong answer, never a zero.
    QTest::newRow("version echo") << K << QByteArray("fault truncate keypad VersionRequest length=2") << comm << 0;
    QTest::newRow("status length") << 2 << QByteArray("fault truncate lock 2 StatusRequest length=1") << comm << 0;
    QTest::newRow("session echo") << K << QByteArray("fault truncate keypad OpenSession length=2") << comm << 0;
    QTest::newRow("session key") << 2 << QByteArray("fault truncate keypad OpenSession length=6") << comm << 0;
    QTest::newRow("option echo") << K << QByteArray("fault truncate keypad ReadOption length=2") << comm << 0;
    QTest::newRow("option data") << K << QByteArray("fault truncate keypad ReadOption length=38") << comm << 0;
    QTest::newRow("deciphered data") << 2 << QByteArray("fault truncate interface Decipher length=30") << comm << 0;
    // A request the interface enciphered only in part is never sent.
    QTest::newRow("enciphered request") << K << QByteArray("fault truncate interface Encipher length=8")
                                        << QStringLiteral("No answer from keypad") << 0;
    QTest::newRow("start record") << K << QByteArray("fault truncate keypad AuditStart length=9") << comm << 0;
    QTest::newRow("end marker test") << 2 << QByteArray("fault truncate lock 2 AuditNext skip=2 length=1") << comm
                                     << 3;
    QTest::newRow("next record") << K << QByteArray("fault truncate keypad AuditNext skip=1 length=9") << comm << 2;
    QTest::newRow("close echo") << 2 << QByteArray("fault truncate keypad CloseSession length=2") << comm << 5;
    // A 2-byte answer to the extended start does not say "extended": the plain start follows.
    QTest::newRow("extended start") << 2 << QByteArray("lock 2 extended yes\nfault truncate lock 2 AuditStartExt length=2")
                                    << doneText(5, false) << 5;
    // Any report answer is taken, but only the bytes it carries.
    QTest::newRow("report") << 2 << QByteArray("fault truncate lock 2 ReportRequest length=12") << doneText(5, false)
                            << 5;
}

void TestDownloadAudit::truncatedAnswer()
{
    QFETCH(int, device);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    QFETCH(int, records);

    const int events = 5;
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(Protocol::Tolvik, device, events, "no", 60, fault + "\n")),
             qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath(), device, 0, Protocol::Tolvik);

    QVERIFY(!sim.logLines().filter(QStringLiteral("truncated answer")).isEmpty());
    QCOMPARE(out.messages, QStringList{message});
    QByteArray expected;
    for (int i = events - 1; i >= events - records; --i)
        expected += recordOf(device, i);
    QCOMPARE(out.events.left(records * 8).toHex(' '), expected.toHex(' '));
    QVERIFY(allUntouched(out.events.mid(records * 8)));
    if (QTest::currentDataTag() == QLatin1String("report")) {
        QCOMPARE(out.config.mid(38, 4), reportOf(device, 60).left(4));
        QVERIFY(allUntouched(out.config.mid(42)));
    }
}

// A lock may answer the extended start with eight zero bytes: that is no record, and the
// first record stored is the first the next-record requests bring.
void TestDownloadAudit::allZeroExtendedStartRecordIsNotStored()
{
    const int lock = 3;
    const int events = 6;
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(Protocol::Corvane, lock, events, "zeros")), qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath(), lock, 0, Protocol::Corvane);

    QCOMPARE(out.messages, QStringList{doneText(events, false)});
    QByteArray expected;
    for (int i = events - 1; i >= 0; --i)
        expected += recordOf(lock, i);
    QCOMPARE(out.events.left(events * 8).toHex(' '), expected.toHex(' '));
    QVERIFY(allUntouched(out.events.mid(events * 8)));
    QCOMPARE(sim.requests(Code::AuditNextExt), events + 1);
    QCOMPARE(sim.requests(Code::AuditStart), 0);
}

// The babbling tests run with the real 40 ms quiet gap: the simulator's bytes, 10 ms apart, must
// never leave it quiet for that long, whatever the load.
class RealQuietGap
{
public:
    RealQuietGap()
    {
        SetQuietGapForTesting(0);
        SetFirstByteTimeoutForTesting(0);
    }
    ~RealQuietGap()
    {
        SetQuietGapForTesting(5);
        SetFirstByteTimeoutForTesting(300);
    }
};

// A device that never stops sending cannot hold the download: each exchange ends when the
// answer outgrows its buffer or by its deadline, and the step reports its failure.
void TestDownloadAudit::babblingDeviceEndsTheDownload()
{
    RealQuietGap gap;
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(Protocol::Corvane, KeypadAddress, 3, "no", 60,
                                "fault babble keypad OpenSession interval=10\n")),
             qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath(), KeypadAddress, 0, Protocol::Corvane);

    QCOMPARE(out.messages, QStringList{QStringLiteral("No answer from keypad")});
    QCOMPARE(out.result, int(QDialog::Rejected));
}

void TestDownloadAudit::cancelEndsABabblingExchangePromptly()
{
    RealQuietGap gap;
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(Protocol::Corvane, KeypadAddress, 3, "no", 60,
                                "fault babble keypad OpenSession interval=10\n")),
             qPrintable(sim.errorString()));

    QElapsedTimer sinceCancel;
    const Outcome out = ::download(sim.slavePath(), KeypadAddress, 0, Protocol::Corvane, [&](DownloadAuditDialog &dialog) {
        // Cancel once the babbling has begun (the session request has gone out).
        if (!sinceCancel.isValid() && sim.requests(Code::OpenSession) > 0) {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buttonCancel")), Qt::LeftButton);
            sinceCancel.start();
        }
    });
    const qint64 elapsed = sinceCancel.elapsed();

    QVERIFY(sinceCancel.isValid());
    QVERIFY(out.messages.isEmpty());
    QCOMPARE(out.result, int(QDialog::Rejected));
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(TestDownloadAudit)
#include "tst_downloadaudit.moc"
