/*
 * Builds an audit trail of eight-byte records by walking forward day by day from the start date,
 * adding commissioning, morning openings, occasional administration and lone events. Time is one
 * seconds counter: at() moves it to a day and time but never backwards, step() advances it, and
 * add() stamps each record with it as a civil date. All randomness comes from one splitmix64 Rng
 * seeded from the parameters, so equal parameters give equal trails.
 */
#include "EventGenerator.h"

#include <algorithm>

namespace bhsim {

// Counts years from March so the leap day ends the year; each era is 400 years of 146097 days. The
// final offset makes 1970-01-01 give 0, so 2000-01-01 gives 10957.
long daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

namespace {

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint64_t next()
    {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // below returns 0 to n-1 by modulo, and 0 when n is not positive; chance(p) is true for p
    // percent of draws.
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

// Civil date from days since 1970-01-01 (proleptic Gregorian).
void civilFromDays(long z, int &y, int &m, int &d)
{
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

class Trail {
public:
    // Holds a reference to the parameters, which must outlive run; generateEvents passes a
    // temporary that lasts through the call.
    Trail(const GenerateParams &p) : p_(p), rng_(p.seed) {}

    std::vector<Record> run()
    {
        long day = daysFromCivil(p_.year, p_.month, p_.day);
        std::vector<int> users = p_.users;
        if (users.empty())
            users = {0, 1, 2, 3, 4, 5};
        // The master enables dynamic codes when the safe is commissioned.
        at(day, 9 * 3600 + 10 * 60);
        // Commissioning always supplies the first four records, on the start day at 09:10.
        add(58, 0);
        add(2, 0);
        step(20);
        add(17, 93);
        int batteryLeft = 350 + rng_.below(250);
        int lowBatteryPhase = 0;
        // Whole days are generated, so the list usually overshoots count; the resize after the
        // loop drops the newest surplus.
        while (int(out_.size()) < p_.count) {
            int weekday = int((day + 4) % 7); // 0 = Sunday (1970-01-01 was a Thursday)
            // Openings happen on 3% of Sundays, 20% of Saturdays and 90% of other days. A fifth of
            // those days get a second opening five hours after the first, which starts between 7
            // and 9.
            int prob = weekday == 0 ? 3 : weekday == 6 ? 20 : 90;
            int openings = rng_.chance(prob) ? 1 + (rng_.chance(20) ? 1 : 0) : 0;
            int hour = 7 + rng_.below(3);
            for (int o = 0; o < openings; ++o) {
                at(day, (hour + o * 5) * 3600 + rng_.below(60) * 60 + rng_.below(60));
                bool low = lowBatteryPhase > 0;
                if (rng_.chance(8))
                    dynamicOpening(low);
                else
                    userOpening(users, low);
                // After 350 to 599 openings a low-battery phase of 15 to 29 openings begins. When
                // it ends, the replacement is logged next morning, and at() keeps later same-day
                // openings after it.
                if (--batteryLeft == 0)
                    lowBatteryPhase = 15 + rng_.below(15);
                if (lowBatteryPhase > 0 && --lowBatteryPhase == 0) {
                    // Batteries replaced the next morning: power back, clock set again.
                    at(day + 1, 6 * 3600 + 40 * 60 + rng_.below(600));
                    add(240, 85);
                    step(90);
                    add(224, 0);
                    batteryLeft = 350 + rng_.below(250);
                }
            }
            // Administration runs on 3% of days; 2% of weekdays also get one lone event around
            // noon.
            if (rng_.chance(3))
                administration(day, users);
            if (weekday != 0 && weekday != 6 && rng_.chance(2)) {
                at(day, 12 * 3600 + rng_.below(3600));
                add(245, users[std::size_t(rng_.below(int(users.size())))]);
            }
            ++day;
        }
        out_.resize(std::size_t(p_.count));
        return out_;
    }

private:
    // A target at or before the current time becomes one second after it, so records never go back
    // in time.
    void at(long day, long seconds)
    {
        long t = day * 86400 + seconds;
        if (t <= time_)
            t = time_ + 1;
        time_ = t;
    }
    void step(long seconds) { time_ += seconds; }
    void add(int code, int user)
    {
        // Years are stored as an offset from 2000 in one byte.
        long days = time_ / 86400;
        long s = time_ % 86400;
        int y, m, d;
        civilFromDays(days, y, m, d);
        out_.push_back(Record{uint8_t(y - 2000), uint8_t(m), uint8_t(d), uint8_t(s / 3600),
                              uint8_t(s / 60 % 60), uint8_t(s % 60), uint8_t(code), uint8_t(user)});
    }

    void userOpening(const std::vector<int> &users, bool low)
    {
        int u = users[std::size_t(rng_.below(int(users.size())))];
        // 4% of user openings start with a wrong entry; a quarter of those add a second one,
        // another record and a five-minute wait.
        if (rng_.chance(4)) { // a mistyped code first
            add(245, u);
            step(8 + rng_.below(20));
            if (rng_.chance(25)) {
                add(245, u);
                step(5);
                add(246, u);
                step(300);
            }
        }
        add(1, u);
        openingTail(u, low, 5);
    }

    void dynamicOpening(bool low)
    {
        // dyn is below 2000 and splits into an opening code 96 + dyn/256 and a user byte dyn%256.
        // For example, 700 gives code 98 and user 188.
        int dyn = rng_.below(2000);
        add(1, 93);
        openingTail(93, low, 96 + dyn / 256, dyn % 256);
    }

    // Time delay, open window, second code, bolt open, bolt closed later in the day.
    void openingTail(int u, bool low, int openCode, int openUser = -1)
    {
        // Logs the delay start, its end after timeDelay minutes, and the second code 20 seconds to
        // just under openWindow minutes later. timeDelay 0 skips all three.
        if (p_.timeDelay > 0) {
            step(1);
            add(8, u);
            step(p_.timeDelay * 60L);
            add(9, u);
            step(20 + rng_.below(std::max(1, p_.openWindow * 60 - 30)));
            add(2, u);
        }
        step(2);
        int user = openUser >= 0 ? openUser : u;
        // In the low-battery phase an extra record comes first, and code 5 is logged as 7. The
        // closing record follows 10 minutes to about 8 hours later.
        if (low) {
            add(14, user);
            step(1);
            add(openCode == 5 ? 7 : openCode, user);
        } else {
            add(openCode, user);
        }
        step(600 + rng_.below(8 * 3600));
        add(249, 85);
    }

    void administration(long day, const std::vector<int> &users)
    {
        at(day, 16 * 3600 + rng_.below(3600));
        add(58, 0);
        step(30);
        // Keypad trails draw from six kinds, others only from the first four.
        switch (rng_.below(p_.keypad ? 6 : 4)) {
        case 0: {
            int u = users[std::size_t(rng_.below(int(users.size())))];
            add(3, u);
            break;
        }
        case 1: {
            int u = 2 + rng_.below(20);
            add(18, u);
            step(40);
            add(16, u);
            break;
        }
        case 2:
            add(64, rng_.below(12));
            break;
        case 3:
            add(41, 0);
            break;
        case 4:
            add(52, 0);
            break;
        default:
            add(56, 0);
            break;
        }
    }

    const GenerateParams &p_;
    Rng rng_;
    long time_ = 0;
    std::vector<Record> out_;
};

} // namespace

std::vector<Record> generateEvents(const GenerateParams &params)
{
    // A count of zero or less returns an empty trail without running Trail.
    if (params.count <= 0)
        return {};
    return Trail(params).run();
}

} // namespace bhsim
