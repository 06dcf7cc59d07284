#pragma once

#include "audit/AuditRecords.h"

#include <cstddef>

// Sizes of the raw buffers of one audit.
constexpr std::size_t KeyImageSize = 16384;
constexpr std::size_t KeyImageUsedSize = 8192;   // 256 pages of 32 bytes
constexpr std::size_t EventBufferSize = 45000;   // 5625 records of 8 bytes
constexpr std::size_t EventRecordSize = 8;
constexpr std::size_t EventRecordCount = EventBufferSize / EventRecordSize;
constexpr std::size_t ConfigBufferSize = 256;
constexpr std::size_t TimeLockBufferSize = 168;
constexpr std::size_t TimeLockStoredSize = 112;  // part of a weekly buffer kept in audit files
constexpr std::size_t PeriodBufferSize = 240;
constexpr std::size_t DstBufferSize = 155;
constexpr std::size_t UserSlotCount = 91;

// One audit: the raw bytes as received (the truth every view is rebuilt from),
// the decoded configuration and the event lists.
struct AuditState
{
    unsigned char keyImage[KeyImageSize];
    unsigned char timeLockBuffer1[TimeLockBufferSize];
    unsigned char timeLockBuffer2[TimeLockBufferSize];
    unsigned char timeLockBuffer3[TimeLockBufferSize];
    unsigned char closingBuffer[PeriodBufferSize];
    unsigned char openingBuffer[PeriodBufferSize];
    unsigned char dstBuffer[DstBufferSize];
    unsigned char eventBuffer[EventBufferSize];
    unsigned char configBuffer[ConfigBufferSize];

    bool directAudit = true;
    unsigned char userStatus[UserSlotCount];
    Config config;

    EventList keypadEvents;
    EventList lockEvents;
    EventList events;

    AuditState();

    // Raw buffers to their reset values: the weekly time-lock buffers 0xFF, all others 0.
    void resetBuffers();
    // resetBuffers() and the three event lists emptied. directAudit, userStatus and config stay.
    void resetAudit();
};
