#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An FTP server on 127.0.0.1 for a test (testsupport/ftpserver.py on Debian's
// python3-pyftpdlib): one user with a password, a folder of its own, a free port. Tests that
// need it skip when /usr/bin/python3 cannot import pyftpdlib.
class FtpServerProcess
{
public:
    FtpServerProcess();
    ~FtpServerProcess();

    FtpServerProcess(const FtpServerProcess &) = delete;
    FtpServerProcess &operator=(const FtpServerProcess &) = delete;

    static bool available();
    static QString user() { return QStringLiteral("technician"); }
    static QString password() { return QStringLiteral("Sesame-4711"); }

    // Starts the server; `bytesPerSecond` above 0 limits what each transfer sends.
    bool start(int bytesPerSecond = 0, int timeoutMs = 10000);
    void stop();
    // Freezes the server (SIGSTOP) with its connections open, and lets it go on (SIGCONT).
    void pause();
    void resume();

    // Puts a file into the served folder.
    bool putFile(const QString &name, const QByteArray &content);
    bool removeFile(const QString &name);

    // "ftp://user:password@127.0.0.1:port", the value of the "UpdateServer" setting.
    QString baseUrl() const;
    QString errorString() const { return error; }

private:
    QTemporaryDir dir;
    QProcess process;
    int port = 0;
    QString error;
};
