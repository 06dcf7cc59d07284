// Dallas/Maxim 1-Wire CRC-8 as used on the lock link and by the USB interface.
#pragma once
#include <cstddef>
#include <cstdint>

namespace bhsim {

// Reflected polynomial 0x8C, the seed as initial value, no final inversion.
inline uint8_t crc8(const uint8_t *data, std::size_t length, uint8_t seed)
{
    uint8_t crc = seed;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint8_t((crc >> 1) ^ 0x8C) : uint8_t(crc >> 1);
    }
    return crc;
}

} // namespace bhsim
