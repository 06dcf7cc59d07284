#include "KeyAudit.h"
#include "EventGenerator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bhsim {

namespace {

// The key is checked in 64 blocks of 128 bytes: 126 data bytes and a big-endian checksum, the
// complement of the 16-bit sum of the 63 data words. The data bytes of the blocks in use,
// one after the other, form the payload.
constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kBlockData = 126;
constexpr std::size_t kBlocks = kKeyMemorySize / kBlockSize;
constexpr std::size_t kPayloadSize = kBlocks * kBlockData; // 8064
constexpr uint8_t kBlank = 0x55;

// Payload: 32 header bytes, then data blocks, each "00 type length(2, big-endian) body".
constexpr std::size_t kHeaderSize = 32;
constexpr uint8_t kTypeEnd = 0x00;
constexpr uint8_t kTypeDate = 0x40;
constexpr uint8_t kTypeEvents = 0x41;
constexpr uint8_t kTypeConfig = 0x42;
constexpr std::size_t kBlockOverhead = 4;     // separator, type, length
constexpr std::size_t kRecordSize = 6;        // seconds since 2000 (4, big-endian), code, user
constexpr uint8_t kKeypadAddress = 0x7E;

// A lock's time delay, open window and user statuses sit at fixed payload positions, inside
// the body of the lock's configuration block, which therefore comes right after the date block
// (separator at 42, body from 46) and runs up to byte 130.
constexpr std::size_t kLockConfigSeparator = kHeaderSize + 10;
constexpr std::size_t kLockConfigBody = kLockConfigSeparator + kBlockOverhead;
constexpr std::size_t kTimeDelayPos = 109;
constexpr std::size_t kOpenWindowPos = 110;
constexpr std::size_t kUserStatusPos = 116;   // slots 0..59, four 2-bit fields a byte
constexpr std::size_t kLockConfigEnd = 131;
constexpr std::size_t kLockTextSize = 58;
constexpr std::size_t kKeypadTextSize = 32;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Seconds from 2000-01-01 00:00:00 to a record's date and time; 0 for an impossible one.
uint32_t recordSeconds(const Record &r)
{
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int y = 2000 + r[0], m = r[1], d = r[2];
    if (m < 1 || m > 12 || d < 1 || d > monthDays[m - 1] + (m == 2 && leapYear(y)) || r[3] > 23 || r[4] > 59 ||
        r[5] > 59)
        return 0;
    const long days = daysFromCivil(y, m, d) - daysFromCivil(2000, 1, 1);
    return uint32_t(days * 86400L + r[3] * 3600L + r[4] * 60L + r[5]);
}

// The lock's 2-bit user status: 0 installed, 1 disabled, 2 deleted, 3 not in use.
uint8_t statusBits(char c)
{
    switch (c) {
    case '5': case '7': return 0;
    case '4': case '6': return 1;
    case 'C': case 'D': case 'E': case 'F': return 2;
    default: return 3;
    }
}

void appendBlock(Bytes &payload, uint8_t type, const Bytes &body)
{
    payload.push_back(0x00);
    payload.push_back(type);
    payload.push_back(uint8_t(body.size() >> 8));
    payload.push_back(uint8_t(body.size() & 0xFF));
    payload.insert(payload.end(), body.begin(), body.end());
}

std::string fitted(const std::string &s, std::size_t width)
{
    std::string t = s.substr(0, width);
    t.resize(width, ' ');
    return t;
}

// "SN:" serial(9) " " name(5) " V " firmware(4) " T" delay "/" window, padded to 58.
std::string lockText(const Lock &l)
{
    char numbers[16];
    std::snprintf(numbers, sizeof numbers, " T%02d/%02d", std::min(99, l.timeDelay), std::min(99, l.openWindow));
    return fitted("SN:" + fitted(l.serial, 9) + " " + fitted(l.name, 5) + " V " + fitted(l.firmware, 4) + numbers,
                  kLockTextSize);
}

Bytes eventsBody(uint8_t device, const std::vector<Record> &events, std::size_t count)
{
    Bytes body{device};
    // Stored oldest first; the key holds them newest first.
    for (auto it = events.rbegin(); it != events.rend() && count > 0; ++it, --count) {
        const uint32_t t = recordSeconds(*it);
        body.insert(body.end(), {uint8_t(t >> 24), uint8_t(t >> 16), uint8_t(t >> 8), uint8_t(t), (*it)[6], (*it)[7]});
    }
    return body;
}

void writeBlockChecksum(uint8_t *block)
{
    uint16_t sum = 0;
    for (std::size_t i = 0; i < kBlockData; i += 2)
        sum = uint16_t(sum + (block[i] << 8 | block[i + 1]));
    sum = uint16_t(~sum);
    block[kBlockData] = uint8_t(sum >> 8);
    block[kBlockData + 1] = uint8_t(sum & 0xFF);
}

} // namespace

bool hasAuditHeader(const Bytes &memory)
{
    return memory.size() >= kKeyMemorySize && memory[0] == 'A' && memory[1] == 'U' && memory[2] == 'D' &&
           memory[3] == 'T' && (memory[4] == kKeyFamilyTolvik || memory[4] == kKeyFamilyAmbrel);
}

uint8_t defaultKeyFamily(const Scenario &sc)
{
    return sc.family.rfind("ambrel", 0) == 0 ? kKeyFamilyAmbrel : kKeyFamilyTolvik;
}

void createKey(Bytes &memory, uint8_t family)
{
    memory.assign(kKeyMemorySize, kBlank);
    std::fill(memory.begin(), memory.begin() + std::ptrdiff_t(kBlockSize), 0x00);
    // The check word at 8..9 makes the seven words of bytes 0..13 add up to 0xFFFF.
    const uint16_t check = uint16_t(0x7635 - (family * 256 + 1));
    const uint8_t header[14] = {'A', 'U', 'D', 'T', family, 0x01, 0x00, 0x20, uint8_t(check >> 8), uint8_t(check & 0xFF),
                                0x01, 0x01, 0x03, 0x00};
    std::copy(header, header + sizeof header, memory.begin());
    writeBlockChecksum(memory.data());
}

KeyCollect effectiveCollect(const Scenario &sc)
{
    if (sc.keyCollect.given)
        return sc.keyCollect;
    KeyCollect c;
    for (int n = 1; n <= 5 && c.lock == 0; ++n)
        if (sc.locks[std::size_t(n)].present)
            c.lock = n;
    return c;
}

DateTime collectionTime(const KeyCollect &collect)
{
    if (collect.fixedTime)
        return collect.at;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Bytes collectAudit(const Scenario &sc, const KeyCollect &collect, const Bytes &memory, const DateTime &when)
{
    if (!hasAuditHeader(memory))
        return {};
    Bytes payload(memory.begin(), memory.begin() + std::ptrdiff_t(kHeaderSize));
    appendBlock(payload, kTypeDate,
                {uint8_t(when[0] - 2000), uint8_t(when[1]), uint8_t(when[2]), uint8_t(when[3]), uint8_t(when[4]),
                 uint8_t(when[5])});

    const Lock *lock = collect.lock ? &sc.locks[std::size_t(collect.lock)] : nullptr;
    if (lock) {
        Bytes body(kLockConfigEnd - kLockConfigBody, 0x00);
        body[0] = uint8_t(collect.lock);
        const std::string text = lockText(*lock);
        std::copy(text.begin(), text.end(), body.begin() + 1);
        body[kTimeDelayPos - kLockConfigBody] = uint8_t(lock->timeDelay);
        body[kOpenWindowPos - kLockConfigBody] = uint8_t(lock->openWindow);
        for (std::size_t slot = 0; slot < 60; ++slot)
            body[kUserStatusPos - kLockConfigBody + slot / 4] |=
                uint8_t(statusBits(lock->userChars[slot]) << (2 * (slot % 4)));
        appendBlock(payload, kTypeConfig, body);
    }
    const bool keypad = sc.keypad.present;
    if (keypad) {
        Bytes body{kKeypadAddress};
        const std::string ident = fitted(sc.keypadIdent(), kKeypadTextSize);
        body.insert(body.end(), ident.begin(), ident.end());
        appendBlock(payload, kTypeConfig, body);
    }

    // As many records as fit, newest first; when both devices have more than their half of
    // the room, each gets its half, otherwise the other takes what one leaves.
    const std::size_t blocks = std::size_t(keypad) + std::size_t(lock != nullptr);
    const std::size_t fixed = payload.size() + blocks * (kBlockOverhead + 1) + 2;
    const std::size_t room = fixed < kPayloadSize ? (kPayloadSize - fixed) / kRecordSize : 0;
    std::size_t keypadCount = keypad ? sc.keypad.events.size() : 0;
    std::size_t lockCount = lock ? lock->events.size() : 0;
    if (keypadCount + lockCount > room) {
        const std::size_t half = room / 2;
        if (keypadCount <= half) {
            lockCount = room - keypadCount;
        } else if (lockCount <= room - half) {
            keypadCount = room - lockCount;
        } else {
            keypadCount = half;
            lockCount = room - half;
        }
    }
    if (keypad)
        appendBlock(payload, kTypeEvents, eventsBody(kKeypadAddress, sc.keypad.events, keypadCount));
    if (lock)
        appendBlock(payload, kTypeEvents, eventsBody(uint8_t(collect.lock), lock->events, lockCount));
    payload.push_back(0x00);
    payload.push_back(kTypeEnd);

    Bytes out(kKeyMemorySize, kBlank);
    for (std::size_t b = 0; b * kBlockData < payload.size(); ++b) {
        uint8_t *block = out.data() + b * kBlockSize;
        const std::size_t from = b * kBlockData;
        const std::size_t n = std::min(kBlockData, payload.size() - from);
        std::fill(block, block + kBlockData, 0x00);
        std::copy(payload.begin() + std::ptrdiff_t(from), payload.begin() + std::ptrdiff_t(from + n), block);
        writeBlockChecksum(block);
    }
    return out;
}

} // namespace bhsim
