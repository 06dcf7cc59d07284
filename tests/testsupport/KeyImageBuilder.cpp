#include "testsupport/KeyImageBuilder.h"

namespace {
constexpr int ImageSize = 8192;
constexpr int BlockSize = 128;
constexpr int BlockData = 126;
constexpr int BlockCount = ImageSize / BlockSize;
}  // namespace

KeyImageBuilder::KeyImageBuilder(quint8 family)
{
    const quint16 check = quint16(0x7635 - (family * 256 + 1));
    bytes = QByteArray("AUDT", 4);
    bytes += char(family);
    bytes += QByteArray::fromHex("010020");
    bytes += char(check >> 8);
    bytes += char(check & 0xFF);
    bytes += QByteArray::fromHex("01010300");
    bytes += QByteArray(32 - bytes.size(), '\0');
}

KeyImageBuilder &KeyImageBuilder::block(quint8 type, const QByteArray &body)
{
    bytes += '\0';
    bytes += char(type);
    bytes += char(body.size() >> 8);
    bytes += char(body.size() & 0xFF);
    bytes += body;
    return *this;
}

KeyImageBuilder &KeyImageBuilder::date(int year, int month, int day, int hour, int minute, int second)
{
    const char body[6] = {char(year - 2000), char(month), char(day), char(hour), char(minute), char(second)};
    return block(0x40, QByteArray(body, 6));
}

KeyImageBuilder &KeyImageBuilder::events(quint8 device, const QVector<Record> &records)
{
    QByteArray body(1, char(device));
    for (const Record &r : records) {
        const char rec[6] = {char(r.time >> 24), char(r.time >> 16), char(r.time >> 8), char(r.time), char(r.code),
                             char(r.user)};
        body += QByteArray(rec, 6);
    }
    return block(0x41, body);
}

KeyImageBuilder &KeyImageBuilder::keypadConfig(const QByteArray &text)
{
    return block(0x42, char(126) + text.leftJustified(32, ' ', true));
}

KeyImageBuilder &KeyImageBuilder::lockConfig(quint8 lock, const QByteArray &text, int bodyLength)
{
    QByteArray body = char(lock) + text.leftJustified(58, ' ', true);
    if (body.size() < bodyLength)
        body += QByteArray(bodyLength - body.size(), '\0');
    return block(0x42, body);
}

KeyImageBuilder &KeyImageBuilder::end()
{
    bytes += QByteArray(2, '\0');
    return *this;
}

KeyImageBuilder &KeyImageBuilder::set(int pos, const QByteArray &data)
{
    if (bytes.size() < pos + data.size())
        bytes += QByteArray(pos + data.size() - bytes.size(), '\0');
    bytes.replace(pos, data.size(), data);
    return *this;
}

quint16 KeyImageBuilder::checksum(const char *data)
{
    quint16 sum = 0;
    for (int i = 0; i < BlockData; i += 2)
        sum = quint16(sum + ((quint8(data[i]) << 8) | quint8(data[i + 1])));
    return quint16(~sum);
}

QByteArray KeyImageBuilder::image(int minBlocks) const
{
    QByteArray image(ImageSize, char(0x55));
    const int used = qMin(BlockCount, qMax(minBlocks, (bytes.size() + BlockData - 1) / BlockData));
    for (int b = 0; b < used; ++b) {
        QByteArray block = bytes.mid(b * BlockData, BlockData).leftJustified(BlockData, '\0');
        const quint16 sum = checksum(block.constData());
        block += char(sum >> 8);
        block += char(sum & 0xFF);
        image.replace(b * BlockSize, BlockSize, block);
    }
    return image;
}

void KeyImageBuilder::breakChecksum(QByteArray &image, int block)
{
    // Off by 16: a change of 1 could turn the sum 0xFFFF into 0x0000, which is good too.
    image[block * BlockSize + BlockData + 1] = char(image.at(block * BlockSize + BlockData + 1) ^ 0x10);
}

void KeyImageBuilder::blankBlock(QByteArray &image, int block)
{
    image.replace(block * BlockSize, BlockSize, QByteArray(BlockSize, char(0x55)));
}
