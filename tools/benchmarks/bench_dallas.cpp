// Times writing a whole Dallas audit key (256 pages) and reading it back from the device
// simulator with line-rate emulation on, and compares each with the least time the protocol
// allows: every byte of every request and answer at 19200 baud plus the 40 ms of quiet that
// ends each answer.
//
// Usage: bench_dallas [runs]   (default 1)

#include "DeviceBench.h"
#include "acquisition/ReadDallasWorker.h"
#include "acquisition/WriteDallasWorker.h"
#include "audit/KeyImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

// Runs `worker` and returns true when it ended with "Done".
bool runUntilDone(DeviceWorker *worker, double &seconds)
{
    bool done = false;
    QObject::connect(worker, &DeviceWorker::ErrorInformation, [&done](const QString &) { done = true; });
    if (auto *reader = qobject_cast<ReadDallasWorker *>(worker))
        QObject::connect(reader, &ReadDallasWorker::ErrorInformation, [&done](const QString &, bool) { done = true; });
    seconds = DeviceBench::runWorker(worker);
    return done;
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
    const QString port = DeviceBench::startSimulator(simulator, scenario, log);
    if (port.isEmpty())
        return 1;

    std::vector<unsigned char> created(KeyImageUsedSize), back(KeyImageUsedSize);
    int pages = 0;
    KeyImage::GenerateAuditDallas(created.data(), pages, KeyImage::FamilyAmbrel);

    std::printf("Dallas key, %d pages, with line-rate emulation\n", pages);
    std::printf("%-6s %9s %10s %9s %9s\n", "", "exchanges", "bound s", "measured", "over");
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        for (int direction = 0; direction < 2; ++direction) {
            const int from = DeviceBench::logLines(log);
            DeviceWorker *worker = direction == 0
                ? static_cast<DeviceWorker *>(new WriteDallasWorker(port, created.data(), pages))
                : new ReadDallasWorker(port, back.data(), pages);
            double seconds = 0;
            bool ok = runUntilDone(worker, seconds);
            if (direction == 1)
                ok = ok && back == created;
            const DeviceBench::Bound bound = DeviceBench::protocolBound(log, from);
            failures += !ok;
            std::printf("%-6s %9d %10.3f %9.3f %+8.1f%%%s\n", direction == 0 ? "write" : "read", bound.answered,
                        bound.seconds, seconds, (seconds - bound.seconds) / bound.seconds * 100, ok ? "" : "  FAILED");
        }
    }
    DeviceBench::stopSimulator(simulator);
    return failures == 0 ? 0 : 1;
}
