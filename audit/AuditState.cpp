#include "audit/AuditState.h"

#include <cstring>

AuditState::AuditState()
{
    // No user slot is in use until an audit says so (a key's lock block sets slots 0..59 only).
    std::memset(userStatus, 0xFF, sizeof userStatus);
    resetBuffers();
}

void AuditState::resetBuffers()
{
    std::memset(keyImage, 0, sizeof keyImage);
    std::memset(timeLockBuffer1, 0xFF, sizeof timeLockBuffer1);
    std::memset(timeLockBuffer2, 0xFF, sizeof timeLockBuffer2);
    std::memset(timeLockBuffer3, 0xFF, sizeof timeLockBuffer3);
    std::memset(closingBuffer, 0, sizeof closingBuffer);
    std::memset(openingBuffer, 0, sizeof openingBuffer);
    std::memset(dstBuffer, 0, sizeof dstBuffer);
    std::memset(eventBuffer, 0, sizeof eventBuffer);
    std::memset(configBuffer, 0, sizeof configBuffer);
}

void AuditState::resetAudit()
{
    resetBuffers();
    keypadEvents.clear();
    lockEvents.clear();
    events.clear();
}
