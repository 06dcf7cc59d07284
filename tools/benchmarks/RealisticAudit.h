#pragma once

#include "audit/AuditRecords.h"

#include <QDateTime>
#include <cstddef>

// Audits as a busy safe logs them, for the benchmarks: newest first, minutes to hours apart,
// with valid codes, openings, time delays, wrong tries, dynamic users, user changes, battery and
// door events.
namespace RealisticAudit {

// `records` raw 8-byte event records into `buffer`, the newest at `newest`.
void fillBuffer(unsigned char *buffer, std::size_t records, quint32 seed,
                const QDateTime &newest = QDateTime(QDate(2024, 6, 1), QTime(18, 0, 0), Qt::UTC));

// The largest audit: a full lock trail (5625 records) and 250 keypad events, decoded, merged
// and through the dynamic-user pass, as the events table shows it.
EventList largestAudit();

}  // namespace RealisticAudit
