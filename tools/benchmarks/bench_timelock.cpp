// Times a time-lock download from the device simulator with line-rate emulation on, and
// compares it with the least time the protocol allows: every byte of every request and answer
// at its line speed, the 40 ms of quiet that ends each answer, and the 800 ms a request waits
// for an answer that does not come (the seeds of other families, tried before the keypad's).
//
// Usage: bench_timelock [scenario ...]   (default: every shipped time-lock scenario)

#include "DeviceBench.h"
#include "audit/AuditState.h"
#include "timelock/DownloadTlWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

struct Measured
{
    bool ok = false;
    double seconds = 0;
    DeviceBench::Bound bound;
};

Measured run(const QString &scenario)
{
    Measured result;
    QTemporaryDir dir;
    const QString log = dir.filePath("bench.log");
    QProcess simulator;
    const QString port = DeviceBench::startSimulator(simulator, scenario, log);
    if (port.isEmpty())
        return result;

    auto state = std::make_unique<AuditState>();
    bool success = false;
    bool extended = false;
    result.seconds = DeviceBench::runWorker(new DownloadTlWorker(
        port, state->timeLockBuffer1, state->timeLockBuffer2, state->timeLockBuffer3, state->closingBuffer,
        state->openingBuffer, state->dstBuffer, &success, &extended));
    DeviceBench::stopSimulator(simulator);
    result.ok = success;
    if (!success) {
        const QString kept = QDir::temp().filePath(QStringLiteral("bench_timelock-failed.log"));
        QFile::remove(kept);
        QFile::copy(log, kept);
        std::fprintf(stderr, "the simulator's log is kept in %s\n", qPrintable(kept));
    }
    result.bound = DeviceBench::protocolBound(log);
    return result;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList scenarios;
    for (int i = 1; i < argc; ++i)
        scenarios << QString::fromLocal8Bit(argv[i]);
    if (scenarios.isEmpty()) {
        const QDir dir(QStringLiteral(BHA_SCENARIOS));
        for (const QString &name : dir.entryList({"*timelock*.scn"}, QDir::Files, QDir::Name))
            scenarios << dir.filePath(name);
    }

    std::printf("time-lock download with line-rate emulation\n");
    std::printf("%-28s %9s %10s %10s %9s %9s\n", "scenario", "answered", "unanswered", "bound s", "measured", "over");
    int failures = 0;
    for (const QString &scenario : scenarios) {
        const Measured m = run(scenario);
        failures += !m.ok;
        std::printf("%-28s %9d %10d %10.3f %9.3f %+8.1f%%%s\n", qPrintable(QFileInfo(scenario).fileName()),
                    m.bound.answered, m.bound.unanswered, m.bound.seconds, m.seconds,
                    (m.seconds - m.bound.seconds) / m.bound.seconds * 100, m.ok ? "" : "  FAILED");
    }
    return failures == 0 ? 0 : 1;
}
