/*
 * Lays out a long HTML table for printing without running the rich-text engine over every row.
 * measure has the engine lay out the heading plus three sample rows once, and reads each column's
 * box, font, colour, alignment and line pitch from them. cell shapes each distinct text once per
 * column with a QTextLayout and caches the result. paginate stacks the row heights to give each
 * row a page and a top, and paintPage draws the heading on page one and the page's glyphs batched
 * by font and colour. paginate must run before paintPage, and running it again rebuilds every
 * measurement and cache.
 */
#include "documents/TableBody.h"

#include <QAbstractTextDocumentLayout>
#include <QRawFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Sample rows laid out by the rich-text engine: one whose cells wrap over several lines (for the
// line pitch) and two one-line rows (for the row height and the spacing between rows).
constexpr int SampleRows = 3;

// Counts %1, %2, … up to the first number missing from the row HTML, at most 99. The five-cell
// rowTemplate gives 5; a row with %1 and %3 but no %2 gives 1.
int placeholderCount(const QString &rowHtml)
{
    int count = 0;
    while (count < 99 && rowHtml.contains(QLatin1Char('%') + QString::number(count + 1)))
        ++count;
    return count;
}

// Puts `text` in every placeholder. Counting down matters: replacing "%1" first would also rewrite
// the start of "%10" and leave a stray "0".
QString filledRow(const QString &rowHtml, int columns, const QString &text)
{
    QString row = rowHtml;
    for (int column = columns; column >= 1; --column)  // %10 before %1
        row.replace(QLatin1Char('%') + QString::number(column), text);
    return row;
}

// A document laid out for `pageSize` on `device`, the way a printed body is.
std::unique_ptr<QTextDocument> laidOut(const QString &html, QPaintDevice *device, const QSizeF &pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    layOutForPrinting(*document, device, pageSize, false);
    return document;
}

QTextTable *firstTable(QTextDocument *document)
{
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

QTextBlock cellBlock(QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).firstCursorPosition().block();
}

}  // namespace

TableBody::TableBody(const QString &tableHtml, const QString &rowHtml, QVector<QStringList> rows)
    : m_tableHtml(tableHtml), m_rowHtml(rowHtml), m_rows(std::move(rows))
{
}

TableBody::~TableBody() = default;

bool TableBody::measure(QPaintDevice *device, const QSizeF &pageSize)
{
    const int columns = placeholderCount(m_rowHtml);
    // Four hundred words make the first sample row wrap in any column narrower than the text, so
    // its second line's offset gives the pitch.
    const QString longText = QStringLiteral("x ").repeated(400);
    const QString samples = filledRow(m_rowHtml, columns, longText) + filledRow(m_rowHtml, columns, QStringLiteral("x"))
        + filledRow(m_rowHtml, columns, QStringLiteral("x"));
    const std::unique_ptr<QTextDocument> sample = laidOut(m_tableHtml.arg(samples), device, pageSize);
    QTextTable *table = firstTable(sample.get());
    // On failure paginate reports no pages. This happens when the HTML has no table or the row has
    // no placeholders. It also happens when the engine's table does not have exactly the
    // placeholder count of columns, or has fewer rows than the three samples.
    if (!table || columns == 0 || table->columns() != columns || table->rows() < SampleRows)
        return false;

    QAbstractTextDocumentLayout *engine = sample->documentLayout();
    // The sample rows come last, so everything before them is heading. With tableTemplate's one
    // heading row the table has 4 rows: the wrapped sample is row 1 and the one-line samples are
    // rows 2 and 3.
    const int headingRows = table->rows() - SampleRows;
    const int wrapped = headingRows;
    const int single = headingRows + 1;
    const auto top = [&](int row) { return engine->blockBoundingRect(cellBlock(table, row, 0)).top(); };

    m_columns = std::vector<Column>(columns);
    qreal singleRowHeight = 0;
    for (int c = 0; c < columns; ++c) {
        Column &column = m_columns[c];
        const QTextBlock block = cellBlock(table, single, c);
        const QRectF box = engine->blockBoundingRect(block);
        column.left = box.left();
        column.width = box.width();
        column.firstLineHeight = box.height();
        singleRowHeight = qMax(singleRowHeight, box.height());

        const QTextLayout *lines = cellBlock(table, wrapped, c).layout();
        // The y distance between the wrapped cell's first two lines; a cell that did not wrap
        // falls back to its one-line height.
        column.linePitch = lines->lineCount() > 1 ? lines->lineAt(1).y() - lines->lineAt(0).y() : box.height();

        const QTextCharFormat format = table->cellAt(single, c).firstCursorPosition().charFormat();
        // A cell without its own text colour paints in the application palette's text colour.
        column.color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                         : QGuiApplication::palette().color(QPalette::Text);
        QTextOption option(block.blockFormat().alignment());
        option.setWrapMode(sample->defaultTextOption().wrapMode());
        option.setUseDesignMetrics(true);
        // The cell font is resolved against the document's default font and the layout is made for
        // the target device, so shaping measures with the same font on the same device as the
        // sample.
        column.shaper = std::make_unique<QTextLayout>(QString(), format.font().resolve(sample->defaultFont()), device);
        column.shaper->setTextOption(option);
        column.cells.clear();
    }

    m_firstRowTop = top(wrapped);
    // Later pages start their rows where the first heading row stood; with no heading rows they
    // start where the first body row does.
    m_pageRowTop = headingRows > 0 ? top(0) : m_firstRowTop;
    // The gap is whatever lies between the two one-line samples beyond the taller cell. For
    // example, tops of 100 and 130 with a 24-unit row give 6.
    m_rowGap = top(single + 1) - top(single) - singleRowHeight;

    // The heading alone, drawn on page one above m_firstRowTop.
    m_heading = laidOut(m_tableHtml.arg(QString()), device, pageSize);
    return true;
}

const TableBody::Cell *TableBody::cell(int column, const QString &text)
{
    Column &c = m_columns[column];
    // operator[] inserts an empty pointer for a new text, so the shaping below runs once per
    // distinct text in this column.
    std::shared_ptr<const Cell> &slot = c.cells[text];
    if (!slot) {
        QTextLayout &shaper = *c.shaper;
        shaper.setText(text);
        shaper.beginLayout();
        for (int line = 0;; ++line) {
            QTextLine next = shaper.createLine();
            if (!next.isValid())
                break;
            next.setLineWidth(c.width);
            // Lines are placed at the measured pitch, not at their own heights, so a cell of n
            // lines is (n-1) pitches plus one first-line height tall, as paginate reckons.
            next.setPosition(QPointF(0, line * c.linePitch));
        }
        shaper.endLayout();
        auto shaped = std::make_shared<Cell>();
        // An empty text yields no lines but still counts as one, so an empty cell takes a one-line
        // height.
        shaped->lineCount = qMax(1, shaper.lineCount());
        shaped->glyphs = shaper.glyphRuns().toVector();
        slot = std::move(shaped);
    }
    return slot.get();
}

int TableBody::paginate(QPaintDevice *device, const QSizeF &pageSize)
{
    // The cached cell pointers are dropped before measure replaces the columns and their caches,
    // so none is left pointing at a freed Cell.
    m_cells.clear();
    m_rowTops.clear();
    m_pageStarts = {0};
    if (!measure(device, pageSize))
        return 0;

    const int columns = int(m_columns.size());
    // The bottom limit mirrors the top. With a 1000-unit page and later rows starting at 40, no
    // row may end below 960.
    const qreal pageBottom = pageSize.height() - m_pageRowTop;  // as much room below as above
    m_cells.resize(m_rows.size() * columns);
    m_rowTops.resize(m_rows.size());

    qreal y = m_firstRowTop;
    for (int row = 0; row < m_rows.size(); ++row) {
        const QStringList &texts = m_rows.at(row);
        qreal height = 0;
        for (int c = 0; c < columns; ++c) {
            // White space shrinks as in an HTML cell.
            const Cell *shaped = cell(c, c < texts.size() ? texts.at(c).simplified() : QString());
            m_cells[row * columns + c] = shaped;
            const Column &column = m_columns.at(c);
            // A row is as tall as its tallest cell. Three lines at a 12-unit pitch with a 14-unit
            // first line give 2*12+14 = 38.
            height = qMax(height, (shaped->lineCount - 1) * column.linePitch + column.firstLineHeight);
        }
        // Breaks before a row that would overflow, unless that row already begins the page. A row
        // taller than a page therefore stays alone on its page instead of leaving an empty page
        // before it.
        if (y + height > pageBottom && row > m_pageStarts.last()) {
            m_pageStarts.append(row);
            y = m_pageRowTop;
        }
        m_rowTops[row] = y;
        y += height + m_rowGap;
    }
    // With no rows this is 1: a page holding only the heading.
    return m_pageStarts.size();
}

void TableBody::paintPage(QPainter *painter, int page)
{
    if (page < 1 || page > m_pageStarts.size() || !m_heading)
        return;
    // Only the first page shows the heading, clipped to the height above the first body row.
    if (page == 1)
        m_heading->drawContents(painter, QRectF(0, 0, m_heading->pageSize().width(), m_firstRowTop));

    const int columns = int(m_columns.size());
    const int first = m_pageStarts.at(page - 1);
    // The last page runs to the end of the rows.
    const int end = page < m_pageStarts.size() ? m_pageStarts.at(page) : m_rows.size();
    // One run of glyphs per font and colour for the whole page: far fewer text objects than a
    // layout drawn per cell. Glyphs follow row by row, cell by cell, as the rich-text engine paints
    // them, so text extraction keeps the reading order.
    struct Batch
    {
        QRawFont font;
        QColor color;
        QVector<quint32> glyphs;
        QVector<QPointF> positions;
    };
    QVector<Batch> batches;
    for (int row = first; row < end; ++row) {
        for (int c = 0; c < columns; ++c) {
            const Column &column = m_columns.at(c);
            const QPointF origin(column.left, m_rowTops.at(row));
            for (const QGlyphRun &run : m_cells.at(row * columns + c)->glyphs) {
                const QRawFont font = run.rawFont();
                // Batches are found by font and column colour with a linear scan. Each glyph's
                // cell-relative position is moved by the column's left edge and the row's top.
                auto batch = std::find_if(batches.begin(), batches.end(),
                                          [&](const Batch &b) { return b.font == font && b.color == column.color; });
                if (batch == batches.end())
                    batch = batches.insert(batches.end(), Batch{font, column.color, {}, {}});
                // Indexes and positions are appended together, so the two vectors stay the same
                // length and pair up entry by entry.
                batch->glyphs += run.glyphIndexes();
                for (const QPointF &position : run.positions())
                    batch->positions.append(origin + position);
            }
        }
    }

    painter->save();
    for (const Batch &batch : batches) {
        QGlyphRun run;
        run.setRawFont(batch.font);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        painter->setPen(batch.color);
        // The positions already hold page coordinates, so each batch is drawn at the origin; the
        // pen gives the glyph colour.
        painter->drawGlyphRun(QPointF(0, 0), run);
    }
    painter->restore();
}
