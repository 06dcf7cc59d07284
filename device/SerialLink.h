#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// USB product identifier of the Brevant Harlen interface.
constexpr quint16 InterfaceProductId = 0xEA60;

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

// The serial ports the system reports now.
QList<PortDescription> AvailablePorts();

// The names of the USB interfaces now present.
QStringList EnumPorts();
