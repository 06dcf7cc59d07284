#pragma once

#include "audit/AuditRecords.h"

#include <cstddef>

// Decoding of a direct download (configBuffer, eventBuffer), merging of the keypad and lock
// event lists and the dynamic-user pass. Plain data in, plain data out.
namespace EventDecoding {

// User status of one slot, as kept in userStatus (before the shift for the slot's position).
enum UserStatus : unsigned char { StatusInstalled = 0, StatusDisabled = 1, StatusDeleted = 2, StatusUnused = 3 };

// Left shift of a slot's 2-bit status inside its userStatus byte: 2 * (slot mod 4), but 6 for
// slots 88..90 when they come from a direct download.
int userStatusShift(int slot);

// Status character of the lock report: '5'/'7' installed, '4'/'6' disabled,
// 'C'..'F' deleted, anything else unused.
UserStatus statusFromReportChar(QChar c);

// Seconds from 2000-01-01 00:00:00 to the given date and time, both in UTC;
// 0 when the date or the time is impossible.
qint64 secondsSince2000(int year, int month, int day, int hour, int minute, int second);

// configBuffer (ConfigBufferSize bytes) -> every field of `config` and all UserSlotCount
// bytes of `userStatus`.
void decodeConfigBuffer(const unsigned char *configBuffer, Config &config, unsigned char *userStatus);

// eventBuffer (`size` bytes of 8-byte records) -> events newest first, each tagged with `device`.
// Ends at code 0x21 or 0x26, at an all-zero record or at the end of the buffer.
EventList decodeEventBuffer(const unsigned char *eventBuffer, std::size_t size, quint8 device);

// Lock events followed by the keypad events placed by time; both inputs and the result are
// newest first. Keypad events without time go to the current insertion point, so they keep
// their place in the keypad sequence.
EventList mergeEvents(const EventList &lockEvents, const EventList &keypadEvents);

// Gives events logged by a dynamic user (user byte 93) that user's number (10000 + number),
// drops the "Valid code" by the master that follows "Dynamic codes enabled", and renumbers
// `number` 1..n.
void resolveDynamicUsers(EventList &events);

// True for the codes 96..127 logged when a dynamic user opens.
inline bool isDynamicOpeningCode(qint32 code)
{
    return code >= 96 && code <= 127;
}

}  // namespace EventDecoding
