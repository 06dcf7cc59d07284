#include "audit/KeyImage.h"

#include <QDate>
#include <QTime>
#include <cstring>

namespace KeyImage {

namespace {

// Header of a created key: "AUDT", the family, then fixed bytes; the check word at 8..9 makes
// the seven words of bytes 0..13 add up to 0xFFFF.
constexpr unsigned char HeaderMagic[4] = {'A', 'U', 'D', 'T'};
constexpr int FamilyPos = 4;
constexpr int HeaderCheckPos = 8;
constexpr quint16 HeaderCheckBase = 0x7635;
constexpr int ChainStart = 32;  // the separator in front of the first data block

// Fixed payload positions a lock's configuration block refers to.
constexpr int LockTimeDelayPos = 109;
constexpr int LockOpenWindowPos = 110;
constexpr int LockUserStatusPos = 116;
constexpr int LockUserSlots = 60;  // slots 0..59, four to a byte

constexpr int KeypadTextLength = 32;
constexpr int LockTextLength = 58;
constexpr int EventRecordLength = 6;
constexpr int DateBlockLength = 10;  // separator to the next separator

quint16 wordAt(const unsigned char *p)
{
    return quint16((p[0] << 8) | p[1]);
}

// A block is good when its 64 words, checksum included, add up to 0xFFFF (or 0x0000, the
// other form of ones'-complement zero).
bool blockIsGood(const unsigned char *block)
{
    quint16 sum = 0;
    for (int i = 0; i < BlockSize; i += 2)
        sum = quint16(sum + wordAt(block + i));
    return sum == 0xFFFF || sum == 0x0000;
}

bool blockIsBlank(const unsigned char *block)
{
    for (int i = 0; i < BlockSize; ++i)
        if (block[i] != BlankByte)
            return false;
    return true;
}

// Whether a block whose type byte is at `start` and whose body is `length` bytes, read for
// `extent` bytes after the type byte, and the separator after it, all lie inside the payload.
bool blockFits(int start, int length, int extent)
{
    if (start < 0 || length < 0 || length >= PayloadSize || extent < 0 || extent >= PayloadSize)
        return false;
    return start + extent < PayloadSize && start + length + 3 < PayloadSize;
}

}  // namespace

quint16 CalcCheck(const unsigned char *data, int length)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < length; i += 2)
        sum += wordAt(data + i);
    if (length > 0 && length % 2 != 0)
        sum += quint32(data[length - 1]) << 8;
    return quint16(~sum);
}

void GenerateAuditDallas(unsigned char *image, int &length, quint8 family)
{
    std::memset(image, 0, BlockSize);
    std::memset(image + BlockSize, BlankByte, KeyImageUsedSize - BlockSize);
    std::memcpy(image, HeaderMagic, sizeof HeaderMagic);
    image[FamilyPos] = family;
    image[5] = 0x01;
    image[6] = 0x00;
    image[7] = 0x20;
    const quint16 check = quint16(HeaderCheckBase - (family * 256 + 1));
    image[HeaderCheckPos] = static_cast<unsigned char>(check >> 8);
    image[HeaderCheckPos + 1] = static_cast<unsigned char>(check & 0xFF);
    image[10] = 0x01;
    image[11] = 0x01;
    image[12] = 0x03;
    const quint16 blockCheck = CalcCheck(image, BlockDataSize);
    image[BlockDataSize] = static_cast<unsigned char>(blockCheck >> 8);
    image[BlockDataSize + 1] = static_cast<unsigned char>(blockCheck & 0xFF);
    length = PageCount;
}

int ParseConfig(const unsigned char *payload, int start, int length, Config &config, unsigned char *userStatus)
{
    // The device byte follows the length; the identification text follows the device byte.
    if (!blockFits(start, length, 3))
        return BlockOutsidePayload;
    const bool keypad = payload[start + 3] == KeypadAddress;
    const int textLength = keypad ? KeypadTextLength : LockTextLength;
    if (!blockFits(start, length, 3 + textLength))
        return BlockOutsidePayload;

    // NUL bytes stay in the text as characters, so the positions below hold.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(payload + start + 4), textLength);
    if (keypad) {
        const int space = text.indexOf(QLatin1Char(' '));
        config.keypadName = space < 0 ? text : text.left(space);
        const int v = text.indexOf(QLatin1Char('v'));
        config.keypadVersion = text.mid(v + 1, 4);
        // The description starts at the space after the version, the date 8 characters later;
        // a text without that space has neither.
        const int p = text.indexOf(QLatin1Char(' '), v + 1);
        config.keypadDescription = p < 0 ? QString() : text.mid(p, 8);
        config.keypadDate = p < 0 ? QString() : text.mid(p + 8, 8);
    } else {
        config.lockSN = text.mid(3, 9);
        config.lockName = text.mid(13, 5);
        config.lockVersion = text.mid(21, 4);
        config.timeDelay = QString::number(payload[LockTimeDelayPos]);
        config.openWindow = QString::number(payload[LockOpenWindowPos]);
        // Each slot's 2-bit field stays where it is in its byte, as userStatus keeps it.
        for (int slot = 0; slot < LockUserSlots; ++slot)
            userStatus[slot] = payload[LockUserStatusPos + slot / 4] & (3 << 2 * (slot % 4));
    }
    return length + 3;
}

int ParseEvents(const unsigned char *payload, int start, int length, EventList &keypadEvents, EventList &lockEvents)
{
    if (!blockFits(start, length, 3))
        return BlockOutsidePayload;
    const quint8 device = payload[start + 3];
    EventList &target = device == KeypadAddress ? keypadEvents : lockEvents;
    const int lastBodyByte = start + 2 + length;
    qint32 prevCode = -1;
    qint32 prevUser = -1;
    for (int rec = start + 4; rec + EventRecordLength - 1 <= lastBodyByte; rec += EventRecordLength) {
        const unsigned char *r = payload + rec;
        if (!(r[0] | r[1] | r[2] | r[3] | r[4] | r[5]))
            break;
        EventsTable e;
        e.prevCode = prevCode;
        e.prevUser = prevUser;
        e.time = qint32(quint32(r[0]) << 24 | quint32(r[1]) << 16 | quint32(r[2]) << 8 | quint32(r[3]));
        e.code = r[4];
        e.user = r[5];
        e.device = device;
        target.append(e);
        prevCode = e.code;
        prevUser = e.user;
    }
    return length + 3;
}

Decoded ParseEventsBuffer(const unsigned char *image, const Config &config, const unsigned char *userStatus)
{
    Decoded d;
    d.config = config;
    std::memcpy(d.userStatus, userStatus, UserSlotCount);

    // The payload: the data bytes of every block up to the first blank one, zero beyond.
    unsigned char payload[PayloadSize] = {};
    int taken = 0;
    for (int b = 0; b < BlockCount; ++b) {
        const unsigned char *block = image + b * BlockSize;
        const bool blank = blockIsBlank(block);
        if (!blank && !blockIsGood(block))
            d.messages << Message::CrcError;
        if (blank)
            break;
        std::memcpy(payload + taken, block, BlockDataSize);
        taken += BlockDataSize;
    }

    auto dataError = [&d] {
        d.keypadEvents.clear();
        d.lockEvents.clear();
        d.messages << Message::DataError;
        d.resetRequired = true;
        return d;
    };

    if (payload[FamilyPos] != FamilyTolvik && payload[FamilyPos] != FamilyAmbrel)
        return dataError();
    if (payload[ChainStart] != 0)
        return dataError();

    // pos is always a separator inside the payload; every block moves it forward, so a chain
    // without an end block runs into the payload's end and is a data error.
    int pos = ChainStart;
    for (;;) {
        if (pos + 1 >= PayloadSize)
            return dataError();
        const unsigned char type = payload[pos + 1];
        if (type == BlockEnd) {
            if (pos == ChainStart)
                d.messages << Message::KeyEmpty;
            return d;
        }
        if (type == BlockDate) {
            if (pos + DateBlockLength >= PayloadSize)
                return dataError();
            const unsigned char *t = payload + pos + 4;
            d.config.downloadDate = QDateTime(QDate(t[0] + 2000, t[1], t[2]), QTime(t[3], t[4], t[5]), Qt::UTC);
            pos += DateBlockLength;
        } else if (type == BlockEvents || type == BlockConfig) {
            if (pos + 3 >= PayloadSize)
                return dataError();
            const int length = wordAt(payload + pos + 2);
            const int step = type == BlockEvents
                ? ParseEvents(payload, pos + 1, length, d.keypadEvents, d.lockEvents)
                : ParseConfig(payload, pos + 1, length, d.config, d.userStatus);
            if (step < 0)
                return dataError();
            if (type == BlockConfig)
                ++d.configBlocks;
            pos += 1 + step;
        } else {
            return dataError();
        }
        if (payload[pos] != 0)
            return dataError();
    }
}

}  // namespace KeyImage
