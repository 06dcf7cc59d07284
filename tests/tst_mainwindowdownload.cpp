#include "app/MainWindow.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

// An audit download driven as a technician does it: the Download menu entry, the device and
// count, the progress dialog and its final message, ending in the events table and the
// Configuration tab, against the device simulator on a pseudo-terminal.
class TestMainWindowDownload : public QObject
{
    Q_OBJECT

private slots:
    // The simulator writes each answer at once and whole, or not at all.
    void initTestCase()
    {
        SetQuietGapForTesting(5);
        SetFirstByteTimeoutForTesting(300);
    }
    void init() { TestSupport::useFreshApplicationDir(); }

    void lockAudit_data();
    void lockAudit();
    void keypadAudit_data();
    void keypadAudit();
    void keypadTextsShowNoNulCharacters_data();
    void keypadTextsShowNoNulCharacters();
    void countOfOneSendsNoNextRecordFrame();
    void theChosenInterfaceIsUsed();
    void endMarkerGivesAnEmptyTable();
    void failures_data();
    void failures();
    void cancelLeavesTheTableEmpty();
};

namespace {

using Code = Protocol::Code;

const char *const FamilyNames[] = {"corvane", "tolvik", "ambrel", "ambrel2"};
// Each family's entry in the Download menu.
const char *const MenuEntry[] = {"Corvane Audit", "Tolvik Audit", "Ambrel Audit", "Ambrel (2 users) Audit"};

// A keypad with three events and lock 1 with five; explicit lines are oldest first.
QByteArray scenario(int family, const char *lockExtended = "no", const QByteArray &more = {})
{
    return QByteArray("family ") + FamilyNames[family] + "\n"
        "keypad version 24\n"
        "keypad name KEYPD\n"
        "keypad firmware 4.02\n"
        "keypad description KPD200\n"
        "keypad date 15/03/21\n"
        "event keypad 2023-12-31 23:59:58 58 0\n"
        "event keypad 2024-01-02 08:00:00 64 3\n"
        "event keypad 2024-01-02 08:00:05 52 1\n"
        "lock 1 serial C21034567\n"
        "lock 1 name CV200\n"
        "lock 1 firmware 3.07\n"
        "lock 1 delay 10\n"
        "lock 1 window 05\n"
        "lock 1 users 0-1 installed 2 disabled 3 deleted 7 installed\n"
        "lock 1 extended " + lockExtended + "\n"
        "event lock 1 2024-03-05 14:07:09 1 7\n"
        "event lock 1 2024-03-05 14:07:10 8 7\n"
        "event lock 1 2024-03-05 14:17:10 9 7\n"
        "event lock 1 2024-03-05 14:17:30 2 0\n"
        "event lock 1 2024-03-05 14:17:31 5 0\n"
        + more;
}

struct Outcome
{
    TestSupport::ModalLog log;
    QStringList rows;  // the five cells of each row, joined by '|'
};

// Picks `family`'s Download entry, answers the device choice with `device` ("Keypad" or
// "Lock 1") and `count`, and lets the download run; `onProgress` sees the progress dialog.
Outcome download(MainWindow &window, int family, const QString &device, const QString &count,
                 const std::function<void(QWidget *)> &onProgress = {})
{
    auto *button = window.findChild<QToolButton *>("btnDownlad");
    const QString entry = QLatin1String(MenuEntry[family]);

    Outcome outcome;
    bool chosen = false;
    outcome.log = TestSupport::driveModals([&] { chosen = TestSupport::chooseMenuEntry(button, entry); },
                                           [&](QWidget *modal) {
        if (modal->inherits("SelectLockDialog")) {
            modal->findChild<QLineEdit *>("lineEdit")->setText(count);
            const QString name = device == "Keypad" ? "radioButtonKeypad" : "radioButtonL" + device.right(1);
            modal->findChild<QRadioButton *>(name)->setChecked(true);
            modal->findChild<QPushButton *>("pushButtonOk")->click();
        } else if (onProgress && modal->inherits("DownloadAuditDialog")) {
            onProgress(modal);
        }
        return false;
    });

    if (!chosen)
        outcome.log.messages << QStringLiteral("(menu entry not found: %1)").arg(entry);
    outcome.rows = TestSupport::tableRows(&window, "tableWidget");
    return outcome;
}

QString labelText(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(name)->text();
}

const QStringList LockRows = {
    "1|Lock|05/03/2024 14.17.31|Master|Bolt open (5)",
    "2|Lock|05/03/2024 14.17.30|Master|Valid code (2)",
    "3|Lock|05/03/2024 14.17.10|User 07|Open window started (9)",
    "4|Lock|05/03/2024 14.07.10|User 07|Time delay started (8)",
    "5|Lock|05/03/2024 14.07.09|User 07|Valid code (1)",
};

}  // namespace

void TestMainWindowDownload::lockAudit_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("extended");
    QTest::addColumn<QStringList>("rows");

    QStringList extendedRows = {"1|Lock|||Power re-enabled (240)"};
    for (const QString &row : LockRows)
        extendedRows << QString::number(row.section('|', 0, 0).toInt() + 1) + '|' + row.section('|', 1);

    for (int family = 0; family < 4; ++family)
        QTest::addRow("%s plain", FamilyNames[family]) << family << QByteArray("no") << LockRows;
    // A lock with extended records: its start answer carries an undated marker record.
    QTest::addRow("corvane extended") << 0 << QByteArray("yes") << extendedRows;
    QTest::addRow("tolvik refusing extended") << 1 << QByteArray("refuse") << LockRows;
}

void TestMainWindowDownload::lockAudit()
{
    QFETCH(int, family);
    QFETCH(QByteArray, extended);
    QFETCH(QStringList, rows);

    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario(family, extended.constData())), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const Outcome outcome = download(window, family, "Lock 1", "0");

    QCOMPARE(outcome.log.dialogs, QStringList({"SelectLockDialog", "DownloadAuditDialog"}));
    QCOMPARE(outcome.log.messages, QStringList({QStringLiteral("Done\nEvents read: %1.").arg(rows.size())}));
    QCOMPARE(outcome.rows, rows);

    QCOMPARE(labelText(window, "labelKeypadName"), QStringLiteral("KEYPD"));
    QCOMPARE(labelText(window, "labelKeypadVersion"), QStringLiteral("4.02"));
    QCOMPARE(labelText(window, "labelKeypadDescription"), QStringLiteral(" KPD200 "));
    QCOMPARE(labelText(window, "labelKeypadDate"), QStringLiteral("15/03/21"));
    QCOMPARE(labelText(window, "labelLockSN"), QStringLiteral("C21034567"));
    QCOMPARE(labelText(window, "labelLockName"), QStringLiteral("CV200"));
    QCOMPARE(labelText(window, "labelLockVersion"), QStringLiteral("3.07"));
    QCOMPARE(labelText(window, "labelTD"), QStringLiteral("10"));
    QCOMPARE(labelText(window, "labelOW"), QStringLiteral("05"));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget_2"),
             QStringList({"Master|Installed", "Manager 01|Installed", "User 02|Disabled", "User 03|Deleted",
                          "User 07|Installed"}));

    // The download date is the computer's clock when the download started.
    const QString caption = labelText(window, "labelDlDate");
    QVERIFY2(caption.startsWith("Download time and date: "), qPrintable(caption));
    const QDateTime stamp = QDateTime::fromString(caption.mid(24), "dd/MM/yyyy HH.mm.ss");
    QVERIFY2(stamp.isValid(), qPrintable(caption));
    QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime());

    // Every record went through the lock's own address, the session through the keypad's.
    QCOMPARE(simulator.requests(Code::StatusRequest, 1), 1);
    QCOMPARE(simulator.requests(Code::OpenSession, KeypadAddress), 1);
    QCOMPARE(simulator.requests(Code::AuditStart, KeypadAddress) + simulator.requests(Code::AuditStartExt, KeypadAddress), 0);
}

void TestMainWindowDownload::keypadAudit_data()
{
    QTest::addColumn<int>("family");
    for (int family = 0; family < 4; ++family)
        QTest::addRow("%s", FamilyNames[family]) << family;
}

void TestMainWindowDownload::keypadAudit()
{
    QFETCH(int, family);

    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario(family)), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, family, "Keypad", "500");

    QCOMPARE(outcome.log.messages, QStringList({"Done\nEvents read: 3."}));
    QCOMPARE(outcome.rows, QStringList({"1|Keypad|02/01/2024 08.00.05||Weekly time lock changed (52)",
                                        "2|Keypad|02/01/2024 08.00.00|Option 3|Configuration changed (64)",
                                        "3|Keypad|31/12/2023 23.59.58|Master|Menu access (58)"}));
    QCOMPARE(labelText(window, "labelKeypadName"), QStringLiteral("KEYPD"));
    QCOMPARE(labelText(window, "labelKeypadVersion"), QStringLiteral("4.02"));
    // A keypad has no lock report: its zeroed area shows as empty texts and no user slot.
    for (const char *label : {"labelLockName", "labelLockSN", "labelLockVersion", "labelTD", "labelOW"})
        QVERIFY2(labelText(window, label).isEmpty(), label);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget_2"), QStringList());
    // The keypad is never asked for extended records.
    QCOMPARE(simulator.requests(Code::AuditStartExt) + simulator.requests(Code::AuditNextExt), 0);
}

// Identification texts that run into the zeroed part of the buffer: the labels show what
// stands before and after the zero bytes, never the zero bytes themselves.
void TestMainWindowDownload::keypadTextsShowNoNulCharacters_data()
{
    QTest::addColumn<QByteArray>("ident");  // padded with spaces to 32 characters
    QTest::addColumn<QStringList>("labels");  // name, version, description, date

    // The description's last bytes and the whole date lie beyond the 32 characters.
    QTest::newRow("version near the end")
        << QByteArray("BREVANT-HARLEN-KEYPAD v4.02") << QStringList({"BREVANT-HARLEN-KEYPAD", "4.02", "     ", ""});
    // Without a space the name is the whole text, the zeroed lock report included.
    QTest::newRow("no space")
        << QByteArray("KEYPAD-WITHOUT-SPACE/VERSION4.02")
        << QStringList({"KEYPAD-WITHOUT-SPACE/VERSION4.02", "KEYP", "AD-WITHO", "UT-SPACE"});
}

void TestMainWindowDownload::keypadTextsShowNoNulCharacters()
{
    QFETCH(QByteArray, ident);
    QFETCH(QStringList, labels);

    SimulatorProcess simulator;
    QVERIFY2(simulator.start("family tolvik\nkeypad ident \"" + ident + "\"\nevent keypad 2024-01-02 08:00:00 58 0\n"),
             qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, 1, "Keypad", "0");

    QCOMPARE(outcome.log.messages, QStringList({"Done\nEvents read: 1."}));
    QCOMPARE(QStringList({labelText(window, "labelKeypadName"), labelText(window, "labelKeypadVersion"),
                          labelText(window, "labelKeypadDescription"), labelText(window, "labelKeypadDate")}),
             labels);
    for (const char *label : {"labelLockName", "labelLockSN", "labelLockVersion", "labelTD", "labelOW"})
        QVERIFY2(labelText(window, label).isEmpty(), label);
}

// With two interfaces listed, the one the user picks is the one the download uses, also after
// the list is refreshed before the operation.
void TestMainWindowDownload::theChosenInterfaceIsUsed()
{
    SimulatorProcess simulator;
    QVERIFY(simulator.start(scenario(0)));
    MainWindow window(nullptr, [&simulator] { return QStringList{"/dev/bh-no-such-port", simulator.slavePath()}; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *combo = window.findChild<QComboBox *>("comboBox");
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The list ignores a release that comes right after it opened (the opening click's own).
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(combo->currentText(), simulator.slavePath());

    const Outcome outcome = download(window, 0, "Lock 1", "0");

    QCOMPARE(outcome.log.messages, QStringList({"Done\nEvents read: 5."}));
    QCOMPARE(outcome.rows, LockRows);
}

void TestMainWindowDownload::countOfOneSendsNoNextRecordFrame()
{
    SimulatorProcess simulator;
    QVERIFY(simulator.start(scenario(0)));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, 0, "Lock 1", "1");

    QCOMPARE(outcome.log.messages, QStringList({"Done\nEvents read: 1.\nThe download stopped at 1 events: older "
                                                "events, if any, were left on the device."}));
    QCOMPARE(outcome.rows, QStringList({LockRows.first()}));
    QCOMPARE(simulator.requests(Code::AuditNext) + simulator.requests(Code::AuditNextExt), 0);
    QCOMPARE(simulator.requests(Code::AuditStart, 1), 1);
    QCOMPARE(simulator.requests(Code::CloseSession), 1);  // the session is closed
}

void TestMainWindowDownload::endMarkerGivesAnEmptyTable()
{
    SimulatorProcess simulator;
    QVERIFY(simulator.start("family tolvik\nlock 2 serial T00000002\n"));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, 1, "Lock 2", "0");

    QCOMPARE(outcome.log.messages, QStringList({"Done\nEvents read: 0."}));
    QCOMPARE(outcome.rows, QStringList());
    QCOMPARE(labelText(window, "labelLockSN"), QStringLiteral("T00000002"));
}

// The worker's own tests cover every failure; the main window adds only that a failed
// download decodes nothing, whatever the buffers hold by then.
void TestMainWindowDownload::failures_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("message");

    QTest::newRow("before any record") << QByteArray("fault silent keypad OpenSession\n") << "Lock 1"
                                       << "No answer from keypad";
    QTest::newRow("after two records") << QByteArray("fault stop-after lock 1 records=2\n") << "Lock 1"
                                       << "No answer from lock";
    QTest::newRow("every record read, session not closed")
        << QByteArray("fault echo keypad CloseSession value=0xB1\n") << "Keypad" << "Communication error";
}

void TestMainWindowDownload::failures()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, device);
    QFETCH(QString, message);

    SimulatorProcess simulator;
    QVERIFY(simulator.start(scenario(0, "no", fault)));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, 0, device, "0");

    QCOMPARE(outcome.log.messages, QStringList({message}));
    QCOMPARE(outcome.rows, QStringList());
    for (const char *label : {"labelKeypadName", "labelLockSN", "labelDlDate"})
        QVERIFY2(labelText(window, label).isEmpty(), label);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget_2"), QStringList());
    QVERIFY(window.events.isEmpty() && window.lockEvents.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Brevant Harlen Audit 1.0.4.1"));
}

void TestMainWindowDownload::cancelLeavesTheTableEmpty()
{
    SimulatorProcess simulator;
    // Slow records, so that Cancel arrives in the middle of the download.
    QVERIFY(simulator.start(scenario(0, "no", "fault delay lock 1 AuditNext ms=200\n")));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const Outcome outcome = download(window, 0, "Lock 1", "0", [](QWidget *progress) {
        progress->findChild<QPushButton *>("buttonCancel")->click();
    });

    QCOMPARE(outcome.log.messages, QStringList());
    QCOMPARE(outcome.rows, QStringList());
    QVERIFY(window.events.isEmpty());
    // The download stopped: not every record was asked for, and the session was left open.
    QVERIFY(simulator.requests(Code::AuditNext, 1) < 4);
    QCOMPARE(simulator.requests(Code::CloseSession), 0);
}

QTEST_MAIN(TestMainWindowDownload)
#include "tst_mainwindowdownload.moc"
