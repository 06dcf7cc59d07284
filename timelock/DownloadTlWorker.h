#pragma once

#include "device/DeviceWorker.h"

// Downloads the keypad's time-lock programme: three weekly programmes, the closing and opening
// periods and the daylight-saving table. The keypad's family is found by trying each family's
// CRC seed in turn; its version byte tells where the periods are kept and how much of the
// daylight-saving table it holds.
//
// Option blocks are read enciphered, and the interface enciphers and deciphers only in
// interface mode while the keypad listens only in lock-link mode, so the reads go in batches:
// every request is enciphered, then all are sent, then every answer is deciphered into the
// buffers, then the session is closed. A buffer byte no request covers keeps its contents.
// A download that fails or is stopped once deciphering has begun leaves part or all of the new
// programme in the buffers: only `success` says they may be used.
//
// Runs on a thread of its own (see DeviceWorker); the buffers and both flags belong to the
// caller and must outlive the worker.
class DownloadTlWorker : public DeviceWorker
{
    Q_OBJECT

public:
    // weekly1..3: TimeLockBufferSize bytes; closing, opening: PeriodBufferSize; dst: DstBufferSize.
    // `success` is cleared first and set once everything was read and the session closed.
    // `extendedPeriods` is set when the periods were read from the extended blocks (the marks
    // of bit 7 are still in them, as ParseExtendedClOp expects); false when they were read
    // from the plain blocks or not read at all.
    DownloadTlWorker(const QString &portName, unsigned char *weekly1, unsigned char *weekly2,
                     unsigned char *weekly3, unsigned char *closing, unsigned char *opening, unsigned char *dst,
                     bool *success, bool *extendedPeriods);

    // Copies the data of a deciphered ReadOption answer to `destination`: `count` bytes from
    // byte 7 on, or as many of them as the answer carries before its closing CRC. Returns how
    // many it copied.
    static int takeOptionData(const Answer &reply, int count, unsigned char *destination);

public slots:
    void doWork() override;

private:
    // A progress report, then the stop check: true when a stop ended the operation.
    bool reportAndStop(int percent);

    unsigned char *buffers[6];  // in the order of the constructor's arguments
    bool *success;
    bool *extendedPeriods;
};
