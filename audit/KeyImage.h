#pragma once

#include "audit/AuditRecords.h"
#include "audit/AuditState.h"

#include <QVector>
#include <cstddef>

// The Dallas audit key image: building a created key, the block checksum, and decoding a key
// that a keypad or lock has written its audit onto. Plain data in, plain data out; the main
// window shows the messages and applies the outcome.
//
// The key holds 8192 bytes, written and read as 256 pages of 32 bytes and checked as 64 blocks
// of 128 bytes: 126 data bytes and a big-endian checksum word. The data bytes of the blocks up
// to the first blank one (all 0x55) form the payload: a 32-byte header ("AUDT", the family byte,
// ...) followed by a chain of data blocks, each introduced by a 0x00 separator, then its type,
// a big-endian body length and the body. A 0x00 type ends the chain.
namespace KeyImage {

constexpr int PageSize = 32;
constexpr int PageCount = int(KeyImageUsedSize) / PageSize;  // 256
constexpr int BlockSize = 128;
constexpr int BlockDataSize = 126;
constexpr int BlockCount = int(KeyImageUsedSize) / BlockSize;  // 64
constexpr int PayloadSize = BlockCount * BlockDataSize;        // 8064
constexpr unsigned char BlankByte = 0x55;

constexpr quint8 FamilyTolvik = 0x01;
constexpr quint8 FamilyAmbrel = 0x21;

// Chain block types.
constexpr unsigned char BlockEnd = 0x00;
constexpr unsigned char BlockDate = 0x40;
constexpr unsigned char BlockEvents = 0x41;
constexpr unsigned char BlockConfig = 0x42;

// Returned by ParseConfig and ParseEvents for a block that would reach past the payload.
constexpr int BlockOutsidePayload = -1;

// The block checksum: `length` bytes taken as big-endian 16-bit words (an odd last byte as a
// word's high byte), added modulo 65536, complemented. 0xFFFF for a length below 1.
quint16 CalcCheck(const unsigned char *data, int length);

// Builds the image of a created key for `family` (FamilyTolvik or FamilyAmbrel) in the first
// KeyImageUsedSize bytes of `image`: the header block, then blank blocks. Sets `length` to the
// number of pages to write (PageCount). A created key decodes as empty.
void GenerateAuditDallas(unsigned char *image, int &length, quint8 family);

// What the decoder reports, in the order the user is told.
enum class Message {
    CrcError,   // a block failed its checksum; its data are used all the same
    DataError,  // the payload is not a valid audit: the window resets
    KeyEmpty,   // the key was created and never collected an audit
};

// The outcome of decoding one key image.
struct Decoded
{
    EventList keypadEvents;  // events of keypad blocks, in key order (newest first)
    EventList lockEvents;    // events of lock blocks, in key order
    Config config;           // the configuration passed in, updated by date and configuration blocks
    unsigned char userStatus[UserSlotCount];  // the statuses passed in; a lock block sets slots 0..59
    QVector<Message> messages;
    int configBlocks = 0;    // configuration blocks decoded (the Configuration tab needs a refresh)
    bool resetRequired = false;  // a data error: the events above are empty, the window resets
};

// Decodes the first KeyImageUsedSize bytes of `image`. `config` and `userStatus`
// (UserSlotCount bytes) are the window's current values, which a key updates only in part.
Decoded ParseEventsBuffer(const unsigned char *image, const Config &config, const unsigned char *userStatus);

// One configuration block whose type byte is at payload[start] (`payload`: PayloadSize bytes).
// A keypad block sets the keypad fields of `config`; a lock block sets the lock fields and
// slots 0..59 of `userStatus`, from fixed payload positions. Returns length + 3, the distance
// from the type byte to the next separator, or BlockOutsidePayload.
int ParseConfig(const unsigned char *payload, int start, int length, Config &config, unsigned char *userStatus);

// One events block whose type byte is at payload[start]: appends its 6-byte records to
// `keypadEvents` (device 126) or `lockEvents`. Returns length + 3 or BlockOutsidePayload.
int ParseEvents(const unsigned char *payload, int start, int length, EventList &keypadEvents, EventList &lockEvents);

}  // namespace KeyImage
