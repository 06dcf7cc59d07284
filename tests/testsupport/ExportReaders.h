#pragma once

#include "audit/AuditRecords.h"
#include "audit/EventTexts.h"

#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// Fixtures for the export tests: audits to export, and readers that open the results with
// the tools a user's other programs would use (poppler's pdfinfo and pdftotext, Python's
// openpyxl), so a test sees what the file holds, not what the writer meant to put in it.
namespace ExportReaders {

// `count` events, newest first, an hour apart, with varied devices, users and codes.
EventList sampleEvents(int count);
// Their rows as the events table shows them.
QVector<EventTexts::EventRowTexts> sampleRows(int count);

// ---- PDF ----

bool havePdfTools();  // pdfinfo and pdftotext

struct PdfInfo
{
    int pages = 0;
    QSizeF pageSize;  // points
    QString paper;    // as pdfinfo names the size: "A4", "letter"; empty for another size
};
PdfInfo pdfInfo(const QString &path);

// The text of each page, laid out as on the page: a table row on one line, cells apart.
QStringList pdfPageTexts(const QString &path);

struct PdfWord
{
    int page = 0;  // from 1
    QString text;
    QRectF box;    // points, from the page's top-left corner
};
QVector<PdfWord> pdfWords(const QString &path);

// ---- workbook ----

bool haveOpenpyxl();  // /usr/bin/python3 with openpyxl

// The active sheet of a workbook, read by openpyxl:
//   "sheets": [names], "maxRow", "maxColumn",
//   "widths": {"B": 5.0, ...} for each column with a width of its own,
//   "cells": {"B2": [value, openpyxl data type, left, right, top, bottom border style], ...}
//            for every cell with a value or a style.
QJsonObject readWorkbook(const QString &path);

}  // namespace ExportReaders
