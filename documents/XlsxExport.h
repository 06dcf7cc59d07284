#pragma once

#include "audit/EventTexts.h"

#include <QString>
#include <QVector>

// The events table as an Office Open XML workbook: the headings in B2..F2 with a medium border,
// one row of cell texts per event below them, every value a string, framed by thin lines on the
// left of column B, the right of every column and the bottom of the last row.
namespace XlsxExport {

// Writes `rows` (every row of the table, hidden ones included) to `fileName`. Two exports of the
// same rows are byte-identical. False when the file could not be written, with the reason in
// `error`; an existing file is then left as it was.
bool write(const QString &fileName, const QVector<EventTexts::EventRowTexts> &rows, QString *error = nullptr);

}  // namespace XlsxExport
