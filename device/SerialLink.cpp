#include "device/SerialLink.h"

#include <QSerialPortInfo>

QStringList FilterInterfacePorts(const QList<PortDescription> &ports)
{
    QStringList names;
    for (const PortDescription &port : ports) {
        if (port.hasProductIdentifier && port.productIdentifier == InterfaceProductId)
            names << port.name;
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

QStringList EnumPorts()
{
    return FilterInterfacePorts(AvailablePorts());
}
