// Test client: starts bhsim on a scenario, opens the slave side of its pty like the
// application does, selects the line mode with the line speed and performs exchanges.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <termios.h>
#include <vector>

namespace simtest {

using Bytes = std::vector<uint8_t>;

Bytes linkFrame(uint8_t addr, uint8_t cmd, Bytes params, uint8_t seed);
Bytes ifaceFrame(uint8_t cmd, Bytes params);
// Interface cipher request (0x03 encipher, 0x02 decipher) for a lock-link frame.
Bytes cipherRequest(uint8_t cmd, const Bytes &linkFrame, const uint8_t session[4], const uint8_t *kkm = nullptr);
// Copies a cipher answer's payload back into the lock-link frame and recloses it with seed.
bool applyCipherAnswer(Bytes &linkFrame, const Bytes &answer, uint8_t seed);
std::string hex(const Bytes &b);

struct Piece {
    double ms; // since the request was written
    std::size_t bytes;
};

class Sim {
public:
    explicit Sim(const std::string &scenarioText, bool lineRate = false);
    ~Sim();
    bool ok() const { return fd_ >= 0; }

    void speed(speed_t s);
    // Writes the request, waits up to firstMs for the first byte, then reads until 40 ms
    // of silence. Empty when nothing came.
    Bytes exchange(const Bytes &request, int firstMs = 800, std::vector<Piece> *pieces = nullptr);
    // Like exchange, but returns as soon as `expect` bytes have come (the end marker, 3 bytes,
    // also ends it): no 40 ms end-of-answer wait.
    Bytes exchangeSized(const Bytes &request, std::size_t expect, int firstMs = 800);
    std::string log() const;
    const std::string &slave() const { return slave_; }
    const std::string &dir() const { return dir_; }
    int pid() const { return pid_; }

private:
    std::string dir_, slave_;
    int pid_ = -1;
    int fd_ = -1;
};

} // namespace simtest
