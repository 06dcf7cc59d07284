#include "testsupport/SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

SimulatorProcess::SimulatorProcess()
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
}

SimulatorProcess::~SimulatorProcess()
{
    stop();
}

QString SimulatorProcess::program()
{
#ifdef BHA_SIMULATOR
    return QStringLiteral(BHA_SIMULATOR);
#else
    return QString();
#endif
}

bool SimulatorProcess::available()
{
    const QString path = program();
    return !path.isEmpty() && QFileInfo(path).isExecutable();
}

QMap<int, QByteArray> SimulatorProcess::dumpOptionBlocks(const QString &scenarioFile)
{
    QMap<int, QByteArray> blocks;
    if (!available())
        return blocks;
    QProcess dump;
    dump.start(program(), {QStringLiteral("--scenario"), scenarioFile, QStringLiteral("--dump")});
    if (!dump.waitForFinished(10000) || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        return blocks;
    // "option 0xNN HH HH ..."
    for (const QByteArray &line : dump.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2 || words.first() != "option")
            continue;
        QByteArray &bytes = blocks[words.at(1).toInt(nullptr, 16)];
        for (int i = 2; i < words.size(); ++i)
            bytes.append(char(words.at(i).toUInt(nullptr, 16)));
    }
    return blocks;
}

QString SimulatorProcess::logPath() const
{
    return dir.filePath(QStringLiteral("bhsim.log"));
}

QString SimulatorProcess::scenarioPath() const
{
    return dir.filePath(QStringLiteral("scenario.txt"));
}

bool SimulatorProcess::start(const QByteArray &scenario, const QStringList &extraArguments, int timeoutMs)
{
    stop();
    slave.clear();
    error.clear();
    if (!available()) {
        error = QStringLiteral("simulator not built");
        return false;
    }
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary directory");
        return false;
    }
    QFile file(scenarioPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(scenario) != scenario.size()) {
        error = QStringLiteral("cannot write the scenario file");
        return false;
    }
    file.close();
    QFile::remove(logPath());

    QStringList arguments{QStringLiteral("--scenario"), scenarioPath(), QStringLiteral("--no-line-rate"),
                          QStringLiteral("--log"), logPath()};
    arguments << extraArguments;
    process.start(program(), arguments);
    if (!process.waitForStarted(timeoutMs)) {
        error = process.errorString();
        return false;
    }

    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || deadline.hasExpired()
            || !process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
            if (!process.canReadLine()) {
                error = QStringLiteral("no slave path from the simulator: ")
                        + QString::fromLocal8Bit(process.readAllStandardError());
                stop();
                return false;
            }
        }
    }
    slave = QString::fromLocal8Bit(process.readLine()).trimmed();
    return !slave.isEmpty();
}

void SimulatorProcess::stop(int timeoutMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(timeoutMs);
    }
}

bool SimulatorProcess::isRunning() const
{
    return process.state() == QProcess::Running;
}

QStringList SimulatorProcess::logLines() const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}
