/*
 * Helpers shared by the device benchmarks. startSimulator() launches the simulator and reads the
 * port from its first output line. runWorker() runs a DeviceWorker on its own QThread and keeps
 * the main event loop turning until the thread ends. protocolBound() rereads the simulator's frame
 * log to compute the least time those frames need. Calling logLines() before a run gives the
 * fromLine that limits protocolBound() to that run's frames.
 */
#include "DeviceBench.h"

#include "device/DeviceWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <cstdio>

namespace DeviceBench {

QString startSimulator(QProcess &simulator, const QString &scenario, const QString &log)
{
    simulator.start(QStringLiteral(BHA_SIMULATOR), {"--scenario", scenario, "--log", log});
    // Waits up to 5 s for the first output; the first line printed is taken as the port name.
    if (!simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulator did not start: %s\n", simulator.readAllStandardError().constData());
        return QString();
    }
    return QString::fromLocal8Bit(simulator.readLine()).trimmed();
}

void stopSimulator(QProcess &simulator)
{
    simulator.terminate();
    simulator.waitForFinished(3000);
}

double runWorker(DeviceWorker *worker)
{
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &DeviceWorker::doWork);
    // finished both stops the thread's event loop and schedules the worker's deletion.
    QObject::connect(worker, &DeviceWorker::finished, &thread, &QThread::quit);
    QObject::connect(worker, &DeviceWorker::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &DeviceWorker::ErrorCritical,
                     [](const QString &text) { std::fprintf(stderr, "failed: %s\n", qPrintable(text)); });

    QElapsedTimer timer;
    timer.start();
    thread.start();
    // Waiting in 10 ms slices lets queued signals for objects in the main thread be delivered
    // while the worker runs.
    while (!thread.wait(10))
        QCoreApplication::processEvents();
    // Read before the final processEvents(), so delivering the leftover signals is not timed.
    const double seconds = timer.nsecsElapsed() / 1e9;
    QCoreApplication::processEvents();  // the worker's last signals
    return seconds;
}

Bound protocolBound(const QString &log, int fromLine)
{
    Bound bound;
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    QTextStream in(&file);
    double pendingRequest = -1;  // line time of a request not answered yet
    auto requestUnanswered = [&] {
        if (pendingRequest >= 0) {
            bound.seconds += 0.800;
            ++bound.unanswered;
        }
    };
    for (int line = 0; !in.atEnd(); ++line) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        // Each counted line has a link name, "rx" or "tx", and at least one byte. Earlier lines
        // are still read so that the line numbers stay right.
        if (line < fromLine || fields.size() < 4 || (fields[2] != "rx" && fields[2] != "tx"))
            continue;
        const int count = fields.size() - 3;
        // Ten bit times per byte: 12 bytes take 120 / 19200 = 6.25 ms on the interface link, or 50
        // ms at 2400.
        const double time = count * 10.0 / (fields[1] == "iface" ? 19200 : 2400);
        bound.bytes += count;
        bound.lineSeconds += time;
        if (fields[2] == "rx") {
            // A second request before any answer leaves the first one unanswered.
            requestUnanswered();
            pendingRequest = time;
        } else {
            // Request plus answer plus 40 ms. An 8-byte request and a 20-byte answer at 19200 give
            // 4.17 + 10.42 + 40 = 54.6 ms. An answer with no pending request counts only its own
            // bytes.
            bound.seconds += qMax(pendingRequest, 0.0) + time + 0.040;
            pendingRequest = -1;
            ++bound.answered;
        }
    }
    // A request still pending at the end of the log also counts as unanswered.
    requestUnanswered();
    return bound;
}

int logLines(const QString &log)
{
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    // Counts newline bytes, so a last line without one is not counted.
    return file.readAll().count('\n');
}

}  // namespace DeviceBench
