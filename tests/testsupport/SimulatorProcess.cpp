#include "testsupport/SimulatorProcess.h"

#include "testsupport/TestSupport.h"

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

    QByteArray line;
    if (!TestSupport::waitForFirstLine(process, timeoutMs, line)) {
        error = QStringLiteral("no slave path from the simulator: ")
                + QString::fromLocal8Bit(process.readAllStandardError());
        stop();
        return false;
    }
    slave = QString::fromLocal8Bit(line);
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

QByteArray SimulatorLogLine::bytes() const
{
    return QByteArray::fromHex(text.toLatin1());
}

QList<SimulatorLogLine> SimulatorProcess::log() const
{
    QList<SimulatorLogLine> entries;
    const QStringList lines = logLines();
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 3)
            continue;
        entries.append({fields.at(0).toDouble(), fields.at(1), fields.at(2), fields.mid(3).join(QLatin1Char(' '))});
    }
    return entries;
}

QList<QByteArray> SimulatorProcess::frames(const QString &kind, const QString &mode) const
{
    QList<QByteArray> found;
    const QList<SimulatorLogLine> entries = log();
    for (const SimulatorLogLine &entry : entries) {
        if (entry.kind == kind && entry.mode == mode)
            found << entry.bytes();
    }
    return found;
}

int SimulatorProcess::requests(unsigned char command, int address) const
{
    int n = 0;
    const QList<QByteArray> received = frames(QStringLiteral("rx"));
    for (const QByteArray &frame : received)
        n += frame.size() >= 4 && quint8(frame.at(2)) == command && (address < 0 || quint8(frame.at(0)) == address);
    return n;
}

QByteArray SimulatorProcess::answerTo(unsigned char command) const
{
    const QList<SimulatorLogLine> entries = log();
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const SimulatorLogLine &request = entries.at(i);
        if (request.kind != QLatin1String("rx") || request.mode != QLatin1String("link"))
            continue;
        const QByteArray frame = request.bytes();
        if (frame.size() < 4 || quint8(frame.at(2)) != command)
            continue;
        for (int j = i + 1; j < entries.size(); ++j) {
            if (entries.at(j).kind == QLatin1String("tx"))
                return entries.at(j).bytes();
            if (entries.at(j).kind == QLatin1String("rx"))
                break;
        }
        return {};
    }
    return {};
}

QStringList SimulatorProcess::speeds() const
{
    QStringList found;
    const QList<SimulatorLogLine> entries = log();
    for (const SimulatorLogLine &entry : entries) {
        if (entry.kind == QLatin1String("speed"))
            found << entry.text;
    }
    return found;
}
