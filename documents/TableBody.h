#pragma once

#include "documents/PagedBody.h"

#include <QColor>
#include <QGlyphRun>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

class QTextDocument;
class QTextLayout;

// A long HTML table printed page by page, looking as the rich-text engine lays the same HTML
// out, in a fraction of its time, and never cutting a row across two pages.
//
// The table is given as its HTML with "%1" where the body rows go, one body row as HTML with
// "%1" .. "%n" for its cell texts, and the rows as plain texts (printed as written; runs of white
// space shrink to one space, as in HTML).
//
// The rich-text engine lays out the heading rows and a few sample rows once; from them come each
// column's box, font, alignment and line pitch, and the spacing between rows. The cell texts are
// then shaped and broken into lines with those fonts and widths, identical texts once, and each
// page's text is painted as one run of glyphs per font. A page ends before a row that would not
// fit; the next page starts its rows where the heading stood on the first.
class TableBody : public PagedBody
{
public:
    TableBody(const QString &tableHtml, const QString &rowHtml, QVector<QStringList> rows);
    ~TableBody() override;

    int paginate(QPaintDevice *device, const QSizeF &pageSize) override;
    void paintPage(QPainter *painter, int page) override;

private:
    // A cell text shaped and broken into lines, its glyphs placed from the cell's top-left corner.
    struct Cell
    {
        int lineCount = 1;
        QVector<QGlyphRun> glyphs;
    };

    struct Column
    {
        qreal left = 0;
        qreal width = 0;
        qreal firstLineHeight = 0;  // height of a one-line cell
        qreal linePitch = 0;        // distance from one line's top to the next one's
        QColor color;
        std::unique_ptr<QTextLayout> shaper;                  // the column's font, alignment and wrapping
        QHash<QString, std::shared_ptr<const Cell>> cells;  // by text
    };

    bool measure(QPaintDevice *device, const QSizeF &pageSize);
    const Cell *cell(int column, const QString &text);

    QString m_tableHtml;
    QString m_rowHtml;
    QVector<QStringList> m_rows;

    std::unique_ptr<QTextDocument> m_heading;  // the table without body rows
    std::vector<Column> m_columns;
    qreal m_firstRowTop = 0;  // top of the first body row on the first page
    qreal m_pageRowTop = 0;   // top of the first row on the following pages
    qreal m_rowGap = 0;       // from a row's bottom to the next row's top

    QVector<const Cell *> m_cells;            // row by row, one per column
    QVector<qreal> m_rowTops;                 // on the row's page
    QVector<int> m_pageStarts;                // first row of each page
};
