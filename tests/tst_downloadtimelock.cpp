#include "audit/AuditState.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"
#include "timelock/DownloadTlDialog.h"
#include "timelock/DownloadTlWorker.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The time-lock download through its progress dialog, against the device simulator: the
// keypad's family found by its seed, the reads its version byte calls for, the batched
// phases, the buffers written, and every way the download can fail.
class TestDownloadTimeLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void download_data();
    void download();
    void failure_data();
    void failure();
    void portThatCannotBeOpened();
    void optionDataTakesOnlyWhatTheReplyCarries_data();
    void optionDataTakesOnlyWhatTheReplyCarries();
    void cancelWhileSendingLeavesTheBuffers();
};

namespace {

using Code = Protocol::Code;

constexpr char Untouched = char(0xA5);  // what the buffers hold before a download

enum Buffer { Weekly1, Weekly2, Weekly3, Closing, Opening, Dst };
const int BufferSizes[] = {int(TimeLockBufferSize), int(TimeLockBufferSize), int(TimeLockBufferSize),
                           int(PeriodBufferSize), int(PeriodBufferSize), int(DstBufferSize)};

using Buffers = QList<QByteArray>;  // in the order of Buffer

Buffers untouched()
{
    Buffers buffers;
    for (int size : BufferSizes)
        buffers << QByteArray(size, Untouched);
    return buffers;
}

QString scenarioFile(const QString &name)
{
    return QStringLiteral(BHA_SCENARIOS "/") + name;
}

// A shipped scenario, followed by lines of the test's own (a fault, another version byte).
QByteArray scenario(const QString &name, const QByteArray &more = {})
{
    return "include " + scenarioFile(name).toLocal8Bit() + "\n" + more;
}

// The buffers after a complete download from a keypad that holds `blocks`: the weekly
// programmes' 112 bytes, both period lists from the plain or the extended blocks, and 100 or
// 155 bytes of the daylight-saving table; Ambrel keypads give only the latter.
Buffers expectedBuffers(const QMap<int, QByteArray> &blocks, bool wholeProgramme, bool extended, bool longDst)
{
    Buffers buffers = untouched();
    if (wholeProgramme) {
        for (int weekly = 0; weekly < 3; ++weekly)
            buffers[weekly].replace(0, 112, blocks.value(1 + weekly).left(112));
        buffers[Closing] = blocks.value(extended ? 10 : 4);
        buffers[Opening] = blocks.value(extended ? 11 : 5);
    }
    const int dstLength = longDst ? 155 : 100;
    buffers[Dst].replace(0, dstLength, blocks.value(6).left(dstLength));
    return buffers;
}

// The requests the simulator received, as runs of one command in one line mode:
// "link ReadOption x20".
QStringList phases(const SimulatorProcess &sim)
{
    const QMap<QString, QString> names = {{"link A2", "OpenSession"},   {"link A3", "CloseSession"},
                                          {"link A4", "VersionRequest"}, {"link B4", "ReadOption"},
                                          {"iface 03", "Encipher"},      {"iface 02", "Decipher"}};
    QStringList runs;
    QString last;
    int count = 0;
    for (const SimulatorLogLine &line : sim.log()) {
        if (line.kind != QLatin1String("rx"))
            continue;
        const QByteArray frame = line.bytes();
        const int commandByte = line.mode == QLatin1String("link") ? 2 : 1;
        const QString key = line.mode + ' ' + frame.mid(commandByte, 1).toHex().toUpper();
        const QString name = line.mode + ' ' + names.value(key, key);
        if (name != last && count > 0) {
            runs << QStringLiteral("%1 x%2").arg(last).arg(count);
            count = 0;
        }
        last = name;
        ++count;
    }
    if (count > 0)
        runs << QStringLiteral("%1 x%2").arg(last).arg(count);
    return runs;
}

// The session openings a download sends when the keypad answers family `family`'s seed:
// two tries of every seed before it, in the order Corvane, Tolvik, Ambrel, Ambrel (2 users).
QList<QByteArray> sessionOpenings(int family)
{
    QList<QByteArray> frames;
    for (int tried = 0; tried <= family; ++tried) {
        unsigned char frame[4];
        Protocol::OpenSession(frame, sizeof frame, Protocol::SeedForFamily(tried));
        for (int i = tried < family ? 2 : 1; i > 0; --i)
            frames << QByteArray(reinterpret_cast<const char *>(frame), sizeof frame);
    }
    return frames;
}

QList<QByteArray> sessionOpeningsSent(const SimulatorProcess &sim)
{
    QList<QByteArray> frames;
    for (const QByteArray &frame : sim.frames(QStringLiteral("rx")))
        if (frame.size() >= 3 && quint8(frame.at(2)) == Code::OpenSession)
            frames << frame;
    return frames;
}

// What one download left behind.
struct Outcome
{
    int result = -1;
    QStringList messages;
    Buffers buffers;
    bool extendedPeriods = false;
    QList<int> progress;  // the progress bar's values, in order
    QString status;       // the status line at the end
};

// Runs a download through its dialog, answering the message boxes; `whileRunning` is called
// every 10 ms while the dialog is open.
Outcome download(const QString &port, const std::function<void(DownloadTlDialog &)> &whileRunning = {})
{
    Outcome out;
    Buffers buffers = untouched();
    auto bytes = [&buffers](Buffer b) { return reinterpret_cast<unsigned char *>(buffers[b].data()); };
    out.extendedPeriods = true;  // the worker clears it first
    {
        DownloadTlDialog dialog(nullptr, port, bytes(Weekly1), bytes(Weekly2), bytes(Weekly3), bytes(Closing),
                                bytes(Opening), bytes(Dst), &out.extendedPeriods);
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QObject::connect(bar, &QProgressBar::valueChanged, [&out](int value) { out.progress << value; });
        QTimer poll;
        if (whileRunning) {
            QObject::connect(&poll, &QTimer::timeout, [&] { whileRunning(dialog); });
            poll.start(10);
        }
        out.messages = TestSupport::answerMessageBoxes([&] { out.result = dialog.exec(); });
        out.status = dialog.findChild<QLabel *>(QStringLiteral("labelWaitingDallas"))->text();
    }
    out.buffers = buffers;
    return out;
}

bool nondecreasing(const QList<int> &values)
{
    return std::is_sorted(values.begin(), values.end());
}

}  // namespace

void TestDownloadTimeLock::initTestCase()
{
    TestSupport::useFreshApplicationDir();
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    // The simulator writes each answer at once and whole: a short quiet gap keeps the sixty
    // exchanges of a download quick, and a short wait for a first byte the requests the
    // keypad leaves unanswered (its seed search, the faults).
    SetQuietGapForTesting(10);
    SetFirstByteTimeoutForTesting(300);
}

void TestDownloadTimeLock::download_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("file");      // the scenario file whose blocks the keypad holds
    QTest::addColumn<int>("family");        // the family that answers
    QTest::addColumn<bool>("extended");     // periods from blocks 10 and 11
    QTest::addColumn<bool>("longDst");      // 155 bytes of the daylight-saving table
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("secondProgress"); // step 2 of 69 or of 12
    QTest::addColumn<int>("lastProgress");   // before the session is closed

    struct Row
    {
        const char *name;
        const char *file;
        QByteArray more;
        int family;
        bool extended;
        bool longDst;
        int reads;
        int lastProgress;
    };
    // Thresholds: Corvane keypads hold the whole daylight-saving table from version 19 and
    // extended periods from 29; the others from 13 and 19. Ambrel keypads give only the table.
    const Row rows[] = {
        {"Corvane, version 18", "corvane-timelock-18.scn", {}, 0, false, false, 19, 86},
        {"Corvane, version 19", "corvane-timelock-19.scn", {}, 0, false, true, 20, 91},
        {"Corvane, version 29", "corvane-timelock-29.scn", {}, 0, true, true, 20, 91},
        {"Tolvik, version 12", "tolvik-timelock-12.scn", {}, 1, false, false, 19, 86},
        {"Tolvik, version 13", "tolvik-timelock-13.scn", {}, 1, false, true, 20, 91},
        {"Tolvik, version 19", "tolvik-timelock.scn", {}, 1, true, true, 20, 91},
        {"Ambrel, version 12", "ambrel-timelock-12.scn", {}, 2, false, false, 2, 75},
        {"Ambrel (2 users), version 13", "ambrel2-timelock-13.scn", {}, 3, false, true, 3, 99},
        // No periods are read, so none are in the extended format, whatever the version.
        {"Ambrel, version 19", "ambrel-timelock-12.scn", "keypad version 19\n", 2, false, true, 3, 99},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << scenario(row.file, row.more) << QString(row.file) << row.family << row.extended
                                << row.longDst << row.reads << (row.family < 2 ? 2 : 16) << row.lastProgress;
}

void TestDownloadTimeLock::download()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, file);
    QFETCH(int, family);
    QFETCH(bool, extended);
    QFETCH(bool, longDst);
    QFETCH(int, reads);
    QFETCH(int, secondProgress);
    QFETCH(int, lastProgress);

    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario), qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath());

    QCOMPARE(out.messages, QStringList{"Done"});
    QCOMPARE(out.result, int(QDialog::Accepted));
    QCOMPARE(out.extendedPeriods, extended);

    // The keypad found by its seed, then the batches, each in its line mode.
    QCOMPARE(sessionOpeningsSent(sim), sessionOpenings(family));
    const QString n = QString::number(reads);
    QCOMPARE(phases(sim), QStringList({"link OpenSession x" + QString::number(sessionOpenings(family).size()),
                                       "link VersionRequest x1", "iface Encipher x" + n, "link ReadOption x" + n,
                                       "iface Decipher x" + n, "link CloseSession x1"}));

    const Buffers expected =
        expectedBuffers(SimulatorProcess::dumpOptionBlocks(scenarioFile(file)), family < 2, extended, longDst);
    for (int b = Weekly1; b <= Dst; ++b)
        QVERIFY2(out.buffers[b] == expected[b],
                 qPrintable(QStringLiteral("buffer %1:\n%2\n%3")
                                .arg(b)
                                .arg(QString::fromLatin1(out.buffers[b].toHex(' ')),
                                     QString::fromLatin1(expected[b].toHex(' ')))));

    // Progress climbs from 1, by the family's total, and stays below 100.
    QVERIFY2(out.progress.size() > 2, qPrintable(QString::number(out.progress.size())));
    QCOMPARE(out.progress.at(0), 1);
    QCOMPARE(out.progress.at(1), secondProgress);
    QCOMPARE(out.progress.last(), lastProgress);
    QVERIFY(nondecreasing(out.progress));
    QCOMPARE(out.status, QStringLiteral("Downloading time lock..."));
}

void TestDownloadTimeLock::failure_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");  // "none", "weekly 1" or "all" of the reads reached the buffers
    QTest::addColumn<int>("closings");     // CloseSession requests sent

    const QString comm = QStringLiteral("Communication error");
    const QString keypad = QStringLiteral("No answer from keypad");

    QTest::newRow("no seed answered") << QByteArray("fault silent keypad OpenSession") << keypad << "none" << 0;
    QTest::newRow("wrong session echo") << QByteArray("fault echo keypad OpenSession value=0xA3") << comm << "none"
                                        << 0;
    QTest::newRow("session answer without its key") << QByteArray("fault truncate keypad OpenSession length=5")
                                                    << comm << "none" << 0;
    QTest::newRow("version request unanswered") << QByteArray("fault silent keypad VersionRequest") << keypad
                                                << "none" << 0;
    QTest::newRow("wrong version echo") << QByteArray("fault echo keypad VersionRequest value=0xA5") << comm << "none"
                                        << 0;
    QTest::newRow("version answer without its version byte")
        << QByteArray("fault truncate keypad VersionRequest length=7") << comm << "none" << 0;
    // A request the interface did not encipher is sent with length 0 and never answered.
    QTest::newRow("interface silent to the fourth encipher request")
        << QByteArray("fault silent interface Encipher skip=3 count=2") << keypad << "none" << 0;
    QTest::newRow("encipher answer without the whole payload")
        << QByteArray("fault truncate interface Encipher length=6 skip=1 count=1") << keypad << "none" << 0;
    QTest::newRow("keypad silent to the sixth read") << QByteArray("fault silent keypad ReadOption skip=5") << keypad
                                                     << "none" << 0;
    QTest::newRow("wrong read echo") << QByteArray("fault echo keypad ReadOption value=0xB5 skip=4") << comm << "none"
                                     << 0;
    // 256 bytes fill the answer buffer but are more than a decipher request can carry.
    QTest::newRow("read answer of 256 bytes") << QByteArray("fault oversize keypad ReadOption length=256 count=1")
                                              << comm << "none" << 0;
    // An answer cut short still says its whole length: the decipher request built from it is
    // one the interface cannot take.
    QTest::newRow("read answer cut short") << QByteArray("fault truncate keypad ReadOption length=30 count=1") << comm
                                           << "none" << 0;
    // An answer left enciphered would put cipher bytes into the buffers.
    QTest::newRow("interface silent to decipher requests") << QByteArray("fault silent interface Decipher") << comm
                                                           << "none" << 0;
    QTest::newRow("interface silent to the third decipher request")
        << QByteArray("fault silent interface Decipher skip=2 count=2") << comm << "weekly 1" << 0;
    QTest::newRow("decipher answer without the whole payload")
        << QByteArray("fault truncate interface Decipher length=20 skip=2 count=1") << comm << "weekly 1" << 0;
    QTest::newRow("session close unanswered") << QByteArray("fault silent keypad CloseSession") << keypad << "all"
                                              << 2;
    QTest::newRow("wrong session close echo") << QByteArray("fault echo keypad CloseSession value=0xA3") << comm
                                              << "all" << 1;
}

void TestDownloadTimeLock::failure()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    QFETCH(QString, written);
    QFETCH(int, closings);

    const QString file = QStringLiteral("corvane-timelock-19.scn");
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario(file, fault + '\n')), qPrintable(sim.errorString()));

    const Outcome out = ::download(sim.slavePath());

    QCOMPARE(out.messages, QStringList{message});
    QCOMPARE(out.result, int(QDialog::Rejected));
    QCOMPARE(sim.requests(Code::CloseSession), closings);

    const Buffers all = expectedBuffers(SimulatorProcess::dumpOptionBlocks(scenarioFile(file)), true, false, true);
    Buffers expected = untouched();
    if (written == QLatin1String("all"))
        expected = all;
    else if (written == QLatin1String("weekly 1"))
        expected[Weekly1] = all[Weekly1];
    for (int b = Weekly1; b <= Dst; ++b)
        QVERIFY2(out.buffers[b] == expected[b], qPrintable(QStringLiteral("buffer %1").arg(b)));
}

void TestDownloadTimeLock::portThatCannotBeOpened()
{
    const Outcome out = ::download(QStringLiteral("/nonexistent/bh-interface"));

    QCOMPARE(out.messages.size(), 1);
    QVERIFY2(out.messages.first().startsWith(QStringLiteral("Unable to open USB interface\n/nonexistent/bh-interface: ")),
             qPrintable(out.messages.first()));
    QCOMPARE(out.result, int(QDialog::Rejected));
    QCOMPARE(out.buffers, untouched());
}

// The data of a deciphered read answer run from byte 7 to the byte before its closing CRC:
// an answer shorter than asked gives what it carries, and nothing is taken from beyond it.
void TestDownloadTimeLock::optionDataTakesOnlyWhatTheReplyCarries_data()
{
    QTest::addColumn<int>("result");  // the answer's length, or SendCommand's negative code
    QTest::addColumn<int>("count");   // bytes asked for
    QTest::addColumn<int>("copied");

    QTest::newRow("whole answer") << 8 + 60 << 60 << 60;
    QTest::newRow("answer with padding") << 100 << 55 << 55;
    QTest::newRow("answer with 22 of 60 bytes") << 30 << 60 << 22;
    QTest::newRow("answer with 1 byte") << 9 << 12 << 1;
    QTest::newRow("answer without data") << 8 << 50 << 0;
    QTest::newRow("answer ending before the data") << 5 << 50 << 0;
    QTest::newRow("no answer") << int(SendNoAnswer) << 50 << 0;
}

void TestDownloadTimeLock::optionDataTakesOnlyWhatTheReplyCarries()
{
    QFETCH(int, result);
    QFETCH(int, count);
    QFETCH(int, copied);

    Answer reply;
    for (int i = 0; i < Answer::Capacity; ++i)
        reply.bytes[i] = static_cast<unsigned char>(i < result ? i : 0xEE);  // 0xEE: beyond the answer
    reply.result = result;
    QByteArray destination(60, Untouched);

    QCOMPARE(DownloadTlWorker::takeOptionData(reply, count, reinterpret_cast<unsigned char *>(destination.data())),
             copied);
    QByteArray expected(60, Untouched);
    for (int i = 0; i < copied; ++i)
        expected[i] = char(7 + i);
    QCOMPARE(destination.toHex(' '), expected.toHex(' '));
}

// Cancel while the enciphered requests are being sent: the download ends at the next read
// without a message, nothing is deciphered into the buffers, and the session is left open.
void TestDownloadTimeLock::cancelWhileSendingLeavesTheBuffers()
{
    SimulatorProcess sim;
    QVERIFY(sim.start(scenario("tolvik-timelock-13.scn", "fault delay keypad ReadOption ms=100\n")));

    // Of 69 steps, 23..42 send the 20 requests and 43..62 decipher their answers.
    const int sendingFrom = 23 * 100 / 69;
    const int decipheringFrom = 43 * 100 / 69;
    int cancelledAt = -1;
    const Outcome out = ::download(sim.slavePath(), [&](DownloadTlDialog &dialog) {
        const int value = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
        if (cancelledAt < 0 && value >= sendingFrom + 5) {
            dialog.findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
            cancelledAt = value;
        }
    });

    QVERIFY2(cancelledAt >= sendingFrom && cancelledAt < decipheringFrom, qPrintable(QString::number(cancelledAt)));
    QVERIFY(out.messages.isEmpty());
    QCOMPARE(out.result, int(QDialog::Rejected));
    QCOMPARE(out.buffers, untouched());
    const int sent = sim.requests(Code::ReadOption);
    QVERIFY2(sent > 0 && sent < 20, qPrintable(QString::number(sent)));
    QCOMPARE(sim.frames(QStringLiteral("rx"), QStringLiteral("iface")).size(), 20);  // the encipher requests only
    QCOMPARE(sim.requests(Code::CloseSession), 0);
}

QTEST_MAIN(TestDownloadTimeLock)
#include "tst_downloadtimelock.moc"
