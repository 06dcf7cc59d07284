#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// Builds Dallas audit key images for tests straight from the byte layout, without the
// application's code: a payload (32 header bytes, then a chain of "00 type length(2) body"
// blocks) cut into 126-byte pieces, each followed by its checksum word in a 128-byte block,
// and blank (0x55) blocks after the last one used.
class KeyImageBuilder
{
public:
    struct Record
    {
        quint32 time;  // seconds since 2000-01-01, stored big-endian
        quint8 code;
        quint8 user;
    };

    // The header of a created key for `family`, up to (not including) the first separator.
    explicit KeyImageBuilder(quint8 family = 0x21);

    KeyImageBuilder &date(int year, int month, int day, int hour, int minute, int second);
    KeyImageBuilder &events(quint8 device, const QVector<Record> &records);
    // Device 126 and the text, padded with spaces to 32 bytes.
    KeyImageBuilder &keypadConfig(const QByteArray &text);
    // Device `lock`, the text padded with spaces to 58 bytes, then zeros up to `bodyLength`.
    KeyImageBuilder &lockConfig(quint8 lock, const QByteArray &text, int bodyLength);
    // Any block: separator, type, the body's length, the body.
    KeyImageBuilder &block(quint8 type, const QByteArray &body);
    // Separator and end type.
    KeyImageBuilder &end();
    // Overwrites payload bytes from `pos` (the payload grows with zeros when needed).
    KeyImageBuilder &set(int pos, const QByteArray &bytes);

    const QByteArray &payload() const { return bytes; }
    int size() const { return bytes.size(); }

    // The 8192-byte image: the payload in at least `minBlocks` blocks (zero data beyond the
    // payload), every block with its checksum, then blank blocks.
    QByteArray image(int minBlocks = 0) const;

    // The checksum word of 126 data bytes: the complement of the sum of their big-endian words.
    static quint16 checksum(const char *data);
    // Makes the block fail its check (its data stay as they are).
    static void breakChecksum(QByteArray &image, int block);
    static void blankBlock(QByteArray &image, int block);

private:
    QByteArray bytes;
};
