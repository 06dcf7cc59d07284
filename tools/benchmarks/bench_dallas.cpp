// Times writing a whole Dallas audit key (256 pages) and reading it back from the device
// simulator with line-rate emulation on, and compares each with the least time the protocol
// allows: every byte of every request and answer at 19200 baud plus the 40 ms of quiet that
// ends each answer.
//
// Usage: bench_dallas [runs]   (default 1)

#include "acquisition/ReadDallasWorker.h"
#include "acquisition/WriteDallasWorker.h"
#include "audit/KeyImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <vector>

namespace {

struct Measured
{
    bool ok = false;
    double seconds = 0;
    int exchanges = 0;
    double bound = 0;
};

// Runs `worker` on a thread of its own until it has finished; true when it ended with "Done".
bool run(DeviceWorker *worker, double &seconds)
{
    bool done = false;
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &DeviceWorker::doWork);
    QObject::connect(worker, &DeviceWorker::finished, &thread, &QThread::quit);
    QObject::connect(worker, &DeviceWorker::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &DeviceWorker::ErrorCritical,
                     [](const QString &text) { std::fprintf(stderr, "failed: %s\n", qPrintable(text)); });
    QObject::connect(worker, &DeviceWorker::ErrorInformation, [&done](const QString &) { done = true; });
    if (auto *reader = qobject_cast<ReadDallasWorker *>(worker))
        QObject::connect(reader, &ReadDallasWorker::ErrorInformation, [&done](const QString &, bool) { done = true; });

    QElapsedTimer timer;
    timer.start();
    thread.start();
    while (!thread.wait(10))
        QCoreApplication::processEvents();
    seconds = timer.nsecsElapsed() / 1e9;
    QCoreApplication::processEvents();
    return done;
}

// The protocol's lower bound for the exchanges of the log from line `from` on: each request
// and its answer at line speed, and the quiet gap.
void bound(const QString &log, int from, Measured &m)
{
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    QTextStream in(&file);
    double request = 0;
    for (int line = 0; !in.atEnd(); ++line) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (line < from || fields.size() < 4 || (fields[2] != "rx" && fields[2] != "tx"))
            continue;
        const double byteTime = 10.0 / (fields[1] == "iface" ? 19200 : 2400);
        const double time = (fields.size() - 3) * byteTime;
        if (fields[2] == "rx") {
            request = time;
        } else {
            m.bound += request + time + 0.040;
            ++m.exchanges;
        }
    }
}

int lines(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().count('\n');
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 1;

    QTemporaryDir dir;
    const QString scenario = dir.filePath("key.scn");
    const QString log = dir.filePath("bench.log");
    {
        QFile file(scenario);
        file.open(QIODevice::WriteOnly);
        file.write("key family 0x0C\n");
    }
    QProcess simulator;
    simulator.start(QStringLiteral(BHA_SIMULATOR), {"--scenario", scenario, "--log", log});
    if (!simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start: %s\n", simulator.readAllStandardError().constData());
        return 1;
    }
    const QString port = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    std::vector<unsigned char> created(KeyImageUsedSize), back(KeyImageUsedSize);
    int pages = 0;
    KeyImage::GenerateAuditDallas(created.data(), pages, KeyImage::FamilyAmbrel);

    std::printf("Dallas key, %d pages, with line-rate emulation\n", pages);
    std::printf("%-6s %9s %10s %9s %9s\n", "", "exchanges", "bound s", "measured", "over");
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        for (int direction = 0; direction < 2; ++direction) {
            Measured m;
            const int from = lines(log);
            DeviceWorker *worker = direction == 0
                ? static_cast<DeviceWorker *>(new WriteDallasWorker(port, created.data(), pages))
                : new ReadDallasWorker(port, back.data(), pages);
            m.ok = run(worker, m.seconds);
            if (direction == 1)
                m.ok = m.ok && back == created;
            bound(log, from, m);
            failures += !m.ok;
            std::printf("%-6s %9d %10.3f %9.3f %+8.1f%%%s\n", direction == 0 ? "write" : "read", m.exchanges, m.bound,
                        m.seconds, (m.seconds - m.bound) / m.bound * 100, m.ok ? "" : "  FAILED");
        }
    }
    simulator.terminate();
    simulator.waitForFinished(3000);
    return failures == 0 ? 0 : 1;
}
