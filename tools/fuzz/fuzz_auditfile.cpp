// libFuzzer target for the audit file reader (built and run by scripts/fuzz.sh auditfile).
// Whatever the bytes, reading them must stay inside the input and inside the layout, copying
// the result into an audit must stay inside its buffers, and a file that reads as valid must
// save to bytes that read back as valid and save the same again.

#include "audit/AuditState.h"
#include "documents/AuditFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

bool readAll(const QByteArray &bytes, AuditFile::Content &content, qint64 *consumed)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AuditFileReader reader;
    const bool valid = reader.read(&buffer, content);
    *consumed = buffer.pos();
    return valid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static AuditState *const audit = new AuditState;  // 62 KB, kept across runs

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    AuditFile::Content content;
    qint64 consumed = 0;
    const bool valid = readAll(input, content, &consumed);
    // 255 label bytes and the direct layout are the most a reader may take.
    if (consumed > qint64(size) || consumed > qint64(AuditFile::DirectFileSize + 255))
        std::abort();
    AuditFile::restore(content, *audit);

    if (valid) {
        const QByteArray saved = AuditFile::serialize(content);
        AuditFile::Content again;
        if (!readAll(saved, again, &consumed) || consumed != saved.size() || AuditFile::serialize(again) != saved)
            std::abort();
    }
    return 0;
}
