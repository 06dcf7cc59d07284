/*
 * Builds a Scenario from line-oriented text. tokenize splits each line into words, and
 * Parser::line dispatches on the first word to a method that fills the keypad, locks, event lists,
 * option blocks, key states, key collection or faults. Errors are thrown as ParseError, and
 * parseText turns them into "line N: text"; include adds the inner file's name and line. Generated
 * event trails are only recorded while parsing and built in finish, once lock users, delay and
 * window are all known. finish also checks text lengths and writes the keypad ident into option
 * block 0xF0. keypadIdent and lockReport format the devices' fixed-width texts.
 */
#include "Scenario.h"
#include "EventGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace bhsim {

// A size of 0 marks a block number that option() rejects.
int optionBlockSize(int block)
{
    switch (block) {
    case 0xF0: return 64;
    case 1: case 2: case 3: return 112;
    case 4: case 5: case 10: case 11: return 240;
    case 6: return 155;
    default: return 0;
    }
}

// Time-lock blocks 1..3 start as 0xFF, which timelock() treats as a free window. The other blocks
// start as zero, which put() and dst() treat as a free entry. The key memory starts as 8192 blank
// 0x55 bytes.
Scenario::Scenario()
{
    keypad.present = true;
    for (int b : {0xF0, 1, 2, 3, 4, 5, 6, 10, 11})
        keypad.options[b] = Bytes(std::size_t(optionBlockSize(b)), (b >= 1 && b <= 3) ? 0xFF : 0x00);
    key.memory.assign(8192, 0x55);
}

namespace {

struct ParseError {
    std::string text;
};

[[noreturn]] void fail(const std::string &text) { throw ParseError{text}; }

// A quoted text becomes one word without its quotes; it may be empty or contain spaces or '#'. '#'
// starts a comment only at the start of a word, so in a#b it is kept. For example, keypad name "A
// B" # x yields keypad, name and A B.
std::vector<std::string> tokenize(const std::string &line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                fail("unterminated quoted text");
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// strtol with base 0 accepts decimal, 0x hex and leading-0 octal ("010" is 8). Empty text or
// trailing characters are rejected, and the range is inclusive.
long number(const std::string &s, long lo, long hi)
{
    char *end = nullptr;
    long v = std::strtol(s.c_str(), &end, 0);
    if (s.empty() || *end != '\0')
        fail("not a number: " + s);
    if (v < lo || v > hi)
        fail("number out of range " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + s);
    return v;
}

// Bare hex is accepted: "FF" becomes "0xFF", which is 255.
uint8_t hexByte(const std::string &s)
{
    std::string t = s;
    if (t.rfind("0x", 0) != 0 && t.rfind("0X", 0) != 0)
        t = "0x" + t;
    return uint8_t(number(t, 0, 255));
}

struct Date {
    int y = 2000, m = 1, d = 1;
};

// Only month and day are checked; day 31 passes for any month, and callers check the year where it
// matters.
Date parseDate(const std::string &s)
{
    Date dt;
    if (std::sscanf(s.c_str(), "%d-%d-%d", &dt.y, &dt.m, &dt.d) != 3 || dt.m < 1 || dt.m > 12 || dt.d < 1 || dt.d > 31)
        fail("date must be YYYY-MM-DD: " + s);
    return dt;
}

// "YYYY-MM-DD" or "MM-DD" (year 2000: recurs every year).
Date parsePeriodDate(const std::string &s)
{
    Date dt;
    int a, b, c;
    // The three-part form is tried first; "12-24" fails it and matches the two-part form with year
    // 2000.
    if (std::sscanf(s.c_str(), "%d-%d-%d", &a, &b, &c) == 3) {
        dt = {a, b, c};
    } else if (std::sscanf(s.c_str(), "%d-%d", &a, &b) == 2) {
        dt = {2000, a, b};
    } else {
        fail("date must be YYYY-MM-DD or MM-DD: " + s);
    }
    // The year must fit an offset of 0..255 from 2000.
    if (dt.y < 2000 || dt.y > 2255 || dt.m < 1 || dt.m > 12 || dt.d < 1 || dt.d > 31)
        fail("date out of range: " + s);
    return dt;
}

void parseTime(const std::string &s, int &h, int &m, int *sec = nullptr)
{
    int x = 0;
    // Seconds are optional: for "7:05", x stays 0.
    int n = std::sscanf(s.c_str(), "%d:%d:%d", &h, &m, &x);
    if (n < 2 || h < 0 || h > 23 || m < 0 || m > 59 || x < 0 || x > 59)
        fail("time must be HH:MM or HH:MM:SS: " + s);
    if (sec)
        *sec = x;
}

// Truncates or pads to exactly width characters.
std::string fit(const std::string &s, std::size_t width, char pad = ' ')
{
    std::string t = s.substr(0, width);
    t.resize(width, pad);
    return t;
}

std::string twoDigits(int v)
{
    char buf[8];
    // Clamped to 0..99, so the result is always two digits.
    std::snprintf(buf, sizeof buf, "%02d", std::max(0, std::min(99, v)));
    return buf;
}

// The words a fault may name as its command; any other word in that position is read as
// NAME=VALUE.
const std::set<std::string> &commandNames()
{
    static const std::set<std::string> names = {
        "OpenSession", "CloseSession", "VersionRequest", "StatusRequest", "ReportRequest", "ReadOption",
        "AuditStart", "AuditStartExt", "AuditNext", "AuditNextExt", "CheckPresence", "ReadDallas",
        "WriteDallas", "Encipher", "Decipher", "cipher", "audit", "all"};
    return names;
}

Extended parseExtended(const std::string &s)
{
    if (s == "yes") return Extended::Yes;
    if (s == "no") return Extended::No;
    if (s == "refuse") return Extended::Refuse;
    if (s == "zeros") return Extended::Zeros;
    fail("extended must be yes, no, refuse or zeros: " + s);
}

// Holds the words and number of the line being parsed. baseDir_ resolves relative file names and
// follows nested includes.
class Parser {
public:
    Parser(Scenario &sc, const std::string &baseDir) : sc_(sc), baseDir_(baseDir) {}

    // Callers pass only non-empty word lists, so t_[0] always exists.
    void line(std::vector<std::string> t, int lineNo)
    {
        t_ = std::move(t);
        lineNo_ = lineNo;
        const std::string &w = t_[0];
        if (w == "family") family();
        else if (w == "seed") { need(2); sc_.seed = hexByte(t_[1]); }
        else if (w == "keypad") keypad();
        else if (w == "lock") lock();
        else if (w == "events") events();
        else if (w == "event") event();
        else if (w == "timelock") timelock();
        else if (w == "closing" || w == "opening") period(w == "opening");
        else if (w == "dst") dst();
        else if (w == "option") option();
        else if (w == "key") key();
        else if (w == "fault") fault();
        else if (w == "include") include();
        else fail("unknown statement: " + w);
    }

    // include FILE: the statements of FILE, as if they stood here.
    void include()
    {
        need(2);
        // Nesting is limited to eight levels, which also ends an include that reaches itself.
        if (depth_ >= 8)
            fail("includes nested too deeply");
        const std::string name = t_[1];
        const std::string path = name.empty() || name[0] == '/' ? name : baseDir_ + "/" + name;
        std::ifstream in(path);
        if (!in)
            fail("cannot open " + path);
        // Names inside FILE are relative to FILE's own folder.
        const std::size_t slash = path.find_last_of('/');
        // The including folder and line number are saved and restored after the inner file, so
        // later relative names and fault lines refer to the outer file.
        const std::string includingDir = baseDir_;
        baseDir_ = slash == std::string::npos ? "." : path.substr(0, slash);
        ++depth_;
        const int includeLine = lineNo_;
        std::string text;
        int n = 0;
        try {
            while (std::getline(in, text)) {
                ++n;
                auto t = tokenize(text);
                if (!t.empty())
                    line(std::move(t), n);
            }
        } catch (const ParseError &e) {
            fail(name + ": line " + std::to_string(n) + ": " + e.text);
        }
        --depth_;
        lineNo_ = includeLine;
        baseDir_ = includingDir;
    }

    void finish()
    {
        // Generated trails are built once every field they depend on is known.
        for (auto &g : pending_) {
            // g.lock 0 means the keypad.
            Device &dev = g.lock ? static_cast<Device &>(sc_.locks[std::size_t(g.lock)]) : sc_.keypad;
            GenerateParams p = g.params;
            // Users and timing come from the generating lock, or from lock 1 for a keypad trail.
            // Slots marked '5' or '7' count as users, and delay and window are copied only if that
            // lock is present.
            const Lock &src = sc_.locks[std::size_t(g.lock ? g.lock : 1)];
            for (int k = 0; k < 91; ++k)
                if (src.userChars[std::size_t(k)] == '5' || src.userChars[std::size_t(k)] == '7')
                    p.users.push_back(k);
            if (src.present) {
                p.timeDelay = src.timeDelay;
                p.openWindow = src.openWindow;
            }
            auto recs = generateEvents(p);
            // The trail is inserted where its events line stood, among the explicit event lines of
            // that device.
            dev.events.insert(dev.events.begin() + std::ptrdiff_t(g.position), recs.begin(), recs.end());
        }
        // These limits are the field widths lockReport uses: serial 9, name 5, firmware 4.
        for (const Lock &l : sc_.locks)
            if (l.present && (l.serial.size() > 9 || l.name.size() > 5 || l.firmware.size() > 4))
                fail("lock serial (9), name (5) or firmware (4) too long");
        if (sc_.keyCollect.lock && !sc_.locks[std::size_t(sc_.keyCollect.lock)].present)
            fail("key collect: lock " + std::to_string(sc_.keyCollect.lock) + " is not in the scenario");
        // keypadIdent always returns 32 characters, which overwrite the start of the 64-byte block
        // 0xF0.
        Bytes &f0 = sc_.keypad.options[0xF0];
        std::string ident = sc_.keypadIdent();
        std::copy(ident.begin(), ident.end(), f0.begin());
    }

private:
    void need(std::size_t n)
    {
        if (t_.size() < n)
            fail("too few words for '" + t_[0] + "'");
    }

    void family()
    {
        need(2);
        // Choosing a family also sets the seed, so a seed line must follow the family line to take
        // effect.
        static const std::map<std::string, uint8_t> seeds = {
            {"corvane", 0x15}, {"tolvik", 0xE1}, {"ambrel", 0x6D}, {"ambrel2", 0xF5}};
        auto it = seeds.find(t_[1]);
        if (it == seeds.end())
            fail("family must be corvane, tolvik, ambrel or ambrel2");
        sc_.family = it->first;
        sc_.seed = it->second;
    }

    void keypad()
    {
        need(2);
        Keypad &k = sc_.keypad;
        const std::string &f = t_[1];
        // "absent" is the only keypad field without a value.
        if (f == "absent") { k.present = false; return; }
        need(3);
        const std::string &v = t_[2];
        if (f == "version") k.versionByte = uint8_t(number(v, 0, 255));
        else if (f == "name") k.name = v;
        else if (f == "firmware") k.firmware = v;
        else if (f == "description") k.description = v;
        else if (f == "date") k.date = v;
        else if (f == "ident") k.ident = v;
        else if (f == "extended") k.extended = parseExtended(v);
        else fail("unknown keypad field: " + f);
    }

    int lockNumber(const std::string &s) { return int(number(s, 1, 5)); }

    // Every lock line marks the lock present; "present" does nothing more.
    void lock()
    {
        need(3);
        Lock &l = sc_.locks[std::size_t(lockNumber(t_[1]))];
        l.present = true;
        const std::string &f = t_[2];
        if (f == "present") return;
        need(4);
        const std::string &v = t_[3];
        if (f == "serial") l.serial = v;
        else if (f == "name") l.name = v;
        else if (f == "firmware") l.firmware = v;
        else if (f == "version") l.versionByte = uint8_t(number(v, 0, 255));
        else if (f == "delay") l.timeDelay = int(number(v, 0, 99));
        else if (f == "window") l.openWindow = int(number(v, 0, 99));
        else if (f == "report") l.report = v;
        else if (f == "extended") l.extended = parseExtended(v);
        else if (f == "users") users(l);
        else fail("unknown lock field: " + f);
    }

    // Pairs start at word 3. A slot is a single number or a range a-b, and later pairs overwrite
    // earlier ones. For example, users 0-9 installed 10 char:7 sets slots 0..9 to '5' and slot 10
    // to '7'.
    void users(Lock &l)
    {
        if ((t_.size() - 3) % 2 != 0)
            fail("users takes pairs: SLOTS STATUS");
        for (std::size_t i = 3; i + 1 < t_.size(); i += 2) {
            int a, b;
            if (std::sscanf(t_[i].c_str(), "%d-%d", &a, &b) != 2)
                a = b = int(number(t_[i], 0, 90));
            if (a < 0 || b > 90 || a > b)
                fail("user slots must be 0..90: " + t_[i]);
            const std::string &s = t_[i + 1];
            char c;
            if (s == "installed") c = '5';
            else if (s == "disabled") c = '4';
            else if (s == "deleted") c = 'C';
            else if (s == "unused") c = '0';
            else if (s.size() == 6 && s.rfind("char:", 0) == 0) c = s[5];
            else fail("user status must be installed, disabled, deleted, unused or char:X");
            for (int k = a; k <= b; ++k)
                l.userChars[std::size_t(k)] = c;
        }
    }

    // "keypad" or "lock N"; returns 0 for the keypad. Advances idx.
    int device(std::size_t &idx)
    {
        // Returns 0 for the keypad or a lock number 1..5, and moves idx past the device words.
        if (idx >= t_.size())
            fail("device missing");
        if (t_[idx] == "keypad") { ++idx; return 0; }
        if (t_[idx] == "lock" && idx + 1 < t_.size()) { idx += 2; return lockNumber(t_[idx - 1]); }
        fail("device must be 'keypad' or 'lock N'");
    }

    Device &dev(int n) { return n ? static_cast<Device &>(sc_.locks[std::size_t(n)]) : sc_.keypad; }

    void events()
    {
        std::size_t i = 1;
        int n = device(i);
        // events DEV generate COUNT from YYYY-MM-DD seed S
        if (t_.size() != i + 6 || t_[i] != "generate" || t_[i + 2] != "from" || t_[i + 4] != "seed")
            fail("expected: events DEVICE generate COUNT from YYYY-MM-DD seed N");
        // position counts the events already listed for the device, so finish inserts the trail
        // there.
        Pending g;
        g.lock = n;
        g.params.count = int(number(t_[i + 1], 0, 100000));
        Date d = parseDate(t_[i + 3]);
        g.params.year = d.y; g.params.month = d.m; g.params.day = d.d;
        g.params.seed = uint64_t(number(t_[i + 5], 0, 0x7FFFFFFF));
        g.params.keypad = n == 0;
        g.position = dev(n).events.size();
        if (n)
            sc_.locks[std::size_t(n)].present = true;
        pending_.push_back(g);
    }

    void event()
    {
        std::size_t i = 1;
        int n = device(i);
        Record r{};
        // A raw event keeps its eight hex bytes unchanged. The other form stores the year as an
        // offset from 2000, then month, day, hour, minute, second, code and user.
        if (i < t_.size() && t_[i] == "raw") {
            if (t_.size() != i + 9)
                fail("raw event takes 8 bytes");
            for (int k = 0; k < 8; ++k)
                r[std::size_t(k)] = hexByte(t_[i + 1 + std::size_t(k)]);
        } else {
            if (t_.size() != i + 4)
                fail("expected: event DEVICE YYYY-MM-DD HH:MM:SS CODE USER");
            Date d = parseDate(t_[i]);
            int h, m, s;
            parseTime(t_[i + 1], h, m, &s);
            r = {uint8_t(d.y - 2000), uint8_t(d.m), uint8_t(d.d), uint8_t(h), uint8_t(m), uint8_t(s),
                 uint8_t(number(t_[i + 2], 0, 255)), uint8_t(number(t_[i + 3], 0, 255))};
        }
        if (n)
            sc_.locks[std::size_t(n)].present = true;
        dev(n).events.push_back(r);
    }

    // Each program block holds 16 bytes per day, Sunday first, in four windows of start minute,
    // start hour, end minute and end hour. New windows follow those already set that day. For
    // example, timelock 1 mon 08:00-12:00 writes 00 08 00 0C at offset 16.
    void timelock()
    {
        need(4);
        int prog = int(number(t_[1], 1, 3));
        std::set<int> days = parseDays(t_[2]);
        Bytes &b = sc_.keypad.options[prog];
        for (int d : days) {
            int w = 0;
            while (w < 4 && b[std::size_t(16 * d + 4 * w)] != 0xFF)
                ++w;
            for (std::size_t i = 3; i < t_.size(); ++i, ++w) {
                if (w >= 4)
                    fail("at most four windows a day");
                int h1, m1, h2, m2;
                if (std::sscanf(t_[i].c_str(), "%d:%d-%d:%d", &h1, &m1, &h2, &m2) != 4)
                    fail("window must be HH:MM-HH:MM: " + t_[i]);
                std::size_t o = std::size_t(16 * d + 4 * w);
                b[o] = uint8_t(m1); b[o + 1] = uint8_t(h1); b[o + 2] = uint8_t(m2); b[o + 3] = uint8_t(h2);
            }
        }
    }

    // Days form a comma list of names or ranges, and a range wraps past Saturday: fri-mon gives 5,
    // 6, 0 and 1. The set removes duplicates.
    std::set<int> parseDays(const std::string &s)
    {
        static const char *names[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
        auto day = [&](const std::string &n) {
            for (int i = 0; i < 7; ++i)
                if (n == names[i])
                    return i;
            fail("day must be sun..sat: " + n);
        };
        std::set<int> out;
        std::stringstream ss(s);
        std::string part;
        while (std::getline(ss, part, ',')) {
            std::size_t dash = part.find('-');
            if (dash == std::string::npos) {
                out.insert(day(part));
            } else {
                int a = day(part.substr(0, dash)), b = day(part.substr(dash + 1));
                for (int d = a;; d = (d + 1) % 7) {
                    out.insert(d);
                    if (d == b)
                        break;
                }
            }
        }
        return out;
    }

    // closing|opening START-DATE START-TIME END-DATE END-TIME [block 10|11]
    // The plain blocks hold one kind each (4 closing, 5 opening). The extended blocks 10 and 11
    // mark an opening period with bit 7 of its day wherever it stands; by default closing
    // periods go to block 10 and opening periods to block 11, `block` puts one in the other.
    void period(bool opening)
    {
        int extendedBlock = opening ? 11 : 10;
        // "block N" is accepted only as the last two words and is removed before the length check.
        if (t_.size() == 7 && t_[5] == "block") {
            extendedBlock = int(number(t_[6], 10, 11));
            t_.resize(5);
        }
        if (t_.size() != 5)
            fail("expected: " + t_[0] + " DATE HH:MM DATE HH:MM [block 10|11]");
        Date a = parsePeriodDate(t_[1]), b = parsePeriodDate(t_[3]);
        if (a.y != b.y)
            fail("a period starts and ends in the same year");
        int h1, m1, h2, m2;
        parseTime(t_[2], h1, m1);
        parseTime(t_[4], h2, m2);
        // The year offset is split across two bytes: its high nibble goes above the start month
        // and its low nibble above the end month. For example, 2023 (offset 0x17) in December
        // gives 0x1C and 0x7C. A MM-DD period has offset 0.
        int off = a.y - 2000;
        uint8_t e[8] = {uint8_t(a.d), uint8_t((off & 0xF0) | a.m), uint8_t(m1), uint8_t(h1),
                        uint8_t(b.d), uint8_t(((off & 0x0F) << 4) | b.m), uint8_t(m2), uint8_t(h2)};
        // The plain block gets the day unmarked; bit 7 is set only for the copy in the extended
        // block.
        put(opening ? 5 : 4, e);
        if (opening)
            e[0] |= 0x80;
        put(extendedBlock, e);
    }

    // A block holds 30 entries of 8 bytes, and an entry is free when its day byte is 0; parsed
    // days are 1..31, so a stored entry is never taken for free.
    void put(int block, const uint8_t e[8])
    {
        Bytes &b = sc_.keypad.options[block];
        for (std::size_t i = 0; i < 30; ++i) {
            if (b[8 * i] == 0) {
                std::copy(e, e + 8, b.begin() + std::ptrdiff_t(8 * i));
                return;
            }
        }
        fail("at most 30 periods in block " + std::to_string(block));
    }

    // Each entry is 5 bytes: start day, start month, end day, end month, year offset. 31 entries
    // fill the 155-byte block.
    void dst()
    {
        if (t_.size() != 3)
            fail("expected: dst YYYY-MM-DD YYYY-MM-DD");
        Date a = parseDate(t_[1]), b = parseDate(t_[2]);
        if (a.y != b.y || a.y < 2000 || a.y > 2255)
            fail("a daylight-saving period starts and ends in the same year");
        Bytes &blk = sc_.keypad.options[6];
        for (std::size_t i = 0; i < 31; ++i) {
            if (blk[5 * i] == 0) {
                uint8_t e[5] = {uint8_t(a.d), uint8_t(a.m), uint8_t(b.d), uint8_t(b.m), uint8_t(a.y - 2000)};
                std::copy(e, e + 5, blk.begin() + std::ptrdiff_t(5 * i));
                return;
            }
        }
        fail("at most 31 daylight-saving periods");
    }

    // Writes raw bytes from the given offset; for example, option 6 0 1 3 sets bytes 0 and 1.
    // finish later overwrites the first 32 bytes of block 0xF0.
    void option()
    {
        need(4);
        int block = int(number(t_[1], 0, 255));
        int size = optionBlockSize(block);
        if (size == 0)
            fail("no such option block: " + t_[1]);
        long off = number(t_[2], 0, size - 1);
        Bytes &b = sc_.keypad.options[block];
        for (std::size_t i = 3; i < t_.size(); ++i, ++off) {
            if (off >= size)
                fail("option bytes beyond the block's end");
            b[std::size_t(off)] = hexByte(t_[i]);
        }
    }

    // Starts from base and applies the words in order, so later words win. "none" clears present
    // but keeps the ROM and memory. "family" sets the family byte and fixed bytes 1..6, and a
    // relative image path resolves against baseDir_.
    KeyState keyState(std::size_t i, const KeyState &base)
    {
        KeyState k = base;
        while (i < t_.size()) {
            const std::string &w = t_[i];
            if (w == "none") {
                k.present = false;
                ++i;
            } else if (w == "family" && i + 1 < t_.size()) {
                k.present = true;
                uint8_t fam = hexByte(t_[i + 1]);
                k.rom = {fam, 0x31, 0x52, 0x07, 0x1A, 0x00, 0x00, 0};
                k.rom[7] = 0; // placeholder, completed below
                i += 2;
            } else if (w == "rom" && i + 7 < t_.size()) {
                k.present = true;
                for (std::size_t j = 0; j < 7; ++j)
                    k.rom[j] = hexByte(t_[i + 1 + j]);
                i += 8;
            } else if (w == "image" && i + 1 < t_.size()) {
                std::string path = t_[i + 1];
                if (!path.empty() && path[0] != '/')
                    path = baseDir_ + "/" + path;
                std::ifstream in(path, std::ios::binary);
                Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (!in.good() && !in.eof())
                    fail("cannot read key image " + path);
                if (data.size() != 8192)
                    fail("key image must be 8192 bytes: " + path);
                k.memory = data;
                i += 2;
            } else if (w == "fill" && i + 1 < t_.size()) {
                k.memory.assign(8192, hexByte(t_[i + 1]));
                i += 2;
            } else {
                fail("unknown key word: " + w);
            }
        }
        // Last ROM byte: the 1-Wire CRC of the first seven.
        uint8_t crc = 0;
        for (int j = 0; j < 7; ++j) {
            crc ^= k.rom[std::size_t(j)];
            for (int b = 0; b < 8; ++b)
                crc = (crc & 1) ? uint8_t((crc >> 1) ^ 0x8C) : uint8_t(crc >> 1);
        }
        k.rom[7] = crc;
        return k;
    }

    void key()
    {
        need(2);
        if (t_[1] == "collect") {
            collect();
        } else if (t_[1] == "save") {
            need(3);
            // A relative save path resolves against the folder of the file being parsed.
            sc_.keySaveFile = t_[2][0] == '/' ? t_[2] : baseDir_ + "/" + t_[2];
        } else if (t_[1] == "change") {
            // key change after N ...
            if (t_.size() < 5 || t_[2] != "after")
                fail("expected: key change after N none|family X [image FILE]");
            KeyChange c;
            c.after = int(number(t_[3], 0, 1000000));
            // A key change starts from a fresh blank key, not from the current one, and needs at
            // least one key word after N.
            KeyState fresh;
            fresh.memory.assign(8192, 0x55);
            c.key = keyState(4, fresh);
            sc_.keyChanges.push_back(c);
        } else {
            sc_.key = keyState(1, sc_.key);
        }
    }

    // key collect lock N|keypad [at YYYY-MM-DD HH:MM:SS]
    void collect()
    {
        // Without a lock word, c.lock keeps its default and the collection is from the keypad.
        KeyCollect c;
        c.given = true;
        std::size_t i = 2;
        if (i < t_.size() && t_[i] == "keypad") {
            ++i;
        } else if (i + 1 < t_.size() && t_[i] == "lock") {
            c.lock = lockNumber(t_[i + 1]);
            i += 2;
        } else {
            fail("expected: key collect lock N|keypad [at YYYY-MM-DD HH:MM:SS]");
        }
        if (i < t_.size()) {
            if (t_.size() != i + 3 || t_[i] != "at")
                fail("expected: key collect ... at YYYY-MM-DD HH:MM:SS");
            Date d = parseDate(t_[i + 1]);
            if (d.y < 2000 || d.y > 2255)
                fail("collection year must be 2000..2255");
            int h, m, sec;
            parseTime(t_[i + 2], h, m, &sec);
            c.fixedTime = true;
            c.at = {d.y, d.m, d.d, h, m, sec};
        }
        sc_.keyCollect = c;
    }

    void fault()
    {
        need(3);
        Fault f;
        // The line number is that of the file being parsed, so inside an include it is the inner
        // file's line.
        f.line = lineNo_;
        static const std::map<std::string, Fault::Kind> kinds = {
            {"silent", Fault::Silent}, {"echo", Fault::Echo}, {"stop-after", Fault::StopAfter},
            {"split", Fault::Split}, {"delay", Fault::Delay}, {"oversize", Fault::Oversize},
            {"truncate", Fault::Truncate}, {"babble", Fault::Babble}};
        auto k = kinds.find(t_[1]);
        if (k == kinds.end())
            fail("fault kind must be silent, echo, stop-after, split, delay, oversize, truncate or babble");
        f.kind = k->second;
        std::size_t i = 2;
        const std::string &d = t_[i];
        if (d == "keypad") { f.target = Target::Keypad; ++i; }
        else if (d == "interface") { f.target = Target::Interface; ++i; }
        else if (d == "any") { f.target = Target::Any; ++i; }
        else if (d == "lock") {
            f.target = Target::Lock;
            ++i;
            // The lock number is optional and is taken only when the next word starts with a
            // digit.
            if (i < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i][0])))
                f.lock = lockNumber(t_[i++]);
        } else fail("fault device must be keypad, lock [N], interface or any");
        f.command = "all";
        if (i < t_.size() && commandNames().count(t_[i]))
            f.command = t_[i++];
        for (; i < t_.size(); ++i) {
            std::size_t eq = t_[i].find('=');
            if (eq == std::string::npos)
                fail("expected NAME=VALUE: " + t_[i]);
            std::string n = t_[i].substr(0, eq), v = t_[i].substr(eq + 1);
            if (n == "skip") f.skip = int(number(v, 0, 1000000));
            else if (n == "count") f.count = int(number(v, 0, 1000000));
            else if (n == "gap") f.gap = int(number(v, 0, 10000));
            else if (n == "value" || n == "records" || n == "pieces" || n == "ms" || n == "length"
                     || n == "interval")
                f.value = int(number(v, 0, 100000));
            else fail("unknown fault option: " + n);
        }
        // A negative value means none was given, so the kind's default applies; stop-after has no
        // default.
        if (f.value < 0) {
            switch (f.kind) {
            case Fault::Echo: f.value = 0xEE; break;
            case Fault::Split: f.value = 3; break;
            case Fault::Delay: f.value = 1000; break;
            case Fault::Oversize: f.value = 300; break;
            case Fault::Truncate: f.value = 2; break;
            case Fault::Babble: f.value = 10; break;
            case Fault::StopAfter: fail("stop-after needs records=N");
            default: break;
            }
        }
        if (f.kind == Fault::Echo && f.value > 255)
            fail("echo value must be a byte");
        if (f.kind == Fault::Split && f.value < 2)
            fail("split needs pieces=2 or more");
        if (f.kind == Fault::Babble && f.value < 1)
            fail("babble needs interval=1 or more");
        sc_.faults.push_back(f);
    }

    // A trail waiting for finish: its device (0 for the keypad), its insertion index and its
    // generator settings.
    struct Pending {
        int lock = 0;
        std::size_t position = 0;
        GenerateParams params;
    };

    Scenario &sc_;
    std::string baseDir_;
    std::vector<std::string> t_;
    int lineNo_ = 0;
    int depth_ = 0; // nesting of include statements
    std::vector<Pending> pending_;
};

} // namespace

bool Scenario::parseText(const std::string &text, const std::string &baseDir, std::string &error)
{
    Parser p(*this, baseDir);
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    try {
        while (std::getline(in, line)) {
            ++lineNo;
            auto t = tokenize(line);
            if (!t.empty())
                p.line(std::move(t), lineNo);
        }
        // Errors raised by finish concern the whole scenario, so they carry no line prefix.
        lineNo = 0;
        p.finish();
    } catch (const ParseError &e) {
        error = (lineNo ? "line " + std::to_string(lineNo) + ": " : std::string()) + e.text;
        return false;
    }
    return true;
}

bool Scenario::load(const std::string &path, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::size_t slash = path.find_last_of('/');
    // Names in the file are relative to its folder, or to "." when the path has no slash.
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!parseText(ss.str(), dir, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string Scenario::keypadIdent() const
{
    // An explicit ident is only cut or padded to 32 characters.
    if (keypad.ident)
        return fit(*keypad.ident, 32);
    // name, " v", version (4), description (8, leading space), date (8)
    std::string s = keypad.name + " v" + fit(keypad.firmware, 4) + " " + fit(keypad.description, 7) + fit(keypad.date, 8);
    return fit(s, 32);
}

std::string Scenario::lockReport(int n) const
{
    const Lock &l = locks[std::size_t(n)];
    // An explicit report is returned unchanged, without the fixed layout or " END".
    if (l.report)
        return *l.report;
    std::string s;
    s += fit(l.serial, 9);                  // 0..8
    s += "  ";                              // 9..10
    s += fit(l.name, 5);                    // 11..15
    s += " V ";                             // 16..18
    s += fit(l.firmware, 4);                // 19..22
    s += " T";                              // 23..24
    s += twoDigits(l.timeDelay);            // 25..26
    s += "/";                               // 27
    s += twoDigits(l.openWindow);           // 28..29
    s += fit(" USERS:", 17);                // 30..46
    // The 91 user slot characters, 0..90, follow; with " END" the report is 142 characters.
    s += std::string(l.userChars.begin(), l.userChars.end()); // 47..137
    s += " END";
    return s;
}

} // namespace bhsim
