/*
 * Checks how audits are written to and read from files. An AuditState filled with seeded random or
 * patterned bytes is captured with a label and a device code into a Content, which is serialized,
 * saved, or written to a FailingDevice that stops after a set number of bytes. AuditFileReader
 * reads it back from a QBuffer, a file or such a device. The layout pinned here is a kind byte, a
 * reserved byte, the label length L in bytes, the UTF-16 label, a device code in direct audits
 * only, the blocks, and an MD5 digest of the main block only. Further cases cover which byte
 * changes the digest catches, short, foreign and unopenable input, and the messages save() gives
 * on a full disk or a read-only folder.
 */
#include "audit/AuditState.h"
#include "documents/AuditFile.h"
#include "testsupport/FailingDevice.h"
#include "testsupport/TestSupport.h"
#include "testsupport/TmpfsMount.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

using AuditFile::Content;

namespace {

// Every buffer of the audit filled with seeded random bytes.
// Calls fill(buffer, size) on every raw buffer of the audit.
template <typename Fill>
void forEachBuffer(AuditState &audit, Fill fill)
{
    // sizeof takes whole buffers, so the weekly buffers are filled past the 112 bytes a file
    // stores, and keyImage past the 8192 bytes it stores.
    fill(audit.keyImage, sizeof audit.keyImage);
    fill(audit.eventBuffer, sizeof audit.eventBuffer);
    fill(audit.timeLockBuffer1, sizeof audit.timeLockBuffer1);
    fill(audit.timeLockBuffer2, sizeof audit.timeLockBuffer2);
    fill(audit.timeLockBuffer3, sizeof audit.timeLockBuffer3);
    fill(audit.closingBuffer, sizeof audit.closingBuffer);
    fill(audit.openingBuffer, sizeof audit.openingBuffer);
    fill(audit.dstBuffer, sizeof audit.dstBuffer);
    fill(audit.configBuffer, sizeof audit.configBuffer);
}

// Every buffer of the audit filled with seeded random bytes.
std::unique_ptr<AuditState> randomAudit(bool direct, quint32 seed)
{
    // The same seed always gives the same bytes, so sampleFile(direct, seed) is the same file on
    // every call, and rows can compare an original against a changed copy.
    auto audit = std::make_unique<AuditState>();
    QRandomGenerator rng(seed);
    forEachBuffer(*audit, [&rng](unsigned char *buffer, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = static_cast<unsigned char>(rng.bounded(256));
    });
    // Set after filling, because fill only touches the raw buffers.
    audit->directAudit = direct;
    return audit;
}

// With the default label "AB" (L = 4), a key file is 8211 + 4 = 8215 bytes and a direct file 46247
// + 4 = 46251 bytes; byteChanges_data and shortAndForeignFiles_data take their offsets from these
// sizes.
QByteArray sampleFile(bool direct, quint32 seed = 7, const QString &label = QStringLiteral("AB"))
{
    return AuditFile::serialize(AuditFile::capture(*randomAudit(direct, seed), label, AuditFile::LockDeviceCode));
}

// Returns the raw 16-byte digest, the same form as the last 16 bytes of a file, not hex text.
QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// consumed is the buffer's position after the read, which shows how many bytes the reader took,
// even when it gave up early or ignored trailing bytes.
bool readBytes(const QByteArray &bytes, Content &content, qint64 *consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AuditFileReader reader;
    const bool valid = reader.read(&buffer, content);
    if (consumed)
        *consumed = buffer.pos();
    return valid;
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was accepted and flushed; fullDiskKeepsTheOldFile relies on this to
// know the filler really took the space.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Compares a fixed number of bytes, so buffers longer than what a file stores are only checked
// over their stored part.
bool sameBytes(const unsigned char *a, const unsigned char *b, std::size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

// The texts save() gives for a failure: the file, then the system's reason.
void verifySaveMessage(const QString &message, const QString &path, const QString &reason)
{
    // The path is expected in native separator form inside the message.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

// The C library's text for an errno value, such as the one for ENOSPC, EROFS or EACCES, to look
// for inside save()'s message.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

class TestAuditFile : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a fresh application folder set up by TestSupport.
    void init() { TestSupport::useFreshApplicationDir(); }

    void roundTrip_data();
    void roundTrip();
    void layout_data();
    void layout();
    void byteChanges_data();
    void byteChanges();
    void shortAndForeignFiles_data();
    void shortAndForeignFiles();
    void unopenableFiles_data();
    void unopenableFiles();
    void storedLabels_data();
    void storedLabels();
    void longLabels_data();
    void longLabels();
    void restoreZeroFillsWhatIsMissing();

    void failingWrite_data();
    void failingWrite();
    void failingRead_data();
    void failingRead();
    void readErrorIsNotTakenForAShortFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolder_data();
    void readOnlyFolder();
};

// Device codes 0x01 and 0x7E are both tried; 127 UTF-16 units is the longest label kept, stored as
// L = 254.
void TestAuditFile::roundTrip_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("deviceCode");

    QTest::newRow("key, empty label") << false << QString() << 0x01;
    QTest::newRow("key, label AB") << false << QStringLiteral("AB") << 0x01;
    QTest::newRow("direct from the keypad, empty label") << true << QString() << 0x7E;
    QTest::newRow("direct from a lock, 43 characters")
        << true << QStringLiteral("Downloaded on 12/03/2024 at 14.07.09 (Lock)") << 0x01;
    QTest::newRow("direct, accents and a surrogate pair")
        << true << QStringLiteral("T\u00e9l\u00e9chargement \u00e0 14h \U0001F512") << 0x7E;
    QTest::newRow("key, 127 units") << false << QString(127, QLatin1Char('x')) << 0x01;
}

// Save, reopen, save again: the same bytes, and the buffers as they were.
void TestAuditFile::roundTrip()
{
    QFETCH(bool, direct);
    QFETCH(QString, label);
    QFETCH(int, deviceCode);

    // Seed 11 makes the buffers differ from those of sampleFile's default seed 7.
    const auto audit = randomAudit(direct, 11);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("audit.aud"));
    QString error;
    QVERIFY2(AuditFile::save(path, AuditFile::capture(*audit, label, uchar(deviceCode)), &error), qPrintable(error));

    const QByteArray saved = fileBytes(path);
    // Each label unit takes 2 bytes. For example, "AB" in a direct file gives 46247 + 4 = 46251
    // and an empty label in a key file gives 8211.
    QCOMPARE(std::size_t(saved.size()), (direct ? 46247u : 8211u) + 2u * std::size_t(label.size()));
    // The third byte holds the label length in bytes, not in characters, so a surrogate pair
    // counts 4.
    QCOMPARE(int(uchar(saved.at(2))), 2 * label.size());

    Content content;
    AuditFileReader reader;
    QVERIFY2(reader.readFile(path, content), qPrintable(reader.errorString()));
    QVERIFY(!reader.hasError());
    QCOMPARE(content.directAudit, direct);
    QCOMPARE(content.label, label);
    // Serializing what was read must give back every saved byte, including label, device code and
    // digest.
    QCOMPARE(AuditFile::serialize(content), saved);

    auto reopened = std::make_unique<AuditState>();
    // Starts with the opposite kind, so the check below proves restore() sets directAudit from the
    // content.
    reopened->directAudit = !direct;
    AuditFile::restore(content, *reopened);
    QCOMPARE(reopened->directAudit, direct);
    // Only stored lengths are compared: 112 bytes of each weekly buffer, and KeyImageUsedSize of
    // the key image, because bytes beyond those are not in the file.
    if (direct) {
        // A device code is only stored in direct files, so it is only checked for them.
        QCOMPARE(int(content.deviceCode), deviceCode);
        QVERIFY(content.hasDeviceCode);
        QVERIFY(sameBytes(reopened->eventBuffer, audit->eventBuffer, EventBufferSize));
        QVERIFY(sameBytes(reopened->timeLockBuffer1, audit->timeLockBuffer1, TimeLockStoredSize));
        QVERIFY(sameBytes(reopened->timeLockBuffer2, audit->timeLockBuffer2, TimeLockStoredSize));
        QVERIFY(sameBytes(reopened->timeLockBuffer3, audit->timeLockBuffer3, TimeLockStoredSize));
        QVERIFY(sameBytes(reopened->closingBuffer, audit->closingBuffer, PeriodBufferSize));
        QVERIFY(sameBytes(reopened->openingBuffer, audit->openingBuffer, PeriodBufferSize));
        QVERIFY(sameBytes(reopened->dstBuffer, audit->dstBuffer, DstBufferSize));
        QVERIFY(sameBytes(reopened->configBuffer, audit->configBuffer, ConfigBufferSize));
    } else {
        QVERIFY(sameBytes(reopened->keyImage, audit->keyImage, KeyImageUsedSize));
    }

    // Saving over the existing file with the content just read must give the same bytes again.
    QVERIFY(AuditFile::save(path, content, &error));
    QCOMPARE(fileBytes(path), saved);
}

// Every buffer holds its own byte value, so each offset shows exactly where a block starts. Key:
// image at 3 + 4 = 7, digest at 7 + 8192 = 8199. Direct: eventBuffer at 8, then 45008 + 112 steps,
// closing 45344, opening 45344 + 240 = 45584, daylight saving 45824, configuration 45824 + 155 =
// 45979, digest 45979 + 256 = 46235.
void TestAuditFile::layout_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // Label "AB" (L = 4); every buffer filled with its own byte value, see layout().
    const QByteArray keyImage(8192, '\x11');
    const QByteArray events(45000, '\x22');
    // Kind 1, reserved 0, L = 4, then "AB" in little-endian UTF-16; the one image byte after them
    // proves the image starts right at offset 7.
    QTest::newRow("key header and label")
        << false << 0 << QByteArray::fromHex("01000441004200") + keyImage.left(1);
    QTest::newRow("key image") << false << 7 << keyImage;
    QTest::newRow("key digest, at the end") << false << 8199 << md5(keyImage);

    QTest::newRow("direct header, label, deviceCode")
        << true << 0 << QByteArray::fromHex("020004410042007e") + events.left(1);
    QTest::newRow("eventBuffer") << true << 8 << events;
    QTest::newRow("weekly 1") << true << 45008 << QByteArray(112, '\x31');
    QTest::newRow("weekly 2") << true << 45120 << QByteArray(112, '\x32');
    QTest::newRow("weekly 3") << true << 45232 << QByteArray(112, '\x33');
    QTest::newRow("closing") << true << 45344 << QByteArray(240, '\x40');
    QTest::newRow("opening") << true << 45584 << QByteArray(240, '\x50');
    QTest::newRow("daylight saving") << true << 45824 << QByteArray(155, '\x60');
    QTest::newRow("configuration") << true << 45979 << QByteArray(256, '\x70');
    QTest::newRow("direct digest, at the end") << true << 46235 << md5(events);
}

void TestAuditFile::layout()
{
    QFETCH(bool, direct);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);

    auto audit = std::make_unique<AuditState>();
    audit->directAudit = direct;
    std::memset(audit->keyImage, 0x11, sizeof audit->keyImage);
    std::memset(audit->eventBuffer, 0x22, sizeof audit->eventBuffer);
    // Bytes 112.. of the weekly buffers are not stored: the next block follows at 112.
    std::memset(audit->timeLockBuffer1, 0x3F, sizeof audit->timeLockBuffer1);
    // If any 0x3F byte past TimeLockStoredSize reached the file, the 112 bytes of 0x31 would not
    // be followed directly by 0x32 at 45120.
    std::memset(audit->timeLockBuffer1, 0x31, TimeLockStoredSize);
    std::memset(audit->timeLockBuffer2, 0x3F, sizeof audit->timeLockBuffer2);
    std::memset(audit->timeLockBuffer2, 0x32, TimeLockStoredSize);
    std::memset(audit->timeLockBuffer3, 0x3F, sizeof audit->timeLockBuffer3);
    std::memset(audit->timeLockBuffer3, 0x33, TimeLockStoredSize);
    std::memset(audit->closingBuffer, 0x40, sizeof audit->closingBuffer);
    std::memset(audit->openingBuffer, 0x50, sizeof audit->openingBuffer);
    std::memset(audit->dstBuffer, 0x60, sizeof audit->dstBuffer);
    std::memset(audit->configBuffer, 0x70, sizeof audit->configBuffer);

    const QByteArray file =
        AuditFile::serialize(AuditFile::capture(*audit, QStringLiteral("AB"), AuditFile::KeypadDeviceCode));
    // The kind chooses the size: 8215 for a key audit, 46251 for a direct one, both with L = 4.
    QCOMPARE(file.size(), direct ? 46251 : 8215);
    // Compared as hex so that a failure shows readable bytes.
    QCOMPARE(file.mid(offset, expected.size()).toHex(), expected.toHex());
}

// XOR 0x5A always changes a byte. Only bytes of the digested block or of the digest make a file
// invalid; the label, device code and other blocks are kept on resave. The reserved byte and the
// kind are written back as they were: any kind but 1 reads as direct and is saved as 2, and a key
// file whose kind becomes 2 is read with the direct layout, so its digest fails.
void TestAuditFile::byteChanges_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");         // the byte's new value; -1: the old one XOR 0x5A
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("keptOnResave");  // saving what was read gives the changed file again

    // Label "AB" (L = 4): key image at 7, digest at 8199; direct: deviceCode at 7, eventBuffer
    // at 8, weekly blocks at 45008, 45120, 45232, closing 45344, opening 45584, daylight saving
    // 45824, configuration 45979, digest 46235..46250.
    QTest::newRow("key: reserved byte") << false << 1 << 9 << true << false;
    QTest::newRow("key: label") << false << 4 << -1 << true << true;
    QTest::newRow("key: first byte of the image") << false << 7 << -1 << false << false;
    QTest::newRow("key: last byte of the image") << false << 8198 << -1 << false << false;
    QTest::newRow("key: digest") << false << 8214 << -1 << false << false;
    QTest::newRow("key: kind 1 -> 2") << false << 0 << 2 << false << false;

    QTest::newRow("direct: kind 2 -> 3 reads as direct") << true << 0 << 3 << true << false;
    QTest::newRow("direct: kind 2 -> 0 reads as direct") << true << 0 << 0 << true << false;
    QTest::newRow("direct: kind 2 -> 255 reads as direct") << true << 0 << 255 << true << false;
    QTest::newRow("direct: kind 2 -> 1") << true << 0 << 1 << false << false;
    QTest::newRow("direct: reserved byte") << true << 1 << 0xFF << true << false;
    QTest::newRow("direct: label") << true << 6 << -1 << true << true;
    QTest::newRow("direct: deviceCode") << true << 7 << 0x7E << true << true;
    QTest::newRow("direct: first byte of eventBuffer") << true << 8 << -1 << false << false;
    QTest::newRow("direct: last byte of eventBuffer") << true << 45007 << -1 << false << false;
    QTest::newRow("direct: weekly 1") << true << 45008 << -1 << true << true;
    QTest::newRow("direct: weekly 2") << true << 45170 << -1 << true << true;
    QTest::newRow("direct: weekly 3, last byte") << true << 45343 << -1 << true << true;
    QTest::newRow("direct: closing") << true << 45344 << -1 << true << true;
    QTest::newRow("direct: opening, last byte") << true << 45823 << -1 << true << true;
    QTest::newRow("direct: daylight saving") << true << 45900 << -1 << true << true;
    QTest::newRow("direct: configuration") << true << 45979 << -1 << true << true;
    QTest::newRow("direct: configuration, last byte") << true << 46234 << -1 << true << true;
    QTest::newRow("direct: first digest byte") << true << 46235 << -1 << false << false;
    QTest::newRow("direct: last digest byte") << true << 46250 << -1 << false << false;
}

void TestAuditFile::byteChanges()
{
    QFETCH(bool, direct);
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(bool, valid);
    QFETCH(bool, keptOnResave);

    const QByteArray original = sampleFile(direct);
    QByteArray changed = original;
    // value < 0 picks the XOR case; otherwise the byte is set to the row's value.
    changed[offset] = char(value < 0 ? uchar(changed.at(offset)) ^ 0x5A : value);
    QVERIFY(changed != original);

    Content content;
    // A valid file must keep its kind, even when the kind byte was 3, 0 or 255. Resaving it gives
    // the changed bytes when that field is carried in Content, and the original ones when it is
    // rewritten, as with the reserved byte, which goes back to 0.
    QCOMPARE(readBytes(changed, content), valid);
    if (valid) {
        QCOMPARE(content.directAudit, direct);
        QCOMPARE(AuditFile::serialize(content), keptOnResave ? changed : original);
    }
}

// consumed shows the reader stops exactly where the file or the layout ends. For example, a key
// file cut at 4000 gives 4000 - 7 = 3993 image bytes, and a direct one cut at 20000 gives 20000 -
// 8 = 19992 eventBuffer bytes. An empty input leaves the content as a direct audit.
void TestAuditFile::shortAndForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("mainBlock");  // bytes of key image or eventBuffer read
    QTest::addColumn<int>("consumed");   // bytes the reader took from the file

    const QByteArray key = sampleFile(false);     // 8215 bytes
    const QByteArray direct = sampleFile(true);   // 46251 bytes
    QTest::newRow("empty") << QByteArray() << false << true << 0 << 0;
    QTest::newRow("kind byte only") << key.left(1) << false << false << 0 << 1;
    QTest::newRow("header only") << key.left(3) << false << false << 0 << 3;
    QTest::newRow("cut inside the label") << key.left(5) << false << false << 0 << 5;
    QTest::newRow("cut inside the key image") << key.left(4000) << false << false << 3993 << 4000;
    QTest::newRow("cut inside eventBuffer") << direct.left(20000) << false << true << 19992 << 20000;
    QTest::newRow("cut inside the configuration") << direct.left(46000) << false << true << 45000 << 46000;
    QTest::newRow("cut before the digest") << direct.left(46235) << false << true << 45000 << 46235;
    QTest::newRow("key, cut inside the digest") << key.left(8207) << false << false << 8192 << 8207;
    QTest::newRow("direct, last digest byte missing") << direct.chopped(1) << false << true << 45000 << 46250;
    QTest::newRow("bytes after the digest are not read") << direct + QByteArray(5000, '\x01') << true << true << 45000
                                                          << 46251;

    // Missing digest bytes count as 0: a whole file whose digest ends in 0 still passes
    // without that byte.
    auto audit = randomAudit(false, 3);
    // Tries values for the first two image bytes until the image's digest ends in a zero byte;
    // about one value in 256 gives one.
    for (int v = 0; v < 65536; ++v) {
        audit->keyImage[0] = uchar(v);
        audit->keyImage[1] = uchar(v >> 8);
        if (md5(QByteArray(reinterpret_cast<const char *>(audit->keyImage), 8192)).endsWith('\0'))
            break;
    }
    // With an empty label (L = 0) the file is 8211 bytes, so dropping the last byte leaves 8210
    // bytes consumed, yet the file still passes.
    const QByteArray zeroEnded = AuditFile::serialize(AuditFile::capture(*audit, QString(), 1));
    QTest::newRow("key, missing last digest byte that is 0") << zeroEnded.chopped(1) << true << false << 8192 << 8210;

    // Something else renamed .aud: read as a direct audit, no further than the layout goes.
    QByteArray foreign(1 << 20, '\0');
    QRandomGenerator rng(5);
    for (char &c : foreign)
        c = char(rng.bounded(256));
    foreign[0] = '\x89';
    foreign[2] = '\xFF';  // L = 255
    QTest::newRow("1 MiB foreign file") << foreign << false << true << 45000 << 46247 + 255;
}

void TestAuditFile::shortAndForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(bool, direct);
    QFETCH(int, mainBlock);
    QFETCH(int, consumed);

    Content content;
    qint64 taken = -1;
    QCOMPARE(readBytes(bytes, content, &taken), valid);
    QCOMPARE(content.directAudit, direct);
    // The main block is keyImage for key audits and eventBuffer for direct ones; its size shows
    // how much of it was read before input ran out.
    QCOMPARE((direct ? content.eventBuffer : content.keyImage).size(), mainBlock);
    QCOMPARE(taken, qint64(consumed));
}

void TestAuditFile::unopenableFiles_data()
{
    QTest::addColumn<QString>("name");
    // One row names a path that does not exist, the other a folder with an .aud name.
    QTest::newRow("missing") << QStringLiteral("missing.aud");
    QTest::newRow("a folder") << QStringLiteral("folder.aud");
}

// A file that cannot be opened reads as an empty direct audit, and is not valid.
void TestAuditFile::unopenableFiles()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The folder is made in every row; in the missing row it just sits beside the name that is
    // tried.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.aud")));

    Content content;
    // Stale values prove readFile() resets the content even when it cannot open the file.
    content.directAudit = false;
    content.label = QStringLiteral("stale");
    AuditFileReader reader;
    QVERIFY(!reader.readFile(dir.filePath(name), content));
    QVERIFY(reader.hasError());
    QVERIFY(!reader.errorString().isEmpty());
    QVERIFY(content.directAudit);
    QVERIFY(content.label.isEmpty());
    QVERIFY(content.eventBuffer.isEmpty());
}

// A leading FF FE marks little-endian and FE FF big-endian; with no mark the bytes are read as
// little-endian. A mark alone gives an empty label, and an odd last byte is dropped, so 255 bytes
// of 'a' give 127 units of 0x6161.
void TestAuditFile::storedLabels_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("label");

    QTest::newRow("none") << QByteArray() << QString();
    QTest::newRow("little-endian") << QByteArray("A\0B\0", 4) << QStringLiteral("AB");
    QTest::newRow("little-endian, byte-order mark") << QByteArray("\xFF\xFE" "A\0B\0", 6) << QStringLiteral("AB");
    QTest::newRow("big-endian, byte-order mark") << QByteArray("\xFE\xFF\0A\0B", 6) << QStringLiteral("AB");
    QTest::newRow("big-endian, Cyrillic and a pair")
        << QByteArray("\xFE\xFF\x04\x1F\x04\x40\xD8\x3D\xDD\x12", 10) << QStringLiteral("\u041F\u0440\U0001F512");
    QTest::newRow("little-endian pair") << QByteArray("\x3D\xD8\x12\xDD", 4) << QStringLiteral("\U0001F512");
    QTest::newRow("byte-order mark alone") << QByteArray("\xFE\xFF", 2) << QString();
    QTest::newRow("odd length: the last byte is dropped") << QByteArray("A\0B", 3) << QStringLiteral("A");
    QTest::newRow("255 bytes") << QByteArray(255, 'a') << QString(127, QChar(0x6161));
}

// Label bytes as another program may have stored them, inside an otherwise valid file.
void TestAuditFile::storedLabels()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, label);

    // With an empty label the header ends at 3, so the stored bytes go there and byte 2 gets their
    // count; the digest covers only the image, so the file stays valid.
    QByteArray file = sampleFile(false, 7, QString());
    file[2] = char(stored.size());
    file.insert(3, stored);

    Content content;
    QVERIFY(readBytes(file, content));
    QCOMPARE(content.label, label);
}

// A label keeps at most 127 UTF-16 units. With 126 units before a pair, the pair would end at unit
// 128, so it is dropped whole; with 125 units before it, it ends at 127 and is kept. 100 pairs
// keep 63, that is 126 units.
void TestAuditFile::longLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stored");

    const QString pair = QStringLiteral("\U0001F512");
    const QString x126(126, QLatin1Char('x'));
    QTest::newRow("127 units are kept") << QString(127, QLatin1Char('x')) << QString(127, QLatin1Char('x'));
    QTest::newRow("128 units: cut to 127") << QString(128, QLatin1Char('x')) << QString(127, QLatin1Char('x'));
    QTest::newRow("300 units: cut to 127") << QString(300, QLatin1Char('y')) << QString(127, QLatin1Char('y'));
    QTest::newRow("a pair across the cut is left out") << x126 + pair + QLatin1Char('z') << x126;
    QTest::newRow("a pair that ends at the cut is kept")
        << x126.left(125) + pair + QLatin1Char('z') << x126.left(125) + pair;
    QTest::newRow("only pairs: 63 of them") << pair.repeated(100) << pair.repeated(63);
}

void TestAuditFile::longLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, stored);

    // Both kinds store and cut the label the same way.
    for (bool direct : {false, true}) {
        const QByteArray file =
            AuditFile::serialize(AuditFile::capture(*randomAudit(direct, 2), label, AuditFile::LockDeviceCode));
        QCOMPARE(int(uchar(file.at(2))), 2 * stored.size());
        QCOMPARE(std::size_t(file.size()), (direct ? 46247u : 8211u) + 2u * std::size_t(stored.size()));
        Content content;
        QVERIFY(readBytes(file, content));
        QCOMPARE(content.label, stored);
    }
}

// Blocks a file did not supply in full are zero-filled; nothing else of the audit is touched.
void TestAuditFile::restoreZeroFillsWhatIsMissing()
{
    // Every buffer starts as 0xAA, so any byte restore() does not write stays visible as 0xAA.
    auto audit = std::make_unique<AuditState>();
    forEachBuffer(*audit, [](unsigned char *buffer, std::size_t size) { std::memset(buffer, 0xAA, size); });
    const QByteArray aa(16384, '\xAA');
    const QByteArray zeros(45000, '\0');
    // Copies a raw buffer into a QByteArray so whole buffers can be compared at once.
    auto bytes = [](const unsigned char *buffer, std::size_t size) {
        return QByteArray(reinterpret_cast<const char *>(buffer), int(size));
    };

    Content direct;
    direct.eventBuffer = QByteArray(10, '\x22');
    direct.timeLock[0] = QByteArray(5, '\x31');
    direct.config = QByteArray(300, '\x70');  // longer than its buffer: cut
    // The direct restore fills eventBuffer to 45000 bytes: 10 given and 44990 zeros. Weekly buffer
    // 1 becomes 5 given bytes and 107 zeros within its stored 112, and its last 56 bytes stay
    // 0xAA. The 300 configuration bytes are cut to 256, and the key image is left alone.
    AuditFile::restore(direct, *audit);
    QVERIFY(audit->directAudit);
    QCOMPARE(bytes(audit->eventBuffer, EventBufferSize), direct.eventBuffer + zeros.left(44990));
    QCOMPARE(bytes(audit->timeLockBuffer1, TimeLockBufferSize), direct.timeLock[0] + zeros.left(107) + aa.left(56));
    QCOMPARE(bytes(audit->timeLockBuffer2, TimeLockBufferSize), zeros.left(112) + aa.left(56));
    QCOMPARE(bytes(audit->closingBuffer, PeriodBufferSize), zeros.left(240));
    QCOMPARE(bytes(audit->dstBuffer, DstBufferSize), zeros.left(155));
    QCOMPARE(bytes(audit->configBuffer, ConfigBufferSize), QByteArray(256, '\x70'));
    QCOMPARE(bytes(audit->keyImage, KeyImageSize), aa);

    Content key;
    key.directAudit = false;
    key.keyImage = QByteArray(100, '\x11');
    // A key restore writes 100 given bytes and 8092 zeros, which fills 8192. The other 8192 bytes
    // of the 16384-byte key image stay 0xAA, and the direct buffers keep what the previous restore
    // gave them.
    AuditFile::restore(key, *audit);
    QVERIFY(!audit->directAudit);
    QCOMPARE(bytes(audit->keyImage, KeyImageSize), key.keyImage + zeros.left(8092) + aa.left(8192));
    QCOMPARE(bytes(audit->eventBuffer, 10), direct.eventBuffer);
}

// failAfter is how many bytes the device accepts before its writes fail; 8215 and 46251 are the
// full sizes with label "AB".
void TestAuditFile::failingWrite_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("failAfter");

    QTest::newRow("key: nothing written") << false << 0;
    QTest::newRow("key: inside the header") << false << 2;
    QTest::newRow("key: inside the label") << false << 5;
    QTest::newRow("key: inside the image") << false << 4000;
    QTest::newRow("key: inside the digest") << false << 8207;
    QTest::newRow("key: last byte") << false << 8214;
    QTest::newRow("key: room for all") << false << 8215;
    QTest::newRow("direct: inside eventBuffer") << true << 30000;
    QTest::newRow("direct: inside the configuration") << true << 46000;
    QTest::newRow("direct: last byte") << true << 46250;
    QTest::newRow("direct: room for all") << true << 46251;
}

void TestAuditFile::failingWrite()
{
    QFETCH(bool, direct);
    QFETCH(int, failAfter);

    const auto audit = randomAudit(direct, 9);
    const Content content = AuditFile::capture(*audit, QStringLiteral("AB"), AuditFile::LockDeviceCode);
    const QByteArray whole = AuditFile::serialize(content);
    FailingDevice device(failAfter);
    QVERIFY(device.open(QIODevice::WriteOnly));
    // write() must report success only when the device could take the whole file.
    const bool complete = failAfter >= whole.size();
    QCOMPARE(AuditFile::write(&device, content), complete);
    // Whatever was accepted before the failure must be the leading bytes of the file, in order.
    QCOMPARE(device.data(), whole.left(failAfter));
}

// Reads fail after failAfter bytes. Only rows where every byte can be read are valid; a failure at
// 8214 would otherwise look like a key file short by one digest byte.
void TestAuditFile::failingRead_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("failAfter");
    QTest::addColumn<bool>("valid");

    QTest::newRow("key: nothing readable") << false << 0 << false;
    QTest::newRow("key: inside the image") << false << 100 << false;
    QTest::newRow("key: before the last byte") << false << 8214 << false;
    QTest::newRow("key: all readable") << false << 8215 << true;
    QTest::newRow("direct: inside the label") << true << 4 << false;
    QTest::newRow("direct: inside the daylight-saving block") << true << 45900 << false;
    QTest::newRow("direct: all readable") << true << 46251 << true;
}

// A read error is not taken for the end of a short file: the file is not valid, whatever the
// digest bytes read before it.
void TestAuditFile::failingRead()
{
    QFETCH(bool, direct);
    QFETCH(int, failAfter);
    QFETCH(bool, valid);

    FailingDevice device(failAfter);
    device.setData(sampleFile(direct));
    QVERIFY(device.open(QIODevice::ReadOnly));
    Content content;
    AuditFileReader reader;
    QCOMPARE(reader.read(&device, content), valid);
    // hasError() and a non-empty errorString() go together with an invalid read, and neither with
    // a valid one.
    QCOMPARE(reader.hasError(), !valid);
    QCOMPARE(reader.errorString().isEmpty(), valid);
}

// A short file counts its missing digest bytes as 0, so a key audit file whose digest ends in a
// zero byte is valid without that byte. The same byte unreadable is a read error: not valid.
void TestAuditFile::readErrorIsNotTakenForAShortFile()
{
    QByteArray file;
    // Tries seeds from 1 until the key file's last byte, the last digest byte, is zero.
    for (quint32 seed = 1; !file.endsWith('\0'); ++seed)
        file = sampleFile(false, seed);
    const int lastByte = file.size() - 1;

    Content content;
    // Cut by that zero byte, the file still reads as valid, because missing digest bytes count as
    // 0.
    QVERIFY(readBytes(file.left(lastByte), content));

    // The same byte present but unreadable must make the read fail and set an error.
    FailingDevice device(lastByte);
    device.setData(file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    AuditFileReader reader;
    QVERIFY(!reader.read(&device, content));
    QVERIFY(reader.hasError());
}

void TestAuditFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("room");  // bytes free on the disk when saving

    // A direct file with 20480 or 40960 bytes of room can only be written in part, and a key file
    // with 4096; 0 leaves no room at all.
    QTest::newRow("existing file, no room") << true << true << 0;
    QTest::newRow("existing file, room for part of it") << true << true << 20480;
    QTest::newRow("existing file, key audit, one page of room") << true << false << 4096;
    QTest::newRow("new file, room for part of it") << false << true << 40960;
}

// A save that runs out of room leaves the old file as it was (or no file) and says why.
void TestAuditFile::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, existing);
    QFETCH(bool, direct);
    QFETCH(int, room);

    QTemporaryDir dir;
    // A 256 KiB tmpfs gives a disk that can be filled on purpose; where it cannot be mounted the
    // row is skipped.
    TmpfsMount disk(dir.path(), 256 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("a small disk cannot be mounted here: ") + disk.error()));

    const QString path = dir.filePath(QStringLiteral("audit.aud"));
    const QByteArray old = sampleFile(true, 1);
    if (existing)
        QVERIFY(writeBytes(path, old));
    // The filler takes all free space but room bytes, and the next line checks that exactly room
    // bytes remain.
    const qint64 free = QStorageInfo(dir.path()).bytesAvailable();
    QVERIFY(free > room);
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("filler")), QByteArray(int(free - room), '\0')));
    QCOMPARE(QStorageInfo(dir.path()).bytesAvailable(), qint64(room));

    QString message;
    // Label "new" and device code 1 make new content, different from the old file, so a partly
    // replaced file would show.
    QVERIFY(!AuditFile::save(path, AuditFile::capture(*randomAudit(direct, 2), QStringLiteral("new"), 1), &message));
    // The message must name the file and give the system's text for a full disk.
    verifySaveMessage(message, path, systemError(ENOSPC));
    QCOMPARE(QFile::exists(path), existing);
    if (existing)
        QCOMPARE(fileBytes(path), old);
    const QStringList expected = existing ? QStringList{"audit.aud", "filler"} : QStringList{"filler"};
    // Hidden files are listed too, so a temporary file left by the failed save would make the
    // listing differ.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestAuditFile::readOnlyFolder_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("existing file") << true;
}

void TestAuditFile::readOnlyFolder()
{
    QFETCH(bool, existing);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("audit.aud"));
    // A key file is used as the old content here, while the save attempt below writes a direct
    // audit.
    const QByteArray old = sampleFile(false, 1);
    // Root ignores permission bits, so as root the folder is a read-only mount.
    std::unique_ptr<TmpfsMount> mount;
    // Root ignores permission bits, so only a read-only mount can refuse root's writes; other
    // accounts get an owner-only read and search folder instead.
    if (geteuid() == 0) {
        mount = std::make_unique<TmpfsMount>(dir.path(), 64 * 1024);
        if (!mount->isMounted())
            QSKIP(qPrintable(QStringLiteral("a read-only folder cannot be mounted here: ") + mount->error()));
    }
    // The old file is written while the folder can still be written.
    if (existing)
        QVERIFY(writeBytes(path, old));
    if (mount)
        QVERIFY(mount->remountReadOnly());
    else
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    QString message;
    const bool saved = AuditFile::save(path, AuditFile::capture(*randomAudit(true, 2), QString(), 1), &message);
    // Write permission is given back before any check can end the test, because QTemporaryDir
    // needs it to remove the folder's contents.
    if (!mount)
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    // On a read-only mount an existing file is found not writable before anything is written;
    // otherwise the temporary file cannot be created.
    verifySaveMessage(message, path,
                      mount && existing ? QStringLiteral("is not writable") : systemError(mount ? EROFS : EACCES));
    // The failed save must leave the old file as it was, or no file at all.
    QCOMPARE(QFile::exists(path), existing);
    if (existing)
        QCOMPARE(fileBytes(path), old);
}

// Runs the tests with a QCoreApplication and no GUI application object.
QTEST_GUILESS_MAIN(TestAuditFile)
#include "tst_auditfile.moc"
