/*
 * Produces the PDF report. setUpPages() sets a TextPrinter's font substitution, margins, header
 * and footer, and write() turns each row into five cells, wraps them in a TableBody built from the
 * report's templates and has the printer save it.
 */
#include "documents/PdfExport.h"

#include "documents/FontFallback.h"
#include "documents/ReportHtml.h"
#include "documents/TableBody.h"
#include "documents/TextPrinter.h"

namespace PdfExport {

void setUpPages(TextPrinter &printer, const QString &fileName, const QString &downloadLabel)
{
    // The substitution is done before any text is laid out, so the faces of the report's style
    // apply from the first page.
    FontFallback::preferListedFamilies(ReportHtml::fontFamilies());
    // All margins are set first, then the top one alone is set to its own value.
    printer.setMargins(12.0);
    printer.setTopMargin(11.0);
    printer.setHeaderText(ReportHtml::header());
    printer.setHeaderSize(7.0);
    printer.setFooterText(ReportHtml::footer(fileName, downloadLabel));
    printer.setFooterSize(7.0);
}

bool write(const QString &fileName, const QVector<EventTexts::EventRowTexts> &rows, const QString &downloadLabel,
           QString *error)
{
    TextPrinter printer;
    setUpPages(printer, fileName, downloadLabel);

    QVector<QStringList> cells;
    cells.reserve(rows.size());
    for (const EventTexts::EventRowTexts &row : rows)
        cells.append({row.number, row.device, row.date, row.user, row.event});
    TableBody body(ReportHtml::tableTemplate(), ReportHtml::rowTemplate(), std::move(cells));

    // The printer's errorString() is read only when saving fails.
    if (printer.saveAsPdf(body, fileName))
        return true;
    if (error)
        *error = printer.errorString();
    return false;
}

}  // namespace PdfExport
