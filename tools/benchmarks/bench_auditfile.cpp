// Times saving and opening the largest direct audit file: 5625 events, a full configuration and
// time-lock blocks, 46247 bytes plus the label. Prints the time of each step (best and mean over
// the rounds) and the peak memory.
//   bench_auditfile [rounds]     (default 200)

#include "audit/AuditState.h"
#include "documents/AuditFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// 5625 events without terminator, one a minute back from mid-2024; codes 1..19, users 0..24.
void fillFullAudit(AuditState &audit)
{
    for (std::size_t r = 0; r < EventRecordCount; ++r) {
        unsigned char *rec = audit.eventBuffer + r * EventRecordSize;
        // Counts back one minute per record from 200 days. Record 0 gives day 1 + 200 % 28 = 5,
        // 00:00; record 1 gives day 4, 23:59. The modulo 28 keeps every June date valid.
        const std::size_t minutes = 24 * 60 * 200 - r;
        const unsigned char fields[8] = {24, 6, static_cast<unsigned char>(1 + minutes / (24 * 60) % 28),
                                         static_cast<unsigned char>(minutes / 60 % 24),
                                         static_cast<unsigned char>(minutes % 60), 0,
                                         static_cast<unsigned char>(1 + r % 19), static_cast<unsigned char>(r % 25)};
        std::memcpy(rec, fields, sizeof fields);
    }
    // The remaining blocks get constant filler bytes; only TimeLockStoredSize bytes of the first
    // time-lock buffer are cleared.
    std::memset(audit.configBuffer, 'A', sizeof audit.configBuffer);
    std::memset(audit.timeLockBuffer1, 0, TimeLockStoredSize);
    std::memset(audit.closingBuffer, 7, sizeof audit.closingBuffer);
    std::memset(audit.openingBuffer, 8, sizeof audit.openingBuffer);
    std::memset(audit.dstBuffer, 9, sizeof audit.dstBuffer);
    audit.directAudit = true;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Peak resident size so far, never lower than an earlier reading; it is printed as kB, as
    // Linux reports it.
    return usage.ru_maxrss;
}

struct Timing
{
    // Starts above any real time, so the first round always replaces it.
    double best = 1e300;
    double total = 0;
};

// Runs `step` `rounds` times; false from the step stops the program.
Timing measure(int rounds, const std::function<bool()> &step)
{
    Timing timing;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        // Only the step is timed. A failure ends the program at once, so partial timings are never
        // printed.
        if (!step()) {
            std::fprintf(stderr, "step failed\n");
            std::exit(1);
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        timing.best = std::min(timing.best, ms);
        timing.total += ms;
    }
    return timing;
}

void print(const char *what, const Timing &timing, int rounds)
{
    std::printf("%-40s %8.3f ms best %8.3f ms mean\n", what, timing.best, timing.total / rounds);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least one round, even for a non-numeric argument, so the mean never divides by zero.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.aud"));
    const QString label = QStringLiteral("12/06/2024 18.00.00");

    // Both states are heap-allocated, which keeps their buffers off the stack.
    auto audit = std::make_unique<AuditState>();
    fillFullAudit(*audit);
    auto opened = std::make_unique<AuditState>();
    // Taken after both states exist and the audit is filled, so the later figure shows what the
    // steps added.
    const long rssBefore = peakRssKb();

    AuditFile::Content content;
    // The steps feed one another: capture fills content for serialize and save, serialize fills
    // bytes for the memory read, and save writes the file for the file read and the open. Their
    // order matters.
    const Timing capture = measure(rounds, [&] {
        content = AuditFile::capture(*audit, label, AuditFile::LockDeviceCode);
        return true;
    });
    QByteArray bytes;
    const Timing serialize = measure(rounds, [&] {
        bytes = AuditFile::serialize(content);
        return true;
    });
    QString error;
    const Timing save = measure(rounds, [&] { return AuditFile::save(path, content, &error); });

    AuditFile::Content read;
    const Timing readMemory = measure(rounds, [&] {
        // A new buffer and reader each round, so no read position or reader state carries over
        // between rounds.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        AuditFileReader reader;
        return reader.read(&buffer, read);
    });
    const Timing readFile = measure(rounds, [&] {
        AuditFileReader reader;
        return reader.readFile(path, read);
    });
    const Timing restore = measure(rounds, [&] {
        // Restores what the last file-read round left in read.
        AuditFile::restore(read, *opened);
        return true;
    });
    const Timing whole = measure(rounds, [&] {
        AuditFileReader reader;
        // A fresh Content each round, so every open starts from empty, unlike the separate read
        // and restore steps.
        AuditFile::Content c;
        if (!reader.readFile(path, c))
            return false;
        AuditFile::restore(c, *opened);
        return true;
    });

    // The size is that of the serialized bytes from the serialize step.
    std::printf("file                                     %8d bytes, %d rounds\n", int(bytes.size()), rounds);
    print("capture the buffers", capture, rounds);
    print("serialize (with MD5)", serialize, rounds);
    print("save through QSaveFile (synced)", save, rounds);
    print("read from memory (with MD5)", readMemory, rounds);
    print("read from the file", readFile, rounds);
    print("restore into the buffers", restore, rounds);
    print("open: read the file and restore", whole, rounds);
    std::printf("peak memory                              %8ld kB (before the first step %ld kB)\n", peakRssKb(),
                rssBefore);
    return 0;
}
