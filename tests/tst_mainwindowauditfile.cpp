/*
 * Exercises saving and reopening audits end to end. A simulator process serves a lock download and
 * a time-lock download through the Download menu, and the Save and Open buttons are driven by
 * answering their modal dialogs. view flattens the title, every table and every label into one
 * list, so two equal lists mean two windows show the same audit. driveModals and
 * answerMessageBoxes run an action while dealing with the modals it opens, and they return the
 * texts seen, so tests can assert on the exact prompts. The last test runs the built program with
 * --export and no display, and checks its exit code, standard error and exported content.
 */
#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "device/SerialLink.h"
#include "documents/AuditFile.h"
#include "testsupport/ExportReaders.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"
#include "testsupport/TmpfsMount.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>

// Saving and reopening audits as a technician does: the Save and Open buttons with their file
// dialogs, a file named on the command line, a dropped file, and the conversion without a
// window; and the question before an unsaved audit is discarded.
class TestMainWindowAuditFile : public QObject
{
    Q_OBJECT

private slots:
    // The simulator answers each request at once, in one piece: a short quiet gap keeps the
    // downloads these tests start quick.
    void initTestCase() { SetQuietGapForTesting(5); }
    // Each test starts in a fresh application directory, so no settings from an earlier test carry
    // over.
    void init() { TestSupport::useFreshApplicationDir(); }

    void directAuditReopensAsSaved();
    void keyAuditReopensAsSaved();
    void everyWayOfOpeningEndsAlike();
    void damagedFileIsNotValid();
    void failedSaveIsReported();
    // Each _data function adds rows, and the test with the same name runs once per row, reading
    // the columns with QFETCH.
    void unsavedAuditIsNotDiscardedUnasked_data();
    void unsavedAuditIsNotDiscardedUnasked();
    void timeLockOverAKeyAuditAsksFirst_data();
    void timeLockOverAKeyAuditAsksFirst();
    void conversionWithoutWindow_data();
    void conversionWithoutWindow();
};

namespace {

// Every table that view records; whole lists are compared, so a table missing here could differ
// without any check failing.
const char *const ViewTables[] = {"tableWidget",   "tableWidget_2", "tableWidgetT1",  "tableWidgetT2",
                                  "tableWidgetT3", "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"};
// The labels view records, starting with the download date label.
const char *const ViewLabels[] = {"labelDlDate",    "labelKeypadName",  "labelKeypadVersion", "labelKeypadDate",
                                  "labelKeypadDescription", "labelLockName", "labelLockVersion",
                                  "labelLockSN", "labelTD", "labelOW"};
// The title with no file open; saving or opening appends " - " and the file name.
const QString PlainTitle = QStringLiteral("Brevant Harlen Audit 1.0.4.1");

// Everything the window shows of an audit: every table and label, and its title.
QStringList view(const MainWindow &window)
{
    // The title comes first, then one line per table with its rows joined by "; ", then one line
    // per label, always in the order of ViewTables and ViewLabels, so lists taken from two windows
    // line up.
    QStringList shown{window.windowTitle()};
    for (const char *table : ViewTables)
        shown << QStringLiteral("%1: %2").arg(QLatin1String(table), TestSupport::tableRows(&window, table).join("; "));
    for (const char *label : ViewLabels)
        shown << QStringLiteral("%1: %2").arg(QLatin1String(label), window.findChild<QLabel *>(label)->text());
    return shown;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which then fails any size or byte
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keypad and lock 1 of a Corvane installation with its time-lock programme.
QByteArray scenario()
{
    // BHA_SCENARIOS expands to a string literal that adjacent-literal concatenation joins to the
    // include line; lock 1's identity, settings, user states and four events are added after the
    // included scenario.
    return "include " BHA_SCENARIOS "/corvane-timelock-29.scn\n"
           "lock 1 serial C21034567\nlock 1 name CV200\nlock 1 firmware 3.07\nlock 1 delay 10\nlock 1 window 05\n"
           "lock 1 users 0-1 installed 2 disabled 3 deleted 7 installed\nlock 1 extended refuse\n"
           "event lock 1 2024-03-05 14:07:09 1 7\nevent lock 1 2024-03-05 14:07:10 8 7\n"
           "event lock 1 2024-03-05 14:17:10 9 7\nevent lock 1 2024-03-05 14:17:31 5 0\n";
}

// Downloads lock 1's audit and then the time-lock programme through the Download menu.
QStringList downloadLockAndTimeLock(MainWindow &window)
{
    // btnDownlad is the Download button's object name as it stands.
    auto *download = window.findChild<QToolButton *>("btnDownlad");
    // The handler only fills in the lock-selection dialog: it enters 0, picks lock 1 and presses
    // OK; it returns false for every modal, including that one.
    TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { TestSupport::chooseMenuEntry(download, "Corvane Audit"); },
        [](QWidget *modal) {
            if (modal->inherits("SelectLockDialog")) {
                modal->findChild<QLineEdit *>("lineEdit")->setText("0");
                modal->findChild<QRadioButton *>("radioButtonL1")->setChecked(true);
                modal->findChild<QPushButton *>("pushButtonOk")->click();
            }
            return false;
        });
    // Messages from the lock download come first, then those from the time-lock download.
    QStringList messages = log.messages;
    messages << TestSupport::answerMessageBoxes([&] { TestSupport::chooseMenuEntry(download, "Time Lock - DST"); });
    return messages;
}

// Presses Save (or Open) and answers its file dialog with `path`; returns the message boxes.
// `filters` receives the dialog's name filters.
QStringList pressFileButton(MainWindow &window, const char *button, const QString &path,
                            QStringList *filters = nullptr)
{
    // Clicks the named tool button; for a QFileDialog it records the name filters when asked and
    // answers with path, and for any other modal it returns false.
    return TestSupport::driveModals([&] { QTest::mouseClick(window.findChild<QToolButton *>(button), Qt::LeftButton); },
                                    [&](QWidget *modal) {
                                        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                            if (filters)
                                                *filters = dialog->nameFilters();
                                            return TestSupport::answerFileDialog(modal, path);
                                        }
                                        return false;
                                    })
        .messages;
}

// Drops a local file on the window as a file manager does.
void dropFile(MainWindow &window, const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Both events are delivered at the centre of the window.
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so isAccepted can be read straight afterwards.
    QApplication::sendEvent(&window, &enter);
    // On failure QVERIFY only returns from this helper; the calling test carries on with whatever
    // state follows.
    QVERIFY(enter.isAccepted());
    // The drop is sent only after the enter event was accepted, matching what a file manager
    // delivers.
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

}  // namespace

// A lock audit with its time-lock programme saved with the Save button reopens, with the Open
// button, to the same tables, labels and title; saved again it gives the same bytes.
void TestMainWindowAuditFile::directAuditReopensAsSaved()
{
    // The saved file is checked for its filter, title, saved state, size and first byte. New then
    // clears without a question because the audit is saved, Open brings back the same view, and
    // saving again must give identical bytes.
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    // Two messages, one from each download in downloadLockAndTimeLock.
    QCOMPARE(downloadLockAndTimeLock(window).size(), 2);
    QVERIFY(window.hasUnsavedAudit());
    QVERIFY(!TestSupport::tableRows(&window, "tableWidgetCl").isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("lock 1.aud");
    QStringList filters;
    // A successful save shows no message box, and its dialog offers a single filter.
    QCOMPARE(pressFileButton(window, "buttonSave", path, &filters), QStringList());
    QCOMPARE(filters, QStringList{"Brevant Harlen Audit Files (*.aud)"});
    QCOMPARE(window.windowTitle(), PlainTitle + " - lock 1.aud");
    QVERIFY(!window.hasUnsavedAudit());
    const QStringList saved = view(window);
    const QByteArray bytes = fileBytes(path);
    // The size is a fixed part plus two bytes per character of the download date label, so the
    // expected size follows the length of the date text shown.
    QCOMPARE(bytes.size(), 46247 + 2 * window.findChild<QLabel *>("labelDlDate")->text().size());
    QCOMPARE(quint8(bytes.at(0)), quint8(2));

    QTest::mouseClick(window.findChild<QToolButton *>("buttonNew"), Qt::LeftButton);  // saved: no question
    QVERIFY(TestSupport::tableRows(&window, "tableWidget").isEmpty());
    QCOMPARE(pressFileButton(window, "buttonOpen", path), QStringList());
    QCOMPARE(view(window), saved);

    const QString again = dir.filePath("again.aud");
    QCOMPARE(pressFileButton(window, "buttonSave", again), QStringList());
    // Identical bytes: opening and saving again keeps everything the file stores.
    QCOMPARE(fileBytes(again), bytes);
}

// A key audit (a collected Dallas key) saved and reopened shows the same events and lock data.
void TestMainWindowAuditFile::keyAuditReopensAsSaved()
{
    // collectKeyImage returns the image the simulator produced and fills error when it fails; the
    // size check below also serves as the failure check.
    QString error;
    const QByteArray image = SimulatorProcess::collectKeyImage(
        "include " BHA_SCENARIOS "/ambrel.scn\nkey collect lock 1 at 2023-06-01 10:00:00\n", &error);
    QVERIFY2(image.size() == 8192, qPrintable(error));

    MainWindow window(nullptr, [] { return QStringList(); });
    // directAudit false and the image copied into keyImage set the window up as after a key read,
    // without any device.
    window.directAudit = false;
    std::memcpy(window.keyImage, image.constData(), 8192);
    // Parse, merge, filter, then fill the list view, in that order; any message box raised along
    // the way fails the test.
    QVERIFY(TestSupport::answerMessageBoxes([&] {
                window.ParseEventsBuffer(window.keyImage);
                window.MergeEvents();
                window.FilterEvents();
                window.ParseListView();
            }).isEmpty());
    // More than 100 event rows, so the saved file carries a sizeable event list.
    QVERIFY(TestSupport::tableRows(&window, "tableWidget").size() > 100);

    QTemporaryDir dir;
    const QString path = dir.filePath("key.aud");
    QCOMPARE(pressFileButton(window, "buttonSave", path), QStringList());
    // As for the direct audit, only the date label's length makes the size vary.
    QCOMPARE(fileBytes(path).size(), 8211 + 2 * window.findChild<QLabel *>("labelDlDate")->text().size());
    const QStringList saved = view(window);

    QCOMPARE(pressFileButton(window, "buttonOpen", path), QStringList());
    QCOMPARE(view(window), saved);
    // Opening also restores the key-audit mode, not only the views.
    QCOMPARE(window.directAudit, false);
    const QString again = dir.filePath("again.aud");
    QCOMPARE(pressFileButton(window, "buttonSave", again), QStringList());
    QCOMPARE(fileBytes(again), fileBytes(path));
}

// The Open button, a file named on the command line and a dropped file end in the same state.
void TestMainWindowAuditFile::everyWayOfOpeningEndsAlike()
{
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
    QTemporaryDir dir;
    const QString path = dir.filePath("audit.aud");
    {
        // The source window lives in its own scope, so only the file links it to the windows
        // below.
        MainWindow source(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
        downloadLockAndTimeLock(source);
        QVERIFY(pressFileButton(source, "buttonSave", path).isEmpty());
    }

    MainWindow byButton(nullptr, [] { return QStringList(); });
    // The window opened with the Open button is the reference that the other two ways are compared
    // with.
    QVERIFY(pressFileButton(byButton, "buttonOpen", path).isEmpty());
    QVERIFY(TestSupport::tableRows(&byButton, "tableWidget").size() == 4);

    // The command line: what main() does once the window is up.
    MainWindow byCommandLine(nullptr, [] { return QStringList(); });
    // ResetContent runs first, so the file loads into a cleared window; OpenAuditFile returns
    // whether the file was taken.
    byCommandLine.ResetContent();
    QVERIFY(byCommandLine.OpenAuditFile(path));
    QCOMPARE(view(byCommandLine), view(byButton));

    MainWindow byDrop(nullptr, [] { return QStringList(); });
    byDrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&byDrop));
    // Message boxes raised by the drop are collected; none are expected, because this window holds
    // no audit to discard.
    const QStringList messages = TestSupport::answerMessageBoxes([&] { dropFile(byDrop, path); });
    QVERIFY(messages.isEmpty());
    QCOMPARE(view(byDrop), view(byButton));

    // Anything but one .aud file is not taken.
    QMimeData other;
    // A single URL that is not an .aud file must be refused when the drag enters, so no drop
    // follows.
    other.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&byDrop, &enter);
    QVERIFY(!enter.isAccepted());
}

// Flips one bit of a saved file's event buffer. Opening the copy must report "File not valid" and
// leave the plain title and empty tables.
void TestMainWindowAuditFile::damagedFileIsNotValid()
{
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    downloadLockAndTimeLock(window);
    QTemporaryDir dir;
    const QString path = dir.filePath("audit.aud");
    QVERIFY(pressFileButton(window, "buttonSave", path).isEmpty());

    // One byte of the event buffer changed, as a damaged copy would be.
    QByteArray bytes = fileBytes(path);
    // The length byte at offset 2 decides where the event buffer starts, so the changed offset
    // follows it; with a length of 20 the byte at 27 is changed.
    const int label = quint8(bytes.at(2));
    // XOR with 0x40 always changes the byte, whatever its value.
    bytes[4 + label + 3] = char(bytes.at(4 + label + 3) ^ 0x40);
    const QString damaged = dir.filePath("damaged.aud");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QCOMPARE(pressFileButton(window, "buttonOpen", damaged), QStringList{"File not valid"});
    QCOMPARE(window.windowTitle(), PlainTitle);
    for (const char *table : ViewTables)
        QVERIFY2(TestSupport::tableRows(&window, table).isEmpty(), table);
}

// A save that cannot be written says so, naming the file; the title and the unsaved state stay.
void TestMainWindowAuditFile::failedSaveIsReported()
{
    // Makes the save fail by mounting a read-only tmpfs over the target folder.
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    downloadLockAndTimeLock(window);

    QTemporaryDir dir;
    const QString folder = dir.filePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    // A 1 MiB tmpfs mounted on the folder and then remounted read-only; if either step is not
    // permitted, the test is skipped rather than failed.
    TmpfsMount mount(folder, 1 << 20);
    if (!mount.isMounted() || !mount.remountReadOnly())
        QSKIP(qPrintable("no read-only folder: " + mount.error()));
    const QString path = folder + "/audit.aud";

    const QStringList messages = pressFileButton(window, "buttonSave", path);
    QCOMPARE(messages.size(), 1);
    // The one message must contain the full path of the file.
    QVERIFY2(messages.first().contains(path), qPrintable(messages.first()));
    QCOMPARE(window.windowTitle(), PlainTitle);
    // The audit is still unsaved after the failure, so a later New or Open would still ask first.
    QVERIFY(window.hasUnsavedAudit());
}

void TestMainWindowAuditFile::unsavedAuditIsNotDiscardedUnasked_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("discard");
    // One row per action and answer, ten in all, named like "Open, Yes".
    for (const char *action : {"New", "Open", "Download", "Read key", "Drop"}) {
        QTest::addRow("%s, No", action) << action << false;
        QTest::addRow("%s, Yes", action) << action << true;
    }
}

// After a download, New, Open, another download, reading a key and a dropped file ask first;
// No leaves everything as it was.
void TestMainWindowAuditFile::unsavedAuditIsNotDiscardedUnasked()
{
    QFETCH(QString, action);
    QFETCH(bool, discard);
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    downloadLockAndTimeLock(window);
    const QStringList before = view(window);
    // A file to drop, written without the Save button (which would make the audit saved).
    QTemporaryDir dir;
    const QString dropped = dir.filePath("other.aud");
    QString error;
    // AuditFile::save on a capture of the window writes the same audit to a file without marking
    // it saved; the empty string and LockDeviceCode are passed as they stand.
    QVERIFY2(AuditFile::save(dropped, AuditFile::capture(window, "", AuditFile::LockDeviceCode), &error),
             qPrintable(error));

    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] {
            // Any action not named in the branches below, that is Download, picks another audit
            // entry from the Download menu.
            if (action == "New")
                QTest::mouseClick(window.findChild<QToolButton *>("buttonNew"), Qt::LeftButton);
            else if (action == "Open")
                QTest::mouseClick(window.findChild<QToolButton *>("buttonOpen"), Qt::LeftButton);
            else if (action == "Read key")
                QTest::mouseClick(window.findChild<QToolButton *>("toolButton_2"), Qt::LeftButton);
            else if (action == "Drop")
                dropFile(window, dropped);
            else
                TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnDownlad"), "Tolvik Audit");
        },
        [&](QWidget *modal) {
            // The question is answered Yes or No according to the row; any other modal is closed
            // unused, and both branches return true.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(discard ? QMessageBox::Yes : QMessageBox::No)->click();
                return true;
            }
            // The file dialog, the device choice or the key read that follow a Yes.
            modal->close();
            return true;
        });

    // Exactly one message, the question, whatever the answer; after No no other message may
    // appear.
    QCOMPARE(log.messages, QStringList{"The audit on screen has not been saved. Discard it?"});
    if (discard) {
        // Yes on a drop reopens the dropped file, which holds the same audit, so its events fill
        // the table again; for the other actions the table ends empty.
        const bool opensAgain = action == "Drop";  // the dropped file is the same audit
        QCOMPARE(TestSupport::tableRows(&window, "tableWidget").isEmpty(), !opensAgain);
        // After Yes, New and Drop open no dialog, while Open, Download and Read key each open one,
        // which the handler closed.
        QCOMPARE(log.dialogs.size(), action == "New" || action == "Drop" ? 0 : 1);
        // After Yes nothing unsaved remains: the window was either cleared or loaded from a file.
        QCOMPARE(window.hasUnsavedAudit(), false);
    } else {
        // No leaves the view exactly as before and opens no dialog.
        QCOMPARE(view(window), before);
        QVERIFY(log.dialogs.isEmpty());
        QVERIFY(window.hasUnsavedAudit());
    }
}

void TestMainWindowAuditFile::timeLockOverAKeyAuditAsksFirst_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// A time-lock programme read from a keypad replaces the Dallas key audit on screen: when that
// audit has not been saved, the download asks first.
void TestMainWindowAuditFile::timeLockOverAKeyAuditAsksFirst()
{
    QFETCH(bool, discard);
    QString error;
    const QByteArray image = SimulatorProcess::collectKeyImage(
        "include " BHA_SCENARIOS "/ambrel.scn\nkey collect lock 1 at 2023-06-01 10:00:00\n", &error);
    QVERIFY2(image.size() == 8192, qPrintable(error));
    QTemporaryDir dir;
    QFile key(dir.filePath("key.bin"));
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write(image) == image.size());
    key.close();
    SimulatorProcess simulator;
    // The simulator scenario names the key image file written above, so the Read key button reads
    // that image.
    QVERIFY2(simulator.start("include " BHA_SCENARIOS "/tolvik-timelock.scn\nkey family 0x0C image "
                             + key.fileName().toLocal8Bit() + "\n"),
             qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    // Reading the key shows one "Done" message and leaves an unsaved key audit with directAudit
    // false.
    const QStringList read = TestSupport::answerMessageBoxes(
        [&] { QTest::mouseClick(window.findChild<QToolButton *>("toolButton_2"), Qt::LeftButton); });
    QCOMPARE(read, QStringList{"Done"});
    QVERIFY(window.hasUnsavedAudit() && !window.directAudit);
    const QStringList before = view(window);

    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnDownlad"), "Time Lock - DST"); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // Only the discard question is answered here; for any other modal the handler returns
            // false.
            if (box && box->text().startsWith("The audit on screen")) {
                box->button(discard ? QMessageBox::Yes : QMessageBox::No)->click();
                return true;
            }
            return false;
        });

    if (discard) {
        // After Yes the time-lock download runs and reports "Done"; the window switches to a
        // direct audit with an empty events table and a filled first time-lock table.
        QCOMPARE(log.messages, QStringList({"The audit on screen has not been saved. Discard it?", "Done"}));
        QVERIFY(window.directAudit);
        QVERIFY(TestSupport::tableRows(&window, "tableWidget").isEmpty());
        QVERIFY(!TestSupport::tableRows(&window, "tableWidgetT1").isEmpty());
    } else {
        // After No the download never runs: only the question appears, and the key audit stays as
        // it was.
        QCOMPARE(log.messages, QStringList{"The audit on screen has not been saved. Discard it?"});
        QCOMPARE(view(window), before);
        QVERIFY(!window.directAudit);
    }
}

void TestMainWindowAuditFile::conversionWithoutWindow_data()
{
    QTest::addColumn<QString>("input");  // "valid", "damaged"
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");  // what standard error says
    // Two successful exports, a truncated input giving exit code 1, and an unwritable or unknown
    // output giving exit code 2; error is the text standard error must contain.
    QTest::newRow("to PDF") << "valid" << "out.pdf" << 0 << QString();
    QTest::newRow("to Excel") << "valid" << "out.xlsx" << 0 << QString();
    QTest::newRow("invalid file") << "damaged" << "out.pdf" << 1 << "File not valid";
    QTest::newRow("unwritable output") << "valid" << "no-such-folder/out.pdf" << 2 << "Unable to write";
    QTest::newRow("unknown kind") << "valid" << "out.odt" << 2 << "must end in .pdf or .xlsx";
}

// BrevantHarlenAudit --export OUT FILE.aud, without a display.
void TestMainWindowAuditFile::conversionWithoutWindow()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString valid = dir.filePath("audit.aud");
    {
        SimulatorProcess simulator;
        QVERIFY2(simulator.start(scenario()), qPrintable(simulator.errorString()));
        MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
        downloadLockAndTimeLock(window);
        QVERIFY(pressFileButton(window, "buttonSave", valid).isEmpty());
    }
    QString file = valid;
    if (input == "damaged") {
        file = dir.filePath("damaged.aud");
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Only the first 1000 bytes of the valid file are written, a truncated copy.
        damaged.write(fileBytes(valid).left(1000));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY and QT_QPA_PLATFORM removed, the export must work without a display.
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    // Relative output names resolve in the temporary directory, which is why they are checked
    // through dir.filePath.
    program.setWorkingDirectory(dir.path());
    program.start(BHA_PROGRAM, {"--export", output, file});
    // Waits up to 60 seconds, so a hang fails the test instead of blocking it.
    QVERIFY(program.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // NormalExit means the program returned an exit code rather than crashing.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(errors));
    if (exitCode != 0) {
        QVERIFY2(errors.contains(error), qPrintable(errors));
        // A failed run must leave no output file behind.
        QVERIFY(!QFile::exists(dir.filePath(output)));
        return;
    }
    const QString written = dir.filePath(output);
    // Content is checked only when the external readers are available; otherwise a non-empty file
    // is all that is checked.
    if (output.endsWith(".pdf") && ExportReaders::havePdfTools()) {
        const QStringList pages = ExportReaders::pdfPageTexts(written);
        QCOMPARE(pages.size(), 1);
        // The single page must contain the event text "Bolt open (5)".
        QVERIFY2(pages.first().contains("Bolt open (5)"), qPrintable(pages.first()));
    } else if (output.endsWith(".xlsx") && ExportReaders::haveOpenpyxl()) {
        const QJsonObject workbook = ExportReaders::readWorkbook(written);
        QVERIFY2(QJsonDocument(workbook).toJson().contains("Bolt open (5)"), QJsonDocument(workbook).toJson().constData());
    } else {
        QVERIFY(QFileInfo(written).size() > 0);
    }
}

// Generates main() for this test class, as in the other test file.
QTEST_MAIN(TestMainWindowAuditFile)
#include "tst_mainwindowauditfile.moc"
