// The simulated USB interface, keypad and locks: turns one complete request frame into
// at most one answer, applying the scenario's faults. No I/O here; see PtyServer.
#pragma once
#include "Scenario.h"

#include <array>
#include <random>
#include <string>

namespace bhsim {

enum class Mode { Off, Link, Interface };

const char *modeName(Mode mode);

struct Reply {
    Bytes bytes;
    int delayMs = 0; // extra wait before the first byte
    int pieces = 1;  // the answer is written in this many pieces ...
    int gapMs = 0;   // ... this far apart
    int babbleMs = 0; // > 0: instead of the answer, one byte every babbleMs until the line mode changes
};

class Engine {
public:
    explicit Engine(Scenario &scenario);

    // Length of the frame at the start of buf: > 0 when known (may exceed buf.size()),
    // 0 when more bytes are needed to tell, -1 when the bytes cannot start a frame.
    int frameLength(Mode mode, const Bytes &buf) const;

    // Handles one complete frame. Returns false when nothing is to be answered; note then
    // says why (also set for some answered frames).
    bool handle(Mode mode, const Bytes &frame, Reply &reply, std::string &note);

    static const uint8_t kkm[4];

    // The technician takes the key to the devices of the scenario's `key collect` (or the
    // keypad and the first lock) and back: a created key now holds their audit. Returns false,
    // with the reason in note, when the key holds no created key's header.
    bool collectKey(std::string &note);

private:
    struct DeviceState {
        bool session = false;
        std::array<uint8_t, 4> sessionKey{};
        int cursor = -1;    // next record index (0 = newest); -1 before any audit start
        int delivered = 0;  // records delivered since the last audit start
    };

    bool handleLink(const Bytes &f, Reply &r, std::string &note);
    bool handleInterface(const Bytes &f, Reply &r, std::string &note);
    bool readOption(const Bytes &f, Reply &r, std::string &note);
    bool audit(int addr, Device &dev, DeviceState &st, uint8_t cmd, Reply &r, std::string &note);
    // Applies the faults for this request; false when the device stays silent.
    bool applyFaults(Target target, int lock, const std::string &command, Reply &r, uint8_t seed, std::string &note);
    bool stopAfterReached(Target target, int lock, int delivered);
    void saveKey();
    // Records which key bytes a WriteDallas stored; true once every byte has been written.
    bool markKeyWritten(std::size_t addr, std::size_t count);

    Scenario &sc_;
    std::array<DeviceState, 6> locks_{};
    DeviceState keypad_;
    int presenceRequests_ = 0;
    std::vector<bool> keyWritten_;  // bytes written since the key came or was collected
    std::size_t keyWrittenCount_ = 0;
    bool collectDue_ = false;       // a complete write: collect when the key comes back
    std::mt19937 random_;
};

} // namespace bhsim
