/*
 * Tests TextPrinter's settings and output as Qt data-driven cases. Pure checks cover the defaults,
 * the country-to-paper rule, setter bounds measured against the page, and pageSequence's ordering
 * of pages and copies. The rendering cases save HTML bodies as PDF into a temporary directory and
 * read them back through ExportReaders with pdfinfo and pdftotext, skipping when those tools are
 * absent. Dialog cases run getAndSavePdf and print under TestSupport::driveModals, answering or
 * rejecting the modal they raise. Failure cases check that saveAsPdf returns false, sets
 * errorString and leaves no new or altered file.
 */
#include "documents/TextPrinter.h"
#include "testsupport/ExportReaders.h"
#include "testsupport/TestSupport.h"

#include <QDate>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>

using ExportReaders::pdfInfo;
using ExportReaders::pdfPageTexts;
using ExportReaders::pdfWords;

// TextPrinter: its settings and their bounds, the order of the pages it paints, the running
// header and footer with their tokens, and PDF output as a reader sees it.
class TestTextPrinter : public QObject
{
    Q_OBJECT

private slots:
    // A failure in initTestCase stops the whole run, so no PDF case runs without its directory.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() { TestSupport::useFreshApplicationDir(); }

    void defaults();
    void paperFollowsTheCountry_data();
    void paperFollowsTheCountry();
    void setterBounds_data();
    void setterBounds();
    void pageSequence_data();
    void pageSequence();
    void headerAndFooterOnEveryPage_data();
    void headerAndFooterOnEveryPage();
    void noHeaderMovesTheBodyUp();
    void getAndSavePdf_data();
    void getAndSavePdf();
    void cancelledPrintDialogPrintsNothing();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
    void footerTallerThanThePageIsRefused();

private:
    // Shared by the whole run; each case writes under its own file name, except that
    // noHeaderMovesTheBodyUp rewrites header.pdf on every call and reads it back before the next
    // call.
    QTemporaryDir dir;
};

namespace {

// A body of `paragraphs` numbered paragraphs.
QString longBody(int paragraphs)
{
    // Each paragraph carries its number, e.g. longBody(2) gives paragraphs 1 and 2, so later
    // checks can look for every one in the extracted text.
    QString html;
    for (int i = 1; i <= paragraphs; ++i)
        html += QStringLiteral("<p>Paragraph %1 of the body, long enough to be a line of its own.</p>").arg(i);
    return html;
}

// 72 points per inch over 25.4 mm per inch, about 2.835, turns millimetre distances into the point
// units the PDF word boxes are compared in.
constexpr double PointsPerMillimetre = 72 / 25.4;

}  // namespace

void TestTextPrinter::defaults()
{
    TextPrinter printer;
    // Margins and spacing default to 5 mm, while both bands default to zero height, that is no
    // header or footer.
    QCOMPARE(printer.leftMargin(), 5.0);
    QCOMPARE(printer.rightMargin(), 5.0);
    QCOMPARE(printer.topMargin(), 5.0);
    QCOMPARE(printer.bottomMargin(), 5.0);
    QCOMPARE(printer.spacing(), 5.0);
    QCOMPARE(printer.headerSize(), 0.0);
    QCOMPARE(printer.footerSize(), 0.0);
    QCOMPARE(printer.headerRule(), 0.5);
    QCOMPARE(printer.footerRule(), 0.5);
    QVERIFY(printer.headerText().isEmpty() && printer.footerText().isEmpty() && printer.bodyText().isEmpty());
    QVERIFY(printer.dateFormat().isEmpty());
    QCOMPARE(printer.orientation(), QPageLayout::Portrait);
    // Compared with paperFor for the system locale's country, so the check holds on any machine.
    QCOMPARE(printer.pageSize().id(), TextPrinter::paperFor(QLocale::system().country()));
}

void TestTextPrinter::paperFollowsTheCountry_data()
{
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("United States") << QLocale::UnitedStates << QPageSize::Letter;
    QTest::newRow("their minor outlying islands") << QLocale::UnitedStatesMinorOutlyingIslands << QPageSize::Letter;
    QTest::newRow("Canada") << QLocale::Canada << QPageSize::Letter;
    // AnyCountry joins the North American rows on Letter; every other country listed gets A4.
    QTest::newRow("no country") << QLocale::AnyCountry << QPageSize::Letter;
    QTest::newRow("Italy") << QLocale::Italy << QPageSize::A4;
    QTest::newRow("Mexico") << QLocale::Mexico << QPageSize::A4;
    QTest::newRow("United Kingdom") << QLocale::UnitedKingdom << QPageSize::A4;
}

void TestTextPrinter::paperFollowsTheCountry()
{
    QFETCH(QLocale::Country, country);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(TextPrinter::paperFor(country), paper);
}

void TestTextPrinter::setterBounds_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");

    // A4 is 210 x 297 mm: margins below 105 (sides) and 74.25 (top, bottom); bands and spacing up
    // to 37.125. Values are millimetres whatever the printer's resolution.
    QTest::newRow("left within") << "left" << false << 104.9 << 104.9;
    // The bound is strict: exactly half the width is rejected, and a rejected value is stored as 0
    // rather than kept at the 5 mm default.
    QTest::newRow("left at half the width") << "left" << false << 105.0 << 0.0;
    QTest::newRow("left zero") << "left" << false << 0.0 << 0.0;
    QTest::newRow("left negative") << "left" << false << -3.0 << 0.0;
    // NaN fails every comparison and is likewise stored as 0.
    QTest::newRow("left not a number") << "left" << false << std::nan("") << 0.0;
    // Landscape A4 is 297 mm wide, so 140 mm stays below its half, 148.5, and is kept.
    QTest::newRow("left in landscape") << "left" << true << 140.0 << 140.0;
    QTest::newRow("right within") << "right" << false << 12.0 << 12.0;
    QTest::newRow("right too wide") << "right" << false << 106.0 << 0.0;
    QTest::newRow("top within") << "top" << false << 74.0 << 74.0;
    QTest::newRow("top at a quarter") << "top" << false << 74.25 << 0.0;
    // In landscape the height is 210 mm, whose quarter is 52.5, so 74 mm no longer fits.
    QTest::newRow("top in landscape") << "top" << true << 74.0 << 0.0;
    QTest::newRow("bottom within") << "bottom" << false << 11.0 << 11.0;
    QTest::newRow("bottom negative") << "bottom" << false << -1.0 << 0.0;
    // setMargins follows one bound for all four sides: 104 is kept in either orientation although
    // setTopMargin alone rejects anything from 74.25 up, and 105 is rejected.
    QTest::newRow("all margins within") << "margins" << false << 104.0 << 104.0;
    QTest::newRow("all margins too wide") << "margins" << false << 105.0 << 0.0;
    QTest::newRow("all margins in landscape") << "margins" << true << 104.0 << 104.0;
    QTest::newRow("all margins zero") << "margins" << false << 0.0 << 0.0;
    // 37.125 is exactly 297 / 8 and is kept, so unlike the margin bounds this limit is inclusive.
    QTest::newRow("spacing at an eighth") << "spacing" << false << 37.125 << 37.125;
    QTest::newRow("spacing above an eighth") << "spacing" << false << 37.2 << 0.0;
    QTest::newRow("header within") << "header" << false << 7.0 << 7.0;
    QTest::newRow("header zero") << "header" << false << 0.0 << 0.0;
    QTest::newRow("header negative") << "header" << false << -7.0 << 0.0;
    // 30 mm exceeds an eighth of the landscape height, 210 / 8 = 26.25.
    QTest::newRow("header in landscape") << "header" << true << 30.0 << 0.0;
    QTest::newRow("footer within") << "footer" << false << 37.0 << 37.0;
    QTest::newRow("footer too tall") << "footer" << false << 40.0 << 0.0;
    QTest::newRow("header rule") << "headerRule" << false << 0.1 << 0.1;
    // These rows show no upper bound for rules: 25 mm is kept, while a negative rule becomes 0.
    QTest::newRow("header rule wide") << "headerRule" << false << 25.0 << 25.0;
    QTest::newRow("header rule zero") << "headerRule" << false << 0.0 << 0.0;
    QTest::newRow("footer rule negative") << "footerRule" << false << -0.5 << 0.0;
}

void TestTextPrinter::setterBounds()
{
    QFETCH(QString, setting);
    QFETCH(bool, landscape);
    QFETCH(double, value);
    QFETCH(double, stored);

    TextPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Maps each setting name to a setter and getter on the same printer so one data row can drive
    // any of them; the lambdas capture by reference and live only within this call.
    const QHash<QString, std::pair<std::function<void(double)>, std::function<double()>>> settings = {
        {"left", {[&](double v) { printer.setLeftMargin(v); }, [&] { return printer.leftMargin(); }}},
        {"right", {[&](double v) { printer.setRightMargin(v); }, [&] { return printer.rightMargin(); }}},
        {"top", {[&](double v) { printer.setTopMargin(v); }, [&] { return printer.topMargin(); }}},
        {"bottom", {[&](double v) { printer.setBottomMargin(v); }, [&] { return printer.bottomMargin(); }}},
        {"spacing", {[&](double v) { printer.setSpacing(v); }, [&] { return printer.spacing(); }}},
        {"header", {[&](double v) { printer.setHeaderSize(v); }, [&] { return printer.headerSize(); }}},
        {"footer", {[&](double v) { printer.setFooterSize(v); }, [&] { return printer.footerSize(); }}},
        {"headerRule", {[&](double v) { printer.setHeaderRule(v); }, [&] { return printer.headerRule(); }}},
        {"footerRule", {[&](double v) { printer.setFooterRule(v); }, [&] { return printer.footerRule(); }}},
    };
    if (setting == QLatin1String("margins")) {
        // Every side is checked after a single call, so one side falling back to 0 alone would
        // fail the row.
        printer.setMargins(value);
        for (double margin : {printer.leftMargin(), printer.rightMargin(), printer.topMargin(), printer.bottomMargin()})
            QCOMPARE(margin, stored);
        return;
    }
    QVERIFY(settings.contains(setting));
    settings[setting].first(value);
    QCOMPARE(settings[setting].second(), stored);
}

void TestTextPrinter::pageSequence_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QVector<int>>("sequence");

    // Page numbers are 1-based, and from = to = 0 selects the whole document.
    QTest::newRow("every page once") << 3 << 0 << 0 << 1 << false << false << QVector<int>{1, 2, 3};
    QTest::newRow("collated copies: whole sets") << 3 << 0 << 0 << 2 << true << false << QVector<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("uncollated copies: each page repeated") << 3 << 0 << 0 << 2 << false << false
                                                           << QVector<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("last page first") << 3 << 0 << 0 << 1 << false << true << QVector<int>{3, 2, 1};
    // Reversal applies within each collated set: two copies of two pages give 2, 1, 2, 1.
    QTest::newRow("last first, collated") << 2 << 0 << 0 << 2 << true << true << QVector<int>{2, 1, 2, 1};
    QTest::newRow("a range") << 5 << 2 << 4 << 1 << false << false << QVector<int>{2, 3, 4};
    // An end past the last page is cut to it, and a range that starts after the end yields no
    // pages.
    QTest::newRow("a range past the end") << 3 << 2 << 9 << 1 << false << false << QVector<int>{2, 3};
    QTest::newRow("a range after the end") << 3 << 4 << 6 << 1 << false << false << QVector<int>{};
    // Zero copies is read as one.
    QTest::newRow("no copies counts as one") << 2 << 0 << 0 << 0 << true << false << QVector<int>{1, 2};
}

void TestTextPrinter::pageSequence()
{
    QFETCH(int, pages);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, lastFirst);
    QFETCH(QVector<int>, sequence);
    QCOMPARE(TextPrinter::pageSequence(pages, from, to, copies, collate, lastFirst), sequence);
}

void TestTextPrinter::headerAndFooterOnEveryPage_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("date");
    // An empty format falls back to Qt::TextDate; both expected dates are computed when the test
    // runs.
    QTest::newRow("toolkit's date format") << QString() << QDate::currentDate().toString(Qt::TextDate);
    QTest::newRow("own date format") << "yyyy-MM-dd" << QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

void TestTextPrinter::headerAndFooterOnEveryPage()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, date);
    if (!ExportReaders::havePdfTools())
        QSKIP("pdfinfo and pdftotext are needed to read the PDF back");

    TextPrinter printer;
    // &page; and &total; are replaced on each page, e.g. page 2 of 4 reads "Header 2/4"; pdftotext
    // drops the bold markup.
    printer.setHeaderText(QStringLiteral("<b>Header</b> &page;/&total;"));
    printer.setHeaderSize(7);
    // &date; becomes the date in the chosen format, while &amp;page; is an escaped ampersand and
    // so prints "&page;" unreplaced.
    printer.setFooterText(QStringLiteral("Printed &date; &amp;page; stays"));
    printer.setFooterSize(7);
    printer.setDateFormat(dateFormat);
    // 150 paragraphs force at least three pages, so the tokens are checked on first, middle and
    // last pages.
    printer.setBodyText(longBody(150));
    const QString path = dir.filePath(QStringLiteral("bands.pdf"));
    // With a null document saveAsPdf prints the body text set above, as the paragraph checks show;
    // the cast selects the QTextDocument pointer overload.
    QVERIFY2(printer.saveAsPdf(static_cast<const QTextDocument *>(nullptr), path), qPrintable(printer.errorString()));

    const int pages = pdfInfo(path).pages;
    QVERIFY(pages >= 3);
    const QStringList texts = pdfPageTexts(path);
    // pdftotext yields one text per page, so index page - 1 holds page number page.
    QCOMPARE(texts.size(), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString &text = texts.at(page - 1);
        QVERIFY2(text.contains(QStringLiteral("Header %1/%2").arg(page).arg(pages)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Printed %1 &page; stays").arg(date)), qPrintable(text));
    }
    const QString all = texts.join(QLatin1Char('\n'));
    // Every paragraph must appear somewhere, so page breaks and the bands must not drop or cover
    // body text.
    for (int i = 1; i <= 150; ++i)
        QVERIFY2(all.contains(QStringLiteral("Paragraph %1 of").arg(i)), qPrintable(QString::number(i)));
}

void TestTextPrinter::noHeaderMovesTheBodyUp()
{
    if (!ExportReaders::havePdfTools())
        QSKIP("pdftotext is needed to read the PDF back");
    // Saves one word with the given header height and returns the top of "Body" in PDF points, or
    // -1 when the save fails or the word is not found.
    auto firstWordTop = [this](double headerSize) {
        TextPrinter printer;
        printer.setHeaderText(QStringLiteral("Header"));
        printer.setHeaderSize(headerSize);
        printer.setSpacing(5);
        QTextDocument body;
        // Here the body comes from a document passed in rather than from setBodyText.
        body.setHtml(QStringLiteral("<p>Body</p>"));
        const QString path = dir.filePath(QStringLiteral("header.pdf"));
        if (!printer.saveAsPdf(&body, path))
            return -1.0;
        for (const ExportReaders::PdfWord &word : pdfWords(path))
            if (word.text == QLatin1String("Body"))
                return word.box.top();
        return -1.0;
    };
    const double withHeader = firstWordTop(10);
    const double withoutHeader = firstWordTop(0);
    // A negative height is stored as 0, as setterBounds shows, so this must lay out exactly like
    // no header.
    const double negativeHeader = firstWordTop(-10);
    // Both values must be real positions, so the comparison below never runs on a -1 from a failed
    // save.
    QVERIFY(withHeader > 0 && withoutHeader > 0);
    // The header band and the spacing below it: 15 mm.
    QVERIFY2(std::abs(withHeader - withoutHeader - 15 * PointsPerMillimetre) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(withHeader).arg(withoutHeader)));
    QCOMPARE(negativeHeader, withoutHeader);
}

void TestTextPrinter::getAndSavePdf_data()
{
    QTest::addColumn<QString>("given");      // the name passed in
    QTest::addColumn<bool>("existing");      // it names an existing file
    QTest::addColumn<QString>("typed");      // what the user types in the dialog, if one shows
    QTest::addColumn<QString>("written");    // the file written
    // An empty name opens a save dialog, and a typed name without .pdf gets the suffix appended.
    QTest::newRow("asked, suffix added") << "" << false << "report" << "report.pdf";
    QTest::newRow("asked, suffix kept") << "" << false << "report.pdf" << "report.pdf";
    // A given name that does not exist is not written: the dialog opens and only the typed file
    // appears.
    QTest::newRow("a new name is asked for") << "draft" << false << "final" << "final.pdf";
    // An existing file is overwritten with no dialog at all.
    QTest::newRow("an existing file is used") << "existing.pdf" << true << "" << "existing.pdf";
    // Cancelling the dialog leaves the folder empty.
    QTest::newRow("cancelled") << "" << false << "" << "";
}

void TestTextPrinter::getAndSavePdf()
{
    QFETCH(QString, given);
    QFETCH(bool, existing);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // A folder per row, so entryList sees only this row's output.
    QTemporaryDir folder;
    if (existing) {
        QFile file(folder.filePath(given));
        // Creates an empty file, so the size check below shows it was rewritten rather than left
        // as it was.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    TextPrinter printer;
    printer.setBodyText(QStringLiteral("<p>Body</p>"));
    QString caption;
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { printer.getAndSavePdf(nullptr, QString(), given.isEmpty() ? QString() : folder.filePath(given)); },
        [&](QWidget *modal) {
            caption = modal->windowTitle();
            // An empty typed name is passed as a null string, which the cancelled row expects to
            // write nothing.
            return TestSupport::answerFileDialog(modal, typed.isEmpty() ? QString() : folder.filePath(typed));
        });

    // A dialog appears exactly when the given name is not an existing file.
    QCOMPARE(log.dialogs.size(), existing ? 0 : 1);
    if (!existing)
        QCOMPARE(caption, QStringLiteral("Export PDF"));
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty())
        QVERIFY(QFileInfo(folder.filePath(written)).size() > 0);
}

void TestTextPrinter::cancelledPrintDialogPrintsNothing()
{
    TextPrinter printer;
    printer.setBodyText(QStringLiteral("<p>Body</p>"));
    QString title;
    // Starts true so the check shows that print() returned false rather than the lambda never
    // running.
    bool printed = true;
    TestSupport::driveModals([&] { printed = printer.print(); },
                             [&](QWidget *modal) {
                                 title = modal->windowTitle();
                                 // qobject_cast filters out a modal that is not a QDialog; either
                                 // way the handler reports it as handled.
                                 if (auto *dialog = qobject_cast<QDialog *>(modal))
                                     dialog->reject();
                                 return true;
                             });
    QVERIFY(!printed);
    QCOMPARE(title, QStringLiteral("Print Document"));
}

void TestTextPrinter::unwritableFileIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("folder missing") << "missing/out.pdf" << false;
    QTest::newRow("disk full: the previous file stays") << "previous.pdf" << true;
}

void TestTextPrinter::unwritableFileIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    const QString path = dir.filePath(name);
    // Written first in the disk-full row so the final check can show that the old contents survive
    // a failed save.
    const QByteArray previous = "the previous export";
    if (diskFull) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(previous) == previous.size());
    }

    TextPrinter printer;
    // 400 paragraphs give output larger than the 16 KiB cap, so the write must fail partway.
    printer.setBodyText(longBody(400));
    bool written = false;
    auto save = [&] { written = printer.saveAsPdf(static_cast<const QTextDocument *>(nullptr), path); };
    if (diskFull)
        TestSupport::withFileSizeLimit(16 * 1024, save);
    else
        save();

    QVERIFY(!written);
    QVERIFY(!printer.errorString().isEmpty());
    // The file must still hold exactly its previous bytes, so the save may not truncate it before
    // the whole PDF is written.
    if (diskFull) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
    }
}

void TestTextPrinter::footerTallerThanThePageIsRefused()
{
    // The footer band grows to its text; with no room left for the body nothing is written.
    TextPrinter printer;
    printer.setBodyText(QStringLiteral("<p>Body</p>"));
    printer.setFooterSize(7);
    // Eighty paragraphs of footer text leave no room for the body even though the band is set to
    // only 7 mm.
    printer.setFooterText(longBody(80));
    const QString path = dir.filePath(QStringLiteral("no room.pdf"));
    QVERIFY(!printer.saveAsPdf(static_cast<const QTextDocument *>(nullptr), path));
    QVERIFY(!printer.errorString().isEmpty());
    // No file is created at all, not even an empty one.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
