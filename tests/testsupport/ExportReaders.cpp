#include "testsupport/ExportReaders.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace ExportReaders {

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

const char PythonReader[] = R"(
import json, sys
from openpyxl import load_workbook
from openpyxl.utils import get_column_letter
wb = load_workbook(sys.argv[1])
ws = wb.active
out = {"sheets": wb.sheetnames, "maxRow": ws.max_row, "maxColumn": ws.max_column, "widths": {}, "cells": {}}
for dim in ws.column_dimensions.values():
    if dim.customWidth:
        for column in range(dim.min, dim.max + 1):
            out["widths"][get_column_letter(column)] = dim.width
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.has_style:
            continue
        b = c.border
        out["cells"][c.coordinate] = [c.value, c.data_type, b.left.style, b.right.style, b.top.style, b.bottom.style]
print(json.dumps(out))
)";

const char Python[] = "/usr/bin/python3";

}  // namespace

EventList sampleEvents(int count)
{
    static const int codes[] = {1, 5, 8, 9, 245, 249, 17, 64, 100, 160, 2, 51};
    EventList events;
    for (int i = 0; i < count; ++i) {
        EventsTable e;
        e.time = 774'000'000 - qint64(i) * 3671;  // from 2024-07-11 downwards
        e.code = codes[i % int(sizeof codes / sizeof *codes)];
        e.user = (i * 7) % 30;
        e.device = i % 4 == 0 ? KeypadAddress : 1;
        events.append(e);
    }
    return events;
}

QVector<EventTexts::EventRowTexts> sampleRows(int count)
{
    EventList events = sampleEvents(count);
    return EventTexts::buildRows(events);
}

bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

PdfInfo pdfInfo(const QString &path)
{
    PdfInfo info;
    const QString text = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption).match(text);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts(?: \\((\\w+)\\))?"),
                                                            QRegularExpression::MultilineOption).match(text);
    info.pages = pages.captured(1).toInt();
    info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    info.paper = size.captured(3);
    return info;
}

QStringList pdfPageTexts(const QString &path)
{
    QStringList pages = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // after the last page's form feed
    return pages;
}

QVector<PdfWord> pdfWords(const QString &path)
{
    QVector<PdfWord> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            words.append({page, xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return words;
}

bool haveOpenpyxl()
{
    QProcess process;
    process.start(QString::fromLatin1(Python), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QJsonObject readWorkbook(const QString &path)
{
    return QJsonDocument::fromJson(
               run(QString::fromLatin1(Python), {QStringLiteral("-c"), QString::fromLatin1(PythonReader), path}))
        .object();
}

}  // namespace ExportReaders
