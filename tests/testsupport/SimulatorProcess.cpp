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

QByteArray SimulatorProcess::collectKeyImage(const QByteArray &scenario, QString *error,
                                             const QStringList &extraArguments)
{
    QString failure;
    QByteArray image;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("scenario.txt")));
    const QString out = dir.filePath(QStringLiteral("key.bin"));
    if (!available()) {
        failure = QStringLiteral("simulator not built");
    } else if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(scenario) != scenario.size()) {
        failure = QStringLiteral("cannot write the scenario file");
    } else {
        file.close();
        QProcess process;
        process.start(program(), QStringList{QStringLiteral("--scenario"), file.fileName(),
                                             QStringLiteral("--collect-image"), out}
                                      + extraArguments);
        QFile result(out);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            failure = QStringLiteral("bhsim failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        else if (!result.open(QIODevice::ReadOnly))
            failure = QStringLiteral("no image written");
        else
            image = result.readAll();
    }
    if (error)
        *error = failure;
    return image;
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
