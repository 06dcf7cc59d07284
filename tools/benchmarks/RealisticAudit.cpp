/*
 * Builds synthetic raw audit records that are repeatable for a given seed. fillBuffer() writes
 * records that step back in time from a newest moment, with random codes and users. largestAudit()
 * fills a lock buffer and a keypad buffer that way, decodes each with its own device address,
 * merges them and runs the dynamic-user pass.
 */
#include "RealisticAudit.h"

#include "audit/AuditState.h"
#include "audit/EventDecoding.h"

#include <QRandomGenerator>
#include <vector>

namespace RealisticAudit {

void fillBuffer(unsigned char *buffer, std::size_t records, quint32 seed, const QDateTime &newest)
{
    QRandomGenerator rng(seed);
    QDateTime when = newest;
    // Each record draws one of these 20 codes uniformly, except for the dynamic-user case below.
    static const int codes[] = {1, 2, 5, 8, 9, 249, 245, 246, 12, 16, 17, 18, 19, 51, 64, 160, 161, 242, 7, 14};
    for (std::size_t r = 0; r < records; ++r) {
        unsigned char *rec = buffer + r * EventRecordSize;
        // Each record is 60 s to 6 h 1 min older than the one before, so the buffer runs newest
        // first.
        when = when.addSecs(-qint64(60 + rng.bounded(6 * 3600)));
        const QDate d = when.date();
        const QTime t = when.time();
        int code = codes[rng.bounded(int(sizeof codes / sizeof *codes))];
        int user = rng.bounded(25);
        // One draw in 40 replaces the code with 96..127 and the user with 0..255; another one in
        // 40 sets user 93.
        const int kind = rng.bounded(40);
        if (kind == 0) {  // a dynamic user's opening, logged after the code entry
            code = 96 + rng.bounded(32);
            user = rng.bounded(256);
        } else if (kind == 1) {
            user = 93;
        }
        if (code == 0x21 || code == 0x26)
            code = 1;
        // The record layout is year - 2000, month, day, hour, minute, second, code, user, each
        // stored as one byte.
        const int fields[8] = {d.year() - 2000, d.month(), d.day(), t.hour(), t.minute(), t.second(), code, user};
        for (int i = 0; i < 8; ++i)
            rec[i] = static_cast<unsigned char>(fields[i]);
    }
}

EventList largestAudit()
{
    constexpr std::size_t KeypadRecords = 250;
    std::vector<unsigned char> lock(EventBufferSize), keypad(KeypadRecords * EventRecordSize);
    fillBuffer(lock.data(), EventRecordCount, 2024);
    // The keypad trail ends half an hour before the lock trail's default newest time, and it uses
    // its own seed.
    fillBuffer(keypad.data(), KeypadRecords, 2025, QDateTime(QDate(2024, 6, 1), QTime(17, 30, 0), Qt::UTC));
    EventList events = EventDecoding::mergeEvents(EventDecoding::decodeEventBuffer(lock.data(), lock.size(), 1),
                                                  EventDecoding::decodeEventBuffer(keypad.data(), keypad.size(),
                                                                                   KeypadAddress));
    EventDecoding::resolveDynamicUsers(events);
    return events;
}

}  // namespace RealisticAudit
