#pragma once

#include <QByteArray>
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
    // The 8192-byte key image the scenario's devices write onto a created key (its `key
    // collect` statement; `bhsim --collect-image`). Empty, with the reason in `error`, on failure.
    static QByteArray collectKeyImage(const QByteArray &scenario, QString *error,
                                      const QStringList &extraArguments = {});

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
