#pragma once

#include "device/DeviceWorker.h"

// Downloads the audit trail of the keypad or of one lock: opens a keypad session, reads the
// identification texts into configBuffer and the 8-byte event records into eventBuffer, and
// closes the session. Runs on a thread of its own (see DeviceWorker); the buffers and the
// success flag belong to the caller and must outlive the worker.
class DownloadAuditWorker : public DeviceWorker
{
    Q_OBJECT

public:
    // eventBuffer: EventBufferSize bytes; configBuffer: ConfigBufferSize bytes.
    // device: KeypadAddress or 1..5; count: events wanted (0 = all); family: Protocol::Family.
    DownloadAuditWorker(const QString &portName, unsigned char *eventBuffer, unsigned char *configBuffer,
                        int device, int count, int family, bool *success);

    // The number of records a download of `device` asks for when `count` were requested:
    // the keypad keeps 1..250 (otherwise 250), a lock 1..6000 (otherwise 6000).
    static int BoundedCount(int device, int count);

public slots:
    void doWork() override;

private:
    bool keypad() const;
    void report(int step);
    // The "no answer" text of the device being read.
    QString noAnswer() const;
    // Takes the record an audit answer carries into eventBuffer at `stored` (and counts it),
    // or sees the end marker. `skipZeroRecord`: a record of eight zero bytes is not stored.
    // False when the answer is too short for either: the operation has ended.
    bool takeRecord(const Answer &answer, bool skipZeroRecord, int &stored, bool &endOfAudit);
    // "Done", the number of events read and, when a limit ended the download before the
    // device's end marker, that older events were left there.
    QString doneText(int stored, bool limited) const;

    unsigned char *eventBuffer;
    unsigned char *configBuffer;
    int device;
    int count;
    int seed;
    bool *success;
};
