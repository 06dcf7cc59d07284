#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QSerialPort;

// USB product identifier of the Brevant Harlen interface.
constexpr quint16 InterfaceProductId = 0xEA60;

// Results of SendCommand besides the answer length.
constexpr qint64 SendShortWrite = -121;     // fewer bytes written than the request holds
constexpr qint64 SendNoAnswer = -122;       // no answer byte within the first-byte time-out
constexpr qint64 SendAnswerTooLong = -123;  // the answer does not fit the caller's buffer

// What the interface list needs to know of one serial port.
struct PortDescription
{
    QString name;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
};

// The names of the ports that are Brevant Harlen interfaces, in the order given.
// The vendor is not examined; a port without a product identifier is never listed.
QStringList FilterInterfacePorts(const QList<PortDescription> &ports);

// The detected interfaces followed by each additional port name that exists and is not
// listed yet, in the order given.
QStringList MergeAdditionalPorts(const QStringList &detected, const QStringList &additional,
                                 const std::function<bool(const QString &)> &exists);

// The serial ports the system reports now.
QList<PortDescription> AvailablePorts();

// The port names of the settings key "AdditionalInterfaces" (empty when it is not set).
QStringList AdditionalPortNames();

// Whether a port of that name is present: a full path (a pseudo-terminal, a symbolic link)
// or a name under /dev.
bool PortExists(const QString &name);

// The names of the USB interfaces now present, then the additional ports of the settings.
QStringList EnumPorts();

// Configures `port` for lock-link mode (2400 baud, DTR off) or interface mode (19200 baud,
// DTR on), 8N1 without flow control, and opens it. True when it opened.
bool OpenPort(QSerialPort *port, const QString &name, bool interfaceMode);

// Closes the port if it is open.
void ClosePort(QSerialPort *port);

// One exchange: writes the request, waits up to 800 ms (4200 ms when `slow`) for the first
// answer byte and collects the answer until the line has been quiet for 40 ms. Returns the
// answer length, or SendShortWrite, SendNoAnswer, SendAnswerTooLong; `answer` is written
// only when the whole answer fits in `capacity` bytes.
qint64 SendCommand(QSerialPort *port, const unsigned char *request, int count, unsigned char *answer,
                   int capacity, bool slow);
