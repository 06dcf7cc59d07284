#include "timelock/DownloadTlWorker.h"

#include "audit/AuditState.h"
#include "device/Protocol.h"

#include <algorithm>
#include <vector>

namespace {

using Reply = Protocol::Reply;

// Where each option block goes, in the order of the worker's buffers.
enum Buffer { Weekly1, Weekly2, Weekly3, Closing, Opening, Dst };

// One ReadOption request: `count` bytes of `block` from `offset` on, copied to the same
// offset of buffer `buffer`.
struct OptionRead
{
    unsigned char block;
    unsigned char offset;
    unsigned char count;
    Buffer buffer;
};

// The families in the order their seeds are tried.
const Protocol::Family SearchOrder[] = {Protocol::Corvane, Protocol::Tolvik, Protocol::Ambrel,
                                        Protocol::Ambrel2Users};

// Progress totals: a keypad whose whole programme is read makes up to 20 reads, one read only
// its daylight-saving table makes up to 3 (each read is enciphered, sent and deciphered).
constexpr int FullReadSteps = 69;
constexpr int DstReadSteps = 12;

// The reads of one download. Corvane and Tolvik keypads give their whole programme; the
// periods come from blocks 10 and 11 when the keypad keeps them in the extended format. Ambrel
// keypads give only their daylight-saving table, whole or its first 100 bytes (20 entries).
std::vector<OptionRead> readPlan(bool wholeProgramme, bool extendedPeriods, bool longDst)
{
    std::vector<OptionRead> plan;
    if (wholeProgramme) {
        plan = {{1, 0, 60, Weekly1}, {1, 60, 52, Weekly1}, {2, 0, 60, Weekly2}, {2, 60, 52, Weekly2},
                {3, 0, 50, Weekly3}, {3, 50, 50, Weekly3}, {3, 100, 12, Weekly3}};
        const unsigned char closingBlock = extendedPeriods ? 10 : 4;
        const unsigned char openingBlock = extendedPeriods ? 11 : 5;
        for (const auto &list : {std::make_pair(closingBlock, Closing), std::make_pair(openingBlock, Opening)})
            for (int offset = 0; offset < int(PeriodBufferSize); offset += 50)
                plan.push_back({list.first, static_cast<unsigned char>(offset),
                                static_cast<unsigned char>(std::min(50, int(PeriodBufferSize) - offset)), list.second});
    }
    plan.push_back({6, 0, 50, Dst});
    plan.push_back({6, 50, 50, Dst});
    if (longDst)
        plan.push_back({6, 100, 55, Dst});
    return plan;
}

// Percent done after `step` of `total` steps: below 100 while anything is left to do.
int percentOf(int step, int total)
{
    return std::min(step * 100 / total, 99);
}

}  // namespace

DownloadTlWorker::DownloadTlWorker(const QString &portName, unsigned char *weekly1, unsigned char *weekly2,
                                   unsigned char *weekly3, unsigned char *closing, unsigned char *opening,
                                   unsigned char *dst, bool *success, bool *extendedPeriods)
    : DeviceWorker(portName),
      buffers{weekly1, weekly2, weekly3, closing, opening, dst},
      success(success),
      extendedPeriods(extendedPeriods)
{
}

int DownloadTlWorker::takeOptionData(const Answer &reply, int count, unsigned char *destination)
{
    const int dataCarried = reply.length() - 1 - Reply::OptionDataFirst;
    return reply.copyCarried(Reply::OptionDataFirst, std::min(count, dataCarried), destination);
}

bool DownloadTlWorker::reportAndStop(int percent)
{
    reportProgress(percent, tr("Downloading time lock..."));
    return stopIfRequested();
}

void DownloadTlWorker::doWork()
{
    const QString communicationError = tr("Communication error");
    const QString noAnswer = tr("No answer from keypad");
    Frame frame;
    Answer answer;

    // 1.
    *success = false;
    *extendedPeriods = false;
    if (!openPortOrFail(false, tr("Unable to open USB interface")))
        return;

    // 2, 3. A keypad answers only frames closed with its own family's seed: each seed is
    // given two tries, and the first one answered tells the family.
    int family = -1;
    for (const Protocol::Family candidate : SearchOrder) {
        if (reportAndStop(1))
            return;
        frame.length = Protocol::OpenSession(frame.bytes, sizeof frame.bytes, Protocol::SeedForFamily(candidate));
        if (exchange(frame, answer)) {
            family = candidate;
            break;
        }
    }
    if (family < 0) {
        if (!stopIfRequested())
            fail(noAnswer);
        return;
    }
    unsigned char sessionKey[SessionKeySize];
    if (!sessionKeyOrFail(answer, sessionKey, communicationError))
        return;
    const unsigned char seed = Protocol::SeedForFamily(family);
    const bool wholeProgramme = family == Protocol::Corvane || family == Protocol::Tolvik;
    const int total = wholeProgramme ? FullReadSteps : DstReadSteps;

    // 4, 5. The version byte says where the periods are and how long the daylight-saving
    // table is; Corvane keypads moved to both later than the others.
    if (reportAndStop(percentOf(2, total)))
        return;
    frame.length = Protocol::VersionRequest(frame.bytes, sizeof frame.bytes, seed);
    if (!requestOrFail(frame, answer, noAnswer) || !expectOrFail(answer, 2, Reply::VersionEcho, communicationError))
        return;
    const int version = answer.at(Reply::VersionByte);
    if (version < 0) {
        fail(communicationError);
        return;
    }
    const bool corvane = family == Protocol::Corvane;
    const bool extended = version >= (corvane ? 29 : 19);
    const bool longDst = version >= (corvane ? 19 : 13);
    // Only periods read from the extended blocks carry the marks ParseExtendedClOp sorts by;
    // a keypad that gives no periods leaves the caller's as they were, in the plain format.
    *extendedPeriods = wholeProgramme && extended;
    const std::vector<OptionRead> plan = readPlan(wholeProgramme, extended, longDst);
    const int reads = int(plan.size());

    // 6, 7. Encipher every request. One the interface did not encipher keeps length 0: no
    // keypad answers it, and the send step reports that.
    switchMode(true);
    std::vector<Frame> requests(plan.size());
    for (int i = 0; i < reads; ++i) {
        if (reportAndStop(percentOf(3 + i, total)))
            return;
        const OptionRead &read = plan[i];
        Frame &request = requests[i];
        request.length = Protocol::ReadOption(request.bytes, sizeof request.bytes, read.block, read.offset,
                                              read.count, seed);
        encipher(request, sessionKey, seed, true);
    }

    // 8, 9. Send them all; the answers stay enciphered until the next step.
    switchMode(false);
    std::vector<Answer> replies(plan.size());
    for (int i = 0; i < reads; ++i) {
        if (reportAndStop(percentOf(3 + reads + i, total)))
            return;
        if (!requestOrFail(requests[i], replies[i], noAnswer)
            || !expectOrFail(replies[i], 2, Reply::ReadOptionEcho, communicationError))
            return;
    }

    // 10, 11. Decipher each answer into its buffer. An answer the interface did not decipher
    // holds cipher bytes, never data. A short answer gives what it carries.
    switchMode(true);
    for (int i = 0; i < reads; ++i) {
        if (reportAndStop(percentOf(3 + 2 * reads + i, total)))
            return;
        if (!decipherOrFail(replies[i], sessionKey, seed, true, communicationError))
            return;
        const OptionRead &read = plan[i];
        takeOptionData(replies[i], read.count, buffers[read.buffer] + read.offset);
    }

    // 12, 13.
    switchMode(false);
    if (reportAndStop(percentOf(3 + 3 * reads, total)))
        return;
    frame.length = Protocol::CloseSession(frame.bytes, sizeof frame.bytes, seed);
    if (!requestOrFail(frame, answer, noAnswer)
        || !expectOrFail(answer, 2, Reply::CloseSessionEcho, communicationError))
        return;

    // 14.
    *success = true;
    finishWith(tr("Done"));
}
