#include "device/SerialLink.h"

#include "app/AppPaths.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int WriteTimeoutMs = 1000;
constexpr int FirstByteTimeoutMs = 800;
constexpr int SlowFirstByteTimeoutMs = 4200;
constexpr int QuietGapMs = 40;
// Room for a real line's uneven delivery (USB latency timers, scheduling) on top of the time
// the longest acceptable answer takes.
constexpr int AnswerDeadlineMarginMs = 200;
// Longest single wait between looks at the caller's cancel flag.
constexpr int CancelCheckMs = 25;

std::atomic_int quietGapMs{QuietGapMs};
std::atomic_int firstByteTimeoutMs{FirstByteTimeoutMs};

// Milliseconds `bytes` bytes take on the line at the port's speed (8N1: 10 bits a byte).
qint64 lineTimeMs(const QSerialPort *port, int bytes)
{
    const qint64 baud = qMax<qint32>(port->baudRate(QSerialPort::Input), 1);
    return (qint64(bytes) * 10 * 1000 + baud - 1) / baud;
}

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load();
}

// Waits until bytes are available, the deadline passes or the caller cancels.
// True when bytes are available.
bool waitForBytes(QSerialPort *port, const QDeadlineTimer &deadline, const std::atomic_bool *cancel)
{
    while (port->bytesAvailable() == 0) {
        if (cancelled(cancel) || deadline.hasExpired())
            return false;
        int wait = int(qMin<qint64>(deadline.remainingTime(), CancelCheckMs));
        if (!cancel)
            wait = int(deadline.remainingTime());
        if (!port->waitForReadyRead(qMax(wait, 0)) && port->error() != QSerialPort::TimeoutError
            && port->error() != QSerialPort::NoError)
            return false;  // the device went away: no point in waiting on
    }
    return true;
}

}  // namespace

void SetQuietGapForTesting(int milliseconds)
{
    quietGapMs = milliseconds > 0 ? milliseconds : QuietGapMs;
}

void SetFirstByteTimeoutForTesting(int milliseconds)
{
    firstByteTimeoutMs = milliseconds > 0 ? milliseconds : FirstByteTimeoutMs;
}

QStringList FilterInterfacePorts(const QList<PortDescription> &ports)
{
    QStringList names;
    for (const PortDescription &port : ports) {
        if (port.hasProductIdentifier && port.productIdentifier == InterfaceProductId)
            names << port.name;
    }
    return names;
}

QStringList MergeAdditionalPorts(const QStringList &detected, const QStringList &additional,
                                 const std::function<bool(const QString &)> &exists)
{
    QStringList names = detected;
    for (const QString &name : additional) {
        if (name.isEmpty() || names.contains(name) || !exists(name))
            continue;
        names << name;
    }
    return names;
}

QList<PortDescription> AvailablePorts()
{
    QList<PortDescription> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({info.portName(), info.hasProductIdentifier(), info.productIdentifier()});
    return ports;
}

QStringList AdditionalPortNames()
{
    const QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    QStringList names;
    const QStringList values = settings.value(QStringLiteral("AdditionalInterfaces")).toStringList();
    for (const QString &value : values) {
        const QString name = value.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool PortExists(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return QFileInfo::exists(name);
    return QFileInfo::exists(QStringLiteral("/dev/") + name);
}

QStringList EnumPorts()
{
    return MergeAdditionalPorts(FilterInterfacePorts(AvailablePorts()), AdditionalPortNames(), PortExists);
}

OpenFailure ClassifyOpenFailure(QSerialPort::SerialPortError error, bool accessible)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return OpenFailure::NotFound;
    case QSerialPort::PermissionError:
        return accessible ? OpenFailure::InUse : OpenFailure::NoPermission;
    default:
        return OpenFailure::Other;
    }
}

bool PortAccessible(const QString &name)
{
    const QByteArray file =
        QFile::encodeName(name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name);
    if (::access(file.constData(), F_OK) != 0)
        return true;
    return ::euidaccess(file.constData(), R_OK | W_OK) == 0;
}

bool OpenPort(QSerialPort *port, const QString &name, bool interfaceMode)
{
    port->setPortName(name);
    port->setBaudRate(interfaceMode ? 19200 : 2400, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setReadBufferSize(0);
    const bool opened = port->open(QIODevice::ReadWrite);
    if (opened) {
        // A pseudo-terminal has no modem lines: these two fail with UnsupportedOperationError
        // while the port stays open and usable, so that error is cleared.
        port->setDataTerminalReady(interfaceMode);
        port->setRequestToSend(false);
        if (port->error() == QSerialPort::UnsupportedOperationError)
            port->clearError();
    }
    return opened;
}

void ClosePort(QSerialPort *port)
{
    if (port->isOpen())
        port->close();
}

qint64 SendCommand(QSerialPort *port, const unsigned char *request, int count, unsigned char *answer,
                   int capacity, bool slow, const std::atomic_bool *cancel)
{
    // Whatever arrived after the last exchange ended (a late answer to a request that was
    // already repeated, line noise) belongs to no request of ours.
    port->clear(QSerialPort::Input);

    const qint64 written = port->write(reinterpret_cast<const char *>(request), count);
    if (written != count)
        return SendShortWrite;
    port->waitForBytesWritten(WriteTimeoutMs);

    // The first answer bytes may already have been read in while the request was written.
    const QDeadlineTimer firstByte(slow ? SlowFirstByteTimeoutMs : int(firstByteTimeoutMs));
    if (!waitForBytes(port, firstByte, cancel))
        return cancelled(cancel) ? SendCancelled : SendNoAnswer;
    QByteArray reply = port->readAll();
    if (reply.isEmpty())
        return SendNoAnswer;

    const int gap = quietGapMs;
    const QDeadlineTimer end(lineTimeMs(port, capacity + 1) + gap + AnswerDeadlineMarginMs);
    for (;;) {
        if (reply.size() > capacity)
            return SendAnswerTooLong;  // it can only grow
        // The answer is complete once the line has been quiet for `gap` ms, and that must
        // happen before the deadline.
        const qint64 window = qMin<qint64>(gap, qMax<qint64>(end.remainingTime(), 0));
        if (!waitForBytes(port, QDeadlineTimer(window), cancel)) {
            if (cancelled(cancel))
                return SendCancelled;
            if (window < gap)
                return SendAnswerUnended;
            break;
        }
        reply += port->readAll();
    }

    std::memcpy(answer, reply.constData(), static_cast<size_t>(reply.size()));
    return reply.size();
}
