#include "documents/XlsxExport.h"
#include "testsupport/ExportReaders.h"
#include "testsupport/TestSupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>


using ExportReaders::readWorkbook;
using ExportReaders::sampleRows;

// The Excel export as a spreadsheet program reads it back (openpyxl): the block of cells from
// B2, its headings, widths and frame, every value a string, and the failures a user must hear of.
class TestXlsxExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TestSupport::useFreshApplicationDir(); }

    void sheetLayout_data();
    void sheetLayout();
    void headingsFollowTheLanguageExceptTheNumberSign();
    void textsThatLookLikeMarkupOrNumbersStayText();
    void twoExportsOfTheSameRowsAreIdentical();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();

private:
    QTemporaryDir dir;
};

namespace {

QString cellText(const QJsonObject &book, const QString &cell)
{
    return book.value(QStringLiteral("cells")).toObject().value(cell).toArray().at(0).toString();
}

// left, right, top and bottom border styles of a cell ("-" for none).
QString borders(const QJsonObject &book, const QString &cell)
{
    const QJsonArray c = book.value(QStringLiteral("cells")).toObject().value(cell).toArray();
    QStringList styles;
    for (int i = 2; i < 6; ++i)
        styles << (c.at(i).isString() ? c.at(i).toString() : QStringLiteral("-"));
    return styles.join(QLatin1Char(' '));
}

const char *const Columns[] = {"B", "C", "D", "E", "F"};

}  // namespace

void TestXlsxExport::initTestCase()
{
    if (!ExportReaders::haveOpenpyxl())
        QSKIP("/usr/bin/python3 with openpyxl is needed to read the workbooks back");
    QVERIFY(dir.isValid());
}

void TestXlsxExport::sheetLayout_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::newRow("empty table: headings only") << 0;
    QTest::newRow("one row: first and last") << 1;
    QTest::newRow("two rows") << 2;
    QTest::newRow("ten rows: last on row 12") << 10;
}

void TestXlsxExport::sheetLayout()
{
    QFETCH(int, rowCount);
    const QVector<EventTexts::EventRowTexts> rows = sampleRows(rowCount);
    const QString path = dir.filePath(QStringLiteral("layout.xlsx"));
    QString error;
    QVERIFY2(XlsxExport::write(path, rows, &error), qPrintable(error));

    const QJsonObject book = readWorkbook(path);
    QCOMPARE(book.value(QStringLiteral("sheets")).toArray().size(), 1);
    QCOMPARE(book.value(QStringLiteral("maxRow")).toInt(), 2 + rowCount);
    QCOMPARE(book.value(QStringLiteral("maxColumn")).toInt(), 6);
    const QJsonObject widths = book.value(QStringLiteral("widths")).toObject();
    QCOMPARE(widths.keys(), QStringList({"B", "C", "D", "E", "F"}));
    const double expectedWidths[] = {5.0, 30.0, 30.0, 30.0, 70.0};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(widths.value(QLatin1String(Columns[c])).toDouble(), expectedWidths[c]);

    // Row 1 and column A stay empty.
    for (const QString &cell : book.value(QStringLiteral("cells")).toObject().keys())
        QVERIFY2(!cell.startsWith(QLatin1Char('A')) && cell.mid(1).toInt() >= 2, qPrintable(cell));

    const QStringList headings = {"#", "Device", "Date", "User", "Event"};
    for (int c = 0; c < 5; ++c) {
        const QString cell = QLatin1String(Columns[c]) + QLatin1Char('2');
        QCOMPARE(cellText(book, cell), headings[c]);
        QCOMPARE(borders(book, cell), QStringLiteral("medium medium medium medium"));
    }

    // Every value a string; thin lines left of B, right of every column, under the last row only.
    for (int r = 0; r < rowCount; ++r) {
        const bool last = r == rowCount - 1;
        for (int c = 0; c < 5; ++c) {
            const QString cell = QLatin1String(Columns[c]) + QString::number(r + 3);
            const QJsonArray value = book.value(QStringLiteral("cells")).toObject().value(cell).toArray();
            QCOMPARE(value.at(0).toString(), rows[r].column(c));
            QCOMPARE(value.at(1).toString(), QStringLiteral("s"));
            const QString expected = QStringLiteral("%1 thin - %2").arg(c == 0 ? "thin" : "-", last ? "thin" : "-");
            QCOMPARE(borders(book, cell), expected);
        }
    }
}

void TestXlsxExport::headingsFollowTheLanguageExceptTheNumberSign()
{
    TestSupport::TableTranslator german("MainWindow", {{"#", "Nr."},
                                                       {"Device", "Gerät"},
                                                       {"Date", "Datum"},
                                                       {"User", "Benutzer"},
                                                       {"Event", "Ereignis"}});
    const QString path = dir.filePath(QStringLiteral("german.xlsx"));
    QVERIFY(XlsxExport::write(path, sampleRows(1)));
    const QJsonObject book = readWorkbook(path);
    QStringList headings;
    for (const char *column : Columns)
        headings << cellText(book, QLatin1String(column) + QLatin1Char('2'));
    QCOMPARE(headings, QStringList({"#", "Gerät", "Datum", "Benutzer", "Ereignis"}));
}

void TestXlsxExport::textsThatLookLikeMarkupOrNumbersStayText()
{
    QVector<EventTexts::EventRowTexts> rows = sampleRows(2);
    rows[0].user = QStringLiteral("R&D <1> \"x\"");
    rows[0].event = QStringLiteral("=SUM(A1:A2)");
    rows[1].date = QStringLiteral("0042");
    rows[1].user = QStringLiteral("Gerät ünd Benützer");
    const QString path = dir.filePath(QStringLiteral("texts.xlsx"));
    QVERIFY(XlsxExport::write(path, rows));
    const QJsonObject book = readWorkbook(path);
    const QString cells[] = {"E3", "F3", "D4", "E4"};
    const QString texts[] = {rows[0].user, rows[0].event, rows[1].date, rows[1].user};
    for (int i = 0; i < 4; ++i) {
        const QJsonArray value = book.value(QStringLiteral("cells")).toObject().value(cells[i]).toArray();
        QCOMPARE(value.at(0).toString(), texts[i]);
        QCOMPARE(value.at(1).toString(), QStringLiteral("s"));
    }
}

void TestXlsxExport::twoExportsOfTheSameRowsAreIdentical()
{
    const QVector<EventTexts::EventRowTexts> rows = sampleRows(50);
    const QString first = dir.filePath(QStringLiteral("first.xlsx"));
    const QString second = dir.filePath(QStringLiteral("second.xlsx"));
    QVERIFY(XlsxExport::write(first, rows));
    QTest::qWait(1100);  // the clock has moved on to another second
    QVERIFY(XlsxExport::write(second, rows));
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY(a.readAll() == b.readAll());
}

void TestXlsxExport::unwritableFileIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("folder missing") << "missing/audit.xlsx" << false;
    QTest::newRow("name of a folder") << "folder.xlsx" << false;
    QTest::newRow("disk full: the previous file stays") << "previous.xlsx" << true;
}

void TestXlsxExport::unwritableFileIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.xlsx")));
    const QString path = dir.filePath(name);
    const QByteArray previous = "the previous export";
    if (diskFull) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(previous) == previous.size());
    }

    QString error;
    bool written = false;
    if (diskFull)
        TestSupport::withFileSizeLimit(16 * 1024, [&] { written = XlsxExport::write(path, sampleRows(2000), &error); });
    else
        written = XlsxExport::write(path, sampleRows(3), &error);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    if (diskFull) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
    }
}

QTEST_MAIN(TestXlsxExport)
#include "tst_xlsxexport.moc"
