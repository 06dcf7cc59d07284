// A lock asked for all its records (up to 6000) may hold more than eventBuffer's 5625: the
// download must end with the buffer full and never write past it. This reads 5625 records
// over the simulated line, about four minutes, so it runs as an executable of its own.

#include "acquisition/DownloadAuditDialog.h"
#include "audit/AuditState.h"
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

int requestsWithCommand(const QStringList &logLines, unsigned char command)
{
    int n = 0;
    for (const QString &line : logLines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        n += fields.size() >= 6 && fields.at(1) == QLatin1String("link") && fields.at(2) == QLatin1String("rx")
             && fields.at(5).toUInt(nullptr, 16) == command;
    }
    return n;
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

    QCOMPARE(messages, QStringList{QStringLiteral("Done")});
    QCOMPARE(result, int(QDialog::Accepted));

    const int records = int(EventRecordCount);
    QCOMPARE(records, 5625);
    for (int k = 0; k < records; ++k) {
        const QByteArray stored(reinterpret_cast<const char *>(events.data()) + k * 8, 8);
        QVERIFY2(stored == recordOf(held - 1 - k), qPrintable(QString::number(k)));
    }
    for (int i = 0; i < guard; ++i)
        QCOMPARE(int(events[EventBufferSize + std::size_t(i)]), 0xA5);

    const QStringList log = sim.logLines();
    QCOMPARE(requestsWithCommand(log, 0x8D), records - 1);  // AuditNext
    QCOMPARE(requestsWithCommand(log, 0xA3), 1);            // CloseSession
}

QTEST_MAIN(TestDownloadAuditLimit)
#include "tst_downloadauditlimit.moc"
