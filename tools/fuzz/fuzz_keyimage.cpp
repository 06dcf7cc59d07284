// libFuzzer target: the Dallas key image decoder on arbitrary key contents.
// Built and run by scripts/fuzz.sh under AddressSanitizer and UndefinedBehaviorSanitizer.
#include "audit/KeyImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The image of `payload` (PayloadSize bytes): 126 bytes to a block, each with its checksum.
std::vector<unsigned char> imageOf(const std::vector<unsigned char> &payload)
{
    std::vector<unsigned char> image(KeyImageUsedSize, 0);
    for (int b = 0; b < KeyImage::BlockCount; ++b) {
        unsigned char *block = image.data() + b * KeyImage::BlockSize;
        std::memcpy(block, payload.data() + b * KeyImage::BlockDataSize, KeyImage::BlockDataSize);
        const quint16 check = KeyImage::CalcCheck(block, KeyImage::BlockDataSize);
        block[KeyImage::BlockDataSize] = static_cast<unsigned char>(check >> 8);
        block[KeyImage::BlockDataSize + 1] = static_cast<unsigned char>(check & 0xFF);
    }
    return image;
}

// Off-by-one errors live at the payload's end, which random lengths seldom hit exactly. Here the
// input (from its second byte: type, length, body) is the last block of a chain, pushed by a
// filler events block so that it ends `data[0] % 8 - 4` bytes from the payload's end.
void decodeAtTheEnd(const uint8_t *data, size_t size)
{
    if (size < 4)
        return;
    const int reach = data[0] % 8 - 4;
    const int type = data[1];
    const int extent = type == KeyImage::BlockDate ? 10 : (data[2] << 8 | data[3]) + 4;
    const int filler = KeyImage::PayloadSize + reach - extent - 36;
    if (filler < 0)
        return;
    std::vector<unsigned char> payload(KeyImage::PayloadSize, 0);
    std::memcpy(payload.data(), "AUDT\x21", 5);
    payload[33] = KeyImage::BlockEvents;
    payload[34] = static_cast<unsigned char>(filler >> 8);
    payload[35] = static_cast<unsigned char>(filler & 0xFF);
    const size_t at = size_t(36 + filler + 1);  // after the separator of the input's block
    std::memcpy(payload.data() + at, data + 1, std::min(size - 1, payload.size() - at));
    const std::vector<unsigned char> image = imageOf(payload);
    unsigned char status[UserSlotCount] = {};
    KeyImage::ParseEventsBuffer(image.data(), Config(), status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input is the start of the key; the rest reads as zero blocks, which pass their check
    // and are not blank, so even a short input gives a payload that runs to its very end.
    // Exactly the key's size on the heap: a read past it is caught.
    std::vector<unsigned char> image(KeyImageUsedSize, 0);
    std::memcpy(image.data(), data, std::min(size, image.size()));
    unsigned char status[UserSlotCount] = {};
    const KeyImage::Decoded d = KeyImage::ParseEventsBuffer(image.data(), Config(), status);

    // Checksum errors, then at most one data error or empty key, last; a data error leaves
    // no events.
    const int final = int(d.messages.size()) - int(d.messages.count(KeyImage::Message::CrcError));
    const bool dataError = d.messages.contains(KeyImage::Message::DataError);
    if (final > 1 || (final == 1 && d.messages.last() == KeyImage::Message::CrcError))
        std::abort();
    if (d.resetRequired != dataError || (dataError && (!d.keypadEvents.isEmpty() || !d.lockEvents.isEmpty())))
        std::abort();

    // The block decoders on their own, with any start and length: they keep to the payload.
    if (size >= 4) {
        std::vector<unsigned char> payload(KeyImage::PayloadSize, 0);
        std::memcpy(payload.data(), data + 4, std::min(size - 4, payload.size()));
        const int start = int16_t(data[0] << 8 | data[1]);
        const int length = data[2] << 8 | data[3];
        Config config;
        EventList keypadEvents, lockEvents;
        KeyImage::ParseConfig(payload.data(), start, length, config, status);
        KeyImage::ParseEvents(payload.data(), start, length, keypadEvents, lockEvents);
    }
    decodeAtTheEnd(data, size);
    return 0;
}
