// A lock asked for all its records (up to 6000) may hold more than eventBuffer's 5625: the
// download must end with the buffer full and never write past it. It reads 5625 records from
// the simulator, which answers each request at once in one write: the 40 ms quiet gap that
// ends an answer on a real line is shortened for this test only, so the whole download takes
// seconds instead of four minutes while the worker does exactly what it does in the field.

#include "acquisition/DownloadAuditDialog.h"
#include "audit/AuditState.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QtTest>

#include <vector>

namespace {

// Record i of the lock, oldest first; every record differs from its neighbours.
QByteArray recordOf(int i)
{
    QByteArray r(8, '\0');
    r[0] = char(10 + i / 600);
    r[1] = char(1 + i % 12);
    r[2] = char(1 + i % 28);
    r[3] = char(i % 24);
    r[4] = char(i % 60);
    r[5] = char((i / 60) % 60);
    r[6] = char(i & 0xFF);
    r[7] = char((i >> 8) & 0xFF);
    return r;
}

}  // namespace

class TestDownloadAuditLimit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lockDownloadStopsWithTheBufferFull();
};

void TestDownloadAuditLimit::initTestCase()
{
    TestSupport::useFreshApplicationDir();
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    SetQuietGapForTesting(2);
}

void TestDownloadAuditLimit::lockDownloadStopsWithTheBufferFull()
{
    const int lock = 2;
    const int held = 5700;
    QByteArray scenario = "family corvane\nkeypad version 24\nlock 2 extended no\n";
    for (int i = 0; i < held; ++i)
        scenario += "event lock 2 raw " + recordOf(i).toHex(' ') + "\n";
    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario), qPrintable(sim.errorString()));

    // The event buffer with a guard zone behind it.
    const int guard = 256;
    std::vector<unsigned char> events(EventBufferSize + guard, 0xA5);
    std::vector<unsigned char> config(ConfigBufferSize, 0);
    int result = -1;
    const QStringList messages = TestSupport::answerMessageBoxes([&] {
        DownloadAuditDialog dialog(nullptr, sim.slavePath(), events.data(), config.data(), lock, 0, 0);
        result = dialog.exec();
    });

    // "Done" says that the buffer, not the lock, ended the download.
    QCOMPARE(messages, QStringList{QStringLiteral("Done\nEvents read: 5625.\nThe download stopped at 5625 events: "
                                                  "older events, if any, were left on the device.")});
    QCOMPARE(result, int(QDialog::Accepted));

    const int records = int(EventRecordCount);
    QCOMPARE(records, 5625);
    for (int k = 0; k < records; ++k) {
        const QByteArray stored(reinterpret_cast<const char *>(events.data()) + k * 8, 8);
        QVERIFY2(stored == recordOf(held - 1 - k), qPrintable(QString::number(k)));
    }
    for (int i = 0; i < guard; ++i)
        QCOMPARE(int(events[EventBufferSize + std::size_t(i)]), 0xA5);

    QCOMPARE(sim.requests(Protocol::Code::AuditNext), records - 1);
    QCOMPARE(sim.requests(Protocol::Code::CloseSession), 1);
}

QTEST_MAIN(TestDownloadAuditLimit)
#include "tst_downloadauditlimit.moc"
