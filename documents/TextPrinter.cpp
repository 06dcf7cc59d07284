/*
 * Prints rich text, or any PagedBody, to a printer or a PDF, with margins, header and footer bands
 * set in millimetres and rules in points. A public entry point picks the output (a print dialog,
 * or a PDF built in memory and then written to disk) and passes a device to pageBody. pageBody
 * works out the PageGeometry from the margins and the paper, has the body paginate into the
 * content box, and builds the page order from the run settings. For each page it has BandPainter
 * draw the header and footer, then lets the body paint, clipped to its box. DocumentBody adapts a
 * QTextDocument to PagedBody, and pageText fills the page, total and date tokens.
 */
#include "documents/TextPrinter.h"

#include "documents/FileWriting.h"
#include "documents/PagedBody.h"

#include <QBuffer>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Turns millimetres into inches; multiplied by a dpi, that gives device units.
constexpr double InchesPerMillimetre = 0.039370147;

// A rich-text document cut into bands of the page's height. The engine moves a line that would
// cross a band's edge to the next band, so no line is cut; a table row of several lines may
// still be split between two pages.
class DocumentBody : public PagedBody
{
public:
    explicit DocumentBody(QTextDocument *document) : m_document(document) {}

    int paginate(QPaintDevice *device, const QSizeF &pageSize) override
    {
        layOutForPrinting(*m_document, device, pageSize, false);
        return m_document->pageCount();
    }

    void paintPage(QPainter *painter, int page) override
    {
        const QSizeF size = m_document->pageSize();
        // Page 3 of a layout 1000 units tall shows the band from 2000 to 3000, shifted up to the
        // painter's origin.
        const qreal top = (page - 1) * size.height();
        painter->translate(0, -top);
        m_document->drawContents(painter, QRectF(0, top, size.width(), size.height()));
    }

private:
    QTextDocument *m_document;
};

// A header or footer: `html` laid out for `size` (a height of -1: as tall as the text) on `device`.
std::unique_ptr<QTextDocument> bandDocument(const QString &html, const QSizeF &size, QPaintDevice *device)
{
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    layOutForPrinting(*document, device, size, true);
    return document;
}

// "&page;", "&total;" and "&date;" of a header or footer replaced for one page.
QString pageText(const QString &html, int page, int pageCount, const QString &dateFormat)
{
    const QDate today = QDate::currentDate();
    // An empty format falls back to Qt::TextDate. The date is escaped because the result is parsed
    // as HTML.
    const QString date = dateFormat.isEmpty() ? today.toString(Qt::TextDate) : today.toString(dateFormat);
    QString text = html;
    // Page numbers are plain digits, so they go in unescaped.
    text.replace(QLatin1String("&page;"), QString::number(page));
    text.replace(QLatin1String("&total;"), QString::number(pageCount));
    text.replace(QLatin1String("&date;"), date.toHtmlEscaped());
    return text;
}

// Where the parts of a page lie, in the units of the device painted on.
struct PageGeometry
{
    QRectF content;
    QRectF header;
    QRectF footer;
    qreal point = 1;  // a typographic point
};

// The parts of a page of `paper` on `device` for the printer's sizes (millimetres).
PageGeometry pageGeometry(const TextPrinter &printer, const QRectF &paper, QPaintDevice *device)
{
    // At 300 dpi one millimetre is about 11.8 units, so a 20 mm margin is about 236 units.
    const qreal unitsX = InchesPerMillimetre * device->logicalDpiX();  // device units per millimetre
    const qreal unitsY = InchesPerMillimetre * device->logicalDpiY();
    const qreal left = printer.leftMargin() * unitsX;
    const qreal right = printer.rightMargin() * unitsX;
    const qreal top = printer.topMargin() * unitsY;
    const qreal bottom = printer.bottomMargin() * unitsY;
    const qreal spacing = printer.spacing() * unitsY;
    const qreal width = paper.width() - left - right;
    const qreal headerHeight = printer.headerSize() * unitsY;
    qreal footerHeight = printer.footerSize() * unitsY;
    if (printer.footerSize() > 0 && width > 0) {
        // The footer band grows to the height of its text rather than cut its last lines off.
        const QString text = pageText(printer.footerText(), 10000, 10000, printer.dateFormat());
        // Measured with page 10000 of 10000, so the band is tall enough when the real numbers are
        // shorter.
        footerHeight = qMax(footerHeight, bandDocument(text, QSizeF(width, -1), device)->size().height());
    }

    PageGeometry geometry;
    // A point is 1/72 inch, so at 1200 dpi it is about 16.7 device units.
    geometry.point = device->logicalDpiY() / 72.0;
    geometry.content = paper.adjusted(left, top, -right, -bottom);
    // The body loses the header height plus the spacing only when a header is set; the same goes
    // for the footer.
    if (printer.headerSize() > 0)
        geometry.content.setTop(geometry.content.top() + headerHeight + spacing);
    if (printer.footerSize() > 0)
        geometry.content.setBottom(geometry.content.bottom() - footerHeight - spacing);
    geometry.header = QRectF(paper.left() + left, paper.top() + top, width, headerHeight);
    // The footer stands on the bottom margin and takes its grown height upward from there.
    geometry.footer = QRectF(paper.left() + left, paper.top() + paper.height() - bottom - footerHeight, width, footerHeight);
    return geometry;
}

QPen rulePen(qreal width)
{
    // Square caps carry the line half its width past each end.
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Paints the header and the footer of each page. A band's document is laid out again only when
// its text changes from one page to the next.
class BandPainter
{
public:
    BandPainter(const TextPrinter &printer, const PageGeometry &geometry, QPaintDevice *device)
        : m_printer(printer), m_geometry(geometry), m_device(device)
    {
    }

    void paint(QPainter &painter, int page, int pageCount)
    {
        const qreal point = m_geometry.point;
        if (m_printer.headerSize() > 0) {
            const QRectF &band = m_geometry.header;
            if (m_printer.headerRule() > 0) {
                painter.setPen(rulePen(m_printer.headerRule() * point));
                // The rule sits one point below the header band. Its centre is moved down by half
                // its width, so the stroke's upper edge lies at that point; a 2 pt rule is centred
                // 2 points below the band.
                const qreal y = band.bottom() + point + m_printer.headerRule() * point / 2;
                painter.drawLine(QLineF(band.left(), y, band.right(), y));
            }
            // The header is laid out at its natural height and painted upward from the band's
            // bottom, so a text taller than the band rises above it.
            QTextDocument *text = document(m_header, m_printer.headerText(), page, pageCount, QSizeF(band.width(), -1));
            const qreal height = text->size().height();
            painter.save();
            painter.translate(band.left(), band.bottom() - height);  // bottom-aligned
            text->drawContents(&painter, QRectF(0, 0, band.width(), height));
            painter.restore();
        }
        if (m_printer.footerSize() > 0) {
            const QRectF &band = m_geometry.footer;
            if (m_printer.footerRule() > 0) {
                painter.setPen(rulePen(m_printer.footerRule() * point));
                // Mirrors the header rule: one point above the footer band, moved up by half the
                // rule width.
                const qreal y = band.top() - point - m_printer.footerRule() * point / 2;
                painter.drawLine(QLineF(band.left(), y, band.right(), y));
            }
            // The footer is laid out at the band size, which pageGeometry has already grown to fit
            // its text.
            QTextDocument *text = document(m_footer, m_printer.footerText(), page, pageCount, band.size());
            painter.save();
            painter.translate(band.topLeft());  // top-aligned
            text->drawContents(&painter, QRectF(QPointF(0, 0), band.size()));
            painter.restore();
        }
    }

private:
    struct Band
    {
        QString text;
        std::unique_ptr<QTextDocument> document;
    };

    // Lays out again only when the page's text differs from the last one. A footer with &page; is
    // rebuilt on every page; a header with no tokens is built once.
    QTextDocument *document(Band &band, const QString &html, int page, int pageCount, const QSizeF &size)
    {
        const QString text = pageText(html, page, pageCount, m_printer.dateFormat());
        if (!band.document || band.text != text) {
            band.text = text;
            band.document = bandDocument(text, size, m_device);
        }
        return band.document.get();
    }

    // The printer and geometry are held by reference, so they must outlive the painter, as
    // pageBody's locals do.
    const TextPrinter &m_printer;
    const PageGeometry &m_geometry;
    QPaintDevice *m_device;
    Band m_header;
    Band m_footer;
};

}  // namespace

TextPrinter::TextPrinter(QObject *parent)
    : QObject(parent),
      m_parentWidget(qobject_cast<QWidget *>(parent)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The page is used edge to edge with no printer margins; the class's own margins, applied in
    // pageGeometry, place everything.
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // The default paper follows the system locale's country.
    m_printer->setPageSize(QPageSize(paperFor(QLocale::system().country())));
}

TextPrinter::~TextPrinter() = default;

QPageSize::PageSizeId TextPrinter::paperFor(QLocale::Country country)
{
    switch (country) {
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
    case QLocale::Canada:
    // An unknown country gets Letter too.
    case QLocale::AnyCountry:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QPageSize TextPrinter::pageSize() const { return m_printer->pageLayout().pageSize(); }
void TextPrinter::setPageSize(const QPageSize &size) { m_printer->setPageSize(size); }
QPageLayout::Orientation TextPrinter::orientation() const { return m_printer->pageLayout().orientation(); }
void TextPrinter::setOrientation(QPageLayout::Orientation orientation) { m_printer->setPageOrientation(orientation); }
QString TextPrinter::docName() const { return m_printer->docName(); }
void TextPrinter::setDocName(const QString &name) { m_printer->setDocName(name); }

QSizeF TextPrinter::paperSizeMm() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void TextPrinter::setLeftMargin(double millimetres)
{
    // Out-of-range values reset the margin to 0 instead of being clamped; on A4, 210 mm wide, 120
    // mm is over half the width and becomes 0. The check uses the paper set at the time of the
    // call, and a later paper change does not revisit it.
    m_leftMargin = millimetres > 0 && millimetres < paperSizeMm().width() / 2 ? millimetres : 0.0;
}

void TextPrinter::setRightMargin(double millimetres)
{
    m_rightMargin = millimetres > 0 && millimetres < paperSizeMm().width() / 2 ? millimetres : 0.0;
}

void TextPrinter::setTopMargin(double millimetres)
{
    // Vertical margins must stay under a quarter of the paper height, which is 74.25 mm on A4.
    m_topMargin = millimetres > 0 && millimetres < paperSizeMm().height() / 4 ? millimetres : 0.0;
}

void TextPrinter::setBottomMargin(double millimetres)
{
    m_bottomMargin = millimetres > 0 && millimetres < paperSizeMm().height() / 4 ? millimetres : 0.0;
}

void TextPrinter::setMargins(double millimetres)
{
    const QSizeF paper = paperSizeMm();
    // One value for all four sides must stay under half of both paper dimensions; otherwise all
    // four become 0.
    const double value =
        millimetres > 0 && millimetres < paper.width() / 2 && millimetres < paper.height() / 2 ? millimetres : 0.0;
    m_leftMargin = m_rightMargin = m_topMargin = m_bottomMargin = value;
}

void TextPrinter::setSpacing(double millimetres)
{
    // Here and in the two setters below, the limit is an eighth of the paper height, inclusive: up
    // to 37.125 mm on A4.
    m_spacing = millimetres > 0 && millimetres <= paperSizeMm().height() / 8 ? millimetres : 0.0;
}

void TextPrinter::setHeaderSize(double millimetres)
{
    m_headerSize = millimetres > 0 && millimetres <= paperSizeMm().height() / 8 ? millimetres : 0.0;
}

void TextPrinter::setFooterSize(double millimetres)
{
    m_footerSize = millimetres > 0 && millimetres <= paperSizeMm().height() / 8 ? millimetres : 0.0;
}

// Rule widths are in points, and zero or less turns the rule off.
void TextPrinter::setHeaderRule(double points) { m_headerRule = points > 0 ? points : 0.0; }
void TextPrinter::setFooterRule(double points) { m_footerRule = points > 0 ? points : 0.0; }

QVector<int> TextPrinter::pageSequence(int pageCount, int fromPage, int toPage, int copies, bool collate,
                                       bool lastPageFirst)
{
    int first = fromPage;
    int last = toPage;
    // A range of 0 to 0 selects every page.
    if (fromPage == 0 && toPage == 0) {
        first = 1;
        last = pageCount;
    }
    first = qMax(first, 1);
    // A range partly outside the document is trimmed, and one wholly outside yields an empty
    // sequence; pages 5 to 8 of a 3-page document give nothing.
    last = qMin(last, pageCount);

    QVector<int> range;
    for (int page = first; page <= last; ++page)
        range.append(page);
    if (lastPageFirst)
        std::reverse(range.begin(), range.end());

    QVector<int> sequence;
    copies = qMax(copies, 1);
    // For 3 pages and 2 copies, collated output is 1,2,3,1,2,3 and uncollated output is
    // 1,1,2,2,3,3. Last-page-first turns the collated order into 3,2,1,3,2,1.
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sequence += range;
    } else {
        for (int page : range)
            sequence += QVector<int>(copies, page);
    }
    return sequence;
}

TextPrinter::Run TextPrinter::runFor(QPrinter *printer) const
{
    Run run;
    run.fromPage = printer->fromPage();
    run.toPage = printer->toPage();
    // A printer that makes its copies itself gets each page once.
    run.copies = printer->supportsMultipleCopies() ? 1 : printer->copyCount();
    run.collate = printer->collateCopies();
    run.lastPageFirst = printer->pageOrder() == QPrinter::LastPageFirst;
    // The check captures the printer pointer, so the run must not outlive that printer.
    run.failed = [printer] {
        return printer->printerState() == QPrinter::Aborted || printer->printerState() == QPrinter::Error;
    };
    return run;
}

bool TextPrinter::pageBody(QPagedPaintDevice *device, PagedBody &body, const Run &run)
{
    // The printer's paper, scaled to the device's resolution (the same for PDF output).
    const QRectF printerPaper = m_printer->paperRect(QPrinter::DevicePixel);
    const QSizeF scale(qreal(device->logicalDpiX()) / m_printer->logicalDpiX(),
                       qreal(device->logicalDpiY()) / m_printer->logicalDpiY());
    const QRectF paper(printerPaper.topLeft(),
                       QSizeF(printerPaper.width() * scale.width(), printerPaper.height() * scale.height()));
    const PageGeometry geometry = pageGeometry(*this, paper, device);
    // Checked before pagination, so a body never lays out into a zero or negative box.
    if (geometry.content.width() <= 0 || geometry.content.height() <= 0) {
        m_errorString = tr("The margins, header and footer leave no room for the text.");
        return false;
    }

    const int pageCount = body.paginate(device, geometry.content.size());
    if (pageCount <= 0) {
        m_errorString = tr("The text cannot be laid out on the page.");
        return false;
    }
    const QVector<int> sequence = pageSequence(pageCount, run.fromPage, run.toPage, run.copies, run.collate,
                                               run.lastPageFirst);
    if (sequence.isEmpty()) {
        m_errorString = tr("There is no page to print in the range chosen.");
        return false;
    }

    QPainter painter;
    if (!painter.begin(device)) {
        m_errorString = tr("The output cannot be opened.");
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    BandPainter bands(*this, geometry, device);
    for (int i = 0; i < sequence.size(); ++i) {
        // Stops before the next page once the printer reports an abort or an error; the check
        // after the loop then reports it.
        if (run.failed && run.failed())
            break;
        // The device starts on a page, so only the pages after the first need a new one.
        if (i > 0)
            device->newPage();
        // The bands are painted first, in paper coordinates, before the body's origin is moved to
        // the content box.
        bands.paint(painter, sequence.at(i), pageCount);
        painter.save();
        painter.translate(geometry.content.topLeft());
        // The clip keeps the body out of the margins and bands.
        painter.setClipRect(QRectF(QPointF(0, 0), geometry.content.size()));
        body.paintPage(&painter, sequence.at(i));
        painter.restore();
    }
    painter.end();
    if (run.failed && run.failed()) {
        m_errorString = tr("The output failed.");
        return false;
    }
    return true;
}

std::unique_ptr<QTextDocument> TextPrinter::bodyDocument(const QTextDocument *document) const
{
    // Printing a clone leaves the print layout off the caller's document; with no document, the
    // stored body HTML is used.
    if (document)
        return std::unique_ptr<QTextDocument>(document->clone());
    auto body = std::make_unique<QTextDocument>();
    body->setHtml(m_bodyText);
    return body;
}

void TextPrinter::print(QPrinter *printer)
{
    // m_tempdoc is set only inside print(document, caption) and saveAsPdf(document, fileName), so
    // outside those calls this does nothing.
    if (!printer || !m_tempdoc)
        return;
    DocumentBody body(m_tempdoc);
    // Nothing is returned here; a failure is left in m_errorString.
    pageBody(printer, body, runFor(printer));
}

bool TextPrinter::print(const QTextDocument *document, const QString &caption)
{
    // Undoes the PDF output set by an earlier saveAsPdf, so the dialog targets a real printer.
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName(QString());
    QPrintDialog dialog(m_printer.get(), m_parentWidget);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Print Document") : caption);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const std::unique_ptr<QTextDocument> body = bodyDocument(document);
    // body owns the clone; m_tempdoc only borrows it and is cleared before body is destroyed.
    m_tempdoc = body.get();
    print(m_printer.get());
    m_tempdoc = nullptr;
    // True means the dialog was accepted, whatever the printing then leaves in m_errorString.
    return true;
}

bool TextPrinter::saveAsPdf(const QTextDocument *document, const QString &fileName)
{
    const std::unique_ptr<QTextDocument> body = bodyDocument(document);
    m_tempdoc = body.get();
    DocumentBody pages(m_tempdoc);
    const bool saved = saveAsPdf(pages, fileName);
    m_tempdoc = nullptr;
    return saved;
}

bool TextPrinter::saveAsPdf(PagedBody &body, const QString &fileName)
{
    m_errorString.clear();
    // Switches the shared printer to PDF; the dialog path sets it back to native.
    m_printer->setOutputFormat(QPrinter::PdfFormat);

    // The document is made in memory with the printer's page layout and resolution, then put in
    // place whole: a file that cannot be written (a full disk) is reported and leaves any
    // previous file untouched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // The writer takes the printer's resolution, page layout, title and creator, so pagination
        // uses the same layout and resolution as printing.
        writer.setResolution(m_printer->resolution());
        writer.setPageLayout(m_printer->pageLayout());
        writer.setTitle(m_printer->docName());
        writer.setCreator(m_printer->creator());
        Run run = runFor(m_printer.get());
        run.failed = nullptr;  // memory does not fail
        // The writer lives only inside this block, and an early return leaves any file at fileName
        // as it was.
        if (!pageBody(&writer, body, run))
            return false;
    }
    // Any error text from writing the file lands in m_errorString.
    return FileWriting::replaceWith(fileName, pdf.data(), &m_errorString);
}

bool TextPrinter::getAndSavePdf(const QTextDocument *document, const QString &caption, const QString &fileName)
{
    QString name = fileName;
    // A name that is already an existing file is written over without asking. Otherwise the user
    // picks a name, with fileName offered as the suggestion, and cancelling returns false.
    if (!QFileInfo(name).isFile()) {
        name = QFileDialog::getSaveFileName(m_parentWidget, caption.isEmpty() ? tr("Export PDF") : caption, fileName,
                                            QStringLiteral("*.pdf"));
        if (name.isEmpty())
            return false;
    }
    // A name with no suffix gets one, so "report" becomes "report.pdf".
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1String(".pdf");
    return saveAsPdf(document, name);
}
