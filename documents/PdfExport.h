#pragma once

#include "audit/EventTexts.h"

#include <QString>
#include <QVector>

class TextPrinter;

// The events table as a paged PDF report: "Audit" at the top of every page, the table of every
// row (hidden ones included) with its headings on the first page, and at the foot of every page
// the file's name, "Page n of N" and the download label. Letter or A4 paper by the country of
// the system's locale.
namespace PdfExport {

// False when the file could not be written, with the reason in `error`; an existing file is
// then left as it was.
bool write(const QString &fileName, const QVector<EventTexts::EventRowTexts> &rows, const QString &downloadLabel,
           QString *error = nullptr);

// The report's pages on `printer`: margins, the header, the footer for `fileName` and
// `downloadLabel`, and the faces of the report's style.
void setUpPages(TextPrinter &printer, const QString &fileName, const QString &downloadLabel);

}  // namespace PdfExport
