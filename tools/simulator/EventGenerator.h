// Deterministic generator of a safe's audit trail from a compact description.
#pragma once
#include "Scenario.h"
#include <cstdint>
#include <vector>

namespace bhsim {

struct GenerateParams {
    int count = 0;
    int year = 2021, month = 1, day = 1;
    uint64_t seed = 1;
    bool keypad = false;
    std::vector<int> users;  // installed user slots (0 master, 1 manager, 2.. users)
    int timeDelay = 10;      // minutes
    int openWindow = 5;      // minutes
};

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long daysFromCivil(int y, int m, int d);

// Returns exactly params.count records, oldest first. The same parameters always give the
// same records (the generator is a fixed splitmix64, no library distributions).
std::vector<Record> generateEvents(const GenerateParams &params);

} // namespace bhsim
