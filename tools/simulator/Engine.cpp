/*
 * Implements the simulated devices. handle routes each complete frame by line mode to handleLink,
 * for the locks and keypad, or to handleInterface, for the USB interface. Each checks the CRC,
 * builds an answer, closes it with a CRC and lets applyFaults alter or silence it. Per-device
 * session keys and audit cursors live in DeviceState. The scenario's locks, keypad, key memory and
 * faults are shared through sc_ and changed in place. Key writes are tracked byte by byte, so a
 * complete write followed by a later CheckPresence runs collectKey, which rewrites the key memory
 * and saves it.
 */
#include "Engine.h"
#include "Cipher.h"
#include "Crc8.h"
#include "KeyAudit.h"

#include <algorithm>
#include <fstream>

namespace bhsim {

// Passed as the kkm argument of encipher and decipher for the keypad's ReadOption exchange; the
// interface's Encipher and Decipher commands take theirs from the request instead.
const uint8_t Engine::kkm[4] = {0x4C, 0x0D, 0x9A, 0x37};

// Any value other than Link or Interface, Off included, reads as "off".
const char *modeName(Mode mode)
{
    switch (mode) {
    case Mode::Link: return "link";
    case Mode::Interface: return "iface";
    default: return "off";
    }
}

namespace {

// Overwrites the last byte, which every builder reserves as a placeholder, with the CRC-8 of all
// bytes before it, so the frame must already be at its final length.
void closeFrame(Bytes &b, uint8_t seed)
{
    b.back() = crc8(b.data(), b.size() - 1, seed);
}

// Layout is address, length, body, extra zero bytes, CRC placeholder, with the length counting the
// whole frame. For example, address 3 with body {0xB0} gives 03 04 B0 00, and closeFrame fills the
// last byte later.
Bytes linkAnswer(uint8_t addr, std::initializer_list<uint8_t> body, std::size_t extra = 0)
{
    Bytes b;
    b.push_back(addr);
    b.push_back(0);
    b.insert(b.end(), body);
    b.resize(b.size() + extra, 0);
    b.push_back(0);
    b[1] = uint8_t(b.size());
    return b;
}

// Matches the name exactly or by group: "all" matches everything, "cipher" both interface cipher
// commands, and "audit" every name starting with Audit, such as AuditNextExt.
bool commandMatches(const std::string &fault, const std::string &cmd)
{
    if (fault == "all" || fault == cmd)
        return true;
    if (fault == "cipher")
        return cmd == "Encipher" || cmd == "Decipher";
    if (fault == "audit")
        return cmd.rfind("Audit", 0) == 0;
    return false;
}

// A lock fault with lock 0 matches each lock, otherwise only that address; the lock number is
// ignored for the other targets.
bool targetMatches(const Fault &f, Target target, int lock)
{
    if (f.target == Target::Any)
        return true;
    if (f.target != target)
        return false;
    return target != Target::Lock || f.lock == 0 || f.lock == lock;
}

} // namespace

// Session keys come from a generator seeded by std::random_device, so they differ from run to run.
Engine::Engine(Scenario &scenario) : sc_(scenario), random_(std::random_device{}()) {}

// Link frames must start with 0x7E or a lock address 1 to 5, and the second byte is the length, 4
// to 64. For example 03 04 gives 4, a lone 7E gives 0 and 09 gives -1. Interface frames carry the
// length, at least 3, in the first byte.
int Engine::frameLength(Mode mode, const Bytes &buf) const
{
    if (mode == Mode::Link) {
        if (buf.empty())
            return 0;
        uint8_t a = buf[0];
        if (a != 0x7E && (a < 1 || a > 5))
            return -1;
        if (buf.size() < 2)
            return 0;
        return (buf[1] >= 4 && buf[1] <= 64) ? buf[1] : -1;
    }
    if (mode == Mode::Interface) {
        if (buf.empty())
            return 0;
        return buf[0] >= 3 ? buf[0] : -1;
    }
    return -1;
}

bool Engine::handle(Mode mode, const Bytes &frame, Reply &reply, std::string &note)
{
    // Resetting first keeps delays, splits or notes from an earlier frame out of this answer.
    reply = Reply();
    note.clear();
    if (mode == Mode::Link)
        return handleLink(frame, reply, note);
    if (mode == Mode::Interface)
        return handleInterface(frame, reply, note);
    note = "line speed selects no mode";
    return false;
}

// Each matching fault counts the request in seen and fires only on requests skip+1 to skip+count,
// or on every one after skip when count is negative. With skip 2 and count 1, only the third
// matching request is hit. Several faults can change one reply in turn; note keeps the last one's
// text. A Silent fault ends the loop with false.
bool Engine::applyFaults(Target target, int lock, const std::string &command, Reply &r, uint8_t seed, std::string &note)
{
    for (Fault &f : sc_.faults) {
        // StopAfter faults are not counted per request; stopAfterReached reads them instead.
        if (f.kind == Fault::StopAfter || !targetMatches(f, target, lock) || !commandMatches(f.command, command))
            continue;
        ++f.seen;
        if (f.seen <= f.skip || (f.count >= 0 && f.seen > f.skip + f.count))
            continue;
        std::string tag = "fault line " + std::to_string(f.line) + ": ";
        switch (f.kind) {
        case Fault::Silent:
            note = tag + "silent";
            return false;
        case Fault::Echo:
            // Replaces byte 1 for a StatusRequest or an answer under four bytes, byte 2 otherwise,
            // then recomputes the CRC so the frame still checks.
            if (command == "StatusRequest" || r.bytes.size() < 4)
                r.bytes[1] = uint8_t(f.value);
            else
                r.bytes[2] = uint8_t(f.value);
            closeFrame(r.bytes, seed);
            note = tag + "wrong echo";
            break;
        case Fault::Split:
            r.pieces = f.value;
            r.gapMs = f.gap;
            note = tag + "split";
            break;
        case Fault::Delay:
            r.delayMs = f.value;
            note = tag + "late answer";
            break;
        case Fault::Truncate:
            // Only shortens and leaves the CRC alone, so a shortened answer loses its final CRC
            // byte.
            if (int(r.bytes.size()) > f.value)
                r.bytes.resize(std::size_t(f.value));
            note = tag + "truncated answer";
            break;
        case Fault::Babble:
            r.babbleMs = f.value;
            note = tag + "babbling";
            break;
        case Fault::Oversize:
            // The old CRC byte is zeroed and becomes padding, the frame is zero-filled to value
            // bytes, and a new CRC goes at the new end; the length byte is left unchanged.
            if (int(r.bytes.size()) < f.value) {
                r.bytes.back() = 0;
                r.bytes.resize(std::size_t(f.value), 0);
                closeFrame(r.bytes, seed);
            }
            note = tag + "oversize answer";
            break;
        default:
            break;
        }
    }
    return true;
}

// Compares against records delivered since the last audit start. Value 3 lets AuditStart and two
// AuditNext calls deliver and silences the third AuditNext.
bool Engine::stopAfterReached(Target target, int lock, int delivered)
{
    for (const Fault &f : sc_.faults)
        if (f.kind == Fault::StopAfter && targetMatches(f, target, lock) && delivered >= f.value)
            return true;
    return false;
}

bool Engine::handleLink(const Bytes &f, Reply &r, std::string &note)
{
    const std::size_t n = f.size();
    // Link CRCs use the scenario's family seed, not the interface's fixed 0x15.
    if (crc8(f.data(), n - 1, sc_.seed) != f[n - 1]) {
        note = "CRC does not match the family seed";
        return false;
    }
    const uint8_t addr = f[0];
    const bool isKeypad = addr == 0x7E;
    // 0x7E selects the keypad; any other address indexes locks and locks_ directly, so only the 1
    // to 5 that frameLength admits may reach here.
    Device &dev = isKeypad ? static_cast<Device &>(sc_.keypad) : sc_.locks[addr];
    DeviceState &st = isKeypad ? keypad_ : locks_[addr];
    if (!dev.present) {
        note = "no such device";
        return false;
    }
    const uint8_t cmd = f[2];
    std::string name;
    bool ok = true;
    // A case whose length or device check fails breaks with no answer, which the check after the
    // switch reports as unknown. The audit cases clear name for the same effect.
    switch (cmd) {
    case 0xA2: {
        name = "OpenSession";
        if (n != 4) break;
        std::uniform_int_distribution<int> byte(0, 255);
        for (auto &k : st.sessionKey)
            k = uint8_t(byte(random_));
        st.session = true;
        // The new key replaces the old one, so payloads enciphered under an earlier session no
        // longer pass ReadOption.
        r.bytes = linkAnswer(addr, {0xA2, st.sessionKey[0], st.sessionKey[1], st.sessionKey[2], st.sessionKey[3]});
        break;
    }
    case 0xA3:
        name = "CloseSession";
        if (n != 4) break;
        st.session = false;
        r.bytes = linkAnswer(addr, {0xB0});
        break;
    case 0xA4:
        name = "VersionRequest";
        if (n != 4 || !isKeypad) break;
        r.bytes = linkAnswer(addr, {0xA4, 0x02, 0x10, 0x00, 0x01, dev.versionByte, 0x00});
        break;
    case 0x26:
        name = "StatusRequest";
        // Lock only. In the line below, address, length, CRC and four body bytes make 7, so 35
        // zero bytes bring the frame to 42.
        if (n != 4 || isKeypad) break;
        // 42 bytes: echo, bolt closed, battery level, then reserved status bytes.
        r.bytes = linkAnswer(addr, {0x26, 0x00, 0x5A, dev.versionByte}, 42 - 7);
        break;
    case 0x23: {
        name = "ReportRequest";
        if (n != 4 || isKeypad) break;
        std::string text = sc_.lockReport(addr);
        r.bytes = linkAnswer(addr, {0x23, 0x00, 0x00, 0x00, 0x00, 0x00});
        // The frame becomes address, length, 0x23, five zero bytes, report text, then the CRC
        // placeholder.
        r.bytes.insert(r.bytes.end() - 1, text.begin(), text.end());
        r.bytes[1] = uint8_t(std::min<std::size_t>(r.bytes.size(), 255)); // a longer report cannot say its length
        break;
    }
    case 0xB4:
        name = "ReadOption";
        if (n != 11 || !isKeypad) break;
        // readOption builds the answer itself, refusals included.
        ok = readOption(f, r, note);
        break;
    case 0x2D: name = "AuditStart"; if (n != 6) name.clear(); break;
    case 0x6D: name = "AuditStartExt"; if (n != 6) name.clear(); break;
    case 0x8D: name = "AuditNext"; if (n != 4) name.clear(); break;
    case 0x7D: name = "AuditNextExt"; if (n != 4) name.clear(); break;
    default:
        break;
    }
    // Audit commands go to audit even with r.bytes empty; any other command that built nothing is
    // reported as unknown.
    if (name.rfind("Audit", 0) == 0)
        ok = audit(addr, dev, st, cmd, r, note);
    else if (name.empty() || (r.bytes.empty() && ok)) {
        note = "command not known to this device";
        return false;
    }
    if (!ok)
        return false;
    // The CRC is written before the faults run, so a fault that changes bytes must recompute it
    // itself.
    closeFrame(r.bytes, sc_.seed);
    return applyFaults(isKeypad ? Target::Keypad : Target::Lock, addr, name, r, sc_.seed, note);
}

bool Engine::readOption(const Bytes &f, Reply &r, std::string &note)
{
    // A refusal is still an answer (0xBF and a reason byte) and returns true so it is sent; the
    // reason text goes only to note.
    auto refuse = [&](uint8_t reason, const char *why) {
        r.bytes = linkAnswer(0x7E, {0xBF, reason});
        note = std::string("ReadOption refused: ") + why;
        return true;
    };
    if (!keypad_.session)
        return refuse(0x01, "no session");
    // Request bytes 3 to 9 are a seven-byte enciphered payload. After deciphering, bytes 1 to 3
    // must equal the signature and bytes 4 to 6 give block, offset and count.
    uint8_t p[7];
    std::copy(f.begin() + 3, f.begin() + 10, p);
    decipher(p, 7, kkm, keypad_.sessionKey.data());
    static const uint8_t sig15[3] = {0xD8, 0x25, 0x4B};
    static const uint8_t sigOther[3] = {0x62, 0xF3, 0x19};
    // The expected signature depends only on whether the family seed is 0x15.
    const uint8_t *sig = sc_.seed == 0x15 ? sig15 : sigOther;
    if (p[1] != sig[0] || p[2] != sig[1] || p[3] != sig[2])
        return refuse(0x02, "bad signature (not enciphered with the current session key?)");
    const int block = p[4], offset = p[5], count = p[6];
    auto it = sc_.keypad.options.find(block);
    // Count must be 1 to 120 and the range must lie in the block. A 100-byte block accepts offset
    // 90 with count 10 but refuses count 11.
    if (it == sc_.keypad.options.end() || count < 1 || count > 120 || offset + count > int(it->second.size()))
        return refuse(0x03, "no such block or range");
    r.bytes = linkAnswer(0x7E, {0xB4, uint8_t(block), uint8_t(offset), uint8_t(count), 0x00});
    r.bytes.insert(r.bytes.end() - 1, it->second.begin() + offset, it->second.begin() + offset + count);
    r.bytes[1] = uint8_t(r.bytes.size());
    // Enciphers from block onwards up to but excluding the CRC placeholder, leaving address,
    // length and the 0xB4 echo in clear. The CRC that handleLink adds covers the enciphered bytes.
    encipher(r.bytes.data() + 3, r.bytes.size() - 4, kkm, keypad_.sessionKey.data());
    return true;
}

// Events are stored oldest first and handed out newest first, with cursor 0 meaning index total-1.
// With three events, AuditStart returns events[2]; later AuditNext calls return events[1],
// events[0], then the end marker.
bool Engine::audit(int addr, Device &dev, DeviceState &st, uint8_t cmd, Reply &r, std::string &note)
{
    const int total = int(dev.events.size());
    const Target target = addr == 0x7E ? Target::Keypad : Target::Lock;
    auto record = [&]() {
        const Record &rec = dev.events[std::size_t(total - 1 - st.cursor)];
        r.bytes = linkAnswer(uint8_t(addr), {rec[0], rec[1], rec[2], rec[3], rec[4], rec[5], rec[6], rec[7]});
        ++st.cursor;
        ++st.delivered;
    };
    // Three bytes (address, 0x80, CRC placeholder) with no length byte.
    auto endMarker = [&]() { r.bytes = {uint8_t(addr), 0x80, 0x00}; };
    switch (cmd) {
    case 0x2D:
        st.cursor = 0;
        st.delivered = 0;
        if (total == 0)
            endMarker();
        else
            record();
        return true;
    case 0x6D:
        // No gives no answer and Refuse echoes 0x6D without touching the cursor. Zeros and Yes
        // reset the cursor and answer a header that delivers no record.
        if (dev.extended == Extended::No) {
            note = "no extended audit support";
            return false;
        }
        if (dev.extended == Extended::Refuse) {
            r.bytes = linkAnswer(uint8_t(addr), {0x6D});
            return true;
        }
        st.cursor = 0;
        st.delivered = 0;
        if (dev.extended == Extended::Zeros)
            r.bytes = linkAnswer(uint8_t(addr), {0x00}, 7);
        else
            r.bytes = linkAnswer(uint8_t(addr), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x55});
        return true;
    case 0x7D:
        // Only AuditNextExt needs extended support; plain AuditNext falls through without this
        // check.
        if (dev.extended != Extended::Yes && dev.extended != Extended::Zeros) {
            note = "no extended audit support";
            return false;
        }
        [[fallthrough]];
    default:
        // Cursor -1, before any start, and an exhausted trail both give the end marker, which wins
        // over a stop-after fault.
        if (st.cursor < 0 || st.cursor >= total) {
            endMarker();
            return true;
        }
        if (stopAfterReached(target, addr, st.delivered)) {
            note = "stop-after fault: no more records";
            return false;
        }
        record();
        return true;
    }
}

// Interface frames are length, command, parameters and CRC, always with seed 0x15. answer gives
// replies the same shape by prepending the length byte and appending the CRC placeholder.
bool Engine::handleInterface(const Bytes &f, Reply &r, std::string &note)
{
    const std::size_t n = f.size();
    if (crc8(f.data(), n - 1, 0x15) != f[n - 1]) {
        note = "CRC (seed 0x15) does not match";
        return false;
    }
    std::string name;
    auto answer = [&](std::initializer_list<uint8_t> body) {
        r.bytes.assign(body);
        r.bytes.insert(r.bytes.begin(), 0);
        r.bytes.push_back(0);
        r.bytes[0] = uint8_t(r.bytes.size());
    };
    switch (f[1]) {
    case 0x06: {
        name = "CheckPresence";
        if (n != 3) break;
        // A scheduled change fires on the request whose zero-based number equals after. It swaps
        // the whole key and drops any partial write or pending collection.
        for (const KeyChange &c : sc_.keyChanges)
            if (c.after == presenceRequests_) {
                sc_.key = c.key;
                note = "key changed";
                keyWritten_.clear();
                keyWrittenCount_ = 0;
                collectDue_ = false;
            }
        ++presenceRequests_;
        // After a complete write the key has been to the devices and comes back collected.
        if (collectDue_ && sc_.key.present) {
            collectDue_ = false;
            std::string why;
            collectKey(why);
            note = note.empty() ? why : note + "; " + why;
        }
        if (sc_.key.present) {
            const auto &k = sc_.key.rom;
            answer({0x06, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]});
        } else {
            answer({0x06, 0x00});
        }
        break;
    }
    case 0x04: {
        name = "ReadDallas";
        if (n != 6) break;
        // The address is big-endian from bytes 2 and 3, and the count is byte 4. A range past the
        // key memory, or no key, gets no answer.
        std::size_t addr = std::size_t(f[2]) << 8 | f[3], count = f[4];
        if (!sc_.key.present || addr + count > sc_.key.memory.size()) {
            note = sc_.key.present ? "address beyond the key memory" : "no key on the reader";
            return false;
        }
        answer({0x04});
        r.bytes.insert(r.bytes.end() - 1, sc_.key.memory.begin() + std::ptrdiff_t(addr),
                       sc_.key.memory.begin() + std::ptrdiff_t(addr + count));
        r.bytes[0] = uint8_t(r.bytes.size());
        break;
    }
    case 0x05: {
        name = "WriteDallas";
        // The frame must hold exactly count data bytes after the five-byte head, so n equals count
        // plus 6.
        if (n < 6 || n != std::size_t(f[4]) + 6) break;
        std::size_t addr = std::size_t(f[2]) << 8 | f[3], count = f[4];
        if (!sc_.key.present || addr + count > sc_.key.memory.size()) {
            note = sc_.key.present ? "address beyond the key memory" : "no key on the reader";
            return false;
        }
        std::copy(f.begin() + 5, f.begin() + 5 + std::ptrdiff_t(count), sc_.key.memory.begin() + std::ptrdiff_t(addr));
        saveKey();
        // Every write is saved and tracked. Collection is scheduled only when the scenario gave an
        // explicit key collect, and runs at the next CheckPresence.
        if (markKeyWritten(addr, count) && sc_.keyCollect.given) {
            collectDue_ = true;
            note = "key written completely: collected when it comes back";
        }
        answer({0x05});
        break;
    }
    case 0x03:
    case 0x02: {
        name = f[1] == 0x03 ? "Encipher" : "Decipher";
        // Layout: length, command, kkm at 2 to 5, session key at 6 to 9, payload length at 10,
        // payload from 11, CRC. A wrong payload length clears name so the frame counts as unknown.
        if (n < 12 || f[10] != n - 12) {
            name.clear();
            break;
        }
        Bytes payload(f.begin() + 11, f.end() - 1);
        if (f[1] == 0x03)
            encipher(payload.data(), payload.size(), &f[2], &f[6]);
        else
            decipher(payload.data(), payload.size(), &f[2], &f[6]);
        answer({f[1]});
        r.bytes.insert(r.bytes.end() - 1, payload.begin(), payload.end());
        r.bytes[0] = uint8_t(r.bytes.size());
        break;
    }
    default:
        break;
    }
    if (name.empty() || r.bytes.empty()) {
        note = "command not known to the interface";
        return false;
    }
    closeFrame(r.bytes, 0x15);
    return applyFaults(Target::Interface, 0, name, r, 0x15, note);
}

// The bitmap is rebuilt when the key memory size changes. Overlapping writes count each byte once
// and bytes past the end are ignored. After full coverage the state resets so a later complete
// write can trigger again.
bool Engine::markKeyWritten(std::size_t addr, std::size_t count)
{
    if (keyWritten_.size() != sc_.key.memory.size()) {
        keyWritten_.assign(sc_.key.memory.size(), false);
        keyWrittenCount_ = 0;
    }
    for (std::size_t i = addr; i < addr + count && i < keyWritten_.size(); ++i) {
        if (!keyWritten_[i]) {
            keyWritten_[i] = true;
            ++keyWrittenCount_;
        }
    }
    if (keyWrittenCount_ < keyWritten_.size())
        return false;
    keyWritten_.clear();
    keyWrittenCount_ = 0;
    return true;
}

bool Engine::collectKey(std::string &note)
{
    // Uses the scenario's collect settings, or else the first present lock, and their fixed time
    // or the current local time.
    const KeyCollect collect = effectiveCollect(sc_);
    Bytes collected = collectAudit(sc_, collect, sc_.key.memory, collectionTime(collect));
    // A key without an audit header keeps its memory and its write tracking unchanged.
    if (collected.empty()) {
        note = "key not collected: it holds no created audit key";
        return false;
    }
    sc_.key.memory = std::move(collected);
    keyWritten_.clear();
    keyWrittenCount_ = 0;
    saveKey();
    // With lock 2 and a keypad the note reads "key collected by the keypad and lock 2"; with
    // neither it ends after "by ".
    const std::string lock = collect.lock ? "lock " + std::to_string(collect.lock) : std::string();
    const std::string keypad = sc_.keypad.present ? "the keypad" : std::string();
    note = "key collected by " + keypad + (keypad.empty() || lock.empty() ? "" : " and ") + lock;
    return true;
}

void Engine::saveKey()
{
    // An empty keySaveFile disables saving. Otherwise each call truncates the file and writes the
    // whole key memory.
    if (sc_.keySaveFile.empty())
        return;
    std::ofstream out(sc_.keySaveFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(sc_.key.memory.data()), std::streamsize(sc_.key.memory.size()));
}

} // namespace bhsim
