/*
 * Scrambles and unscrambles a payload in place with bytes derived from a four-byte kkm and a
 * four-byte session value. KeyStream seeds a 32-bit shift-and-xor generator that yields two bytes
 * per position; encipher adds the first byte, rotates left by three and xors the second. decipher
 * undoes these steps in reverse order, so both calls need the same kkm, session and starting byte.
 */
#include "Cipher.h"

namespace bhsim {

namespace {

struct KeyStream {
    uint32_t state;
    KeyStream(const uint8_t kkm[4], const uint8_t session[4])
    {
        uint32_t k = uint32_t(kkm[0]) << 24 | uint32_t(kkm[1]) << 16 | uint32_t(kkm[2]) << 8 | kkm[3];
        uint32_t s = uint32_t(session[0]) << 24 | uint32_t(session[1]) << 16 | uint32_t(session[2]) << 8 | session[3];
        state = (k * 0x9E3779B1u) ^ (s + 0x7F4A7C15u) ^ 0xA5A5A5A5u;
        // A zero state would stay zero under the shifts and xors, leaving the key bytes to follow
        // from i alone.
        if (state == 0)
            state = 0x1234567u;
    }
    // Key bytes for position i; the generator advances once per position.
    void next(std::size_t i, uint8_t &a, uint8_t &b)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        uint32_t v = state + uint32_t(i) * 0x3B;
        a = uint8_t(v | 1);
        b = uint8_t(v >> 11);
    }
};

inline uint8_t rotl3(uint8_t v) { return uint8_t(v << 3 | v >> 5); }
inline uint8_t rotr3(uint8_t v) { return uint8_t(v >> 3 | v << 5); }

} // namespace

void encipher(uint8_t *payload, std::size_t length, const uint8_t kkm[4], const uint8_t session[4])
{
    KeyStream ks(kkm, session);
    for (std::size_t i = 0; i < length; ++i) {
        uint8_t a, b;
        ks.next(i, a, b);
        payload[i] = uint8_t(rotl3(uint8_t(payload[i] + a)) ^ b);
    }
}

void decipher(uint8_t *payload, std::size_t length, const uint8_t kkm[4], const uint8_t session[4])
{
    KeyStream ks(kkm, session);
    for (std::size_t i = 0; i < length; ++i) {
        uint8_t a, b;
        ks.next(i, a, b);
        // Xor, then rotate right, then subtract is the reverse of encipher's steps, with the
        // arithmetic wrapping modulo 256.
        payload[i] = uint8_t(rotr3(uint8_t(payload[i] ^ b)) - a);
    }
}

} // namespace bhsim
