#pragma once

#include "device/DeviceWorker.h"

class QSerialPort;

// Downloads the audit trail of the keypad or of one lock: opens a keypad session, reads the
// identification texts into configBuffer and the 8-byte event records into eventBuffer, and
// closes the session. Runs on a thread of its own (see DeviceWorker); the buffers and the
// success flag belong to the caller and must outlive the worker.
class DownloadAuditWorker : public DeviceWorker
{
    Q_OBJECT

public:
    // eventBuffer: EventBufferSize bytes; configBuffer: ConfigBufferSize bytes.
    // device: KeypadAddress or 1..5; count: events wanted (0 = all); family: 0..3.
    DownloadAuditWorker(const QString &portName, unsigned char *eventBuffer, unsigned char *configBuffer,
                        int device, int count, int family, bool *success);

    // The number of records a download of `device` asks for when `count` were requested:
    // the keypad keeps 1..250 (otherwise 250), a lock 1..6000 (otherwise 6000).
    static int BoundedCount(int device, int count);

public slots:
    void doWork() override;

private:
    // One frame sent with one repetition when the first try was not answered.
    // Returns the answer's length, below 1 when neither try was answered.
    qint64 send(const unsigned char *frame, int length, unsigned char *answer);
    int progress(int step) const;
    void report(int step);
    bool stopIfRequested();
    void fail(const QString &text);
    void closePort();

    unsigned char *eventBuffer;
    unsigned char *configBuffer;
    int device;
    int count;
    int seed;
    bool *success;

    QSerialPort *port = nullptr;
};
