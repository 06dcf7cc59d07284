#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One line of the simulator's log: "SECONDS MODE KIND TEXT" (see the simulator's README).
struct SimulatorLogLine
{
    double seconds = 0;
    QString mode;  // "link" (2400 baud), "iface" (19200), "off"
    QString kind;  // "rx" (a request), "tx" (an answer), "speed", "note"
    QString text;
    // The bytes of an "rx" or "tx" line.
    QByteArray bytes() const;
};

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
    QList<SimulatorLogLine> log() const;
    // The frames of one kind ("rx" requests, "tx" answers) received or sent in one line mode
    // ("link" for the keypad and locks, "iface" for the interface), in order.
    QList<QByteArray> frames(const QString &kind, const QString &mode = QStringLiteral("link")) const;
    // Lock-link requests with this command byte (byte 2), optionally only to one address.
    int requests(unsigned char command, int address = -1) const;
    // The answer that followed the first lock-link request with this command byte.
    QByteArray answerTo(unsigned char command) const;
    // The line speeds the simulator saw, in order.
    QStringList speeds() const;
    // Why start() failed, with whatever the simulator wrote to stderr.
    QString errorString() const { return error; }

private:
    QTemporaryDir dir;
    QProcess process;
    QString slave;
    QString error;
};
