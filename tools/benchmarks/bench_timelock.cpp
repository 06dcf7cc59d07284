// Times a time-lock download from the device simulator with line-rate emulation on, and
// compares it with the least time the protocol allows: every byte of every request and answer
// at its line speed, the 40 ms of quiet that ends each answer, and the 800 ms a request waits
// for an answer that does not come (the seeds of other families, tried before the keypad's).
//
// Usage: bench_timelock [scenario ...]   (default: every shipped time-lock scenario)

#include "audit/AuditState.h"
#include "timelock/DownloadTlWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

struct Measured
{
    bool ok = false;
    double seconds = 0;
    int answered = 0;
    int unanswered = 0;
    double bound = 0;
};

Measured run(const QString &scenario)
{
    Measured result;
    QTemporaryDir dir;
    const QString log = dir.filePath("bench.log");
    QProcess simulator;
    simulator.start(QStringLiteral(BHA_SIMULATOR), {"--scenario", scenario, "--log", log});
    if (!simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start: %s\n", simulator.readAllStandardError().constData());
        return result;
    }
    const QString port = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    auto state = std::make_unique<AuditState>();
    bool success = false;
    bool extended = false;
    auto *worker = new DownloadTlWorker(port, state->timeLockBuffer1, state->timeLockBuffer2, state->timeLockBuffer3,
                                        state->closingBuffer, state->openingBuffer, state->dstBuffer, &success,
                                        &extended);
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &DeviceWorker::doWork);
    QObject::connect(worker, &DeviceWorker::finished, &thread, &QThread::quit);
    QObject::connect(worker, &DeviceWorker::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &DeviceWorker::ErrorCritical, [](const QString &text) {
        std::fprintf(stderr, "download failed: %s\n", qPrintable(text));
    });

    QElapsedTimer timer;
    timer.start();
    thread.start();
    while (!thread.wait(10))
        QCoreApplication::processEvents();
    result.seconds = timer.nsecsElapsed() / 1e9;
    QCoreApplication::processEvents();
    simulator.terminate();
    simulator.waitForFinished(3000);
    result.ok = success;
    if (!success) {
        const QString kept = QDir::temp().filePath(QStringLiteral("bench_timelock-failed.log"));
        QFile::remove(kept);
        QFile::copy(log, kept);
        std::fprintf(stderr, "the simulator's log is kept in %s\n", qPrintable(kept));
    }

    // The protocol's lower bound, from the frames the simulator saw: a request followed by its
    // answer costs both at line speed and the quiet gap; one left unanswered, the first-byte
    // wait (which runs while the request is still on the line).
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    QTextStream in(&file);
    double pendingRequest = -1;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 4 || (fields[2] != "rx" && fields[2] != "tx"))
            continue;
        const double byteTime = 10.0 / (fields[1] == "iface" ? 19200 : 2400);
        const double line = (fields.size() - 3) * byteTime;
        if (fields[2] == "rx") {
            if (pendingRequest >= 0) {
                result.bound += 0.800;
                ++result.unanswered;
            }
            pendingRequest = line;
        } else {
            result.bound += pendingRequest + line + 0.040;
            pendingRequest = -1;
            ++result.answered;
        }
    }
    if (pendingRequest >= 0) {
        result.bound += 0.800;
        ++result.unanswered;
    }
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
        std::printf("%-28s %9d %10d %10.3f %9.3f %+8.1f%%%s\n", qPrintable(QFileInfo(scenario).fileName()), m.answered,
                    m.unanswered, m.bound, m.seconds, (m.seconds - m.bound) / m.bound * 100, m.ok ? "" : "  FAILED");
    }
    return failures == 0 ? 0 : 1;
}
