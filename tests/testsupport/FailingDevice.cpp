#include "testsupport/FailingDevice.h"

#include <algorithm>

FailingDevice::FailingDevice(qint64 failAfter, QObject *parent) : QBuffer(parent), m_failAfter(failAfter) {}

bool FailingDevice::open(OpenMode mode)
{
    return QBuffer::open(mode | Unbuffered);
}

qint64 FailingDevice::readData(char *data, qint64 maxSize)
{
    if (m_read >= m_failAfter && maxSize > 0) {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    const qint64 n = QBuffer::readData(data, std::min(maxSize, m_failAfter - m_read));
    if (n > 0)
        m_read += n;
    return n;
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    if (m_written >= m_failAfter && size > 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 n = QBuffer::writeData(data, std::min(size, m_failAfter - m_written));
    if (n > 0)
        m_written += n;
    return n;
}
