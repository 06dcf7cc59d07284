// What a keypad or lock writes onto a created Dallas audit key when the technician presents it:
// the audit image, built from the scenario's devices. No I/O here.
#pragma once
#include "Scenario.h"

#include <array>

namespace bhsim {

constexpr std::size_t kKeyMemorySize = 8192;

// Byte 4 of a created key's header.
constexpr uint8_t kKeyFamilyTolvik = 0x01;
constexpr uint8_t kKeyFamilyAmbrel = 0x21;

// Year, month, day, hour, minute, second.
using DateTime = std::array<int, 6>;

// Whether the memory starts like a created key: "AUDT" and family 0x01 or 0x21.
bool hasAuditHeader(const Bytes &memory);

// The key family the application creates for the scenario's lock family (Ambrel for both Ambrel
// families, Tolvik otherwise).
uint8_t defaultKeyFamily(const Scenario &sc);

// Writes a created key into `memory` (kKeyMemorySize bytes), as the application's "Create
// Dallas audit key" does: the header block for `family`, then blank (0x55) blocks.
void createKey(Bytes &memory, uint8_t family);

// The scenario's `key collect`, or without one: the keypad and the first lock present.
KeyCollect effectiveCollect(const Scenario &sc);

// When a collection happens: its `at` time, or else the computer's clock in local time, as the
// devices' clocks show it.
DateTime collectionTime(const KeyCollect &collect);

// The key memory after the devices of `collect` wrote their audit at `when` onto the created
// key `memory`: its first 32 header bytes kept, then a date block, the lock's configuration
// block, the keypad's configuration block, the keypad's and the lock's events blocks (newest
// first, as many as fit), the end of the chain, and blank blocks after the last one used. Every
// block carries its checksum. Empty when `memory` holds no created key.
Bytes collectAudit(const Scenario &sc, const KeyCollect &collect, const Bytes &memory, const DateTime &when);

} // namespace bhsim
