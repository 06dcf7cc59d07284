#include "documents/XlsxExport.h"

#include "documents/FileWriting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zlib.h>

#include <cstring>

namespace XlsxExport {

namespace {

// 2000-01-01 00:00:00 UTC, the epoch of the devices' clocks: a fixed creation time keeps two
// exports of the same table identical.
constexpr time_t CreationTime = 946684800;

constexpr lxw_row_t HeadingRow = 1;  // row 2
constexpr lxw_col_t FirstColumn = 1;  // column B

// libxlsxwriter takes widths in characters and stores them with Excel's cell padding added
// (5 pixels over a 7-pixel digit). The earlier workbooks stored the widths themselves; asking for
// the width less the padding stores exactly that.
double storedAs(double width)
{
    return width - 5.0 / 7.0;
}

// Little-endian fields of a zip archive; false past the end.
bool readLe(const QByteArray &data, qint64 position, int bytes, quint32 *value)
{
    if (position < 0 || position + bytes > data.size())
        return false;
    unsigned char field[4] = {};
    std::memcpy(field, data.constData() + position, std::size_t(bytes));
    *value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        *value = (*value << 8) | field[i];
    return true;
}

// An XML part is whole when it ends by closing the element it opened first.
bool closesItsRoot(const QByteArray &xml)
{
    int start = 0;
    do {
        start = xml.indexOf('<', start) + 1;
    } while (start > 0 && start < xml.size() && (xml.at(start) == '?' || xml.at(start) == '!'));
    if (start <= 0)
        return false;
    int end = start;
    while (end < xml.size() && !std::strchr(" \t\r\n/>", xml.at(end)))
        ++end;
    return xml.trimmed().endsWith("</" + xml.mid(start, end - start) + '>');
}

bool inflateMember(const QByteArray &compressed, quint32 method, quint32 size, QByteArray *out)
{
    if (method == 0) {
        *out = compressed;
        return quint32(out->size()) == size;
    }
    if (method != Z_DEFLATED)
        return false;
    out->resize(int(size));
    z_stream stream = {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out->data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

// libxlsxwriter does not check its own writes (its part files, the archive): a full disk can
// leave a part or the archive cut short while the workbook is reported closed. The draft is read
// back: a complete central directory, every member inflating to its size and checksum, every XML
// part closing its root element.
bool archiveIsComplete(const QByteArray &zip)
{
    constexpr quint32 EndSignature = 0x06054b50, EntrySignature = 0x02014b50, LocalSignature = 0x04034b50;
    constexpr int EndSize = 22;
    qint64 end = zip.size() - EndSize;
    quint32 value = 0;
    while (end >= 0 && end >= zip.size() - EndSize - 0xFFFF && !(readLe(zip, end, 4, &value) && value == EndSignature))
        --end;
    quint32 entries = 0, directorySize = 0, directoryOffset = 0;
    if (end < 0 || !readLe(zip, end + 10, 2, &entries) || !readLe(zip, end + 12, 4, &directorySize)
        || !readLe(zip, end + 16, 4, &directoryOffset) || qint64(directoryOffset) + directorySize != end || entries == 0)
        return false;

    qint64 entry = directoryOffset;
    for (quint32 i = 0; i < entries; ++i) {
        quint32 signature = 0, method = 0, crc = 0, compressedSize = 0, size = 0, nameLength = 0, extraLength = 0,
                commentLength = 0, localOffset = 0;
        if (!readLe(zip, entry, 4, &signature) || signature != EntrySignature || !readLe(zip, entry + 10, 2, &method)
            || !readLe(zip, entry + 16, 4, &crc) || !readLe(zip, entry + 20, 4, &compressedSize)
            || !readLe(zip, entry + 24, 4, &size) || !readLe(zip, entry + 28, 2, &nameLength)
            || !readLe(zip, entry + 30, 2, &extraLength) || !readLe(zip, entry + 32, 2, &commentLength)
            || !readLe(zip, entry + 42, 4, &localOffset) || entry + 46 + nameLength > end)
            return false;
        const QByteArray name = zip.mid(int(entry + 46), int(nameLength));
        entry += 46 + nameLength + extraLength + commentLength;

        quint32 localName = 0, localExtra = 0;
        if (!readLe(zip, localOffset, 4, &signature) || signature != LocalSignature
            || !readLe(zip, localOffset + 26, 2, &localName) || !readLe(zip, localOffset + 28, 2, &localExtra))
            return false;
        const qint64 data = qint64(localOffset) + 30 + localName + localExtra;
        if (data + compressedSize > directoryOffset)
            return false;
        QByteArray member;
        if (!inflateMember(zip.mid(int(data), int(compressedSize)), method, size, &member)
            || crc32(0, reinterpret_cast<const Bytef *>(member.constData()), uInt(member.size())) != crc)
            return false;
        if ((name.endsWith(".xml") || name.endsWith(".rels")) && !closesItsRoot(member))
            return false;
    }
    return true;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

}  // namespace

bool write(const QString &fileName, const QVector<EventTexts::EventRowTexts> &rows, QString *error)
{
    // libxlsxwriter writes a file by name and keeps no previous version: the workbook is built
    // aside, checked, then put in place whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(error, scratch.errorString());
    const QByteArray scratchPath = QFile::encodeName(scratch.path());
    const QString draftName = scratch.filePath(QStringLiteral("export.xlsx"));

    // The rows are written in order, so the sheet is streamed row by row (constant-memory mode):
    // each string goes into its cell instead of a table of shared strings, which spreadsheet
    // programs read alike, in four fifths of the time and half the memory.
    lxw_workbook_options options = {};
    options.tmpdir = const_cast<char *>(scratchPath.constData());
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(draftName).constData(), &options);
    if (!workbook)
        return fail(error, QStringLiteral("libxlsxwriter: out of memory"));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);

    lxw_doc_properties properties = {};
    properties.created = CreationTime;
    workbook_set_properties(workbook, &properties);

    worksheet_set_column(sheet, 1, 1, storedAs(5.0), nullptr);
    worksheet_set_column(sheet, 2, 4, storedAs(30.0), nullptr);
    worksheet_set_column(sheet, 5, 5, storedAs(70.0), nullptr);

    lxw_format *heading = workbook_add_format(workbook);
    format_set_border(heading, LXW_BORDER_MEDIUM);

    // A format is resolved when the workbook is closed, so each border combination has its own:
    // [first column][last row].
    lxw_format *data[2][2];
    for (int firstColumn = 0; firstColumn < 2; ++firstColumn) {
        for (int lastRow = 0; lastRow < 2; ++lastRow) {
            lxw_format *format = workbook_add_format(workbook);
            format_set_right(format, LXW_BORDER_THIN);
            if (firstColumn)
                format_set_left(format, LXW_BORDER_THIN);
            if (lastRow)
                format_set_bottom(format, LXW_BORDER_THIN);
            data[firstColumn][lastRow] = format;
        }
    }

    lxw_error written = LXW_NO_ERROR;
    const QString headings[EventTexts::ColumnCount] = {
        QStringLiteral("#"), QCoreApplication::translate("MainWindow", "Device"),
        QCoreApplication::translate("MainWindow", "Date"), QCoreApplication::translate("MainWindow", "User"),
        QCoreApplication::translate("MainWindow", "Event")};
    for (int column = 0; column < EventTexts::ColumnCount && written == LXW_NO_ERROR; ++column)
        written = worksheet_write_string(sheet, HeadingRow, FirstColumn + column, headings[column].toUtf8().constData(),
                                         heading);

    for (int row = 0; row < rows.size() && written == LXW_NO_ERROR; ++row) {
        const bool lastRow = row == rows.size() - 1;
        for (int column = 0; column < EventTexts::ColumnCount && written == LXW_NO_ERROR; ++column)
            written = worksheet_write_string(sheet, HeadingRow + 1 + row, FirstColumn + column,
                                             rows.at(row).column(column).toUtf8().constData(),
                                             data[column == 0][lastRow]);
    }

    const lxw_error closed = workbook_close(workbook);  // frees the workbook in every case
    if (written != LXW_NO_ERROR)
        return fail(error, QString::fromUtf8(lxw_strerror(written)));
    if (closed != LXW_NO_ERROR)
        return fail(error, QString::fromUtf8(lxw_strerror(closed)));

    QFile draft(draftName);
    if (!draft.open(QIODevice::ReadOnly))
        return fail(error, draft.errorString());
    const QByteArray workbookBytes = draft.readAll();
    if (!archiveIsComplete(workbookBytes))
        return fail(error, QCoreApplication::translate("MainWindow", "The workbook could not be written whole."));
    return FileWriting::replaceWith(fileName, workbookBytes, error);
}

}  // namespace XlsxExport
