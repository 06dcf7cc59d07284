#pragma once

#include <QString>

class DeviceWorker;
class QProcess;

// What the device benchmarks share: the simulator with line-rate emulation, a worker run on a
// thread of its own, and the least time the protocol allows for the frames the simulator saw.
namespace DeviceBench {

// Starts the simulator on `scenario`, logging every frame to `log`. Returns the port to talk to,
// or an empty string when it did not start (the reason is printed).
QString startSimulator(QProcess &simulator, const QString &scenario, const QString &log);
void stopSimulator(QProcess &simulator);

// Runs `worker` on a thread of its own until it has finished and returns the seconds it took.
// A failure message is printed; connect to the worker before for anything else.
double runWorker(DeviceWorker *worker);

// The protocol's lower bound for the frames of a simulator log: a request followed by its answer
// costs both at line speed and the 40 ms of quiet that ends the answer; a request left without
// an answer costs the 800 ms first-byte wait (which runs while the request is still on the line).
struct Bound
{
    int answered = 0;
    int unanswered = 0;
    int bytes = 0;             // on the line, both ways
    double lineSeconds = 0;    // those bytes at their line speed
    double seconds = 0;        // the bound
};

// The bound for the frames logged from line `fromLine` of `log` on.
Bound protocolBound(const QString &log, int fromLine = 0);
// The number of lines in `log` so far.
int logLines(const QString &log);

}  // namespace DeviceBench
