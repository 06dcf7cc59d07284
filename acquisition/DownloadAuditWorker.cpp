/*
 * Downloads one device's audit in a fixed order of exchanges: identify the device, open a keypad
 * session, read the identification text, read a lock's report text, start the audit, read the
 * records, then close the session. Every step checks for a stop first and ends the operation on
 * any bad answer. configBuffer holds the date and time in bytes 0..5, the identification in 6..37
 * and the report from byte 38. eventBuffer receives the records, newest first. The caller's
 * success flag turns true only once the session has closed.
 */
#include "acquisition/DownloadAuditWorker.h"

#include "audit/AuditState.h"
#include "device/Protocol.h"

#include <QDateTime>
#include <QSerialPort>

#include <algorithm>

namespace {

// These limits are what BoundedCount substitutes when the requested count is out of range.
constexpr int MaxKeypadRecords = 250;
constexpr int MaxLockRecords = 6000;

constexpr unsigned char IdentificationBlock = 0xF0;
constexpr int IdentificationLength = 32;
constexpr int IdentificationOffset = 6;  // in configBuffer
constexpr int ReportOffset = 38;         // in configBuffer

using Reply = Protocol::Reply;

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
    // For example, a request of 0 or 300 events from the keypad gives 250, and a request of 42
    // gives 42.
    return count >= 1 && count <= most ? count : most;
}

bool DownloadAuditWorker::keypad() const
{
    return device == KeypadAddress;
}

void DownloadAuditWorker::report(int step)
{
    // The scale is count + 5 steps. For example, with count 10, step 5 shows 5 × 100 / 15 = 33.
    reportProgress(step * 100 / (count + 5), tr("Downloading audit..."));
}

QString DownloadAuditWorker::noAnswer() const
{
    return keypad() ? tr("No answer from keypad") : tr("No answer from lock");
}

bool DownloadAuditWorker::takeRecord(const Answer &answer, bool skipZeroRecord, int &stored, bool &endOfAudit)
{
    endOfAudit = answer.at(1) == Reply::EndOfAudit;
    if (endOfAudit)
        return true;
    unsigned char record[EventRecordSize];
    if (!answer.copy(Reply::RecordFirst, int(EventRecordSize), record)) {
        fail(tr("Communication error"));
        return false;
    }
    // Only an extended start answer may be an empty record; records from later requests are always
    // stored.
    if (skipZeroRecord && std::all_of(std::begin(record), std::end(record), [](unsigned char b) { return b == 0; }))
        return true;
    // The limit check before each request in doWork keeps stored below EventRecordCount here.
    std::copy(std::begin(record), std::end(record), eventBuffer + std::size_t(stored) * EventRecordSize);
    ++stored;
    return true;
}

QString DownloadAuditWorker::doneText(int stored, bool limited) const
{
    QString text = tr("Done") + QLatin1Char('\n') + tr("Events read: %1.").arg(stored);
    if (limited)
        text += QLatin1Char('\n')
                + tr("The download stopped at %1 events: older events, if any, were left on the device.").arg(stored);
    return text;
}

void DownloadAuditWorker::doWork()
{
    const QString communicationError = tr("Communication error");
    Frame frame;
    Answer answer;

    // 1. The computer's date and time, then the port in lock-link mode.
    *success = false;
    const QDateTime now = QDateTime::currentDateTime();
    // The year is stored as an offset from 2000, so 2031 becomes 31.
    configBuffer[0] = static_cast<unsigned char>(now.date().year() - 2000);
    configBuffer[1] = static_cast<unsigned char>(now.date().month());
    configBuffer[2] = static_cast<unsigned char>(now.date().day());
    configBuffer[3] = static_cast<unsigned char>(now.time().hour());
    configBuffer[4] = static_cast<unsigned char>(now.time().minute());
    configBuffer[5] = static_cast<unsigned char>(now.time().second());
    if (!openPortOrFail(false, tr("Unable to open USB interface")))
        return;
    report(1);

    // 2. Identify the device.
    if (stopIfRequested())
        return;
    const auto address = static_cast<unsigned char>(device);
    // The keypad and a lock are identified by different requests, and each answer is checked
    // before the session opens.
    if (keypad()) {
        frame.length = Protocol::VersionRequest(frame.bytes, sizeof frame.bytes, seed);
        if (!requestOrFail(frame, answer, communicationError)
            || !expectOrFail(answer, 2, Reply::VersionEcho, communicationError))
            return;
    } else {
        frame.length = Protocol::StatusRequest(address, frame.bytes, sizeof frame.bytes, seed);
        if (!requestOrFail(frame, answer, communicationError)
            || !expectOrFail(answer, 1, Reply::StatusLength, communicationError))
            return;
    }
    report(2);

    // 3. Open the session, always with the keypad.
    if (stopIfRequested())
        return;
    // The session is opened with the keypad even when a lock is downloaded, and its key enciphers
    // the later option read.
    frame.length = Protocol::OpenSession(frame.bytes, sizeof frame.bytes, seed);
    unsigned char sessionKey[SessionKeySize];
    if (!requestOrFail(frame, answer, tr("No answer from keypad"))
        || !sessionKeyOrFail(answer, sessionKey, communicationError))
        return;
    report(3);

    // 4. The keypad's identification text: option block 0xF0, read enciphered. A silent
    // interface leaves a frame of length 0, which no device answers.
    if (stopIfRequested())
        return;
    frame.length = Protocol::ReadOption(frame.bytes, sizeof frame.bytes, IdentificationBlock, 0, IdentificationLength,
                                        seed);
    encipher(frame, sessionKey, seed, false);
    if (!requestOrFail(frame, answer, tr("No answer from keypad"))
        || !expectOrFail(answer, 2, Reply::ReadOptionEcho, communicationError))
        return;
    // Without the interface's deciphering the identification bytes would be whatever the
    // enciphered answer held: the download fails rather than keep them.
    if (!decipherOrFail(answer, sessionKey, seed, false, communicationError))
        return;
    // The 32 bytes fill configBuffer[6..37].
    if (!answer.copy(Reply::OptionDataFirst, IdentificationLength, configBuffer + IdentificationOffset)) {
        fail(communicationError);
        return;
    }

    // 5. A lock's report text follows the keypad's identification, as far as it fits.
    if (!keypad()) {
        if (stopIfRequested())
            return;
        report(4);
        frame.length = Protocol::ReportRequest(address, frame.bytes, sizeof frame.bytes, seed);
        if (!requestOrFail(frame, answer, tr("No answer from lock")))
            return;
        // Whatever length the answer carries is taken, up to the end of configBuffer. A short
        // report is not a failure.
        answer.copyCarried(Reply::ReportFirst, int(ConfigBufferSize) - ReportOffset, configBuffer + ReportOffset);
    }

    // 6.
    const int firstStep = keypad() ? 4 : 5;
    report(firstStep);

    // 7. Start the audit: a lock that knows the extended record set says so with byte 2 = 0.
    if (stopIfRequested())
        return;
    bool extended = false;
    if (!keypad()) {
        frame.length = Protocol::AuditStartExt(address, frame.bytes, sizeof frame.bytes, seed);
        // Uses a plain exchange, so a lock that gives no answer, or answers the extended start
        // without byte 2 = 0, falls back to the ordinary start rather than failing.
        extended = exchange(frame, answer) && answer.at(2) == Reply::ExtendedAudit;
    }
    if (!extended) {
        frame.length = Protocol::AuditStart(address, frame.bytes, sizeof frame.bytes, seed);
        if (!requestOrFail(frame, answer, noAnswer()))
            return;
    }

    // 8, 9. The records, newest first: the one the start answer carries, then one a request,
    // until the end marker, the count asked for or a full eventBuffer. An extended start
    // answer of eight zero bytes carries no record.
    int stored = 0;
    bool endOfAudit = false;
    bool limited = false;
    if (!takeRecord(answer, extended, stored, endOfAudit))
        return;
    if (!endOfAudit) {
        // Built once and resent unchanged for every record.
        frame.length = extended ? Protocol::AuditNextExt(address, frame.bytes, sizeof frame.bytes, seed)
                                : Protocol::AuditNext(address, frame.bytes, sizeof frame.bytes, seed);
        for (int i = 1;; ++i) {
            report(firstStep + i);
            if (stopIfRequested())
                return;
            // Checked before each request, so reaching the count or a full eventBuffer stops the
            // download without asking for another record.
            if (stored >= count || stored >= int(EventRecordCount)) {
                limited = true;
                break;
            }
            if (!requestOrFail(frame, answer, noAnswer()) || !takeRecord(answer, false, stored, endOfAudit))
                return;
            if (endOfAudit)
                break;
        }
    }

    // 10. Close the session.
    frame.length = Protocol::CloseSession(frame.bytes, sizeof frame.bytes, seed);
    // Closed only after the records are read; a failed close loses the success even though the
    // records are in eventBuffer.
    if (!requestOrFail(frame, answer, tr("No answer from keypad"))
        || !expectOrFail(answer, 2, Reply::CloseSessionEcho, communicationError))
        return;

    // 11.
    *success = true;
    finishWith(doneText(stored, limited));
}
