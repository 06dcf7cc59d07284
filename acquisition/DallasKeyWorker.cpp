/*
 * Runs the part that every Dallas key operation shares. It opens the port in interface mode, then
 * polls the reader until a key of the audit-key family is present. It then hands over to the
 * derived worker's transferPages and turns the result into the final text. waitForKey and the
 * transfer both check for a stop between exchanges, and a stop ends the operation without a
 * message.
 */
#include "acquisition/DallasKeyWorker.h"

#include "device/Protocol.h"

using Reply = Protocol::Reply;

DallasKeyWorker::DallasKeyWorker(const QString &portName, int pages, const Texts &texts)
    : DeviceWorker(portName), pages(pages), texts(texts)
{
}

int DallasKeyWorker::pageProgress(int page, int pages)
{
    // Guards the divisor: with one page, pages − 1 would be zero.
    if (pages <= 1)
        return 100;
    // For example, with pages = 5 and page = 2, the result is 2 × 100 / 4 = 50.
    return page * 100 / (pages - 1);
}

void DallasKeyWorker::doWork()
{
    if (!openPortOrFail(true, texts.cannotOpen))
        return;
    if (stopIfRequested() || !waitForKey())
        return;

    emit SetText(texts.transferring, false);
    switch (transferPages()) {
    case AllPagesDone:
        finishWith(texts.done);
        break;
    case Stopped:
        stopIfRequested();
        break;
    // PageFailed, and any value other than the two cases above, ends with the communication error.
    default:
        fail(texts.communicationError);
        break;
    }
}

bool DallasKeyWorker::waitForKey()
{
    Frame presence;
    presence.length = Protocol::CheckPresence(presence.bytes, sizeof presence.bytes);
    Answer answer;
    enum { Unknown, NoKey, WrongKey } shown = Unknown;  // the status on screen, sent when it changes
    // The loop leaves only on a key of the right family, a failed or missing answer, or a stop.
    for (;;) {
        exchangeOnce(presence, answer);
        if (answer.result == Reply::NoKeyLength) {
            if (shown != NoKey)
                emit SetText(texts.waiting, false);
            shown = NoKey;
        } else if (answer.result == Reply::KeyLength) {
            if (answer.at(Reply::KeyFamilyByte) == Reply::AuditKeyFamily)
                return true;
            if (shown != WrongKey)
                emit SetText(texts.notValid, true);
            shown = WrongKey;
        } else {
            // Not answered because of a stop is a stop, not a failure.
            if (!stopIfRequested())
                fail(texts.communicationError);
            return false;
        }
        // Checked after each answer, so a cancel also ends the wait while no key or a wrong key
        // lies on the reader.
        if (stopIfRequested())
            return false;
    }
}

bool DallasKeyWorker::beginPage(int page)
{
    if (stopRequested)
        return false;
    reportProgress(pageProgress(page, pages), texts.transferring);
    return true;
}

int DallasKeyWorker::pageFailure(const Answer &answer) const
{
    return !answer.answered() && stopRequested ? Stopped : PageFailed;
}
