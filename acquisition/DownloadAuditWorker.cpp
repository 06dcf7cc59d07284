#include "acquisition/DownloadAuditWorker.h"

#include "audit/AuditState.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"

#include <QDateTime>
#include <QSerialPort>

#include <algorithm>
#include <cstring>

namespace {

constexpr int AnswerCapacity = 256;
constexpr int FrameCapacity = 256;
constexpr int MaxKeypadRecords = 250;
constexpr int MaxLockRecords = 6000;

constexpr unsigned char IdentificationBlock = 0xF0;
constexpr int IdentificationLength = 32;
constexpr int IdentificationOffset = 6;  // in configBuffer
constexpr int ReportOffset = 38;         // in configBuffer
constexpr int ReportFirstByte = 8;       // in the report answer
constexpr int OptionDataFirstByte = 7;   // in the deciphered option answer

constexpr unsigned char VersionEcho = 0xA4;
constexpr unsigned char StatusLength = 0x2A;
constexpr unsigned char OpenSessionEcho = 0xA2;
constexpr unsigned char ReadOptionEcho = 0xB4;
constexpr unsigned char CloseSessionEcho = 0xB0;
constexpr unsigned char EndOfAudit = 0x80;

}  // namespace

DownloadAuditWorker::DownloadAuditWorker(const QString &portName, unsigned char *eventBuffer,
                                         unsigned char *configBuffer, int device, int count, int family,
                                         bool *success)
    : DeviceWorker(portName),
      eventBuffer(eventBuffer),
      configBuffer(configBuffer),
      device(device),
      count(BoundedCount(device, count)),
      seed(Protocol::SeedForFamily(family)),
      success(success)
{
}

int DownloadAuditWorker::BoundedCount(int device, int count)
{
    const int most = device == KeypadAddress ? MaxKeypadRecords : MaxLockRecords;
    return count >= 1 && count <= most ? count : most;
}

qint64 DownloadAuditWorker::send(const unsigned char *frame, int length, unsigned char *answer)
{
    // Bytes an answer does not carry read as 0, never as what an earlier answer left there.
    std::memset(answer, 0, AnswerCapacity);
    qint64 result = SendCommand(port, frame, length, answer, AnswerCapacity, false);
    if (result < 1)
        result = SendCommand(port, frame, length, answer, AnswerCapacity, false);
    return result;
}

int DownloadAuditWorker::progress(int step) const
{
    return step * 100 / (count + 5);
}

void DownloadAuditWorker::report(int step)
{
    reportProgress(progress(step), tr("Downloading audit..."));
}

void DownloadAuditWorker::closePort()
{
    ClosePort(port);
    delete port;
    port = nullptr;
}

bool DownloadAuditWorker::stopIfRequested()
{
    if (!stopRequested)
        return false;
    closePort();
    emit finished();
    return true;
}

void DownloadAuditWorker::fail(const QString &text)
{
    closePort();
    emit ErrorCritical(text);
    emit finished();
}

void DownloadAuditWorker::doWork()
{
    *success = false;

    const QDateTime now = QDateTime::currentDateTime();
    configBuffer[0] = static_cast<unsigned char>(now.date().year() - 2000);
    configBuffer[1] = static_cast<unsigned char>(now.date().month());
    configBuffer[2] = static_cast<unsigned char>(now.date().day());
    configBuffer[3] = static_cast<unsigned char>(now.time().hour());
    configBuffer[4] = static_cast<unsigned char>(now.time().minute());
    configBuffer[5] = static_cast<unsigned char>(now.time().second());

    port = new QSerialPort;
    if (!OpenPort(port, portName, false)) {
        fail(tr("Unable to open USB interface"));
        return;
    }
    report(1);

    const bool keypad = device == KeypadAddress;
    const auto address = static_cast<unsigned char>(device);
    const auto crcSeed = static_cast<unsigned char>(seed);
    unsigned char frame[FrameCapacity];
    unsigned char answer[AnswerCapacity];
    int length = 0;
    qint64 received = 0;

    // Identify the device.
    if (stopIfRequested())
        return;
    if (keypad) {
        length = Protocol::VersionRequest(frame, FrameCapacity, crcSeed);
        received = send(frame, length, answer);
        if (received < 1 || answer[2] != VersionEcho) {
            fail(tr("Communication error"));
            return;
        }
    } else {
        length = Protocol::StatusRequest(address, frame, FrameCapacity, crcSeed);
        received = send(frame, length, answer);
        if (received < 1 || answer[1] != StatusLength) {
            fail(tr("Communication error"));
            return;
        }
    }
    report(2);

    // The session is always opened with the keypad, whichever device is read.
    if (stopIfRequested())
        return;
    length = Protocol::OpenSession(frame, FrameCapacity, crcSeed);
    received = send(frame, length, answer);
    if (received < 1) {
        fail(tr("No answer from keypad"));
        return;
    }
    if (answer[2] != OpenSessionEcho) {
        fail(tr("Communication error"));
        return;
    }
    unsigned char sessionKey[4];
    std::memcpy(sessionKey, answer + 3, sizeof sessionKey);
    report(3);

    // The keypad's identification text: option block 0xF0, read enciphered.
    if (stopIfRequested())
        return;
    length = Protocol::ReadOption(frame, FrameCapacity, IdentificationBlock, 0, IdentificationLength, crcSeed);
    // A silent interface leaves a frame of length 0, which no device answers.
    length = Protocol::EncryptDue(port, portName, frame, static_cast<unsigned char>(length), sessionKey, crcSeed,
                                  false);
    received = send(frame, length, answer);
    if (received < 1) {
        fail(tr("No answer from keypad"));
        return;
    }
    if (answer[2] != ReadOptionEcho) {
        fail(tr("Communication error"));
        return;
    }
    // Without the interface's deciphering the identification bytes would be whatever the
    // answer's payload happened to hold: the download fails rather than keep them.
    if (received > 255
        || Protocol::DecryptDue(port, portName, answer, static_cast<unsigned char>(received), sessionKey, crcSeed,
                                false)
            == 0) {
        fail(tr("Communication error"));
        return;
    }
    std::memcpy(configBuffer + IdentificationOffset, answer + OptionDataFirstByte, IdentificationLength);

    // A lock's report text follows the keypad's identification.
    if (!keypad) {
        if (stopIfRequested())
            return;
        report(4);
        length = Protocol::ReportRequest(address, frame, FrameCapacity, crcSeed);
        received = send(frame, length, answer);
        if (received < 1) {
            fail(tr("No answer from lock"));
            return;
        }
        if (received > ReportFirstByte) {
            const int room = int(ConfigBufferSize) - ReportOffset;
            const int available = int(received) - ReportFirstByte;
            std::memcpy(configBuffer + ReportOffset, answer + ReportFirstByte, std::min(room, available));
        }
    }
    const int firstStep = keypad ? 4 : 5;
    report(firstStep);

    // Start the audit: a lock that knows the extended record set says so with byte 2 = 0.
    if (stopIfRequested())
        return;
    bool extended = false;
    if (!keypad) {
        length = Protocol::AuditStartExt(address, frame, FrameCapacity, crcSeed);
        received = send(frame, length, answer);
        extended = received >= 1 && answer[2] == 0;
    }
    if (!extended) {
        length = Protocol::AuditStart(address, frame, FrameCapacity, crcSeed);
        received = send(frame, length, answer);
        if (received < 1) {
            fail(keypad ? tr("No answer from keypad") : tr("No answer from lock"));
            return;
        }
    }

    if (answer[1] != EndOfAudit) {
        std::memcpy(eventBuffer, answer + 2, EventRecordSize);
        length = extended ? Protocol::AuditNextExt(address, frame, FrameCapacity, crcSeed)
                          : Protocol::AuditNext(address, frame, FrameCapacity, crcSeed);
        for (int i = 1;; ++i) {
            report(firstStep + i);
            if (stopIfRequested())
                return;
            // A lock asked for all its records may hold more than eventBuffer does: the
            // download ends with the buffer full.
            if (i >= count || i >= int(EventRecordCount))
                break;
            received = send(frame, length, answer);
            if (received < 1) {
                fail(keypad ? tr("No answer from keypad") : tr("No answer from lock"));
                return;
            }
            if (answer[1] == EndOfAudit)
                break;
            std::memcpy(eventBuffer + i * EventRecordSize, answer + 2, EventRecordSize);
        }
    }

    length = Protocol::CloseSession(frame, FrameCapacity, crcSeed);
    received = send(frame, length, answer);
    if (received < 1) {
        fail(tr("No answer from keypad"));
        return;
    }
    if (answer[2] != CloseSessionEcho) {
        fail(tr("Communication error"));
        return;
    }

    *success = true;
    closePort();
    emit ErrorInformation(tr("Done"));
    emit finished();
}
