#pragma once

#include <QLocale>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class PagedBody;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

// Prints an HTML body on pages with an optional running header and footer (HTML too, where
// "&page;", "&total;" and "&date;" are replaced on each page) and optional rules, into a PDF file
// or onto a printer chosen in a print dialog.
//
// Sizes are in millimetres, rules in points. A setter given a size out of its bounds stores 0,
// which switches that margin, band, gap or rule off. The bounds come from the paper in use:
// margins below half the paper width (left, right) or a quarter of its height (top, bottom);
// spacing and bands at most an eighth of its height; rules above 0.
class TextPrinter : public QObject
{
    Q_OBJECT

public:
    explicit TextPrinter(QObject *parent = nullptr);
    ~TextPrinter() override;

    // Letter for the United States, their minor outlying islands, Canada and a locale without a
    // country; A4 everywhere else.
    static QPageSize::PageSizeId paperFor(QLocale::Country country);

    QPageSize pageSize() const;
    void setPageSize(const QPageSize &size);
    QPageLayout::Orientation orientation() const;
    void setOrientation(QPageLayout::Orientation orientation);
    QString docName() const;
    void setDocName(const QString &name);

    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double millimetres);
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double millimetres);
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double millimetres);
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double millimetres);
    void setMargins(double millimetres);

    double spacing() const { return m_spacing; }
    void setSpacing(double millimetres);
    double headerSize() const { return m_headerSize; }
    void setHeaderSize(double millimetres);
    double footerSize() const { return m_footerSize; }
    void setFooterSize(double millimetres);
    double headerRule() const { return m_headerRule; }
    void setHeaderRule(double points);
    double footerRule() const { return m_footerRule; }
    void setFooterRule(double points);

    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString &html) { m_headerText = html; }
    QString footerText() const { return m_footerText; }
    void setFooterText(const QString &html) { m_footerText = html; }
    QString bodyText() const { return m_bodyText; }
    void setBodyText(const QString &html) { m_bodyText = html; }
    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format) { m_dateFormat = format; }

    // The output operations print `document` (a copy of it), or bodyText when it is null.
    // Print on paper through a print dialog; false when the dialog is cancelled.
    bool print(const QTextDocument *document = nullptr, const QString &caption = QString());
    // Writes a PDF to `fileName` without asking. False when the file could not be written (see
    // errorString()); an existing file is then left as it was.
    bool saveAsPdf(const QTextDocument *document, const QString &fileName);
    // The same for a body that pages itself.
    bool saveAsPdf(PagedBody &body, const QString &fileName);
    // Writes a PDF, asking for the file first unless `fileName` names an existing file; a name
    // without suffix gets ".pdf". False when cancelled or not written.
    bool getAndSavePdf(const QTextDocument *document = nullptr, const QString &caption = QString(),
                       const QString &fileName = QString());
    // Why the last save failed.
    QString errorString() const { return m_errorString; }

    // The pages to paint, in order, for a body of `pageCount` pages. The range `fromPage` ..
    // `toPage` (both 0: every page) is clipped to the body. Collated copies repeat the whole
    // range; otherwise each page is repeated before the next.
    static QVector<int> pageSequence(int pageCount, int fromPage, int toPage, int copies, bool collate,
                                     bool lastPageFirst);

public slots:
    // Paints the document of the print run in progress onto `printer`, with its copies, range and
    // page order. Does nothing outside a run.
    void print(QPrinter *printer);

private:
    struct Run
    {
        int fromPage = 0;
        int toPage = 0;
        int copies = 1;
        bool collate = false;
        bool lastPageFirst = false;
        std::function<bool()> failed;  // the output has failed: stop
    };

    bool pageBody(QPagedPaintDevice *device, PagedBody &body, const Run &run);
    Run runFor(QPrinter *printer) const;
    std::unique_ptr<QTextDocument> bodyDocument(const QTextDocument *document) const;
    QSizeF paperSizeMm() const;

    QWidget *m_parentWidget = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    QTextDocument *m_tempdoc = nullptr;  // during a print run only

    double m_leftMargin = 5.0;
    double m_rightMargin = 5.0;
    double m_topMargin = 5.0;
    double m_bottomMargin = 5.0;
    double m_spacing = 5.0;
    double m_headerSize = 0.0;
    double m_headerRule = 0.5;
    QString m_headerText;
    double m_footerSize = 0.0;
    double m_footerRule = 0.5;
    QString m_footerText;
    QString m_bodyText;
    QString m_dateFormat;

    QString m_errorString;
};
