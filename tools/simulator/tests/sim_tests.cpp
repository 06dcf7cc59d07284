// Tests of the device simulator, driven through its pty like the application does.
// Usage: bhsim-tests GROUP (crc, link, option, seed, mode, dallas, collect, faults, linerate,
// scenarios, timelock).
#include "Cipher.h"
#include "Crc8.h"
#include "SimClient.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <thread>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace simtest;

// Runs one named group of checks against the device simulator, talking to it through its pty the
// way the application does: each test builds a scenario, switches the line speed and exchanges
// lock-link frames (at 2400) or interface frames (at 19200). CHECK and CHECK_HEX never stop a
// test; they count failures and print the file, line and failed expression, so one run reports
// every broken check. Helpers here decode answers, key images and --dump output independently of
// the simulator. main selects a group, runs it once and turns the failure count into the exit
// status.
static int failures = 0;

// Wrapped in do/while(0) so the macro acts as one statement after an unbraced if; the condition is
// evaluated exactly once.
#define CHECK(cond)                                                                      \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            ++failures;                                                                  \
            std::fprintf(stderr, "%s:%d: CHECK failed: %s\n", __FILE__, __LINE__, #cond); \
        }                                                                                \
    } while (0)

// Compares the hex text of the bytes with the expected text, which must be a C string since it is
// passed to %s; callers build it with hex(...).c_str().
#define CHECK_HEX(bytes, text)                                                                          \
    do {                                                                                                \
        std::string got_ = hex(bytes);                                                                  \
        if (got_ != (text)) {                                                                           \
            ++failures;                                                                                 \
            std::fprintf(stderr, "%s:%d: got %s, want %s\n", __FILE__, __LINE__, got_.c_str(), (text)); \
        }                                                                                               \
    } while (0)

// Wait used by exchanges that expect no answer at all; an empty result after this long counts as
// silence.
static const int kSilenceMs = 300; // the simulator answers within a few ms without line-rate emulation

// Base scenario used by most groups: a Corvane keypad of version 24, lock 1 with details and three
// events, lock 2 that refuses the extended audit, lock 3 with no events, plus time-lock, closing,
// opening and daylight-saving entries read back by testOption.
static const char *kBase = R"(family corvane
keypad version 24
keypad name CORVANE
keypad firmware 4.02
keypad description KPD200
keypad date 15/03/21
event keypad 2022-01-02 10:00:00 58 0
lock 1 serial C21034567
lock 1 name CV200
lock 1 firmware 3.07
lock 1 delay 10
lock 1 window 05
lock 1 users 0-1 installed 2 disabled 3 deleted 88 installed
lock 1 extended yes
event lock 1 2022-01-02 08:00:00 1 3
event lock 1 2022-01-02 08:10:00 9 3
event lock 1 2022-01-02 08:11:00 5 3
lock 2 extended refuse
event lock 2 2022-02-03 07:00:00 5 2
lock 3 present
timelock 1 mon-fri 08:30-17:00
closing 2025-12-25 18:00 2025-12-26 07:30
opening 2025-06-14 09:00 2025-06-14 13:00
dst 2026-03-29 2026-10-25
)";

// Byte i of an answer, -1 when the answer is shorter.
static int at(const Bytes &b, std::size_t i) { return i < b.size() ? b[i] : -1; }

// Returns the n answer bytes starting at from as text, or "<short>" when the answer ends early;
// e.g. from 8 and n 9 need at least 17 bytes, so a failed check prints a readable value instead of
// reading past the end.
static std::string text(const Bytes &b, std::size_t from, std::size_t n)
{
    if (b.size() < from + n)
        return "<short>";
    return std::string(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + n));
}

// ---------------------------------------------------------------------------------------
static void testCrc()
{
    // Standard CRC check string; the CRC-8 with initial value 0 must give 0xA1.
    const char *check = "123456789";
    CHECK(bhsim::crc8(reinterpret_cast<const uint8_t *>(check), 9, 0) == 0xA1);
    // Interface frames are length, command, parameters, check byte, and the length counts the
    // whole frame: "03 06 9B" is three bytes.
    CHECK_HEX(ifaceFrame(0x06, {}), "03 06 9B");
    // Lock-link frames add an address byte in front: address, total length, command, parameters,
    // check byte; the two seeds give different check bytes for the same frame.
    CHECK_HEX(linkFrame(0x7E, 0xA2, {}, 0x15), "7E 04 A2 4C");
    CHECK_HEX(linkFrame(0x7E, 0xA2, {}, 0xE1), "7E 04 A2 5F");
    CHECK_HEX(linkFrame(0x01, 0x2D, {0, 0}, 0x15), "01 06 2D 00 00 EE");
    CHECK_HEX(linkFrame(0x02, 0x26, {}, 0xE1), "02 04 26 E6");
    CHECK_HEX(ifaceFrame(0x04, {0x00, 0x20, 0x20}), "06 04 00 20 20 DE");

    // Cipher: decipher undoes encipher; the two directions differ; the key and the
    // position matter.
    const uint8_t kkm[4] = {0x4C, 0x0D, 0x9A, 0x37}, s1[4] = {1, 2, 3, 4}, s2[4] = {1, 2, 3, 5};
    // 64 distinct-looking bytes (i * 7) so a cipher that left some positions unchanged would still
    // be caught by the inequality checks below.
    Bytes plain(64);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = uint8_t(i * 7);
    // same is 16 equal bytes; after enciphering, more than 8 distinct values show that the output
    // depends on the position, not only on the byte.
    Bytes e = plain, d = plain, e2 = plain, same(16, 0xAA);
    bhsim::encipher(e.data(), e.size(), kkm, s1);
    bhsim::decipher(d.data(), d.size(), kkm, s1);
    bhsim::encipher(e2.data(), e2.size(), kkm, s2);
    bhsim::encipher(same.data(), same.size(), kkm, s1);
    // The enciphered text must differ from the plain text, from the deciphered text (the
    // directions are not the same operation) and from the text under the other session key.
    CHECK(e != plain && e != d && e != e2);
    CHECK(std::set<uint8_t>(same.begin(), same.end()).size() > 8);
    bhsim::decipher(e.data(), e.size(), kkm, s1);
    CHECK(e == plain);
}

// ---------------------------------------------------------------------------------------
static void testLink()
{
    // Lock-link tests run at 2400 baud; at other speeds the simulator answers nothing to link
    // frames (see testMode).
    Sim sim(kBase);
    CHECK(sim.ok());
    sim.speed(B2400);
    const uint8_t s = 0x15;

    Bytes v = sim.exchange(linkFrame(0x7E, 0xA4, {}, s));
    // The version answer carries the keypad version from the scenario (24) at byte 7.
    CHECK(v.size() >= 9 && v[2] == 0xA4 && v[7] == 24);

    Bytes o1 = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    Bytes o2 = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    CHECK(o1.size() == 8 && o1[1] == 8 && o1[2] == 0xA2);
    // Two opens give 8-byte answers whose four session bytes (3..6) differ, so every open starts a
    // new session.
    CHECK(o2.size() == 8 && text(o1, 3, 4) != text(o2, 3, 4));

    Bytes st = sim.exchange(linkFrame(0x01, 0x26, {}, s));
    // Byte 1 of a link answer is its total length, so a 42-byte status answer has 0x2A there.
    CHECK(st.size() == 42 && st[1] == 0x2A);
    CHECK(sim.exchange(linkFrame(0x04, 0x26, {}, s), kSilenceMs).empty()); // lock 4 absent
    CHECK(sim.exchange(linkFrame(0x7E, 0x26, {}, s), kSilenceMs).empty()); // the keypad has no status

    // The application copies answer bytes 8.. to configBuffer 38..; text position p sits at
    // configBuffer 6 + p, i.e. answer byte p - 24.
    Bytes rep = sim.exchange(linkFrame(0x01, 0x23, {}, s));
    // The report is at least 9 bytes and at most 8 + 218 + 1, with its own length in byte 1.
    CHECK(rep.size() >= 9 && rep.size() <= 8 + 218 + 1 && rep[2] == 0x23 && rep[1] == rep.size());
    // Following the mapping above, text position 32 is answer byte 8, so the nine characters of
    // the serial start right after the 8-byte head.
    CHECK(text(rep, 32 - 24, 9) == "C21034567");
    CHECK(text(rep, 43 - 24, 5) == "CV200");
    CHECK(text(rep, 51 - 24, 4) == "3.07");
    CHECK(text(rep, 57 - 24, 2) == "10");
    CHECK(text(rep, 60 - 24, 2) == "05");
    // The users field starts at text position 79 (answer byte 55) and holds 91 characters, one per
    // slot.
    std::string users = text(rep, 79 - 24, 91);
    CHECK(users.size() == 91 && users[0] == '5' && users[1] == '5' && users[2] == '4' && users[3] == 'C' &&
          users[4] == '0' && users[88] == '5' && users[90] == '0');

    // Plain audit: newest first, end marker, start rewinds.
    CHECK_HEX(sim.exchange(linkFrame(0x01, 0x2D, {0, 0}, s)), hex(linkFrame(0x01, 0x16, {1, 2, 8, 11, 0, 5, 3}, s)).c_str());
    // Each next request moves one record back in time: 08:10 with code 9, then 08:00 with code 1,
    // then the 3-byte end marker.
    Bytes r1 = sim.exchange(linkFrame(0x01, 0x8D, {}, s));
    Bytes r2 = sim.exchange(linkFrame(0x01, 0x8D, {}, s));
    Bytes end = sim.exchange(linkFrame(0x01, 0x8D, {}, s));
    // Byte 6 is the minute (10) and byte 8 the code (9) of the 08:10:00 event.
    CHECK(r1.size() == 11 && r1[1] == 0x0B && r1[8] == 9 && r1[6] == 10);
    CHECK(r2.size() == 11 && r2[8] == 1 && r2[9] == 3);
    CHECK(end.size() == 3 && end[0] == 1 && end[1] == 0x80);
    // Past the end, further next requests keep answering with the 3-byte end marker.
    CHECK(sim.exchange(linkFrame(0x01, 0x8D, {}, s)).size() == 3);
    Bytes again = sim.exchange(linkFrame(0x01, 0x2D, {0, 0}, s));
    // A new start rewinds to the newest event, code 5, instead of carrying on from the end.
    CHECK(again.size() == 11 && again[8] == 5);

    // Extended audit on lock 1: undated marker record, then the events with AuditNextExt.
    CHECK_HEX(sim.exchange(linkFrame(0x01, 0x6D, {0, 0}, s)), hex(linkFrame(0x01, 0x00, {0, 0, 0, 0, 0, 0xF0, 0x55}, s)).c_str());
    // After the marker record the extended next request returns the same newest event, code 5 and
    // user 3.
    Bytes x1 = sim.exchange(linkFrame(0x01, 0x7D, {}, s));
    CHECK(x1.size() == 11 && x1[8] == 5 && x1[9] == 3);

    // Lock 2 refuses the extended start (byte 2 != 0), lock 3 ignores it; both read plainly.
    Bytes refused = sim.exchange(linkFrame(0x02, 0x6D, {0, 0}, s));
    // Lock 2's scenario line says "extended refuse": it answers the start but with a nonzero byte
    // 2.
    CHECK(refused.size() >= 3 && refused[2] != 0);
    // With the extended start refused, the extended next gets no answer at all.
    CHECK(sim.exchange(linkFrame(0x02, 0x7D, {}, s), kSilenceMs).empty());
    Bytes l2 = sim.exchange(linkFrame(0x02, 0x2D, {0, 0}, s));
    // Byte 2 is 22 (0x16) as for lock 1's plain start; the event is code 5, user 2.
    CHECK(l2.size() == 11 && l2[2] == 22 && l2[8] == 5 && l2[9] == 2);
    // Lock 3 has no "extended" line and stays silent to the extended start.
    CHECK(sim.exchange(linkFrame(0x03, 0x6D, {0, 0}, s), kSilenceMs).empty());
    Bytes l3 = sim.exchange(linkFrame(0x03, 0x2D, {0, 0}, s)); // no events: end marker at once
    CHECK(l3.size() == 3 && l3[1] == 0x80);

    Bytes k = sim.exchange(linkFrame(0x7E, 0x2D, {0, 0}, s));
    // The keypad answers under its own address 0x7E, and its one event has code 58.
    CHECK(k.size() == 11 && k[0] == 0x7E && k[8] == 58);
    CHECK(sim.exchange(linkFrame(0x7E, 0x8D, {}, s)).size() == 3);

    Bytes c = sim.exchange(linkFrame(0x7E, 0xA3, {}, s));
    // Closing the session is answered with 0xB0 in byte 2.
    CHECK(c.size() >= 3 && c[2] == 0xB0);
}

// ---------------------------------------------------------------------------------------
// The download's ReadOption sequence: encipher at 19200, send at 2400, decipher at 19200.
struct OptionRead {
    Bytes raw;   // keypad answer as received
    Bytes plain; // after the interface deciphered it
};

// Runs the three-step option read and returns both the raw and the deciphered answer. The
// parameters encipherCmd, decipherCmd, encipherIt and kkm exist so refusal tests can send the
// wrong cipher command, skip enciphering or use another key. Seed 0x15 selects the D8 25 4B
// signature bytes, any other seed 62 F3 19.
static OptionRead readOption(Sim &sim, const uint8_t session[4], uint8_t block, uint8_t offset, uint8_t count,
                             uint8_t seed, uint8_t encipherCmd = 0x03, uint8_t decipherCmd = 0x02,
                             bool encipherIt = true, const uint8_t *kkm = nullptr)
{
    const bool s15 = seed == 0x15;
    Bytes f = linkFrame(0x7E, 0xB4,
                        {0x42, uint8_t(s15 ? 0xD8 : 0x62), uint8_t(s15 ? 0x25 : 0xF3), uint8_t(s15 ? 0x4B : 0x19),
                         block, offset, count},
                        seed);
    OptionRead out;
    // Interface step: the frame is sent to the interface at 19200 and its 10-byte answer is
    // patched into f by applyCipherAnswer before f goes to the keypad.
    if (encipherIt) {
        sim.speed(B19200);
        Bytes a = sim.exchange(cipherRequest(encipherCmd, f, session, kkm));
        CHECK(a.size() == 10 && a.size() <= 64 && a[0] == a.size());
        applyCipherAnswer(f, a, seed);
    }
    sim.speed(B2400);
    // raw stays empty when the keypad is silent; the decipher step then is skipped and plain stays
    // empty too.
    out.raw = sim.exchange(f);
    if (out.raw.size() >= 5) {
        sim.speed(B19200);
        out.plain = out.raw;
        // The decipher answer must be one byte shorter than the raw answer; speed is put back to
        // 2400 so the next link exchange is on the right mode.
        Bytes d = sim.exchange(cipherRequest(decipherCmd, out.plain, session));
        CHECK(d.size() == out.raw.size() - 1 && d.size() <= 128);
        applyCipherAnswer(out.plain, d, seed);
        sim.speed(B2400);
    }
    return out;
}

static void testOption()
{
    Sim sim(kBase);
    sim.speed(B2400);
    Bytes open = sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15));
    CHECK(open.size() == 8);
    // The four session bytes of the open answer are the session key; at() turns a short answer
    // into -1, which becomes 0xFF here, so the later checks fail rather than read out of bounds.
    uint8_t key[4] = {uint8_t(at(open, 3)), uint8_t(at(open, 4)), uint8_t(at(open, 5)), uint8_t(at(open, 6))};

    OptionRead id = readOption(sim, key, 0xF0, 0, 32, 0x15);
    // 7 head bytes, 32 data bytes and a check byte: 40 bytes, with 0xB4 echoed in byte 2.
    CHECK(id.raw.size() == 7 + 32 + 1 && id.raw[2] == 0xB4);
    CHECK(text(id.plain, 7, 32) == "CORVANE v4.02 KPD200 15/03/21   ");
    // The keypad's raw answer is enciphered, so its data bytes differ from the deciphered ones.
    CHECK(text(id.raw, 7, 32) != text(id.plain, 7, 32)); // the answer travels enciphered

    OptionRead w = readOption(sim, key, 1, 0, 60, 0x15);
    // The weekly block read as 60 bytes gives 7 + 60 + 1 = 68; its first data byte is 0xFF for the
    // unused Sunday.
    CHECK(w.plain.size() == 68 && w.plain[7] == 0xFF);                 // Sunday unused
    // Monday's entry sits 16 bytes in, and the expected bytes are taken from the scenario's
    // "timelock 1 mon-fri 08:30-17:00" line.
    CHECK(hex(Bytes(w.plain.begin() + 7 + 16, w.plain.begin() + 7 + 20)) == "1E 08 00 11"); // Monday 08:30-17:00
    OptionRead cl = readOption(sim, key, 4, 0, 50, 0x15);
    CHECK(hex(Bytes(cl.plain.begin() + 7, cl.plain.begin() + 15)) == "19 1C 00 12 1A 9C 1E 07");
    OptionRead op = readOption(sim, key, 11, 0, 8, 0x15); // extended: opening periods marked with bit 7
    CHECK(op.plain.size() == 16 && op.plain[7] == (14 | 0x80));
    // Offset 100 and count 55 end exactly at byte 155 of block 6 and are served; the same start
    // with count 60 (160 bytes) is refused below.
    OptionRead dst = readOption(sim, key, 6, 100, 55, 0x15);
    CHECK(dst.plain.size() == 7 + 55 + 1);
    OptionRead dst0 = readOption(sim, key, 6, 0, 5, 0x15);
    CHECK(hex(Bytes(dst0.plain.begin() + 7, dst0.plain.begin() + 12)) == "1D 03 19 0A 1A");

    // Refusals: byte 2 is 0xBF, never 0xB4.
    auto refused = [](const OptionRead &r) { return r.raw.size() >= 3 && r.raw[2] == 0xBF; };
    CHECK(refused(readOption(sim, key, 6, 100, 60, 0x15)));                       // beyond the block
    // With encipherIt false the keypad gets the frame in plain and must refuse it.
    CHECK(refused(readOption(sim, key, 0xF0, 0, 32, 0x15, 0x03, 0x02, false)));  // not enciphered
    CHECK(refused(readOption(sim, key, 0xF0, 0, 32, 0x15, 0x02, 0x02)));         // deciphered instead
    const uint8_t badKkm[4] = {0x4C, 0x0D, 0x9A, 0x36};
    // A key that differs from the test key only in its last byte must also be refused.
    CHECK(refused(readOption(sim, key, 0xF0, 0, 32, 0x15, 0x03, 0x02, true, badKkm)));
    // Enciphering the answer a second time instead of deciphering it still gives a 40-byte raw
    // answer, but the data is not the identification text.
    OptionRead swapped = readOption(sim, key, 0xF0, 0, 32, 0x15, 0x03, 0x03); // answer enciphered again
    CHECK(swapped.raw.size() == 40 && text(swapped.plain, 7, 32) != text(id.plain, 7, 32));

    // A new session invalidates the old key.
    sim.speed(B2400);
    Bytes open2 = sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15));
    // The old session key is refused once the second open has started a new session.
    CHECK(refused(readOption(sim, key, 0xF0, 0, 32, 0x15)));
    uint8_t key2[4] = {uint8_t(at(open2, 3)), uint8_t(at(open2, 4)), uint8_t(at(open2, 5)), uint8_t(at(open2, 6))};
    CHECK(at(readOption(sim, key2, 0xF0, 0, 32, 0x15).raw, 2) == 0xB4);
    sim.exchange(linkFrame(0x7E, 0xA3, {}, 0x15));
    // After the close request the current key is refused as well.
    CHECK(refused(readOption(sim, key2, 0xF0, 0, 32, 0x15))); // session closed
}

// ---------------------------------------------------------------------------------------
static void testSeed()
{
    {
        // Each block below builds its own simulator so families and sessions do not carry over
        // between cases.
        Sim sim(kBase); // Corvane: 0x15 only
        sim.speed(B2400);
        // Frames with the wrong seed are ignored completely, both by the keypad and by lock 1.
        for (uint8_t seed : {0xE1, 0x6D, 0xF5}) {
            CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, seed), kSilenceMs).empty());
            CHECK(sim.exchange(linkFrame(0x01, 0x26, {}, seed), kSilenceMs).empty());
        }
        CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15)).size() == 8);
        sim.speed(B19200);
        Bytes bad = ifaceFrame(0x06, {});
        // Flipping one bit of the check byte of "03 06 9B" makes the interface stay silent and
        // write a CRC note to the log.
        bad[2] ^= 1;
        CHECK(sim.exchange(bad, kSilenceMs).empty());
        CHECK(sim.log().find("not answered: CRC") != std::string::npos);
    }
    {
        // A Tolvik keypad answers only seed 0xE1 and reports version 19 from its scenario.
        Sim sim("family tolvik\nkeypad version 19\nlock 1 present\n");
        sim.speed(B2400);
        CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15), kSilenceMs).empty());
        Bytes open = sim.exchange(linkFrame(0x7E, 0xA2, {}, 0xE1));
        CHECK(open.size() == 8 && open[2] == 0xA2);
        CHECK(sim.exchange(linkFrame(0x01, 0x26, {}, 0xE1)).size() == 42);
        Bytes v = sim.exchange(linkFrame(0x7E, 0xA4, {}, 0xE1));
        CHECK(v.size() >= 9 && v[7] == 19);
        uint8_t key[4] = {uint8_t(at(open, 3)), uint8_t(at(open, 4)), uint8_t(at(open, 5)), uint8_t(at(open, 6))};
        // The Tolvik keypad wants the 62 F3 19 signature, not D8 25 4B.
        CHECK(at(readOption(sim, key, 0xF0, 0, 32, 0xE1).raw, 2) == 0xB4);
        // Same option read but built with the D8 25 4B signature; enciphered correctly, it is
        // still answered with something other than 0xB4.
        Bytes f = linkFrame(0x7E, 0xB4, {0x10, 0xD8, 0x25, 0x4B, 0xF0, 0, 32}, 0xE1);
        sim.speed(B19200);
        applyCipherAnswer(f, sim.exchange(cipherRequest(0x03, f, key)), 0xE1);
        sim.speed(B2400);
        Bytes a = sim.exchange(f);
        CHECK(a.size() >= 3 && a[2] != 0xB4);
    }
    {
        Sim sim("family ambrel2\n");
        sim.speed(B2400);
        // ambrel2 answers seed 0xF5, not 0x6D.
        CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x6D), kSilenceMs).empty());
        CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0xF5)).size() == 8);
    }
}

// ---------------------------------------------------------------------------------------
static void testMode()
{
    Sim sim(kBase);
    sim.speed(B19200);
    // At 19200 the line is in interface mode, so a lock-link frame gets no answer.
    CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15), kSilenceMs).empty()); // lock-link frame, interface mode
    sim.speed(B2400);
    CHECK(sim.exchange(ifaceFrame(0x06, {}), kSilenceMs).empty()); // interface frame, lock-link mode
    CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15)).size() == 8);
    // 38400 and 9600 are neither mode: nothing is answered at those speeds.
    sim.speed(B38400); // what Qt restores on close
    CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15), kSilenceMs).empty());
    CHECK(sim.exchange(ifaceFrame(0x06, {}), kSilenceMs).empty());
    sim.speed(B9600);
    CHECK(sim.exchange(ifaceFrame(0x06, {}), kSilenceMs).empty());
    sim.speed(B19200);
    CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 4);

    // Log: "SECONDS MODE KIND TEXT"; every speed change on a line of its own.
    std::istringstream log(sim.log());
    // Each log line must be seconds with three decimals, a mode (link, iface or off), a kind and
    // some text.
    std::regex line(R"(^\d+\.\d{3} (link|iface|off) (rx|tx|speed|note) .+$)");
    std::vector<std::string> speeds, kinds;
    std::string l;
    while (std::getline(log, l)) {
        CHECK(std::regex_match(l, line));
        std::istringstream ls(l);
        std::string t, mode, kind, rest;
        ls >> t >> mode >> kind;
        // rest keeps its leading space, so mode + rest reads "off 38400" without adding a
        // separator.
        std::getline(ls, rest);
        if (kind == "speed")
            speeds.push_back(mode + rest);
        if (kind == "rx" || kind == "tx")
            kinds.push_back(mode + " " + kind);
    }
    // The first "off 38400" is logged before this test's first speed call; the following entries
    // follow the calls in order, with 2400 shown as link, 19200 as iface and the others as off.
    std::vector<std::string> wantSpeeds = {"off 38400", "iface 19200", "link 2400", "off 38400", "off 9600", "iface 19200"};
    CHECK(speeds == wantSpeeds);
    // Traced from the exchanges above: one iface rx and one link rx for the two unanswered frames,
    // link rx and tx for the open, three off rx at 38400 and 9600, and iface rx and tx for the
    // last presence request.
    std::vector<std::string> wantKinds = {"iface rx", "link rx", "link rx", "link tx", "off rx", "off rx", "off rx", "iface rx", "iface tx"};
    CHECK(kinds == wantKinds);
}

// ---------------------------------------------------------------------------------------
static void testDallas()
{
    {
        Sim sim("family corvane\n");
        sim.speed(B19200);
        // Without a key the presence answer carries one parameter byte 0x00, giving a 4-byte
        // frame.
        CHECK_HEX(sim.exchange(ifaceFrame(0x06, {})), hex(ifaceFrame(0x06, {0x00})).c_str());
        CHECK(sim.exchange(ifaceFrame(0x04, {0x00, 0x20, 0x20}), kSilenceMs).empty()); // no key to read
    }
    char tmpl[] = "/tmp/bhsim-img-XXXXXX";
    // mkdtemp replaces the XXXXXX in tmpl in place, so tmpl must be a writable array, not a string
    // literal.
    std::string dir = mkdtemp(tmpl);
    {
        // Every 32-byte page of the image holds its page number: byte i is i / 32, so page 9 is
        // all 9s and page 255 all 0xFF.
        Bytes image(8192);
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = uint8_t(i / 32);
        std::FILE *f = std::fopen((dir + "/in.bin").c_str(), "wb");
        std::fwrite(image.data(), 1, image.size(), f);
        std::fclose(f);
    }
    // The key starts as family 0x0C with this image, is saved to out.bin, becomes family 0x01
    // after 3 presence requests and disappears after 5.
    Sim sim("family tolvik\nkey family 0x0C image " + dir + "/in.bin\nkey save " + dir +
            "/out.bin\nkey change after 3 family 0x01\nkey change after 5 none\n");
    sim.speed(B19200);
    for (int i = 0; i < 3; ++i) {
        Bytes p = sim.exchange(ifaceFrame(0x06, {}));
        // With a key the presence answer is 11 bytes, the key's family at byte 2.
        CHECK(p.size() == 11 && p[0] == 11 && p[1] == 0x06 && p[2] == 0x0C);
    }
    // Page 9 is addressed as 0x01 0x20 (9 * 32 = 288 = 0x120); the answer is length 0x23 = 35,
    // command, 32 data bytes and a check byte.
    Bytes page9 = sim.exchange(ifaceFrame(0x04, {0x01, 0x20, 0x20}));
    CHECK(page9.size() == 35 && page9[0] == 0x23 && page9[2] == 9 && page9[33] == 9);
    Bytes data(32);
    for (std::size_t i = 0; i < 32; ++i)
        data[i] = uint8_t(0xA0 + i);
    // Page 255 is addressed as 0x1F 0xE0 (255 * 32 = 8160 = 0x1FE0); the write frame is length,
    // command, 3 address bytes, 32 data bytes and a check byte, 38 in all.
    Bytes params{0x1F, 0xE0, 32};
    params.insert(params.end(), data.begin(), data.end());
    Bytes wr = ifaceFrame(0x05, params);
    CHECK(wr.size() == 38);
    Bytes ack = sim.exchange(wr);
    CHECK(ack.size() == 3 && ack[1] == 0x05);
    Bytes back = sim.exchange(ifaceFrame(0x04, {0x1F, 0xE0, 0x20}));
    CHECK(back.size() == 35 && Bytes(back.begin() + 2, back.begin() + 34) == data);
    std::FILE *f = std::fopen((dir + "/out.bin").c_str(), "rb");
    Bytes saved(9000);
    std::size_t n = f ? std::fread(saved.data(), 1, saved.size(), f) : 0;
    if (f)
        std::fclose(f);
    // The saved file is 8192 bytes with the new page at the end (last byte 0xA0 + 31 = 0xBF) and
    // the untouched page 9 still 9; a 9000-byte buffer shows any extra bytes as n > 8192.
    CHECK(n == 8192 && saved[8191] == 0xBF && saved[32 * 9] == 9);

    // Presence requests 4 and 5 see the exchanged key (family 0x01), then it is removed.
    for (int i = 0; i < 2; ++i) {
        Bytes p = sim.exchange(ifaceFrame(0x06, {}));
        CHECK(p.size() == 11 && p[2] == 0x01);
    }
    // The sixth request is past "after 5 none", so the key is gone and the answer is the 4-byte
    // no-key frame.
    CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 4);
    std::system(("rm -rf " + dir).c_str());
}

// ---------------------------------------------------------------------------------------
static std::string run(const std::string &cmd, int &status);

// Key collection: the key image is read here from its byte layout, independently of the
// simulator's builder: 64 blocks of 126 data bytes and a checksum word, blank (0x55) blocks
// after the last one used; the data bytes form a payload of a 32-byte header and a chain of
// "00 type length(2) body" blocks (a date block has 6 bytes) ended by "00 00".
struct KeyChain {
    // The 126 data bytes of each used block, concatenated without their checksum words.
    Bytes payload;
    // Number of used blocks whose checksum test fails.
    int badBlocks = 0;
    // True only when the chain ended with a 00 00 separator inside the payload.
    bool ended = false;
    std::vector<std::pair<uint8_t, Bytes>> blocks; // type and body
    // Separator positions index the payload, not the key memory, since the payload has no checksum
    // words.
    std::vector<std::size_t> separators;           // payload position of each block's separator
};

static KeyChain parseKey(const Bytes &memory)
{
    KeyChain k;
    // Reads 64 blocks of 128 bytes only if the memory is exactly 8192 bytes; any other size gives
    // an empty payload and no blocks.
    for (std::size_t b = 0; b < 64 && memory.size() == 8192; ++b) {
        const uint8_t *block = memory.data() + 128 * b;
        // The first all-0x55 block ends the used area; blocks after it are not read.
        if (std::all_of(block, block + 128, [](uint8_t v) { return v == 0x55; }))
            break;
        uint16_t sum = 0;
        // Adds the block's 64 big-endian words in 16 bits; a good block sums to 0xFFFF or 0,
        // anything else counts as bad.
        for (int i = 0; i < 128; i += 2)
            sum = uint16_t(sum + (block[i] << 8 | block[i + 1]));
        k.badBlocks += sum != 0xFFFF && sum != 0;
        k.payload.insert(k.payload.end(), block, block + 126);
    }
    const Bytes &p = k.payload;
    // The chain starts after the 32-byte header and continues while each block begins with a 00
    // separator.
    std::size_t pos = 32;
    while (pos + 1 < p.size() && p[pos] == 0) {
        const uint8_t type = p[pos + 1];
        if (type == 0x00) {
            k.ended = true;
            break;
        }
        // A separator too close to the payload end to hold its type and length bytes stops parsing
        // with ended still false.
        if (pos + 4 > p.size())
            break;
        // A type 0x40 date block has 6 body bytes whatever its length bytes say; others take the
        // big-endian length at pos+2. E.g. a 0x42 block at 42 with length 85 has its body at 46
        // and the next separator at 131.
        const std::size_t length = type == 0x40 ? 6 : std::size_t(p[pos + 2] << 8 | p[pos + 3]);
        if (pos + 4 + length > p.size())
            break;
        k.separators.push_back(pos);
        k.blocks.emplace_back(type, Bytes(p.begin() + std::ptrdiff_t(pos + 4), p.begin() + std::ptrdiff_t(pos + 4 + length)));
        pos += 4 + length;
    }
    return k;
}

// What the application writes onto a key to create it for `family`.
static Bytes createdKey(uint8_t family)
{
    // Everything after the first 128-byte block is blank 0x55; the first block is zeroed and then
    // given a 14-byte header.
    Bytes m(8192, 0x55);
    std::fill(m.begin(), m.begin() + 128, 0);
    // For family 0x01 this is 0x7635 - 0x0101 = 0x7534, stored high byte first.
    const uint16_t check = uint16_t(0x7635 - (family * 256 + 1));
    const uint8_t header[14] = {'A', 'U', 'D', 'T', family, 1, 0, 0x20, uint8_t(check >> 8), uint8_t(check), 1, 1, 3, 0};
    std::copy(header, header + 14, m.begin());
    return m;
}

static bool writeKeyPages(Sim &sim, const Bytes &memory, std::size_t first, std::size_t last)
{
    bool ok = true;
    for (std::size_t page = first; page <= last; ++page) {
        // Page p lives at byte 32 * p, split into a high and a low address byte; e.g. page 9 gives
        // 1 and 0x20.
        Bytes params{uint8_t(page / 8), uint8_t(page * 32 % 256), 32};
        params.insert(params.end(), memory.begin() + std::ptrdiff_t(32 * page), memory.begin() + std::ptrdiff_t(32 * page + 32));
        // Once one write fails, ok stays false but the remaining pages are still sent.
        ok = ok && sim.exchangeSized(ifaceFrame(0x05, params), 3).size() == 3;
    }
    return ok;
}

static Bytes readKey(Sim &sim)
{
    Bytes memory;
    // Reads all 256 pages; any answer that is not 35 bytes returns an empty image, so callers
    // comparing images fail instead of seeing a partial one.
    for (std::size_t page = 0; page < 256; ++page) {
        Bytes a = sim.exchangeSized(ifaceFrame(0x04, {uint8_t(page / 8), uint8_t(page * 32 % 256), 32}), 35);
        if (a.size() != 35)
            return {};
        // Keeps only the 32 data bytes, dropping the length, command and check byte.
        memory.insert(memory.end(), a.begin() + 2, a.begin() + 34);
    }
    return memory;
}

static Bytes readFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    // A missing file gives an empty result; a 9000-byte buffer lets an oversized file show up as a
    // size other than 8192.
    Bytes data(9000);
    std::size_t n = f ? std::fread(data.data(), 1, data.size(), f) : 0;
    if (f)
        std::fclose(f);
    data.resize(n);
    return data;
}

// Seconds from 2000-01-01 00:00:00, as a key record's 4 big-endian bytes.
static Bytes keyTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    // timegm reads the fields as UTC, and 946684800 is the number of seconds from 1970 to
    // 2000-01-01, so the result counts from 2000.
    const uint32_t v = uint32_t(timegm(&t) - 946684800);
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

static Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

static Bytes textBytes(const std::string &s, std::size_t width)
{
    std::string t = s;
    // Pads with spaces, or cuts, to exactly width characters, the way fixed text fields are stored
    // on the key.
    t.resize(width, ' ');
    return Bytes(t.begin(), t.end());
}

// Tolvik scenario with a keypad, lock 1 (one raw event with an impossible date), lock 2 and a key
// of family 0x0C that lock 1 collects at 2024-03-06 09:30:00.
static const char *kCollect = R"(family tolvik
keypad name KEYPD
keypad firmware 4.02
keypad description KPD200
keypad date 15/03/21
event keypad 2024-01-02 08:00:00 64 3
event keypad 2024-01-02 08:00:05 52 1
lock 1 serial C21034567
lock 1 name CV200
lock 1 firmware 3.07
lock 1 delay 10
lock 1 window 05
lock 1 users 0-1 installed 2 disabled 3 deleted 59 deleted 60 installed
event lock 1 2024-03-05 14:07:09 1 7
event lock 1 2024-03-05 14:17:31 5 0
event lock 1 raw 18 02 30 10 00 00 09 01
lock 2 name OTHER
event lock 2 2024-03-05 15:00:00 5 0
key family 0x0C
key collect lock 1 at 2024-03-06 09:30:00
)";

static void checkCollected(const Bytes &memory, const Bytes &writtenHeader)
{
    const KeyChain k = parseKey(memory);
    // All used blocks pass their checksum and the chain ends with its 00 00 separator.
    CHECK(k.badBlocks == 0 && k.ended);
    // The 32-byte payload header must come back exactly as the application wrote it.
    CHECK(k.payload.size() >= 32 && Bytes(k.payload.begin(), k.payload.begin() + 32) == Bytes(writtenHeader.begin(), writtenHeader.begin() + 32));
    // Date, lock configuration, keypad configuration, keypad events and lock events: five blocks;
    // the index checks below would run past the end without them.
    CHECK(k.blocks.size() == 5);
    if (k.blocks.size() != 5)
        return;
    // The date block holds the scenario's collection time as year - 2000, month, day, hour,
    // minute, second: 0x18 is 24 and 0x1E is 30.
    CHECK_HEX(k.blocks[0].second, "18 03 06 09 1E 00");
    CHECK(k.blocks[0].first == 0x40);

    // The lock's configuration block comes right after the date, so that its body holds the
    // time delay (109), open window (110) and statuses of slots 0..59 (116..130).
    CHECK(k.blocks[1].first == 0x42 && k.separators[1] == 42 && k.separators[2] == 131);
    CHECK(k.blocks[1].second.size() == 85 && k.blocks[1].second[0] == 1);
    CHECK(Bytes(k.blocks[1].second.begin() + 1, k.blocks[1].second.begin() + 59) ==
          textBytes("SN:C21034567 CV200 V 3.07 T10/05", 58));
    // Payload 109 and 110 are body bytes 63 and 64, holding the scenario's delay 10 and window 05
    // as numbers.
    CHECK(k.payload[109] == 10 && k.payload[110] == 5);
    // Four slots per byte, two bits each from the low bits up; 0xFF marks four unused slots.
    Bytes statuses(15, 0xFF);
    statuses[0] = 0x90;  // slots 0..3: installed, installed, disabled (1 << 4), deleted (2 << 6)
    statuses[14] = 0xBF; // slots 56..59: unused, unused, unused, deleted
    CHECK_HEX(Bytes(k.payload.begin() + 116, k.payload.begin() + 131), hex(statuses).c_str());

    CHECK(k.blocks[2].first == 0x42);
    // The keypad configuration is the keypad address followed by its 32-character identification
    // text.
    CHECK(k.blocks[2].second == concat({{0x7E}, textBytes("KEYPD v4.02 KPD200 15/03/21", 32)}));

    // Events newest first; an impossible date is stored as time 0.
    CHECK(k.blocks[3].first == 0x41);
    // The first byte names the device; each record is a 4-byte time and 2 bytes of code and user,
    // newest first.
    CHECK_HEX(k.blocks[3].second, hex(concat({{0x7E}, keyTime(2024, 1, 2, 8, 0, 5), {52, 1}, keyTime(2024, 1, 2, 8, 0, 0), {64, 3}})).c_str());
    CHECK(k.blocks[4].first == 0x41);
    // The raw lock event stores time 0, then its last two bytes (9 and 1), ahead of the two dated
    // events.
    CHECK_HEX(k.blocks[4].second, hex(concat({{0x01}, {0, 0, 0, 0, 9, 1}, keyTime(2024, 3, 5, 14, 17, 31), {5, 0},
                                              keyTime(2024, 3, 5, 14, 7, 9), {1, 7}})).c_str());

    // Blank from the block after the end of the chain.
    const std::size_t used = (k.payload.size() / 126) * 128;
    CHECK(used < 8192 && std::all_of(memory.begin() + std::ptrdiff_t(used), memory.end(), [](uint8_t v) { return v == 0x55; }));
}

static void testCollect()
{
    // Header of a key created for family 0x01; this image is what the application would write.
    const Bytes tolvik = createdKey(0x01);
    char tmpl[] = "/tmp/bhsim-collect-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    Bytes collected;
    {
        // Written completely, the key comes back collected; written in part, it does not.
        Sim sim(std::string(kCollect) + "key save " + dir + "/saved.bin\n");
        sim.speed(B19200);
        CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 11);
        // Pages 0..254 leave the last page unwritten; the key must still read back exactly as
        // written, not collected.
        CHECK(writeKeyPages(sim, tolvik, 0, 254));
        CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 11);
        CHECK(readKey(sim) == tolvik);
        // Writing the last page completes the created key, and the next presence request finds it
        // collected.
        CHECK(writeKeyPages(sim, tolvik, 255, 255));
        CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 11);
        collected = readKey(sim);
        checkCollected(collected, tolvik);
        CHECK(readFile(dir + "/saved.bin") == collected);
        CHECK(sim.log().find("note key collected by the keypad and lock 1") != std::string::npos);

        // Created again, it collects again; a key written without a created header does not.
        CHECK(writeKeyPages(sim, tolvik, 0, 255));
        sim.exchange(ifaceFrame(0x06, {}));
        CHECK(readKey(sim) == collected);
        const Bytes zeros(8192, 0);
        // A key of zeros has no created header and stays as written, with a "key not collected"
        // note in the log.
        CHECK(writeKeyPages(sim, zeros, 0, 255));
        sim.exchange(ifaceFrame(0x06, {}));
        CHECK(readKey(sim) == zeros);
        CHECK(sim.log().find("key not collected") != std::string::npos);
    }

    // The command line writes the same image, on a key created for the scenario's family.
    const std::string bin = BHSIM_PATH;
    {
        std::FILE *f = std::fopen((dir + "/c.scn").c_str(), "w");
        std::fputs(kCollect, f);
        std::fclose(f);
    }
    int st = 0;
    // The command line option must produce the same image as collection over the pty.
    run(bin + " --scenario " + dir + "/c.scn --collect-image " + dir + "/cli.bin", st);
    CHECK(st == 0 && readFile(dir + "/cli.bin") == collected);
    run(bin + " --scenario " + dir + "/c.scn --collect-image " + dir + "/ambrel.bin --key-family 0x21", st);
    const Bytes ambrel = readFile(dir + "/ambrel.bin");
    // With --key-family 0x21 the header's family byte (byte 4) changes, but the chain still has
    // five blocks.
    CHECK(st == 0 && ambrel.size() == 8192 && ambrel[4] == 0x21 && parseKey(ambrel).blocks.size() == 5);

    // SIGUSR1 collects at once, here with the default devices (keypad and lock 1) and the
    // computer's clock.
    {
        std::FILE *f = std::fopen((dir + "/created.bin").c_str(), "wb");
        std::fwrite(tolvik.data(), 1, tolvik.size(), f);
        std::fclose(f);
        Sim sim("family tolvik\nlock 1 present\nevent lock 1 2024-03-05 14:07:09 1 7\nkey family 0x0C image " + dir +
                "/created.bin\n");
        sim.speed(B19200);
        kill(sim.pid(), SIGUSR1);
        // Waits up to 100 x 10 ms for the log note, since the signal is handled asynchronously by
        // the simulator process.
        for (int i = 0; i < 100 && sim.log().find("key collected") == std::string::npos; ++i)
            usleep(10000);
        const KeyChain k = parseKey(readKey(sim));
        CHECK(k.badBlocks == 0 && k.ended && k.blocks.size() == 5);
        // The date comes from the computer's clock, so only its year byte is checked: 24 means
        // 2024 or later.
        CHECK(!k.blocks.empty() && k.blocks[0].first == 0x40 && k.blocks[0].second[0] >= 24);
    }

    // More records than fit: each device keeps its newest, half the room each, or what the
    // other leaves.
    struct Fill {
        int keypad, lock, keptKeypad, keptLock;
    };
    const int room = (8064 - 180) / 6; // header, date, both configurations, two events blocks, end
    // room is (8064 - 180) / 6 = 1314 records: two equal halves of 657, or 100 and 1214, or 1274
    // and 40 when one device has less than half.
    for (const Fill &fill : {Fill{2000, 3000, room / 2, room - room / 2}, Fill{100, 3000, 100, room - 100},
                             Fill{3000, 40, room - 40, 40}}) {
        std::FILE *f = std::fopen((dir + "/fill.scn").c_str(), "w");
        std::fprintf(f, "family ambrel\nevents keypad generate %d from 2021-01-01 seed 3\n"
                        "events lock 1 generate %d from 2021-01-01 seed 4\nkey collect lock 1 at 2024-01-01 00:00:00\n",
                     fill.keypad, fill.lock);
        std::fclose(f);
        run(bin + " --scenario " + dir + "/fill.scn --collect-image " + dir + "/fill.bin", st);
        const KeyChain k = parseKey(readFile(dir + "/fill.bin"));
        CHECK(st == 0 && k.badBlocks == 0 && k.ended && k.blocks.size() == 5);
        if (k.blocks.size() != 5)
            continue;
        // Each events body is one device byte plus 6 bytes per kept record.
        CHECK(int(k.blocks[3].second.size()) == 1 + 6 * fill.keptKeypad);
        CHECK(int(k.blocks[4].second.size()) == 1 + 6 * fill.keptLock);
        // Newest first: the times never grow.
        for (int b : {3, 4}) {
            const Bytes &body = k.blocks[std::size_t(b)].second;
            bool ordered = true;
            // Each record's 4 time bytes are compared with the previous record's; big-endian bytes
            // compare as the times do.
            for (std::size_t i = 7; i + 6 <= body.size(); i += 6)
                ordered = ordered && Bytes(body.begin() + std::ptrdiff_t(i), body.begin() + std::ptrdiff_t(i + 4)) <=
                                         Bytes(body.begin() + std::ptrdiff_t(i - 6), body.begin() + std::ptrdiff_t(i - 2));
            CHECK(ordered);
        }
    }

    // Scenario errors name the problem.
    for (const char *bad : {"key collect lock 3\n", "key collect lock 1 at 1999-01-01 00:00:00\n", "key collect\n"}) {
        std::FILE *f = std::fopen((dir + "/bad.scn").c_str(), "w");
        std::fprintf(f, "lock 1 present\n%s", bad);
        std::fclose(f);
        // 2>&1 captures the error message, since run reads only standard output.
        std::string err = run(bin + " --scenario " + dir + "/bad.scn --dump 2>&1", st);
        CHECK(st != 0 && err.find("collect") != std::string::npos);
    }
    std::system(("rm -rf " + dir).c_str());
}

// ---------------------------------------------------------------------------------------
static void testFaults()
{
    // Adds three events to lock 3 and a set of faults; each fault line names the device, the
    // request and how often it applies, and the checks below follow their order.
    std::string scn = std::string(kBase) + R"(
event lock 3 2022-03-01 09:00:00 1 2
event lock 3 2022-03-01 09:01:00 5 2
event lock 3 2022-03-01 09:02:00 249 85
fault silent keypad VersionRequest count=1
fault echo keypad OpenSession skip=1 count=1 value=0xA3
fault echo lock 1 StatusRequest value=0x29
fault echo keypad CloseSession count=1
fault silent interface cipher skip=1 count=1
fault split lock 1 ReportRequest pieces=3 gap=25
fault delay lock 1 AuditStart ms=900 count=1
fault oversize keypad AuditStart length=300
fault stop-after lock 3 records=2
fault silent lock 2
)";
    Sim sim(scn);
    sim.speed(B2400);
    const uint8_t s = 0x15;
    CHECK(sim.exchange(linkFrame(0x7E, 0xA4, {}, s), kSilenceMs).empty()); // first one silent
    // count=1 silences only the first version request; the second is answered normally.
    CHECK(sim.exchange(linkFrame(0x7E, 0xA4, {}, s)).size() >= 9);          // then answered

    Bytes o1 = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    Bytes o2 = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    Bytes o3 = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    CHECK(o1.size() == 8 && o1[2] == 0xA2);
    // skip=1 count=1 leaves the first open alone, puts 0xA3 in byte 2 of the second only, and the
    // third is normal again.
    CHECK(o2.size() == 8 && o2[2] == 0xA3); // wrong echo, second request only
    CHECK(o3.size() == 8 && o3[2] == 0xA2);

    Bytes st = sim.exchange(linkFrame(0x01, 0x26, {}, s));
    // With no count the status fault applies to every status request: byte 1 reads 0x29 instead of
    // the length 0x2A.
    CHECK(st.size() == 42 && st[1] == 0x29);

    uint8_t key[4] = {uint8_t(at(o3, 3)), uint8_t(at(o3, 4)), uint8_t(at(o3, 5)), uint8_t(at(o3, 6))};
    Bytes f = linkFrame(0x7E, 0xB4, {0x01, 0xD8, 0x25, 0x4B, 0xF0, 0, 32}, s);
    sim.speed(B19200);
    // The first cipher request is answered; skip=1 count=1 silences only the second, leaving the
    // later decipher request and presence answered.
    CHECK(sim.exchange(cipherRequest(0x03, f, key)).size() == 10);
    CHECK(sim.exchange(cipherRequest(0x03, f, key), kSilenceMs).empty()); // second cipher request silent
    CHECK(sim.exchange(ifaceFrame(0x06, {})).size() == 4);                // presence unaffected
    CHECK(sim.exchange(cipherRequest(0x02, f, key)).size() == 10);
    sim.speed(B2400);

    std::vector<Piece> pieces;
    // The report arrives in 3 pieces about 25 ms apart; each gap is checked to lie between 15 and
    // 40 ms.
    Bytes rep = sim.exchange(linkFrame(0x01, 0x23, {}, s), 800, &pieces);
    CHECK(rep.size() > 100 && rep[1] == rep.size());
    CHECK(pieces.size() == 3);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        CHECK(pieces[i].ms - pieces[i - 1].ms > 15 && pieces[i].ms - pieces[i - 1].ms < 40);

    pieces.clear();
    // The first audit start is held back 900 ms, so its first piece arrives after 850 ms; count=1
    // makes the next start prompt.
    Bytes late = sim.exchange(linkFrame(0x01, 0x2D, {0, 0}, s), 2000, &pieces);
    CHECK(late.size() == 11 && !pieces.empty() && pieces[0].ms > 850);
    pieces.clear();
    CHECK(sim.exchange(linkFrame(0x01, 0x2D, {0, 0}, s), 2000, &pieces).size() == 11 && pieces[0].ms < 100);

    // length=300 makes the keypad's audit start answer 300 bytes long.
    CHECK(sim.exchange(linkFrame(0x7E, 0x2D, {0, 0}, s)).size() == 300);

    // records=2 counts the start answer as the first record, so one next is answered and the
    // second next is silent.
    CHECK(sim.exchange(linkFrame(0x03, 0x2D, {0, 0}, s)).size() == 11);
    CHECK(sim.exchange(linkFrame(0x03, 0x8D, {}, s)).size() == 11);
    CHECK(sim.exchange(linkFrame(0x03, 0x8D, {}, s), kSilenceMs).empty()); // no answer after 2 records
    CHECK(sim.exchange(linkFrame(0x03, 0x2D, {0, 0}, s)).size() == 11);    // a new start serves again

    // "fault silent lock 2" has no request name and silences every request to lock 2.
    CHECK(sim.exchange(linkFrame(0x02, 0x26, {}, s), kSilenceMs).empty());
    CHECK(sim.exchange(linkFrame(0x02, 0x2D, {0, 0}, s), kSilenceMs).empty());

    Bytes c1 = sim.exchange(linkFrame(0x7E, 0xA3, {}, s));
    // The first close is answered with 0xEE in byte 2; the second, past count=1, with the usual
    // 0xB0.
    CHECK(c1.size() >= 3 && c1[2] == 0xEE);
    CHECK(at(sim.exchange(linkFrame(0x7E, 0xA3, {}, s)), 2) == 0xB0);
    CHECK(sim.log().find("note fault line") != std::string::npos);
}

// A truncated answer, a device that babbles instead of answering until the line mode changes,
// and an extended start answer of eight zero bytes.
static void testTruncateBabbleZeros()
{
    // Lock 4 answers its extended start with zeros, the open is truncated once to 5 bytes, and the
    // version request starts one babble of bytes every 10 ms.
    Sim sim("family corvane\nlock 4 extended zeros\nevent lock 4 2022-03-01 09:00:00 1 2\n"
            "fault truncate keypad OpenSession length=5 count=1\n"
            "fault babble keypad VersionRequest interval=10 count=1\n");
    sim.speed(B2400);
    const uint8_t s = 0x15;
    Bytes cut = sim.exchange(linkFrame(0x7E, 0xA2, {}, s));
    CHECK(cut.size() == 5 && at(cut, 2) == 0xA2);
    CHECK(sim.exchange(linkFrame(0x7E, 0xA2, {}, s)).size() == 8);

    // Bytes keep coming 10 ms apart: read for 300 ms, then the line is still busy.
    Bytes noise = sim.exchangeSized(linkFrame(0x7E, 0xA4, {}, s), 25);
    CHECK(noise.size() >= 25);
    // Any byte within 100 ms shows the line is still busy with noise.
    CHECK(!sim.exchangeSized(linkFrame(0x7E, 0xA2, {}, s), 1, 100).empty()); // still babbling
    sim.speed(B19200);
    // Staying at 19200 for 30 ms lets the simulator, which checks every 5 ms, notice the mode
    // change and stop babbling.
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // the simulator looks every 5 ms
    sim.speed(B2400);
    CHECK(at(sim.exchange(linkFrame(0x7E, 0xA4, {}, s)), 2) == 0xA4); // a new line mode stops it

    Bytes ext = sim.exchange(linkFrame(0x04, 0x6D, {0, 0}, s));
    // The start answer is the address, length 11, eight zero bytes and whatever check byte was
    // received; only the zeros are compared.
    CHECK(ext == Bytes({0x04, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, ext.empty() ? uint8_t(0) : ext.back()}));
    Bytes next = sim.exchange(linkFrame(0x04, 0x7D, {}, s));
    CHECK(next.size() == 11 && at(next, 8) == 1 && at(next, 9) == 2);
    CHECK(sim.log().find("babbling") != std::string::npos);
}

static void testReadOptionEchoAndSilentKeypad()
{
    // Every option answer carries 0xB5 instead of 0xB4, and skip=1 makes every option request
    // after the first one silent.
    Sim sim("family corvane\nfault echo keypad ReadOption value=0xB5\nfault silent keypad ReadOption skip=1\n");
    sim.speed(B2400);
    Bytes o = sim.exchange(linkFrame(0x7E, 0xA2, {}, 0x15));
    CHECK(o.size() == 8);
    if (o.size() != 8)
        return;
    uint8_t key[4] = {uint8_t(at(o, 3)), uint8_t(at(o, 4)), uint8_t(at(o, 5)), uint8_t(at(o, 6))};
    OptionRead r = readOption(sim, key, 0xF0, 0, 32, 0x15);
    CHECK(r.raw.size() == 40 && r.raw[2] == 0xB5);
    // The second read gets no keypad answer, so readOption leaves raw empty.
    CHECK(readOption(sim, key, 0xF0, 0, 32, 0x15).raw.empty());
}

// ---------------------------------------------------------------------------------------
static void testLineRate()
{
    // The second argument turns on line-rate emulation, so bytes take their time on the wire.
    Sim sim(kBase, true);
    sim.speed(B2400);
    std::vector<Piece> pieces;
    Bytes a = sim.exchange(linkFrame(0x01, 0x2D, {0, 0}, 0x15), 800, &pieces);
    // 6 + 11 bytes of 10 bits at 2400 baud: 70.8 ms on the line.
    CHECK(a.size() == 11 && pieces.back().ms >= 68 && pieces.size() >= 3);
    sim.speed(B19200);
    pieces.clear();
    a = sim.exchange(ifaceFrame(0x06, {}), 800, &pieces);
    // 3 request + 4 answer bytes x 10 bits / 19200 baud = 3.6 ms.
    CHECK(a.size() == 4 && pieces.back().ms >= 3.6); // 7 bytes at 19200 baud
}

// ---------------------------------------------------------------------------------------
static std::string run(const std::string &cmd, int &status)
{
    std::string out;
    // popen runs the command through the shell, so the redirections in callers' commands work;
    // only standard output is read.
    std::FILE *p = popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    // status is the raw pclose result, 0 on success, or -1 when popen itself failed.
    status = p ? pclose(p) : -1;
    return out;
}

static void testScenarios()
{
    // BHSIM_PATH and BHSIM_SCENARIOS are string macros giving the simulator binary and the
    // scenario folder.
    const std::string bin = BHSIM_PATH, dir = BHSIM_SCENARIOS;
    int st = 0;
    std::string a = run(bin + " --scenario " + dir + "/corvane-5-locks.scn --dump", st);
    CHECK(st == 0);
    std::string b = run(bin + " --scenario " + dir + "/corvane-5-locks.scn --dump", st);
    CHECK(a == b); // generated trails are deterministic
    std::istringstream in(a);
    std::string l;
    std::map<std::string, int> count;
    std::set<int> codes, years;
    int dynamicUser93 = 0;
    while (std::getline(in, l)) {
        char dev[16];
        int y, mo, d, h, mi, se, code, user;
        // Only lines with all nine fields (device, date, time, code and user) count as events.
        if (std::sscanf(l.c_str(), "%15s %d-%d-%d %d:%d:%d code %d user %d", dev, &y, &mo, &d, &h, &mi, &se, &code, &user) == 9) {
            ++count[dev];
            if (std::string(dev) == "lock1") {
                codes.insert(code);
                years.insert(y);
                dynamicUser93 += user == 93;
            }
        }
    }
    // Lock 1 has exactly 4000 events, the keypad at least 250, and locks 2 and 5 at least one
    // each.
    CHECK(count["lock1"] == 4000 && count["lock2"] > 0 && count["lock5"] > 0 && count["keypad"] >= 250);
    CHECK(years.size() >= 3);
    for (int c : {1, 2, 5, 8, 9, 14, 7, 245, 249, 240, 58})
        CHECK(codes.count(c));
    // upper_bound(95) is the smallest lock 1 code above 95; it must be at most 127, and user 93
    // must appear more than 10 times.
    CHECK(*codes.upper_bound(95) <= 127 && dynamicUser93 > 10);
    CHECK(a.find("keypad ident \"CORVANE v4.02 KPD200 15/03/21   \"") != std::string::npos);

    std::string t = run(bin + " --scenario " + dir + "/tolvik-timelock.scn --dump", st);
    CHECK(st == 0 && t.find("family tolvik seed 0xE1") != std::string::npos);
    std::size_t p = t.find("option 0x06 ");
    CHECK(p != std::string::npos);
    // "option 0x06 " is 12 characters, and each byte is printed as two hex digits and a space, so
    // 155 * 3 characters hold the whole block.
    std::istringstream block6(t.substr(p + 12, 155 * 3));
    int used = 0;
    for (int i = 0; i < 155; ++i) {
        unsigned v;
        block6 >> std::hex >> v;
        // Block 6 is read in 5-byte entries; an entry counts as used when its first byte is
        // nonzero.
        used += (i % 5 == 0 && v != 0);
    }
    CHECK(used == 31);
    // No option block 0x0A or 0x0B line may begin with a 00 byte.
    CHECK(t.find("option 0x0A 00") == std::string::npos && t.find("option 0x0B 00") == std::string::npos);

    std::string am = run(bin + " --scenario " + dir + "/ambrel.scn --dump", st);
    CHECK(st == 0 && am.find("seed 0x6D") != std::string::npos);

    char tmpl[] = "/tmp/bhsim-bad-XXXXXX";
    std::string d = mkdtemp(tmpl);
    std::FILE *f = std::fopen((d + "/bad.scn").c_str(), "w");
    std::fputs("family corvane\nlock 9 present\n", f);
    std::fclose(f);
    std::string err = run(bin + " --scenario " + d + "/bad.scn --dump 2>&1", st);
    CHECK(st != 0 && err.find("line 2") != std::string::npos);
    // An included file is read from the including file's folder; its errors name it and its line.
    f = std::fopen((d + "/outer.scn").c_str(), "w");
    std::fputs("family tolvik\ninclude bad.scn\n", f);
    std::fclose(f);
    err = run(bin + " --scenario " + d + "/outer.scn --dump 2>&1", st);
    // The path of errors nests from the outer file down to the included one, each with its line
    // number.
    CHECK(st != 0 && err.find("outer.scn: line 2: bad.scn: line 2: ") != std::string::npos);
    std::system(("rm -rf " + d).c_str());
}

// ---------------------------------------------------------------------------------------
// The time-lock download against every shipped scenario: the family's seed and signature, the
// version byte, every piece the download reads of the weekly, period and daylight-saving
// blocks (whatever the version, so both period formats), the same bytes as --dump shows.
struct DumpedKeypad {
    // The family word from the dump's family line; it selects the version thresholds checked
    // below.
    std::string family;
    // Seed read as hex from the family line; it is the seed for every frame sent to that
    // scenario's keypad.
    unsigned seed = 0;
    // -1 until a "keypad version" line is seen, so a dump without one fails the k.version >= 0
    // check.
    int version = -1;
    // Option block number to its bytes, read from the dump's "option" lines.
    std::map<int, Bytes> options;
};

static DumpedKeypad parseDump(const std::string &text)
{
    DumpedKeypad k;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        std::istringstream words(l);
        std::string w, x;
        words >> w >> x;
        if (w == "family") {
            k.family = x;
            // Skips the word after the family name and reads the next word as the seed in hex.
            words >> x >> std::hex >> k.seed;
        } else if (w == "keypad" && x == "version") {
            words >> k.version;
        } else if (w == "option") {
            // The block number is parsed as hex, and bytes are read until the first word that is
            // not a hex number.
            Bytes &b = k.options[std::stoi(x, nullptr, 16)];
            unsigned v;
            while (words >> std::hex >> v)
                b.push_back(uint8_t(v));
        }
    }
    return k;
}

// One ReadOption as the download makes it: enciphered by the interface, sent to the keypad,
// the answer deciphered by the interface. The data bytes, or nothing on any failure.
static Bytes readPiece(Sim &sim, const uint8_t session[4], int block, int offset, int count, uint8_t seed)
{
    const bool s15 = seed == 0x15;
    Bytes f = linkFrame(0x7E, 0xB4,
                        {0x42, uint8_t(s15 ? 0xD8 : 0x62), uint8_t(s15 ? 0x25 : 0xF3), uint8_t(s15 ? 0x4B : 0x19),
                         uint8_t(block), uint8_t(offset), uint8_t(count)},
                        seed);
    sim.speed(B19200);
    // exchangeSized waits for a one-byte-shorter answer than the frame; a wrong or missing answer
    // makes applyCipherAnswer fail and the piece empty.
    if (!applyCipherAnswer(f, sim.exchangeSized(cipherRequest(0x03, f, session), f.size() - 1), seed))
        return {};
    sim.speed(B2400);
    // The answer must be 7 head bytes, count data bytes and a check byte, with 0xB4 in byte 2; a
    // refusal returns empty.
    Bytes a = sim.exchangeSized(f, std::size_t(8 + count));
    if (a.size() != std::size_t(8 + count) || a[2] != 0xB4)
        return {};
    sim.speed(B19200);
    const bool deciphered = applyCipherAnswer(a, sim.exchangeSized(cipherRequest(0x02, a, session), a.size() - 1), seed);
    sim.speed(B2400);
    // Drops the 7 head bytes and the final check byte, leaving exactly the count data bytes.
    return deciphered ? Bytes(a.begin() + 7, a.end() - 1) : Bytes();
}

static std::vector<std::string> shippedScenarios()
{
    std::vector<std::string> names;
    if (DIR *d = opendir(BHSIM_SCENARIOS)) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            // Keeps file names only, not paths, for names longer than ".scn" that end with it.
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".scn") == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    // Sorted so scenarios run in the same order on every run, whatever order readdir gives.
    std::sort(names.begin(), names.end());
    return names;
}

static void testTimeLock()
{
    // Inside this function Piece is this local block, offset and count triple, not the timed piece
    // used by exchange.
    struct Piece {
        int block, offset, count;
    };
    // Blocks 1 and 2 are read as 60 + 52 = 112 bytes and block 3 as 50 + 50 + 12 = 112.
    std::vector<Piece> plan = {{1, 0, 60}, {1, 60, 52}, {2, 0, 60}, {2, 60, 52}, {3, 0, 50}, {3, 50, 50}, {3, 100, 12}};
    // Blocks 4, 5, 10 and 11 are read at offsets 0 to 200 in steps of 50, the last piece 40 bytes,
    // 240 bytes in all.
    for (int block : {4, 5, 10, 11})
        for (int offset = 0; offset < 240; offset += 50)
            plan.push_back({block, offset, offset == 200 ? 40 : 50});
    // Block 6 is read as 50 + 50 + 55 = 155 bytes.
    plan.insert(plan.end(), {{6, 0, 50}, {6, 50, 50}, {6, 100, 55}});

    std::map<std::string, std::set<int>> versions; // by family
    const std::vector<std::string> names = shippedScenarios();
    CHECK(names.size() >= 3);
    for (const std::string &name : names) {
        const std::string path = std::string(BHSIM_SCENARIOS) + "/" + name;
        int st = 0;
        const DumpedKeypad k = parseDump(run(std::string(BHSIM_PATH) + " --scenario " + path + " --dump", st));
        CHECK(st == 0 && k.version >= 0);
        versions[k.family].insert(k.version);

        // The scenario is loaded through an include line so its own include lines resolve from its
        // folder.
        Sim sim("include " + path + "\n");
        sim.speed(B2400);
        Bytes open = sim.exchangeSized(linkFrame(0x7E, 0xA2, {}, uint8_t(k.seed)), 8);
        CHECK(open.size() == 8);
        const uint8_t session[4] = {uint8_t(at(open, 3)), uint8_t(at(open, 4)), uint8_t(at(open, 5)), uint8_t(at(open, 6))};
        // Byte 7 of the version answer must equal the version from the dump.
        CHECK(at(sim.exchangeSized(linkFrame(0x7E, 0xA4, {}, uint8_t(k.seed)), 10), 7) == k.version);
        for (const Piece &p : plan) {
            const Bytes data = readPiece(sim, session, p.block, p.offset, p.count, uint8_t(k.seed));
            // at() throws if the dump has no line for the block, instead of comparing against an
            // empty block.
            const Bytes &block = k.options.at(p.block);
            if (data != Bytes(block.begin() + p.offset, block.begin() + p.offset + p.count)) {
                // A string literal is a non-null pointer, so !"..." is always false: this records
                // one failure with the text as its message.
                CHECK(!"ReadOption data equal to the dump");
                std::fprintf(stderr, "  %s: block %d offset %d count %d\n", name.c_str(), p.block, p.offset, p.count);
            }
        }
        CHECK(at(sim.exchangeSized(linkFrame(0x7E, 0xA3, {}, uint8_t(k.seed)), 4), 2) == 0xB0);
    }

    // Both sides of every version threshold: the full daylight-saving table from 19 (Corvane)
    // and 13 (others), extended periods from 29 (Corvane) and 19 (others).
    auto has = [&versions](std::initializer_list<const char *> families, std::initializer_list<int> wanted) {
        for (int v : wanted) {
            bool found = false;
            for (const char *f : families)
                found = found || versions[f].count(v);
            if (!found)
                return false;
        }
        return true;
    };
    CHECK(has({"corvane"}, {18, 19, 29}));
    CHECK(has({"tolvik"}, {12, 13, 19}));
    CHECK(has({"ambrel", "ambrel2"}, {12, 13}));
    CHECK(!versions["ambrel"].empty() && !versions["ambrel2"].empty());

    // The extended blocks carry the opening mark (bit 7 of the day) wherever an opening period
    // stands; the plain blocks never do.
    int st = 0;
    const DumpedKeypad x = parseDump(run(std::string(BHSIM_PATH) + " --scenario " + BHSIM_SCENARIOS
                                         + "/corvane-timelock-29.scn --dump", st));
    auto days = [&x](int block) {
        std::vector<int> out;
        // Days stand every 8 bytes in the first 240 bytes; a zero day byte ends the list.
        for (std::size_t i = 0; i < 240 && x.options.at(block)[i]; i += 8)
            out.push_back(x.options.at(block)[i]);
        return out;
    };
    CHECK((days(4) == std::vector<int>{1, 15, 25, 18, 3, 10, 2}));
    CHECK((days(5) == std::vector<int>{29, 24, 21, 20}));
    // In the extended blocks, days with an opening period carry bit 7, and the opening day 29
    // comes first.
    CHECK((days(10) == std::vector<int>{29 | 0x80, 1, 15, 25, 18, 3, 10}));
    CHECK((days(11) == std::vector<int>{24 | 0x80, 21 | 0x80, 20 | 0x80, 2}));
}

int main(int argc, char **argv)
{
    // "faults" runs three test functions in a row; every other group runs one.
    std::map<std::string, std::function<void()>> groups = {
        {"crc", testCrc},       {"link", testLink},         {"option", testOption},
        {"seed", testSeed},     {"mode", testMode},         {"dallas", testDallas},
        {"faults", [] { testFaults(); testReadOptionEchoAndSilentKeypad(); testTruncateBabbleZeros(); }},
        {"linerate", testLineRate}, {"scenarios", testScenarios}, {"timelock", testTimeLock},
        {"collect", testCollect}};
    // Exactly one argument naming a known group is accepted; anything else prints the usage and
    // exits with 2.
    if (argc != 2 || !groups.count(argv[1])) {
        std::fprintf(stderr, "usage: bhsim-tests GROUP\n");
        return 2;
    }
    groups[argv[1]]();
    std::printf("%s: %s (%d failed checks)\n", argv[1], failures ? "FAIL" : "PASS", failures);
    // Exit status 1 when any check failed, 0 otherwise, after the summary line.
    return failures ? 1 : 0;
}
