#pragma once

#include <QBuffer>

// A device that fails after a set number of bytes, like a disk that fills up or a file that turns
// unreadable half-way. Writes are kept (data()) up to the limit; reads come from the bytes given
// with setData() up to the limit. A write or read that crosses the limit moves the bytes up to
// it; every call after that returns -1 with an error string. It always opens unbuffered, so the
// limit counts exactly the bytes the caller moved.
class FailingDevice : public QBuffer
{
public:
    explicit FailingDevice(qint64 failAfter, QObject *parent = nullptr);

    bool open(OpenMode mode) override;

    qint64 bytesWritten() const { return m_written; }
    qint64 bytesRead() const { return m_read; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 m_failAfter;
    qint64 m_written = 0;
    qint64 m_read = 0;
};
