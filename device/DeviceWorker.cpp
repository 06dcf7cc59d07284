/*
 * Implements the shared machinery of a device operation run on a worker thread. Answers are
 * received into fixed buffers, requests are sent through SendCommand with one retry, and helpers
 * check an answer and end the operation when it does not match. Every ending path reaches end(),
 * which is guarded by hasEnded so the port is closed and deleted and finished() is emitted once;
 * fail() and finishWith() first close the port and emit their message. stopRequested is set by
 * stopWork() from another thread and is read by SendCommand as its cancel flag. The destructor
 * clears the worker pointer in the shared WorkerLink and wakes the threads waiting on its
 * destroyed condition.
 */
#include "device/DeviceWorker.h"

#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "device/ThreadHandOver.h"
#include "device/WorkerLink.h"

#include <QSerialPort>
#include <QThread>
#include <algorithm>
#include <cstring>

// Fails when first or count is negative or the answer is shorter than first+count. For a 7-byte
// answer, copy(3, 4, key) copies bytes 3..6, while copy(4, 4, key) copies nothing. A count of 0
// inside the answer succeeds and copies nothing.
bool Answer::copy(int first, int count, unsigned char *destination) const
{
    if (first < 0 || count < 0 || !carries(first + count))
        return false;
    std::memcpy(destination, bytes + first, static_cast<size_t>(count));
    return true;
}

int Answer::copyCarried(int first, int count, unsigned char *destination) const
{
    if (first < 0 || count <= 0)
        return 0;
    // Takes the smaller of count and the bytes from first to the answer's end. A 10-byte answer
    // with first 8 and count 5 gives 2; a first at or past the end gives 0.
    const int carried = std::min(count, length() - first);
    if (carried <= 0)
        return 0;
    std::memcpy(destination, bytes + first, static_cast<size_t>(carried));
    return carried;
}

DeviceWorker::DeviceWorker(const QString &portName)
    : QObject(nullptr), portName(portName)
{
}

DeviceWorker::~DeviceWorker()
{
    delete serialPort;  // only when the operation never ran
    if (link) {
        // The worker pointer is cleared and the notification sent under the link's mutex, so a
        // waiting thread cannot check the pointer between the two and miss the wake-up.
        std::lock_guard<std::mutex> lock(link->mutex);
        link->worker = nullptr;
        link->destroyed.notify_all();
    }
}

void DeviceWorker::stopWork()
{
    stopRequested = true;
}

bool DeviceWorker::openPortOrFail(bool interfaceMode, const QString &failureText)
{
    // The port is created before it is opened, so that on the failure path fail() below can close
    // it and end() can delete it.
    serialPort = new QSerialPort;
    if (OpenPort(serialPort, portName, interfaceMode))
        return true;

    QString reason;
    // A permission error on a port this account can read and write is classed as in use. A port
    // file that does not exist counts as accessible, so it is never reported as a permission
    // problem.
    switch (ClassifyOpenFailure(serialPort->error(), PortAccessible(portName))) {
    case OpenFailure::NoPermission:
        reason = tr("this account may not use the port. Add it to the group that owns the port (\"dialout\" on "
                    "most systems) and log in again; the installed package lets the logged-in user use the "
                    "interface.");
        break;
    case OpenFailure::NotFound:
        reason = tr("the port does not exist. The interface may have been unplugged: plug it in and press the "
                    "refresh button.");
        break;
    case OpenFailure::InUse:
        reason = tr("the port is in use by another program. Close that program and try again.");
        break;
    case OpenFailure::Other:
        reason = tr("the port could not be opened (%1).").arg(serialPort->errorString());
        break;
    }
    fail(failureText + QLatin1Char('\n') + portName + QStringLiteral(": ") + reason);
    return false;
}

void DeviceWorker::switchMode(bool interfaceMode)
{
    ClosePort(serialPort);
    OpenPort(serialPort, portName, interfaceMode);
}

bool DeviceWorker::exchangeOnce(const Frame &frame, Answer &answer, int capacity)
{
    // The capacity is capped at the buffer size, so SendCommand never writes past bytes.
    // stopRequested is its cancel flag, so a stop cuts a wait short at the next look at that flag.
    answer.result = SendCommand(serialPort, frame.bytes, frame.length, answer.bytes,
                                std::min(capacity, int(Answer::Capacity)), false, &stopRequested);
    return answer.answered();
}

bool DeviceWorker::exchange(const Frame &frame, Answer &answer, int capacity)
{
    if (exchangeOnce(frame, answer, capacity))
        return true;
    if (stopRequested)
        return false;
    // The second try is skipped when the first was cut short by a stop, so a stop does not cost a
    // second wait.
    return exchangeOnce(frame, answer, capacity);
}

bool DeviceWorker::requestOrFail(const Frame &frame, Answer &answer, const QString &noAnswerText)
{
    if (exchange(frame, answer))
        return true;
    if (!stopIfRequested())
        fail(noAnswerText);
    return false;
}

bool DeviceWorker::expectOrFail(const Answer &answer, int index, unsigned char value, const QString &wrongText)
{
    // at() yields -1 for a byte the answer does not carry, which never equals an unsigned char, so
    // a short answer fails here as a wrong value.
    if (answer.at(index) == value)
        return true;
    fail(wrongText);
    return false;
}

bool DeviceWorker::expectLengthOrFail(const Answer &answer, int count, const QString &wrongText)
{
    if (answer.carries(count))
        return true;
    fail(wrongText);
    return false;
}

bool DeviceWorker::sessionKeyOrFail(const Answer &answer, unsigned char *sessionKey, const QString &wrongText)
{
    // Needs the echo at byte 2 and the key at bytes 3..6, that is an answer of at least 7 bytes.
    if (answer.at(2) == Protocol::Reply::OpenSessionEcho
        && answer.copy(Protocol::Reply::SessionKeyFirst, SessionKeySize, sessionKey))
        return true;
    fail(wrongText);
    return false;
}

void DeviceWorker::encipher(Frame &frame, const unsigned char *sessionKey, unsigned char seed, bool interfaceMode)
{
    // EncryptDue returns 0 when the interface did not encipher the frame, which leaves
    // frame.length at 0.
    frame.length = Protocol::EncryptDue(serialPort, portName, frame.bytes, static_cast<unsigned char>(frame.length),
                                        sessionKey, seed, interfaceMode);
}

bool DeviceWorker::decipherOrFail(Answer &answer, const unsigned char *sessionKey, unsigned char seed,
                                  bool interfaceMode, const QString &wrongText)
{
    // DecryptDue takes its length as an unsigned char, so longer answers are rejected before the
    // cast. An unanswered answer has length 0, which DecryptDue never deciphers, so it fails here
    // too.
    if (answer.length() <= 255
        && Protocol::DecryptDue(serialPort, portName, answer.bytes, static_cast<unsigned char>(answer.length()),
                                sessionKey, seed, interfaceMode)
               != 0)
        return true;
    fail(wrongText);
    return false;
}

bool DeviceWorker::stopIfRequested()
{
    if (!stopRequested)
        return false;
    end();
    return true;
}

void DeviceWorker::reportProgress(int percent, const QString &text)
{
    emit setProgress(true);
    emit updateProgress(percent);
    emit SetText(text, false);
}

void DeviceWorker::fail(const QString &text)
{
    // The assert catches a second ending in debug builds. In release builds the call is ignored,
    // so finished() is still emitted only once.
    Q_ASSERT(!hasEnded);
    if (hasEnded)
        return;
    // The port is closed before the message goes out, and end() deletes it afterwards, so
    // finished() follows ErrorCritical as the last signal.
    if (serialPort)
        ClosePort(serialPort);
    emit ErrorCritical(text);
    end();
}

void DeviceWorker::finishWith(const QString &text)
{
    Q_ASSERT(!hasEnded);
    if (hasEnded)
        return;
    if (serialPort)
        ClosePort(serialPort);
    // emitDone() is virtual, so a derived worker's own success signal is emitted here, still
    // before finished().
    emitDone(text);
    end();
}

void DeviceWorker::emitDone(const QString &text)
{
    emit ErrorInformation(text);
}

void DeviceWorker::end()
{
    // end() is reached from fail(), finishWith(), stopIfRequested() and endIfStillRunning(); the
    // flag makes every call after the first do nothing.
    if (hasEnded)
        return;
    hasEnded = true;
    if (serialPort) {
        ClosePort(serialPort);
        delete serialPort;
        serialPort = nullptr;
    }
    handOverRelease(link.get());
    emit finished();
}

void DeviceWorker::endIfStillRunning()
{
    // Does nothing when doWork() already ended the operation, since end() checks hasEnded.
    end();
}
