// libFuzzer target: the Dallas key image decoder on arbitrary key contents.
// Built and run by scripts/fuzz.sh under AddressSanitizer and UndefinedBehaviorSanitizer.
#include "audit/KeyImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    return 0;
}
