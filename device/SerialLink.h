#pragma once

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <functional>

// USB product identifier of the Brevant Harlen interface.
constexpr quint16 InterfaceProductId = 0xEA60;

// Results of SendCommand besides the answer length.
constexpr qint64 SendShortWrite = -121;     // fewer bytes written than the request holds
constexpr qint64 SendNoAnswer = -122;       // no answer byte within the first-byte time-out
constexpr qint64 SendAnswerTooLong = -123;  // the answer does not fit the caller's buffer
constexpr qint64 SendAnswerUnended = -124;  // the line never went quiet within the exchange's deadline
constexpr qint64 SendCancelled = -125;      // the caller's cancel flag was raised while waiting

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

// Why a port could not be opened, in the words a technician can act on.
enum class OpenFailure { NoPermission, NotFound, InUse, Other };

// Qt reports both a port this account may not open and a port another program holds as a
// permission error; `accessible` (PortAccessible) tells them apart.
OpenFailure ClassifyOpenFailure(QSerialPort::SerialPortError error, bool accessible);

// Whether this process, with its effective identity, may read and write the port's device file
// (true when the file does not exist: that is another failure).
bool PortAccessible(const QString &name);

// Closes the port if it is open.
void ClosePort(QSerialPort *port);

// One exchange. Input left unread from earlier exchanges is discarded first, so an answer always
// belongs to its own request. Then the request is written, the first answer byte awaited up to
// 800 ms (4200 ms when `slow`) and the answer collected until the line has been quiet for 40 ms.
//
// Returns the answer length, or
// - SendShortWrite when the request could not be written whole;
// - SendNoAnswer when no byte arrived in time;
// - SendAnswerTooLong as soon as the answer exceeds `capacity` bytes;
// - SendAnswerUnended when the line has not gone quiet by the deadline: the time `capacity` + 1
//   bytes take at the port's speed, plus the quiet gap and a margin, from the first byte on. A
//   device that never stops sending cannot hold the caller for longer than that;
// - SendCancelled when `cancel` is given and becomes true while waiting (checked every few
//   tens of milliseconds), so a stop request does not wait for a silent or babbling line.
// `answer` is written only when the whole answer fits in `capacity` bytes.
qint64 SendCommand(QSerialPort *port, const unsigned char *request, int count, unsigned char *answer,
                   int capacity, bool slow, const std::atomic_bool *cancel = nullptr);

// How long SendCommand waits for the line to be quiet before taking an answer as complete:
// 40 ms. A test that talks to a simulator answering each request at once, in one write, may
// shorten it to keep a long download quick; 0 restores the default.
void SetQuietGapForTesting(int milliseconds);
// How long SendCommand waits for the first byte of an answer (not slow): 800 ms. A test against
// that simulator may shorten it so that its unanswered requests fail quickly; 0 restores it.
void SetFirstByteTimeoutForTesting(int milliseconds);
