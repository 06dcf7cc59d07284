#include "device/SerialLink.h"

#include "app/AppPaths.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>
#include <cstring>

namespace {

constexpr int WriteTimeoutMs = 1000;
constexpr int FirstByteTimeoutMs = 800;
constexpr int SlowFirstByteTimeoutMs = 4200;
constexpr int QuietGapMs = 40;

}  // namespace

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
                   int capacity, bool slow)
{
    const qint64 written = port->write(reinterpret_cast<const char *>(request), count);
    if (written != count)
        return SendShortWrite;
    port->waitForBytesWritten(WriteTimeoutMs);

    // The first answer bytes may already have been read in while the request was written.
    if (port->bytesAvailable() == 0 && !port->waitForReadyRead(slow ? SlowFirstByteTimeoutMs : FirstByteTimeoutMs))
        return SendNoAnswer;
    QByteArray reply = port->readAll();
    if (reply.isEmpty())
        return SendNoAnswer;
    while (port->waitForReadyRead(QuietGapMs))
        reply += port->readAll();

    if (reply.size() > capacity)
        return SendAnswerTooLong;
    std::memcpy(answer, reply.constData(), static_cast<size_t>(reply.size()));
    return reply.size();
}
