#include "testsupport/FtpServerProcess.h"

#include "testsupport/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <signal.h>

namespace {
const char Python[] = "/usr/bin/python3";
}

FtpServerProcess::FtpServerProcess()
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
}

FtpServerProcess::~FtpServerProcess()
{
    stop();
}

bool FtpServerProcess::available()
{
    static const bool found = [] {
        if (!QFileInfo(QString::fromLatin1(Python)).isExecutable())
            return false;
        QProcess probe;
        probe.start(QString::fromLatin1(Python), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return found;
}

bool FtpServerProcess::start(int bytesPerSecond, int timeoutMs)
{
    stop();
    error.clear();
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary directory");
        return false;
    }
    process.start(QString::fromLatin1(Python),
                  {QStringLiteral(BHA_FTP_SERVER_SCRIPT), QStringLiteral("--directory"), dir.path(),
                   QStringLiteral("--user"), user(), QStringLiteral("--password"), password(),
                   QStringLiteral("--rate"), QString::number(bytesPerSecond)});
    if (!process.waitForStarted(timeoutMs)) {
        error = process.errorString();
        return false;
    }
    QByteArray line;
    if (!TestSupport::waitForFirstLine(process, timeoutMs, line)) {
        error = QStringLiteral("no port from the FTP server: ") + QString::fromLocal8Bit(process.readAllStandardError());
        stop();
        return false;
    }
    port = line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
    if (port <= 0) {
        error = QStringLiteral("unexpected first line from the FTP server: ") + QString::fromLatin1(line);
        stop();
        return false;
    }
    return true;
}

void FtpServerProcess::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    resume();
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

void FtpServerProcess::pause()
{
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), SIGSTOP);
}

void FtpServerProcess::resume()
{
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), SIGCONT);
}

bool FtpServerProcess::putFile(const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool FtpServerProcess::removeFile(const QString &name)
{
    return QFile::remove(dir.filePath(name));
}

QString FtpServerProcess::baseUrl() const
{
    return QStringLiteral("ftp://%1:%2@127.0.0.1:%3").arg(user(), password()).arg(port);
}
