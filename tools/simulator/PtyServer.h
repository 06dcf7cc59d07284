// Serves the engine on a Linux pseudo-terminal: poll loop on the master, line mode from the
// slave's line speed, optional line-rate emulation and frame log.
#pragma once
#include "Engine.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <string>

namespace bhsim {

class PtyServer {
public:
    using Clock = std::chrono::steady_clock;

    PtyServer(Engine &engine, bool lineRate, std::FILE *log);
    ~PtyServer();

    // Opens the pty; returns the slave's path or an empty string (error in errno).
    std::string open();
    // Runs until *stop becomes true. Whenever *collect is set (by a signal handler), the key is
    // collected (Engine::collectKey) and *collect cleared.
    void run(volatile const int *stop, volatile int *collect = nullptr);

private:
    struct Pending {
        Bytes bytes;
        std::vector<Clock::time_point> due; // one due time per byte
        std::size_t sent = 0;
    };

    void checkSpeed();
    void readInput();
    void processInput();
    void schedule(const Reply &reply);
    void writeDue();
    void babble();
    double byteSeconds() const;
    void log(const char *kind, const std::string &text);
    void logBytes(const char *kind, const uint8_t *data, std::size_t n);

    Engine &engine_;
    bool lineRate_;
    std::FILE *log_;
    int master_ = -1;
    int slave_ = -1;
    Mode mode_ = Mode::Off;
    long baud_ = -1;
    Clock::time_point start_;
    Bytes input_;
    Clock::time_point inputFirst_{};  // when the first buffered byte arrived
    Clock::time_point lastInput_{};
    Clock::time_point lineFree_{};    // line-rate: when the emulated line is free again
    std::deque<Pending> output_;
    int babbleMs_ = 0;                 // > 0: a stuck device sends one byte this often
    Clock::time_point nextBabble_{};
    uint8_t babbleByte_ = 0;
};

} // namespace bhsim
