// What a scenario file describes: the family, the keypad, the locks, the key on the reader
// and the faults. Parsed from the text format documented in README.md.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bhsim {

using Bytes = std::vector<uint8_t>;
using Record = std::array<uint8_t, 8>; // year-2000, month, day, hour, minute, second, code, user

// Zeros: supports the extended audit but its start answer carries eight zero bytes.
enum class Extended { No, Yes, Refuse, Zeros };

// Which devices and commands a fault applies to.
enum class Target { Any, Keypad, Lock, Interface };

struct Fault {
    enum Kind { Silent, Echo, StopAfter, Split, Delay, Oversize, Truncate, Babble } kind = Silent;
    Target target = Target::Any;
    int lock = 0;             // 1..5 when target is Lock; 0 = any lock
    std::string command;      // command name, "cipher", or "all"
    int skip = 0;             // matching requests served normally before the fault applies
    int count = -1;           // matching requests the fault applies to; -1 = no limit
    int value = -1;           // echo: byte value; stop-after: records; split: pieces;
                              // delay: milliseconds; oversize, truncate: answer length;
                              // babble: milliseconds between bytes
    int gap = 20;             // split: milliseconds between pieces
    int seen = 0;             // matching requests so far (run-time state)
    int line = 0;
};

struct Device {
    bool present = false;
    uint8_t versionByte = 0;
    Extended extended = Extended::No;
    std::vector<Record> events; // oldest first; served newest first
};

struct Lock : Device {
    std::string serial = "000000000";
    std::string name = "LOCK1";
    std::string firmware = "1.00";
    int timeDelay = 0;
    int openWindow = 1;
    std::array<char, 91> userChars{};
    std::optional<std::string> report; // raw report text overriding the fields above
    Lock() { userChars.fill('0'); }
};

struct Keypad : Device {
    std::string name = "KEYPAD";
    std::string firmware = "1.00";
    std::string description = "KPD";
    std::string date = "01/01/20";
    std::optional<std::string> ident;
    std::map<int, Bytes> options; // option blocks by number
};

struct KeyState {
    bool present = false;
    std::array<uint8_t, 8> rom{};
    Bytes memory; // 8192 bytes
};

// `key collect`: which devices write their audit onto a created key, and when.
struct KeyCollect {
    bool given = false;       // the scenario has a `key collect` statement
    int lock = 0;             // 1..5: the keypad (when present) and this lock; 0: the keypad alone
    bool fixedTime = false;   // `at` given; otherwise the computer's clock at collection
    std::array<int, 6> at{};  // year, month, day, hour, minute, second
};

struct KeyChange {
    int after = 0; // applies after this many presence requests
    KeyState key;
};

struct Scenario {
    std::string family = "corvane";
    uint8_t seed = 0x15;
    Keypad keypad;
    std::array<Lock, 6> locks; // index 1..5
    KeyState key;
    std::vector<KeyChange> keyChanges;
    std::string keySaveFile;
    KeyCollect keyCollect;
    std::vector<Fault> faults;

    Scenario();
    // Parses a scenario file; on error returns false and sets the message (file:line: text).
    bool load(const std::string &path, std::string &error);
    bool parseText(const std::string &text, const std::string &baseDir, std::string &error);

    // Identification text of option block 0xF0 (32 bytes).
    std::string keypadIdent() const;
    // The lock's report text (report offsets 0.. = text position 32..).
    std::string lockReport(int lock) const;
};

// Option block sizes held by the keypad.
int optionBlockSize(int block);

} // namespace bhsim
