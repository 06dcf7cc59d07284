/*
 * Drives the main window's export menu end to end and reads the written PDF or workbook back to
 * check its contents. init builds a window with a 30-event audit, then filters it so most rows are
 * hidden. runExport picks a menu entry under the Export Audit button and handles each modal window
 * that appears: it records message boxes and hands any other modal window to answerFileDialog with
 * the given path. The other cases reuse exportFromTheMenu_data's rows, so each runs once for Pdf
 * and once for Excel. cleanup also checks that no override cursor is left behind.
 */
#include "app/MainWindow.h"
#include "audit/QCheckList.h"
#include "testsupport/ExportReaders.h"
#include "testsupport/TestSupport.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// "Export to Pdf" and "Export to Excel" as a technician uses them: the Export Audit button, the
// menu entry, the file dialog, and the file holding every row of the events table, hidden ones
// included; a file that cannot be written is reported.
class TestMainWindowExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportFromTheMenu_data();
    void exportFromTheMenu();
    void unwritableFileIsReported_data() { exportFromTheMenu_data(); }
    void unwritableFileIsReported();
    void cancelWritesNothing_data() { exportFromTheMenu_data(); }
    void cancelWritesNothing();

private:
    // What one export run showed: the modal log, the file dialog's name filters, the flattened
    // message-box texts, and whether a cursor override was active while a box was open.
    struct Outcome
    {
        TestSupport::ModalLog log;
        QStringList filters;
        QStringList boxes;  // icon, title and text of each message box
        // Set once any box opens under an override cursor; unwritableFileIsReported requires it to
        // stay false.
        bool waitCursorDuringBoxes = false;
    };
    Outcome runExport(const QString &entry, const QString &answer);

    MainWindow *window = nullptr;
    std::unique_ptr<QTemporaryDir> folder;  // fresh for each test
};

namespace {
// Size of the sample audit; init requires more than 15 of these rows hidden, and exportFromTheMenu
// expects all 30 in the file.
const int RowCount = 30;
}

void TestMainWindowExport::init()
{
    TestSupport::useFreshApplicationDir();
    folder = std::make_unique<QTemporaryDir>();
    window = new MainWindow(nullptr, [] { return QStringList(); });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    window->events = ExportReaders::sampleEvents(RowCount);
    // A fixed download date gives labelDlDate a known text, which the PDF must contain.
    window->config.downloadDate = QDateTime(QDate(2024, 7, 11), QTime(9, 30, 0), Qt::UTC);
    window->SetConfig();
    window->ParseListView();

    // A filter hides every row but the Master's.
    QStandardItemModel *users = window->findChild<QCheckList *>("userFilter")->model;
    const QList<QStandardItem *> master = users->findItems(QStringLiteral("Master"));
    QCOMPARE(master.size(), 1);
    master.first()->setCheckState(Qt::Checked);
    for (QPushButton *button : window->findChild<QWidget *>("widget")->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Set"))
            button->click();
    const auto *table = window->findChild<QTableWidget *>("tableWidget");
    int hidden = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        hidden += table->isRowHidden(row);
    // With over half the rows hidden, a file holding all 30 rows proves that the export ignores
    // the filter.
    QVERIFY(hidden > RowCount / 2);
}

void TestMainWindowExport::cleanup()
{
    delete window;
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

TestMainWindowExport::Outcome TestMainWindowExport::runExport(const QString &entry, const QString &answer)
{
    Outcome outcome;
    auto *button = window->findChild<QToolButton *>("buttonExport");
    // The first lambda opens the export; the second sees each modal window and returns
    // answerFileDialog's result, or false for a message box.
    outcome.log = TestSupport::driveModals(
        [&] { QVERIFY(TestSupport::chooseMenuEntry(button, entry)); },
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Three strings per box (the numeric icon, then title, then text), so a single
                // Critical box gives exactly the three-entry list that unwritableFileIsReported
                // compares.
                outcome.boxes << QString::number(box->icon()) << box->windowTitle() << box->text();
                outcome.waitCursorDuringBoxes |= QApplication::overrideCursor() != nullptr;
                return false;
            }
            if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                outcome.filters = dialog->nameFilters();
            return TestSupport::answerFileDialog(modal, answer);
        });
    return outcome;
}

void TestMainWindowExport::exportFromTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    // Columns: the menu entry text, the single name filter the dialog must offer, and the file
    // name inside the temporary folder.
    QTest::newRow("pdf") << "Export to Pdf" << "Pdf Files (*.pdf)" << "audit.pdf";
    QTest::newRow("excel") << "Export to Excel" << "Excel Files (*.xlsx)" << "audit.xlsx";
}

void TestMainWindowExport::exportFromTheMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    const QString path = folder->filePath(name);
    const Outcome outcome = runExport(entry, path);
    QCOMPARE(outcome.log.dialogs, QStringList({"QFileDialog"}));
    QCOMPARE(outcome.filters, QStringList({filter}));
    QVERIFY2(outcome.boxes.isEmpty(), qPrintable(outcome.boxes.join(QLatin1Char('|'))));
    QVERIFY(QFileInfo(path).size() > 0);

    const auto *table = window->findChild<QTableWidget *>("tableWidget");
    QStringList expected;  // every row's number and event, hidden rows included
    // Built from every table row, hidden or not: the column 0 number and the column 4 event,
    // joined by one space.
    for (int row = 0; row < RowCount; ++row)
        expected << table->item(row, 0)->text() + QLatin1Char(' ') + table->item(row, 4)->text();

    QStringList found;
    if (name.endsWith(QLatin1String(".pdf"))) {
        if (!ExportReaders::havePdfTools())
            QSKIP("pdftotext is needed to read the PDF back");
        const QString text = ExportReaders::pdfPageTexts(path).join(QLatin1Char('\n'));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // Cells in the PDF text are separated by runs of two or more spaces; only lines with
            // five cells and a positive first cell count as rows, which skips headers and other
            // page text.
            const QStringList cells = line.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
            if (cells.size() == 5 && cells[0].toInt() > 0)
                found << cells[0] + QLatin1Char(' ') + cells[4];
        }
        QVERIFY(text.contains(window->findChild<QLabel *>("labelDlDate")->text()));
        QVERIFY(text.contains(path));
    } else {
        if (!ExportReaders::haveOpenpyxl())
            QSKIP("/usr/bin/python3 with openpyxl is needed to read the workbook back");
        const QJsonObject cells = ExportReaders::readWorkbook(path).value(QStringLiteral("cells")).toObject();
        // Workbook data starts at row 3, and the loop stops at the first row without a B cell;
        // each cell value arrives as a JSON array, and its first element is used.
        for (int row = 3; cells.contains(QStringLiteral("B%1").arg(row)); ++row)
            found << cells.value(QStringLiteral("B%1").arg(row)).toArray().at(0).toString() + QLatin1Char(' ')
                    + cells.value(QStringLiteral("F%1").arg(row)).toArray().at(0).toString();
    }
    // The comparison also checks row order, not just membership.
    QCOMPARE(found, expected);
}

void TestMainWindowExport::unwritableFileIsReported()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    // The parent folder does not exist, so the write must fail.
    const QString path = folder->filePath(QStringLiteral("no such folder/") + name);
    const Outcome outcome = runExport(entry, path);
    QCOMPARE(outcome.boxes, QStringList({QString::number(QMessageBox::Critical), QStringLiteral("Brevant Harlen Audit"),
                                         QStringLiteral("The file \"%1\" could not be written.").arg(path)}));
    QVERIFY(!outcome.waitCursorDuringBoxes);
    QVERIFY(!QFileInfo::exists(path));
}

void TestMainWindowExport::cancelWritesNothing()
{
    QFETCH(QString, entry);
    // An empty answer still shows the dialog once; afterwards there must be no box and the folder
    // must hold no files.
    const Outcome outcome = runExport(entry, QString());
    QCOMPARE(outcome.log.dialogs, QStringList({"QFileDialog"}));
    QVERIFY(outcome.boxes.isEmpty());
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestMainWindowExport)
#include "tst_mainwindowexport.moc"
