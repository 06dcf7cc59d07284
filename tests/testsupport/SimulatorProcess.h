#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs the device simulator (bhsim) for a test: writes the scenario to a temporary file,
// starts the simulator with --no-line-rate and a log file, reads the pseudo-terminal path it
// prints first, and stops it with SIGTERM when asked or when the object goes away.
class SimulatorProcess
{
public:
    SimulatorProcess();
    ~SimulatorProcess();

    SimulatorProcess(const SimulatorProcess &) = delete;
    SimulatorProcess &operator=(const SimulatorProcess &) = delete;

    // Path of the simulator binary, empty when the tests were built without it.
    static QString program();
    // Whether the simulator binary exists; tests that need it skip otherwise.
    static bool available();
    // The keypad's option blocks of a scenario file, by block number, as `bhsim --dump`
    // prints them; empty when the simulator is missing or rejects the file.
    static QMap<int, QByteArray> dumpOptionBlocks(const QString &scenarioFile);

    // Starts the simulator on `scenario` (the text of a scenario file) with the extra
    // arguments given. True once the slave path has been read.
    bool start(const QByteArray &scenario, const QStringList &extraArguments = {}, int timeoutMs = 5000);
    // Sends SIGTERM and waits for the simulator to end (killing it after `timeoutMs`).
    void stop(int timeoutMs = 3000);

    bool isRunning() const;
    QString slavePath() const { return slave; }
    QString logPath() const;
    QString scenarioPath() const;
    // The lines of the log written so far.
    QStringList logLines() const;
    // Why start() failed, with whatever the simulator wrote to stderr.
    QString errorString() const { return error; }

private:
    QTemporaryDir dir;
    QProcess process;
    QString slave;
    QString error;
};
