// The payload cipher shared by the simulated USB interface and the simulated keypad.
//
// Byte i of a payload is transformed with two key bytes a(i), b(i) drawn from a small
// generator seeded with kkm, the session key and the position:
//   encipher: c = rotl3((p + a) mod 256) XOR b
//   decipher: p = (rotr3(c XOR b) - a) mod 256
// a(i) is always odd, so the two directions are different functions: a payload
// deciphered where it should have been enciphered does not come out right.
#pragma once
#include <cstddef>
#include <cstdint>

namespace bhsim {

void encipher(uint8_t *payload, std::size_t length, const uint8_t kkm[4], const uint8_t session[4]);
void decipher(uint8_t *payload, std::size_t length, const uint8_t kkm[4], const uint8_t session[4]);

} // namespace bhsim
