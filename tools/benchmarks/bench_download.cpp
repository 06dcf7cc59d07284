// Times an audit download of 500 lock records from the device simulator with line-rate
// emulation on, and compares it with the least time the protocol allows: every byte of every
// request and answer at its line speed, plus the 40 ms of quiet that ends each answer.
//
// Usage: bench_download [records]   (default 500; needs the bhsim binary next to the build)

#include "DeviceBench.h"
#include "acquisition/DownloadAuditWorker.h"
#include "audit/AuditState.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 500;

    QTemporaryDir dir;
    const QString scenario = dir.filePath("bench.scn");
    const QString log = dir.filePath("bench.log");
    {
        QFile file(scenario);
        file.open(QIODevice::WriteOnly);
        file.write("family corvane\n"
                   "lock 1 serial C21034567\n"
                   "lock 1 name CV200\n"
                   "lock 1 extended yes\n"
                   "lock 1 users 0-9 installed\n"
                   "events lock 1 generate 1000 from 2022-01-03 seed 11\n");
    }

    QProcess simulator;
    const QString port = DeviceBench::startSimulator(simulator, scenario, log);
    if (port.isEmpty())
        return 1;

    auto state = std::make_unique<AuditState>();
    bool success = false;
    const double measured = DeviceBench::runWorker(
        new DownloadAuditWorker(port, state->eventBuffer, state->configBuffer, 1, records, 0, &success));
    DeviceBench::stopSimulator(simulator);
    if (!success)
        return 1;

    const DeviceBench::Bound b = DeviceBench::protocolBound(log);
    const int exchanges = b.answered;
    const double bound = b.seconds;

    std::printf("download of %d lock records with line-rate emulation\n", records);
    std::printf("  exchanges answered   %d (%d bytes on the line)\n", exchanges, b.bytes);
    std::printf("  line time            %.3f s\n", b.lineSeconds);
    std::printf("  + 40 ms quiet each   %.3f s  = lower bound\n", bound);
    std::printf("  measured             %.3f s  (%+.2f %% over the bound)\n", measured,
                (measured - bound) / bound * 100);
    // The simulator, like a device, starts each answer a few milliseconds after the request.
    const double turnaround = exchanges * 0.003;
    std::printf("  + 3 ms device turn-around each: %.3f s; measured is %+.2f %% over that\n", bound + turnaround,
                (measured - bound - turnaround) / (bound + turnaround) * 100);
    std::printf("  per exchange         %.2f ms measured, %.2f ms bound\n", measured / exchanges * 1000,
                bound / exchanges * 1000);
    return 0;
}
