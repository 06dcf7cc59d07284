/*
 * Builds the frames sent over the serial link into a caller's buffer and closes each one with a
 * CRC-8 in its last byte. Lock-link frames carry an address, their total length and a command, and
 * are closed with the seed the caller passes. Interface frames start with their length and command
 * and are closed with InterfaceSeed. The two cipher functions wrap the payload of a lock-link
 * frame into an interface request and send it through SendCommand with one retry. They copy the
 * returned payload back and re-close the frame, switching the port to interface mode and back when
 * the caller is in lock-link mode.
 */
#include "device/Protocol.h"

#include "device/SerialLink.h"

#include <QSerialPort>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Byte 0 of the session, version and option frames; status, report and audit frames take their
// address from the caller.
constexpr unsigned char KeypadAddress = 0x7E;
// Seed for the frames addressed to the interface itself: presence, Dallas page frames and cipher
// requests.
constexpr unsigned char InterfaceSeed = 0x15;
// The largest answer SendCommand accepts for each cipher request; a longer one is reported as too
// long and counts as no answer. The local answer buffer is sized by the larger of the two.
constexpr int EncipherAnswerCapacity = 64;
constexpr int DecipherAnswerCapacity = 128;

// Closes a frame of `len` bytes: its last byte is the CRC of all the bytes before it.
void closeFrame(unsigned char *buf, int len, unsigned char seed)
{
    // Requires len >= 1. For len 4 the CRC runs over bytes 0..2 and is stored in byte 3; for len 1
    // the range is empty and the seed itself is stored.
    buf[len - 1] = Protocol::Crc(buf, 0, len - 2, seed);
}

// A lock-link frame with no parameters: address, length 4, command, CRC.
int shortFrame(unsigned char *buf, int capacity, unsigned char address, unsigned char command,
               unsigned char seed)
{
    if (capacity < 4)
        return 0;
    buf[0] = address;
    // Byte 1 is the frame's whole length, CRC included.
    buf[1] = 4;
    buf[2] = command;
    closeFrame(buf, 4, seed);
    return 4;
}

// An audit start frame: address, length 6, command, two zero parameters, CRC.
int auditStartFrame(unsigned char *buf, int capacity, unsigned char address, unsigned char command,
                    unsigned char seed)
{
    if (capacity < 6)
        return 0;
    buf[0] = address;
    buf[1] = 6;
    buf[2] = command;
    buf[3] = 0;
    buf[4] = 0;
    closeFrame(buf, 6, seed);
    return 6;
}

// One cipher request of the interface over the payload of the lock-link frame `frame` of
// `len` bytes (bytes 3..len-2). See EncryptDue / DecryptDue.
int cipherRequest(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                  const unsigned char *sessionKey, unsigned char seed, bool interfaceMode,
                  unsigned char command, int answerCapacity)
{
    if (!interfaceMode) {
        ClosePort(port);
        OpenPort(port, portName, true);
    }

    // The payload is bytes 3..len-2, that is len-4 bytes: an 11-byte frame carries 7 payload bytes
    // at 3..9.
    const int payloadLength = std::max(0, len - 4);
    // Layout: length byte, command, the four kkm bytes, the four session key bytes, the payload
    // length, the payload from byte 11, then the CRC. That makes len+8 bytes, at most 263 for len
    // 255; an 11-byte frame gives 19 bytes with the CRC at byte 18.
    unsigned char request[8 + 255];
    request[0] = static_cast<unsigned char>(frame[1] + 8);
    request[1] = command;
    std::memcpy(request + 2, Protocol::kkm, 4);
    std::memcpy(request + 6, sessionKey, 4);
    request[10] = static_cast<unsigned char>(len - 4);
    if (payloadLength > 0)
        std::memcpy(request + 11, frame + 3, payloadLength);
    const int requestLength = len + 8;
    // The request goes to the interface, so it is closed with InterfaceSeed rather than the lock's
    // seed.
    request[requestLength - 1] = Protocol::Crc(request, 0, requestLength - 2, InterfaceSeed);

    unsigned char answer[DecipherAnswerCapacity];
    // Sent at most twice, like DeviceWorker::exchange, but without a cancel flag, so a stop
    // request does not shorten these waits.
    qint64 result = SendCommand(port, request, requestLength, answer, answerCapacity, false);
    if (result < 1)
        result = SendCommand(port, request, requestLength, answer, answerCapacity, false);

    // The answer carries the transformed payload from its byte 2 on. A payload taken half
    // transformed would pass for data, so an answer that does not carry all of it counts as
    // none and leaves the payload as it was.
    const bool whole = len >= 5 && result >= 2 + payloadLength;
    if (whole)
        std::memcpy(frame + 3, answer + 2, static_cast<size_t>(payloadLength));
    // The CRC is recomputed with the lock seed in every case, so a frame whose payload was left
    // unchanged is still closed consistently.
    if (len >= 1)
        closeFrame(frame, len, seed);

    // Restores the lock-link mode the caller had, whether or not the interface answered.
    if (!interfaceMode) {
        ClosePort(port);
        OpenPort(port, portName, false);
    }
    return whole ? len : 0;
}

}  // namespace

const unsigned char Protocol::kkm[4] = {0x4C, 0x0D, 0x9A, 0x37};
const unsigned char Protocol::avtqfuzdkRgslui[3] = {0x62, 0xF3, 0x19};
const unsigned char Protocol::fahkfeqfsQqlztzt[3] = {0xD8, 0x25, 0x4B};

// Ambrel2Users (3) has no case of its own and takes the default seed.
unsigned char Protocol::SeedForFamily(int family)
{
    switch (family) {
    case Corvane:
        return 0x15;
    case Tolvik:
        return 0xE1;
    case Ambrel:
        return 0x6D;
    default:
        return 0xF5;
    }
}

unsigned char Protocol::Crc(const unsigned char *buf, int first, int last, unsigned char seed)
{
    unsigned char crc = seed;
    // Each byte is XORed into the running value, then eight right shifts apply the reflected
    // polynomial 0x8C whenever the bit shifted out is 1.
    for (int i = first; i <= last; ++i) {
        crc ^= buf[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x01) ? static_cast<unsigned char>((crc >> 1) ^ 0x8C) : static_cast<unsigned char>(crc >> 1);
    }
    return crc;
}

int Protocol::OpenSession(unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, KeypadAddress, Code::OpenSession, seed);
}

int Protocol::CloseSession(unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, KeypadAddress, Code::CloseSession, seed);
}

int Protocol::VersionRequest(unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, KeypadAddress, Code::VersionRequest, seed);
}

int Protocol::ReadOption(unsigned char *buf, int capacity, unsigned char block, unsigned char offset,
                         unsigned char count, unsigned char seed)
{
    // The 11 bytes are: address, length, command, one random byte, three signature bytes, block,
    // offset, count and CRC.
    if (capacity < 11)
        return 0;
    // The signature depends on the seed: 0x15, which SeedForFamily gives Corvane, picks one array,
    // and any other seed picks the other.
    const unsigned char *signature = seed == 0x15 ? fahkfeqfsQqlztzt : avtqfuzdkRgslui;
    buf[0] = KeypadAddress;
    buf[1] = 11;
    buf[2] = Code::ReadOption;
    // Never seeded, so every run of the program draws the same sequence; 255 never occurs.
    buf[3] = static_cast<unsigned char>(std::rand() % 255);
    std::memcpy(buf + 4, signature, 3);
    buf[7] = block;
    buf[8] = offset;
    buf[9] = count;
    closeFrame(buf, 11, seed);
    return 11;
}

int Protocol::StatusRequest(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, address, Code::StatusRequest, seed);
}

int Protocol::ReportRequest(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, address, Code::ReportRequest, seed);
}

int Protocol::AuditStart(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return auditStartFrame(buf, capacity, address, Code::AuditStart, seed);
}

int Protocol::AuditStartExt(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return auditStartFrame(buf, capacity, address, Code::AuditStartExt, seed);
}

int Protocol::AuditNext(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, address, Code::AuditNext, seed);
}

int Protocol::AuditNextExt(unsigned char address, unsigned char *buf, int capacity, unsigned char seed)
{
    return shortFrame(buf, capacity, address, Code::AuditNextExt, seed);
}

int Protocol::CheckPresence(unsigned char *buf, int capacity)
{
    // Interface frames have no address: byte 0 is their length and byte 1 the command, so this
    // frame is just length, command and CRC.
    if (capacity < 3)
        return 0;
    buf[0] = 0x03;
    buf[1] = Code::CheckPresence;
    closeFrame(buf, 3, InterfaceSeed);
    return 3;
}

int Protocol::ReadDallas(unsigned char *buf, int capacity, unsigned char pageHigh, unsigned char pageLow)
{
    if (capacity < 6)
        return 0;
    buf[0] = 0x06;
    buf[1] = Code::ReadDallas;
    buf[2] = pageHigh;
    buf[3] = pageLow;
    buf[4] = 0x20;
    closeFrame(buf, 6, InterfaceSeed);
    return 6;
}

int Protocol::WriteDallas(unsigned char *buf, int capacity, unsigned char pageHigh, unsigned char pageLow,
                          const unsigned char *data, int n)
{
    // The frame is n+6 bytes: five header bytes, the n data bytes and the CRC. Writing 32 bytes
    // needs a capacity of 38.
    if (n < 0 || n + 6 > capacity)
        return 0;
    buf[0] = static_cast<unsigned char>(n + 6);
    buf[1] = Code::WriteDallas;
    buf[2] = pageHigh;
    buf[3] = pageLow;
    buf[4] = static_cast<unsigned char>(n);
    if (n > 0)
        std::memcpy(buf + 5, data, n);
    closeFrame(buf, n + 6, InterfaceSeed);
    return n + 6;
}

int Protocol::EncryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                         const unsigned char *sessionKey, unsigned char seed, bool interfaceMode)
{
    // Frames under 5 bytes have no payload to encipher, and they are refused before the port is
    // touched.
    if (len < 5 || len > 64)
        return 0;
    return cipherRequest(port, portName, frame, len, sessionKey, seed, interfaceMode, Protocol::Code::Encipher,
                         EncipherAnswerCapacity);
}

int Protocol::DecryptDue(QSerialPort *port, const QString &portName, unsigned char *frame, unsigned char len,
                         const unsigned char *sessionKey, unsigned char seed, bool interfaceMode)
{
    // No range check is made here. A len below 5, or a payload longer than the 128-byte answer can
    // return, yields 0.
    return cipherRequest(port, portName, frame, len, sessionKey, seed, interfaceMode, Protocol::Code::Decipher,
                         DecipherAnswerCapacity);
}
