/*
 * Writes PDF reports of the events table into a temporary directory through PdfExport, then reads
 * them back with pdfinfo and pdftotext to check page counts, header and footer lines, and word
 * positions in points. The write helper only logs a failed export, so the failure shows up when
 * the test reads the file back. Before each test the application directory is replaced, so
 * settings such as HourFormat written by one test are not seen by the next. main sets an Italian
 * locale for the test run. When the report variable is set, the same program instead writes one
 * small report to that path and exits, which is how the paper tests try other system locales.
 */
#include "app/AppPaths.h"
#include "documents/PdfExport.h"
#include "documents/ReportHtml.h"
#include "documents/TextPrinter.h"
#include "testsupport/ExportReaders.h"
#include "testsupport/TestSupport.h"

#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>

using ExportReaders::PdfWord;
using ExportReaders::pdfInfo;
using ExportReaders::pdfPageTexts;
using ExportReaders::pdfWords;
using ExportReaders::sampleRows;
using Rows = QVector<EventTexts::EventRowTexts>;

// The PDF report of the events table as a reader sees it (pdfinfo, pdftotext): pages, the
// running header and footer, every row once and whole, texts as written, and the paper of the
// system's country. These tests run with an Italian system locale (A4) unless they say otherwise.
class TestPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Gives every test function its own application directory, so a setting written in one test,
    // such as HourFormat, does not reach the next.
    void init() { TestSupport::useFreshApplicationDir(); }

    void tenPagesWithHeaderAndFooter();
    void emptyTableGivesOnePage();
    void everyRowOnceAndWhole();
    void textsPrintAsWritten();
    void longFooterTextsAreNotCut();
    void twelveHourDatesStayOnOneLine();
    void wordsAsTheRichTextEngineLaysThemOut();
    void headingsAndFooterFollowTheLanguage();
    void paperFollowsTheSystemCountry_data();
    void paperFollowsTheSystemCountry();

private:
    // Exports `rows` under `name` in the temporary directory and returns the path whether or not
    // the export succeeded; a failure is only logged, so the calling test fails when it reads the
    // file back.
    QString write(const QString &name, const Rows &rows, const QString &label = QStringLiteral("Downloaded today"));
    // Holds every report the tests write; it is checked in initTestCase and removed with its
    // contents when the test object is destroyed.
    QTemporaryDir dir;
};

namespace {

// 72 points per inch over 25.4 millimetres per inch, about 2.835, so the 12 mm margin is about
// 34.0 points.
constexpr double PointsPerMillimetre = 72 / 25.4;
// main checks this variable before anything else: when it holds a path, the program acts as the
// child started by paperFollowsTheSystemCountry.
const char ChildReport[] = "BHA_TEST_WRITE_REPORT";  // set: write a report there and exit

// Words of `page`.
QVector<PdfWord> onPage(const QVector<PdfWord> &words, int page)
{
    QVector<PdfWord> result;
    for (const PdfWord &word : words)
        if (word.page == page)
            result << word;
    return result;
}

// Rows whose event text wraps over two lines, starting with "alpha<n>" and ending with "omega<n>".
Rows twoLineRows(int count)
{
    // Numbers, devices and dates come from sampleRows and only the event is replaced; twelve
    // copies of "wrapping text " make 168 characters, so row 1 reads "alpha1 wrapping text ...
    // text omega1" and spans two lines.
    Rows rows = sampleRows(count);
    for (int i = 0; i < rows.size(); ++i)
        rows[i].event = QStringLiteral("alpha%1 %2omega%1").arg(i + 1).arg(QStringLiteral("wrapping text ").repeated(12));
    return rows;
}

// Returns the page of the first word equal to `text`, or 0 when none matches; pages count from 1,
// so 0 never passes for a page.
int pageOf(const QVector<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words)
        if (word.text == text)
            return word.page;
    return 0;
}

// Words in the "#" column start at the 12 mm margin; the next column starts some 24 points further.
constexpr double NumberColumnEnd = 12 * PointsPerMillimetre + 12;

// The page of the row numbered `number`.
int pageOfRow(const QVector<PdfWord> &words, int number)
{
    // Only words left of NumberColumnEnd count, so the same digits in a date or an event are not
    // taken for the row number; 0 means the row was not found.
    for (const PdfWord &word : words)
        if (word.box.left() < NumberColumnEnd && word.text == QString::number(number))
            return word.page;
    return 0;
}

}  // namespace

void TestPdfExport::initTestCase()
{
    // Without these readers every test would fail when reading back, so the whole test case is
    // skipped instead.
    if (!ExportReaders::havePdfTools())
        QSKIP("pdfinfo and pdftotext are needed to read the PDF back");
    QVERIFY(dir.isValid());
    // main sets LC_ALL to it_IT.UTF-8 before QApplication exists; this fails if that setting did
    // not reach QLocale, which the page counts below rely on.
    QCOMPARE(QLocale::system().country(), QLocale::Italy);
}

QString TestPdfExport::write(const QString &name, const Rows &rows, const QString &label)
{
    const QString path = dir.filePath(name);
    QString error;
    if (!PdfExport::write(path, rows, label, &error))
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    return path;
}

void TestPdfExport::tenPagesWithHeaderAndFooter()
{
    // How many one-line rows the first page and a following page hold.
    const QVector<PdfWord> probe = pdfWords(write(QStringLiteral("probe.pdf"), sampleRows(200)));
    // Measures page capacity from the real layout rather than fixing a number in the test.
    int onFirst = 0, onSecond = 0;
    for (int n = 1; n <= 200; ++n) {
        const int page = pageOfRow(probe, n);
        onFirst += page == 1;
        onSecond += page == 2;
    }
    // A following page holds more rows than the first, which alone carries the column headings
    // (see the last check); the lower bound of 20 rejects a probe that found almost no rows.
    QVERIFY(onFirst > 20 && onSecond > onFirst);

    // One full first page, eight full following pages and one row more force exactly ten pages:
    // with 40 and 45 rows per page, 40 + 360 + 1 = 401 rows, and the last one stands alone on page
    // 10.
    const int rowCount = onFirst + 8 * onSecond + 1;
    const QString label = QStringLiteral("Download time and date: 05/03/2018 14.07.09");
    const QString path = write(QStringLiteral("ten pages.pdf"), sampleRows(rowCount), label);
    QCOMPARE(pdfInfo(path).pages, 10);
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 10);
    for (int page = 1; page <= 10; ++page) {
        // With empty lines dropped, the first line is the title and the last is the footer.
        const QStringList lines = pages[page - 1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first().trimmed(), QStringLiteral("Audit"));
        const QString footer = lines.last().simplified();
        // simplified() folds the gaps between the footer's cells into single spaces: file path,
        // page counter and label, in that order.
        QCOMPARE(footer, QStringLiteral("%1 Page %2 of 10 %3").arg(path).arg(page).arg(label));
    }
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("#\\s+Device\\s+Date\\s+User\\s+Event"))));
    QVERIFY(!pages[1].contains(QStringLiteral("Device")));
}

void TestPdfExport::emptyTableGivesOnePage()
{
    const QString path = write(QStringLiteral("empty.pdf"), Rows(), QStringLiteral("No download"));
    QCOMPARE(pdfInfo(path).pages, 1);
    const QStringList lines = pdfPageTexts(path).value(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Title, heading row and footer only: an empty table still gets the running header and footer.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].trimmed(), QStringLiteral("Audit"));
    QCOMPARE(lines[1].simplified(), QStringLiteral("# Device Date User Event"));
    QCOMPARE(lines[2].simplified(), QStringLiteral("%1 Page 1 of 1 No download").arg(path));
}

void TestPdfExport::everyRowOnceAndWhole()
{
    // 400 two-line rows reach at least a third page, so several page breaks fall where a row could
    // be split.
    const int count = 400;
    const QVector<PdfWord> words = pdfWords(write(QStringLiteral("two lines.pdf"), twoLineRows(count)));
    QVERIFY(onPage(words, 3).size() > 0);

    // Each row's first and last words on the same page, rows in order, each number once.
    int previousPage = 1;
    // Counts every row number found in the # column; a row drawn on both sides of a break would be
    // counted twice.
    QMap<QString, int> numbers;
    for (const PdfWord &word : words)
        if (word.box.left() < NumberColumnEnd)
            ++numbers[word.text];
    for (int n = 1; n <= count; ++n) {
        const int alpha = pageOf(words, QStringLiteral("alpha%1").arg(n));
        const int omega = pageOf(words, QStringLiteral("omega%1").arg(n));
        // alpha and omega are the first and last words of a row's event; if they are on different
        // pages, the row was split.
        QVERIFY2(alpha > 0 && alpha == omega, qPrintable(QStringLiteral("row %1: pages %2 and %3").arg(n).arg(alpha).arg(omega)));
        // Row pages never go backwards, so rows keep their order across breaks.
        QVERIFY(alpha >= previousPage);
        previousPage = alpha;
        QCOMPARE(numbers.value(QString::number(n)), 1);
    }
}

void TestPdfExport::textsPrintAsWritten()
{
    Rows rows = sampleRows(2);
    // Markup must print literally, not be read as HTML.
    rows[0].user = QStringLiteral("R&D <b>1</b>");
    // "%2" would be replaced if the text went through QString::arg, and "&lt;" must stay as its
    // four written characters.
    rows[1].event = QStringLiteral("a &lt; b & c %2");
    rows[1].user = QStringLiteral("Gerät ✓ Ключ");  // the tick from another face than the letters
    const QString label = QStringLiteral("Label <i>&amp;</i>");
    // The file name is printed in the footer, so it gets the same markup, entity and "%2" checks.
    const QString path = write(QStringLiteral("R&D <1> 100%2 &page;.pdf"), rows, label);
    const QString text = pdfPageTexts(path).value(0);
    // The file's name wraps in its footer cell: "... R&D <1> 100%2" over "&page;.pdf".
    for (const QString &written : {rows[0].user, rows[1].event, rows[1].user, label, QStringLiteral("R&D <1> 100%2"),
                                   QStringLiteral("&page;.pdf"), QStringLiteral("Page 1 of 1")})
        QVERIFY2(text.count(written) == 1, qPrintable(written));
}

void TestPdfExport::longFooterTextsAreNotCut()
{
    // Four nested folders with long names make the path too long for one footer line, so the
    // footer cells have to wrap.
    QString folder = dir.path();
    for (int i = 0; i < 4; ++i)
        folder += QStringLiteral("/folder of the technician's customer audits %1").arg(i);
    QVERIFY(QDir().mkpath(folder));
    const QString label = QStringLiteral("Herunterladen Datum und Uhrzeit der Übertragung: 05/03/2018 02.07.09 PM");
    const QString path = folder + QStringLiteral("/audit.pdf");
    QString error;
    // Written directly rather than through write(), so a failed export stops the test with its
    // error.
    QVERIFY2(PdfExport::write(path, sampleRows(150), label, &error), qPrintable(error));

    const QVector<PdfWord> words = pdfWords(path);
    const double pageHeight = pdfInfo(path).pageSize.height();
    // The lowest y any footer text may reach: page height less the 12 mm bottom margin, with y
    // growing downward as in the word boxes.
    const double footerBottom = pageHeight - 12 * PointsPerMillimetre;
    QStringList footerWords;
    // Only words from the lower half of page 1 count, so the same words in body rows are not taken
    // for the footer.
    for (const PdfWord &word : onPage(words, 1))
        if (word.box.top() > pageHeight / 2 && (word.text.contains(QStringLiteral("folder")) || label.contains(word.text)))
            footerWords << word.text;
    // Every word of the label must be found, so none was cut off at its cell's edge.
    for (const QString &expected : label.split(QLatin1Char(' ')))
        QVERIFY2(footerWords.contains(expected), qPrintable(expected));

    // The footer ends above the bottom margin and the body above the footer.
    double footerTop = pageHeight;
    // footerTop becomes the top of the highest "Page" word, where the page counter starts.
    for (const PdfWord &word : onPage(words, 1)) {
        if (word.text == QLatin1String("Page"))
            footerTop = qMin(footerTop, word.box.top());
        if (label.contains(word.text) && word.box.top() > pageHeight / 2)
            QVERIFY2(word.box.bottom() <= footerBottom + 0.5, qPrintable(word.text));
    }
    for (const PdfWord &word : onPage(words, 1))
        if (word.box.left() < NumberColumnEnd && word.text.toInt() > 0)  // row numbers
            QVERIFY2(word.box.bottom() < footerTop - 5 * PointsPerMillimetre, qPrintable(word.text));
}

void TestPdfExport::twelveHourDatesStayOnOneLine()
{
    // QFontInfo reports the family actually matched; if Arial resolves to the same fallback as a
    // made-up family, neither Arial nor a compatible face is installed.
    const QString face = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (face == QFontInfo(QFont(QStringLiteral("no such family"))).family())
        QSKIP("no Arial or metric-compatible face (fonts-liberation) on this system");

    // Must come before sampleRows, whose dates then end in AM or PM as the check below confirms;
    // the temporary QSettings writes the value when it is destroyed at the end of this statement.
    QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("HourFormat"), 1);
    Rows rows = sampleRows(60);
    // A long user name that could wrap and push row 1 onto two lines.
    rows[0].user = QStringLiteral("Dynamic user 1029");
    QVERIFY(rows[0].date.endsWith(QLatin1String("PM")) || rows[0].date.endsWith(QLatin1String("AM")));
    const QVector<PdfWord> words = onPage(pdfWords(write(QStringLiteral("12 hours.pdf"), rows)), 1);

    // Each row's date, time and AM/PM, and the long user name, on the line of the row's number.
    for (const EventTexts::EventRowTexts &row : rows) {
        // Top of the row's number in the # column; it stays -1 when the number is missing from
        // page 1.
        double top = -1;
        for (const PdfWord &word : words)
            if (word.text == row.number && word.box.left() < NumberColumnEnd)
                top = word.box.top();
        QVERIFY2(top > 0, qPrintable(row.number));
        // Date, time and AM/PM are separate words, and each is expected on the number's line.
        QStringList expected = row.date.split(QLatin1Char(' '));
        if (row.number == QLatin1String("1"))
            expected << QStringLiteral("Dynamic") << QStringLiteral("1029");
        QStringList onTheLine;
        for (const PdfWord &word : words)
            if (std::abs(word.box.top() - top) < 0.5)
                onTheLine << word.text;
        for (const QString &text : expected)
            QVERIFY2(onTheLine.contains(text), qPrintable(row.number + QLatin1Char(' ') + text));
    }
}

void TestPdfExport::wordsAsTheRichTextEngineLaysThemOut()
{
    // The same rows through the rich-text engine, laid out as one document and cut into pages.
    QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("HourFormat"), 1);
    Rows rows = sampleRows(40);
    // Rows 0, 7, 14, 21, 28 and 35 become two-line rows; twoLineRows(i + 1)[i] is row i with its
    // own alpha and omega numbers.
    for (int i = 0; i < rows.size(); i += 7)
        rows[i] = twoLineRows(i + 1)[i];
    const QVector<PdfWord> fast = onPage(pdfWords(write(QStringLiteral("fast.pdf"), rows)), 1);

    // The same rows as HTML table rows, laid out by the rich-text engine.
    QString body;
    for (const EventTexts::EventRowTexts &row : rows)
        body += ReportHtml::row(row);
    TextPrinter printer;
    // Set up with fast.pdf's path, so both footers print the same file name and the pages can
    // match word for word.
    PdfExport::setUpPages(printer, dir.filePath(QStringLiteral("fast.pdf")), QStringLiteral("Downloaded today"));
    printer.setBodyText(ReportHtml::tableTemplate().arg(body));
    const QString richPath = dir.filePath(QStringLiteral("rich.pdf"));
    // The cast decides which saveAsPdf overload the null pointer binds to.
    QVERIFY(printer.saveAsPdf(static_cast<const QTextDocument *>(nullptr), richPath));
    const QVector<PdfWord> rich = onPage(pdfWords(richPath), 1);

    // Both layouts must give the same words on page 1, in the same order, each within 0.1 points
    // of the other.
    QCOMPARE(fast.size(), rich.size());
    for (int i = 0; i < fast.size(); ++i) {
        QCOMPARE(fast[i].text, rich[i].text);
        const QPointF offset = fast[i].box.topLeft() - rich[i].box.topLeft();
        QVERIFY2(std::abs(offset.x()) < 0.1 && std::abs(offset.y()) < 0.1,
                 qPrintable(QStringLiteral("%1 moved by %2, %3").arg(fast[i].text).arg(offset.x()).arg(offset.y())));
    }
}

void TestPdfExport::headingsAndFooterFollowTheLanguage()
{
    // Italian texts for the MainWindow context, in effect while the report is written.
    TestSupport::TableTranslator italian("MainWindow", {{"Audit", "Registro"},
                                                        {"#", "N."},
                                                        {"Device", "Dispositivo"},
                                                        {"Date", "Data"},
                                                        {"User", "Utente"},
                                                        {"Event", "Evento"},
                                                        {"Page", "Pagina"},
                                                        {"of", "di"}});
    const QString path = write(QStringLiteral("italian.pdf"), sampleRows(1));
    const QStringList lines = pdfPageTexts(path).value(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first().trimmed(), QStringLiteral("Registro"));
    QCOMPARE(lines[1].simplified(), QStringLiteral("N. Dispositivo Data Utente Evento"));
    // Only the counter is checked, because the footer line also holds the path and the label.
    QVERIFY(lines.last().contains(QStringLiteral("Pagina 1 di 1")));
}

void TestPdfExport::paperFollowsTheSystemCountry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    // Canada and the United States give Letter, Italy and Germany give A4, and the C locale, which
    // has no country, also gives Letter.
    QTest::newRow("Canada: Letter") << "en_CA.UTF-8" << "letter";
    QTest::newRow("Italy: A4") << "it_IT.UTF-8" << "A4";
    QTest::newRow("United States: Letter") << "en_US.UTF-8" << "letter";
    QTest::newRow("Germany: A4") << "de_DE.UTF-8" << "A4";
    QTest::newRow("no country: Letter") << "C" << "letter";
}

void TestPdfExport::paperFollowsTheSystemCountry()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    // The system locale is read once per process: the report is written by a copy of this test
    // program started with that locale.
    const QString path = dir.filePath(QStringLiteral("paper %1.pdf").arg(locale));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides every other locale variable, so the child's system locale is the one in
    // this row.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // The child's main finds this path, writes its report there and does not run the tests.
    environment.insert(QString::fromLatin1(ChildReport), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // Allows up to 60 seconds for the child to start, write and exit.
    QVERIFY(child.waitForFinished(60000));
    // Exit code 0 means PdfExport::write succeeded in the child.
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(pdfInfo(path).paper, paper);
}

int main(int argc, char **argv)
{
    // Read before QApplication exists, because the locale has to be in the environment before Qt
    // reads the system locale.
    const QByteArray childReport = qgetenv(ChildReport);
    // Only the parent forces the Italian locale; a child keeps the LC_ALL its parent gave it.
    if (childReport.isEmpty())
        qputenv("LC_ALL", "it_IT.UTF-8");  // A4 paper, as the page counts above expect
    QApplication app(argc, argv);
    if (!childReport.isEmpty()) {
        // A child gets a fresh application directory too, as each test function does.
        TestSupport::useFreshApplicationDir();
        // Three rows are enough to see the paper size; the exit code tells the parent whether the
        // write succeeded.
        return PdfExport::write(QString::fromLocal8Bit(childReport), sampleRows(3), QStringLiteral("label")) ? 0 : 1;
    }
    TestPdfExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdfexport.moc"
