/*
 * Turns an AuditState into a Content snapshot and back, and a Content into the bytes of an .aud
 * file and back. capture() copies every buffer, serialize() lays them out behind the kind,
 * reserved byte, length and label, and appends the MD5 of the main block, and save() hands those
 * bytes to FileWriting::replaceWith(). AuditFileReader reads the same layout block by block,
 * keeping the first failure in m_error and m_errorString, then compares the digest of the main
 * block as read with the stored one. restore() then copies what was read into an AuditState,
 * zero-filling short blocks.
 */
#include "documents/AuditFile.h"

#include "audit/AuditState.h"
#include "documents/FileWriting.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace AuditFile {

namespace {

QByteArray bytesOf(const unsigned char *data, std::size_t size)
{
    // The bytes are copied into the array; the sizes used here are at most 45000, so the int cast
    // keeps them whole.
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// `size` bytes of `block` into `out`, cut or zero-padded.
void appendBlock(QByteArray &out, const QByteArray &block, std::size_t size)
{
    // For example, a 100-byte block at size 112 appends 100 bytes and 12 zeros, while a 200-byte
    // block appends its first 112 bytes and no zeros.
    const int taken = std::min(block.size(), int(size));
    out.append(block.constData(), taken);
    out.append(int(size) - taken, '\0');
}

// What the file supplied of a block into its buffer, the rest zero-filled.
void copyZeroFilled(unsigned char *buffer, std::size_t size, const QByteArray &block)
{
    // For example, a 40000-byte event block read from a short file fills the first 40000 bytes of
    // the 45000-byte buffer and zeroes the last 5000.
    const std::size_t taken = std::min(std::size_t(block.size()), size);
    std::memcpy(buffer, block.constData(), taken);
    std::memset(buffer + taken, 0, size - taken);
}

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

}  // namespace

// Every buffer is copied whatever directAudit says; serialize() picks the ones its kind stores. A
// fresh snapshot always has a device code, so hasDeviceCode is set.
Content capture(const AuditState &audit, const QString &label, unsigned char deviceCode)
{
    Content content;
    content.directAudit = audit.directAudit;
    content.label = label;
    content.keyImage = bytesOf(audit.keyImage, KeyImageUsedSize);
    content.deviceCode = deviceCode;
    content.hasDeviceCode = true;
    content.eventBuffer = bytesOf(audit.eventBuffer, EventBufferSize);
    content.timeLock[0] = bytesOf(audit.timeLockBuffer1, TimeLockStoredSize);
    content.timeLock[1] = bytesOf(audit.timeLockBuffer2, TimeLockStoredSize);
    content.timeLock[2] = bytesOf(audit.timeLockBuffer3, TimeLockStoredSize);
    content.closing = bytesOf(audit.closingBuffer, PeriodBufferSize);
    content.opening = bytesOf(audit.openingBuffer, PeriodBufferSize);
    content.dst = bytesOf(audit.dstBuffer, DstBufferSize);
    content.config = bytesOf(audit.configBuffer, ConfigBufferSize);
    return content;
}

void restore(const Content &content, AuditState &audit)
{
    audit.directAudit = content.directAudit;
    // A key audit restores only the key image; the direct-audit buffers keep what the caller left
    // in them.
    if (!content.directAudit) {
        copyZeroFilled(audit.keyImage, KeyImageUsedSize, content.keyImage);
        return;
    }
    copyZeroFilled(audit.eventBuffer, EventBufferSize, content.eventBuffer);
    copyZeroFilled(audit.timeLockBuffer1, TimeLockStoredSize, content.timeLock[0]);
    copyZeroFilled(audit.timeLockBuffer2, TimeLockStoredSize, content.timeLock[1]);
    copyZeroFilled(audit.timeLockBuffer3, TimeLockStoredSize, content.timeLock[2]);
    copyZeroFilled(audit.closingBuffer, PeriodBufferSize, content.closing);
    copyZeroFilled(audit.openingBuffer, PeriodBufferSize, content.opening);
    copyZeroFilled(audit.dstBuffer, DstBufferSize, content.dst);
    copyZeroFilled(audit.configBuffer, ConfigBufferSize, content.config);
}

QByteArray encodeLabel(const QString &label)
{
    // For example, a 130-unit label whose 127th unit is a high surrogate keeps 126 units, 252
    // bytes, so the length byte never exceeds 254.
    int units = label.size();
    if (units > MaxLabelUnits) {
        units = MaxLabelUnits;
        if (label.at(units - 1).isHighSurrogate())
            --units;  // keep the pair whole by leaving it out
    }
    QByteArray bytes;
    bytes.reserve(2 * units);
    for (int i = 0; i < units; ++i) {
        const ushort unit = label.at(i).unicode();
        // Low byte first: UTF-16LE, with no byte-order mark written.
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes;
}

QString decodeLabel(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Rounded down to even, so 7 bytes decode as 3 units and the odd last byte is dropped.
    const int size = bytes.size() & ~1;
    bool bigEndian = false;
    int start = 0;
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
        bigEndian = true;
        start = 2;
    } else if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        start = 2;
    }
    QString label;
    label.reserve((size - start) / 2);
    for (int i = start; i < size; i += 2) {
        // For example, 41 00 gives 0x0041; after FE FF, the pair 00 41 gives 0x0041 too.
        const ushort unit = bigEndian ? ushort(data[i] << 8 | data[i + 1]) : ushort(data[i + 1] << 8 | data[i]);
        label.append(QChar(unit));
    }
    return label;
}

QByteArray serialize(const Content &content)
{
    const QByteArray label = encodeLabel(content.label);
    QByteArray out;
    // Exactly the final size: the fixed part of the kind plus the label bytes.
    out.reserve(int((content.directAudit ? DirectFileSize : KeyFileSize) + std::size_t(label.size())));
    out.append(char(content.directAudit ? DirectAuditKind : KeyAuditKind));
    out.append('\0');
    out.append(char(label.size()));
    out.append(label);
    if (content.directAudit) {
        out.append(char(content.deviceCode));
        // The start of the padded event block, so the digest covers exactly the 45000 bytes
        // written, padding included.
        const int eventsAt = out.size();
        appendBlock(out, content.eventBuffer, EventBufferSize);
        // The raw view points into `out` without a copy, so the digest is taken at once, before
        // later appends could move that storage.
        const QByteArray digest = md5(QByteArray::fromRawData(out.constData() + eventsAt, int(EventBufferSize)));
        for (const QByteArray &weekly : content.timeLock)
            appendBlock(out, weekly, TimeLockStoredSize);
        appendBlock(out, content.closing, PeriodBufferSize);
        appendBlock(out, content.opening, PeriodBufferSize);
        appendBlock(out, content.dst, DstBufferSize);
        appendBlock(out, content.config, ConfigBufferSize);
        // The digest goes last, after the blocks it does not cover, where the reader expects it.
        out.append(digest);
    } else {
        const int imageAt = out.size();
        appendBlock(out, content.keyImage, KeyImageUsedSize);
        // Same for a key audit: the digest covers the 8192 padded image bytes and follows them.
        out.append(md5(QByteArray::fromRawData(out.constData() + imageAt, int(KeyImageUsedSize))));
    }
    return out;
}

bool write(QIODevice *device, const Content &content)
{
    return FileWriting::writeAll(device, serialize(content));
}

bool save(const QString &path, const Content &content, QString *errorMessage)
{
    QString reason;
    if (FileWriting::replaceWith(path, serialize(content), &reason))
        return true;
    // `errorMessage` is optional; the reason comes from replaceWith().
    if (errorMessage) {
        *errorMessage = QCoreApplication::translate("MainWindow", "Unable to save the audit to %1:\n%2")
                            .arg(QDir::toNativeSeparators(path), reason);
    }
    return false;
}

}  // namespace AuditFile

using namespace AuditFile;

// Once m_error is set, readBlock() stops reading, so every later block of the same read comes back
// empty.
void AuditFileReader::raiseError(const QString &message)
{
    if (m_error)
        return;  // the first failure is the one to tell
    m_error = true;
    m_errorString = message;
}

QByteArray AuditFileReader::readBlock(QIODevice *device, std::size_t size)
{
    // Allocated at full size, then truncated to what arrived, so no uninitialized byte is ever
    // returned.
    QByteArray block(int(size), Qt::Uninitialized);
    int got = 0;
    // Partial reads are taken as they come; the loop ends at the full size, at end of data, or on
    // an error.
    while (!m_error && got < block.size()) {
        const qint64 n = device->read(block.data() + got, block.size() - got);
        // A negative count is a device error and ends the block; a count of 0 is end of data,
        // which leaves a short block and no error.
        if (n < 0)
            raiseError(device->errorString());
        if (n <= 0)
            break;
        got += int(n);
    }
    block.truncate(got);
    return block;
}

bool AuditFileReader::readFile(const QString &path, Content &content)
{
    // Reset on each call, so one reader can read several files.
    m_error = false;
    m_errorString.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file reads as empty: a direct audit with nothing in it.
        content = Content();
        // errorString() then tells why the open failed; the header kind defaults to direct.
        raiseError(file.errorString());
        return false;
    }
    return read(&file, content);
}

bool AuditFileReader::read(QIODevice *device, Content &content)
{
    m_error = false;
    m_errorString.clear();
    // Cleared first, so nothing of a previous read survives in fields this file does not reach.
    content = Content();

    const QByteArray header = readBlock(device, 2);  // kind, reserved
    const QByteArray length = readBlock(device, 1);
    // A file that ends before the length byte has an empty label.
    const std::size_t labelSize = length.isEmpty() ? 0 : static_cast<unsigned char>(length.at(0));
    content.label = decodeLabel(readBlock(device, labelSize));
    // Only a first byte of 1 means a key audit: an empty file, or a kind of 2 or 7, reads as
    // direct.
    content.directAudit = header.isEmpty() || header.at(0) != char(KeyAuditKind);

    QByteArray mainBlock;
    if (content.directAudit) {
        const QByteArray code = readBlock(device, 1);
        // False when the file ends right after the label; the code then reads as 0.
        content.hasDeviceCode = !code.isEmpty();
        content.deviceCode = content.hasDeviceCode ? static_cast<unsigned char>(code.at(0)) : 0;
        content.eventBuffer = readBlock(device, EventBufferSize);
        for (QByteArray &weekly : content.timeLock)
            weekly = readBlock(device, TimeLockStoredSize);
        content.closing = readBlock(device, PeriodBufferSize);
        content.opening = readBlock(device, PeriodBufferSize);
        content.dst = readBlock(device, DstBufferSize);
        content.config = readBlock(device, ConfigBufferSize);
        // The digest is checked over the event block as read, short or not.
        mainBlock = content.eventBuffer;
    } else {
        content.keyImage = readBlock(device, KeyImageUsedSize);
        mainBlock = content.keyImage;
    }

    QByteArray stored = readBlock(device, DigestSize);
    // For example, a file that ends 10 bytes into the digest gets 6 zeros, so the comparison is
    // always between 16-byte values.
    stored.append(int(DigestSize) - stored.size(), '\0');
    if (md5(mainBlock) != stored)
        raiseError(QStringLiteral("The digest does not match the audit data"));
    // An earlier read or open error fails the file even when the digests match.
    return !m_error;
}
