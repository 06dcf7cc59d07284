#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

class QIODevice;
struct AuditState;

// The .aud audit file: one audit's raw buffers as collected, so that reopening it runs the same
// decoding as a fresh download. There is no magic number and no version; an MD5 digest over the
// main block (the key image, or the event buffer) tells a damaged or foreign file.
//
// Both kinds begin with the kind byte (1 key audit, 2 direct audit; on reading every value other
// than 1 means direct), a reserved 0 byte, the label length L (0..254 when written, 0..255
// read) and the label as L bytes of UTF-16LE without byte-order mark or terminator.
//   key audit:    key image (8192), digest (16)                          8211 + L bytes
//   direct audit: deviceCode (1), eventBuffer (45000), weekly time-lock blocks (3 x 112),
//                 closing (240), opening (240), daylight saving (155), configBuffer (256),
//                 digest (16)                                            46247 + L bytes
// Nothing but the main block is covered by the digest.
namespace AuditFile {

enum Kind : unsigned char { KeyAuditKind = 1, DirectAuditKind = 2 };

// deviceCode of a direct audit file: the keypad, or any lock (the lock's number is not kept).
constexpr unsigned char KeypadDeviceCode = 0x7E;
constexpr unsigned char LockDeviceCode = 0x01;

constexpr std::size_t DigestSize = 16;
constexpr int MaxLabelUnits = 127;     // UTF-16 code units that fit the one-byte length
constexpr std::size_t KeyFileSize = 8211;     // without the label
constexpr std::size_t DirectFileSize = 46247;  // without the label

// What one file carries. Blocks read from a file hold what the file supplied: a block of a
// short file is shorter than its buffer, and restore() zero-fills the rest.
struct Content
{
    bool directAudit = true;  // kind 2; false for a key audit file (kind 1)
    QString label;            // text of the download-date label when the audit was saved

    QByteArray keyImage;      // key audit: up to 8192 bytes

    // direct audit
    unsigned char deviceCode = 0;  // KeypadDeviceCode or LockDeviceCode when written; 0 when missing
    bool hasDeviceCode = false;    // the file had a byte for it
    QByteArray eventBuffer;        // up to 45000 bytes
    QByteArray timeLock[3];        // up to 112 bytes each: the stored part of the weekly buffers
    QByteArray closing;            // up to 240 bytes
    QByteArray opening;            // up to 240 bytes
    QByteArray dst;                // up to 155 bytes
    QByteArray config;             // up to 256 bytes
};

// A snapshot of `audit` for saving, of the kind its directAudit says. `label` is the text of the
// download-date label; `deviceCode` is KeypadDeviceCode when the audit came from the keypad,
// LockDeviceCode otherwise (used by direct audit files only).
Content capture(const AuditState &audit, const QString &label, unsigned char deviceCode);

// Copies what a file carried into `audit`: directAudit, and for a key audit file the first
// 8192 bytes of keyImage, for a direct audit file eventBuffer, the first 112 bytes of each weekly
// buffer, the closing, opening, daylight-saving and configuration buffers. Bytes the file did not
// supply become 0; every other byte of `audit` is left as it is (the caller has reset it).
void restore(const Content &content, AuditState &audit);

// The label as stored: UTF-16LE, at most MaxLabelUnits code units. A longer label is cut to 127
// units, or to 126 when the 127th would be the first half of a surrogate pair, so the stored
// text stays valid UTF-16.
QByteArray encodeLabel(const QString &label);

// Stored label bytes to text: little-endian unless the bytes begin with a byte-order mark
// (FF FE little-endian, FE FF big-endian), which is dropped. An odd last byte is ignored.
QString decodeLabel(const QByteArray &bytes);

// The whole file. Blocks shorter than their size are padded with zeros, longer ones cut.
QByteArray serialize(const Content &content);

// Writes serialize(content) to `device`, which is open for writing. False when the device takes
// less than all of it; its errorString() then tells why.
bool write(QIODevice *device, const Content &content);

// Saves `content` to `path` with FileWriting::replaceWith(): the file is replaced only once
// everything has been written, so an existing file is never left half-written. On failure (the folder is
// read-only, the disk is full, ...) returns false and sets `errorMessage` to a translated text
// naming the file and the reason, for a critical message box.
bool save(const QString &path, const Content &content, QString *errorMessage);

}  // namespace AuditFile

// Reads audit files. Every read takes what is there: a short file gives short blocks and no
// error of its own, and nothing is read beyond the blocks' sizes, whatever the file holds after
// them. The file is valid exactly when the MD5 digest of the main block as read equals the
// stored digest, stored bytes missing at the end of a short file counting as 0; a file that
// cannot be opened reads as empty. Every failure goes through raiseError(), so the result is
// the one flag hasError().
class AuditFileReader
{
public:
    // Reads the file at `path` into `content`. True when it is valid. On failure `content`
    // still holds what was read, directAudit included (taken from the header).
    bool readFile(const QString &path, AuditFile::Content &content);
    // The same from a device open for reading, read from its current position.
    bool read(QIODevice *device, AuditFile::Content &content);

    bool hasError() const { return m_error; }
    // Why the file is not valid, for diagnostics; the user is told "File not valid".
    QString errorString() const { return m_errorString; }

private:
    void raiseError(const QString &message);
    QByteArray readBlock(QIODevice *device, std::size_t size);

    bool m_error = false;
    QString m_errorString;
};
