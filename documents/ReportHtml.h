#pragma once

#include "audit/EventTexts.h"

#include <QString>
#include <QVector>

// The HTML of the events report printed to PDF: a running header, the events table and a
// footer with the file, the page number and the download date. Words are translated in the
// MainWindow context, which shows the report's menu entry.
//
// Texts that come from outside (cell texts, the file name, the download label) are escaped,
// so "R&D <1>" prints as written instead of being read as markup.
namespace ReportHtml {

QString header();

// The table with its heading row; "%1" stands where the rows go.
QString tableTemplate();

// One row of the table with its five cell texts in column order.
QString rowTemplate();
QString row(const EventTexts::EventRowTexts &texts);

// The footer: the file name, "Page &page; of &total;" and the download label. The page tokens are
// replaced on each page by the printer.
QString footer(const QString &fileName, const QString &downloadLabel);

// The families the report's style names, first choice first.
QStringList fontFamilies();

}  // namespace ReportHtml
