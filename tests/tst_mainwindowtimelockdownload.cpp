#include "app/MainWindow.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstring>

// The time-lock download as a technician starts it, from "Time Lock - DST" in the Download
// menu, against the device simulator: what the main window adds to the download itself. The
// Time Lock tab shows the keypad's programme after a download; a download that fails or is
// cancelled leaves the window's buffers and tables as they were.
class TestMainWindowTimeLockDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TestSupport::useFreshApplicationDir(); }

    void tablesShowTheProgramme_data();
    void tablesShowTheProgramme();
    void ambrelKeypadChangesOnlyTheDaylightSavingTable_data();
    void ambrelKeypadChangesOnlyTheDaylightSavingTable();
    void failedDownloadLeavesTheWindowAsItWas_data();
    void failedDownloadLeavesTheWindowAsItWas();
    void keyAuditBecomesDirect();
    void withoutInterfaceOnlyTheMessage();
};

namespace {

const char *const TableNames[] = {"tableWidgetT1", "tableWidgetT2", "tableWidgetT3",
                                  "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"};

QString scenarioFile(const QString &name)
{
    return QStringLiteral(BHA_SCENARIOS "/") + name;
}

QByteArray scenario(const QString &name, const QByteArray &more = {})
{
    return "include " + scenarioFile(name).toLocal8Bit() + "\n" + more;
}

// The daylight-saving rows a scenario's "dst YYYY-MM-DD YYYY-MM-DD" lines give, in order,
// following its includes.
QStringList dstRowsOf(const QString &path)
{
    QStringList rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(cannot read %1)").arg(path)};
    while (!file.atEnd()) {
        const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (words.size() == 2 && words[0] == QLatin1String("include")) {
            rows << dstRowsOf(QFileInfo(path).dir().filePath(words[1]));
        } else if (words.size() == 3 && words[0] == QLatin1String("dst")) {
            auto date = [](const QString &iso) { return QDate::fromString(iso, Qt::ISODate).toString("dd/MM/yyyy"); };
            rows << date(words[1]) + '|' + date(words[2]);
        }
    }
    return rows;
}

QList<QStringList> allTables(const MainWindow &window)
{
    QList<QStringList> tables;
    for (const char *name : TableNames)
        tables << TestSupport::tableRows(&window, name);
    return tables;
}

bool shown(const MainWindow &window, const char *name)
{
    return window.findChild<QWidget *>(name)->isVisible();
}

// Shows the window on its Time Lock tab.
bool showTimeLockTab(MainWindow &window)
{
    window.show();
    window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);
    return QTest::qWaitForWindowExposed(&window);
}

// The six time-lock buffers of the window, end to end.
QByteArray timeLockBytes(const MainWindow &window)
{
    QByteArray bytes;
    for (const unsigned char *buffer : {window.timeLockBuffer1, window.timeLockBuffer2, window.timeLockBuffer3})
        bytes.append(reinterpret_cast<const char *>(buffer), int(TimeLockBufferSize));
    for (const unsigned char *buffer : {window.closingBuffer, window.openingBuffer})
        bytes.append(reinterpret_cast<const char *>(buffer), int(PeriodBufferSize));
    bytes.append(reinterpret_cast<const char *>(window.dstBuffer), int(DstBufferSize));
    return bytes;
}

void put(unsigned char *buffer, int offset, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        buffer[offset++] = static_cast<unsigned char>(b);
}

// A programme of the window's own: Sunday 08.30-17.00 in the first weekly programme and in
// the third, a closing and an opening period in the plain format, and daylight-saving entry
// 25 (beyond the 20 entries of a short table).
void putOwnProgramme(MainWindow &window)
{
    put(window.timeLockBuffer1, 0, {30, 8, 0, 17});
    put(window.timeLockBuffer3, 0, {30, 8, 0, 17});
    put(window.closingBuffer, 0, {25, 0x1C, 0, 18, 26, 0x9C, 30, 7});
    put(window.openingBuffer, 0, {24, 0x0C, 0, 8, 24, 0x0C, 0, 12});
    put(window.dstBuffer, 25 * 5, {1, 1, 2, 2, 30});
}

const QStringList OwnWeekly = {"Sunday|08.30|17.00"};
const QStringList OwnClosing = {"25/12/2025 18.00.00|26/12/2025 07.30.00"};
const QStringList OwnOpening = {"24/12 08.00.00|24/12 12.00.00"};
const QString OwnDst = QStringLiteral("01/01/2030|02/02/2030");

// Chooses "Time Lock - DST" in the Download menu and lets the download run; `onProgress` is
// handed the progress dialog. Returns the messages shown and the modal dialogs seen.
TestSupport::ModalLog downloadTimeLock(MainWindow &window, const std::function<void(QWidget *)> &onProgress = {})
{
    auto *button = window.findChild<QToolButton *>("btnDownlad");
    bool chosen = false;
    TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { chosen = TestSupport::chooseMenuEntry(button, QStringLiteral("Time Lock - DST")); },
        [&](QWidget *modal) {
            if (onProgress && modal->inherits("DownloadTlDialog"))
                onProgress(modal);
            return false;
        });
    if (!chosen)
        log.messages << QStringLiteral("(menu entry not found)");
    return log;
}

// The programme of timelock-programme.inc, as the tables show it with both settings 0.
const QStringList IncWeekly1 = {"Monday|08.30|12.30",    "Monday|14.00|19.00",    "Tuesday|08.30|12.30",
                                "Tuesday|14.00|19.00",   "Wednesday|08.30|12.30", "Wednesday|14.00|19.00",
                                "Thursday|08.30|12.30",  "Thursday|14.00|19.00",  "Friday|08.30|12.30",
                                "Friday|14.00|19.00",    "Saturday|09.00|13.00"};
const QStringList IncWeekly2 = {"Tuesday|07.00|07.30", "Thursday|07.00|07.30", "Friday|07.00|07.30",
                                "Friday|20.00|20.30"};
const QStringList IncWeekly3 = {"Sunday|10.00|11.30"};
const QStringList IncClosing = {"01/01 00.00.00|01/01 23.59.00",
                                "15/08 00.00.00|16/08 07.00.00",
                                "25/12 00.00.00|26/12 23.59.00",
                                "18/04/2025 19.00.00|22/04/2025 08.00.00",
                                "03/04/2026 19.00.00|07/04/2026 08.00.00",
                                "10/08/2026 19.00.00|24/08/2026 08.00.00"};
const QStringList IncOpening = {"24/12 08.00.00|24/12 12.00.00", "21/12/2025 09.00.00|21/12/2025 13.00.00",
                                "20/12/2026 09.00.00|20/12/2026 13.00.00"};

}  // namespace

void TestMainWindowTimeLockDownload::initTestCase()
{
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    // The simulator writes each answer at once and whole, or not at all.
    SetQuietGapForTesting(10);
    SetFirstByteTimeoutForTesting(300);
}

void TestMainWindowTimeLockDownload::tablesShowTheProgramme_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("tables");  // T1, T2, T3, closing, opening; then the daylight-saving rows
    QTest::addColumn<int>("dstRows");                // of the scenario's dst lines

    const QList<QStringList> inc = {IncWeekly1, IncWeekly2, IncWeekly3, IncClosing, IncOpening};
    // Plain format: each list fills its own table; the short daylight-saving table.
    QTest::newRow("Corvane, version 18") << "corvane-timelock-18.scn" << inc << 20;
    // Extended format: the mark of bit 7, not the block, sends a period to its table.
    QTest::newRow("Corvane, version 29")
        << "corvane-timelock-29.scn"
        << QList<QStringList>{IncWeekly1, IncWeekly2, IncWeekly3,
                              IncClosing + QStringList{"02/11/2026 19.00.00|03/11/2026 08.00.00"},
                              QStringList{"29/11/2025 09.00.00|29/11/2025 18.00.00"} + IncOpening}
        << 31;
    QTest::newRow("Tolvik, version 19")
        << "tolvik-timelock.scn"
        << QList<QStringList>{
               {"Monday|08.00|12.00", "Monday|13.30|18.00", "Tuesday|08.00|12.00", "Tuesday|13.30|18.00",
                "Wednesday|08.00|12.00", "Wednesday|13.30|18.00", "Thursday|08.00|12.00", "Thursday|13.30|18.00",
                "Friday|08.00|12.00", "Friday|13.30|18.00", "Saturday|09.00|12.30"},
               {"Monday|06.45|07.15", "Tuesday|06.45|07.15", "Tuesday|19.00|19.30", "Wednesday|06.45|07.15",
                "Thursday|06.45|07.15", "Thursday|19.00|19.30", "Friday|06.45|07.15"},
               {"Sunday|10.00|11.00"},
               {"01/01 00.00.00|02/01 07.00.00", "01/05 00.00.00|02/05 07.00.00", "24/12 14.00.00|27/12 07.00.00",
                "31/12 14.00.00|31/12 23.59.00", "19/04/2024 18.00.00|22/04/2024 07.00.00",
                "18/04/2025 18.00.00|21/04/2025 07.00.00", "22/12/2025 18.00.00|29/12/2025 07.00.00",
                "03/04/2026 18.00.00|06/04/2026 07.00.00"},
               {"23/12/2024 07.00.00|23/12/2024 20.00.00", "14/06/2025 09.00.00|14/06/2025 13.00.00",
                "20/12/2025 08.00.00|20/12/2025 12.00.00", "31/12 08.00.00|31/12 12.00.00"}}
        << 31;
}

void TestMainWindowTimeLockDownload::tablesShowTheProgramme()
{
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, tables);
    QFETCH(int, dstRows);

    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario(file)), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    QVERIFY(showTimeLockTab(window));

    const TestSupport::ModalLog log = downloadTimeLock(window);

    QCOMPARE(log.dialogs, QStringList{"DownloadTlDialog"});
    QCOMPARE(log.messages, QStringList{"Done"});
    tables << dstRowsOf(scenarioFile(file)).mid(0, dstRows);
    QCOMPARE(allTables(window), tables);
    QVERIFY(shown(window, "tableWidgetT2") && shown(window, "label_13"));
    QVERIFY(shown(window, "tableWidgetT3") && shown(window, "label_15"));

    // A redraw decodes the buffers as they were left: the same rows on the same side.
    QVERIFY(TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnLanguage"), QStringLiteral("English")));
    QCOMPARE(allTables(window), tables);
}

// An Ambrel keypad gives only its daylight-saving table, whatever its version byte; the other
// buffers keep their bytes (in the plain format here) and every table is drawn from them.
void TestMainWindowTimeLockDownload::ambrelKeypadChangesOnlyTheDaylightSavingTable_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("dstRows");  // of the keypad
    QTest::addColumn<bool>("ownDstRowKept");

    QTest::newRow("version 12, short table") << scenario("ambrel-timelock-12.scn") << 20 << true;
    QTest::newRow("version 19, whole table") << scenario("ambrel-timelock-12.scn", "keypad version 19\n") << 31
                                             << false;
}

void TestMainWindowTimeLockDownload::ambrelKeypadChangesOnlyTheDaylightSavingTable()
{
    QFETCH(QByteArray, scenario);
    QFETCH(int, dstRows);
    QFETCH(bool, ownDstRowKept);

    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    putOwnProgramme(window);  // not drawn yet
    const QByteArray before = timeLockBytes(window);

    const TestSupport::ModalLog log = downloadTimeLock(window);

    QCOMPARE(log.messages, QStringList{"Done"});
    const QByteArray after = timeLockBytes(window);
    const int dstStart = after.size() - int(DstBufferSize);
    QCOMPARE(after.left(dstStart), before.left(dstStart));
    const int dstRead = dstRows * 5;
    QCOMPARE(after.mid(dstStart, dstRead),
             SimulatorProcess::dumpOptionBlocks(scenarioFile("ambrel-timelock-12.scn")).value(6).left(dstRead));
    QCOMPARE(after.mid(dstStart + dstRead), before.mid(dstStart + dstRead));

    QStringList dst = dstRowsOf(scenarioFile("ambrel-timelock-12.scn")).mid(0, dstRows);
    if (ownDstRowKept)
        dst << OwnDst;
    QCOMPARE(allTables(window), QList<QStringList>({OwnWeekly, {}, OwnWeekly, OwnClosing, OwnOpening, dst}));
}

// Whatever the keypad sent before the download ended, the window keeps the programme it
// showed, in buffers and tables, and a key audit stays as it was.
void TestMainWindowTimeLockDownload::failedDownloadLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");  // empty: the download is cancelled while deciphering

    QTest::newRow("session close refused") << QByteArray("fault echo keypad CloseSession value=0xA3")
                                           << "Communication error";
    QTest::newRow("fifth answer not deciphered") << QByteArray("fault silent interface Decipher skip=4 count=2")
                                                 << "Communication error";
    QTest::newRow("cancelled while deciphering") << QByteArray("fault delay interface Decipher ms=100") << QString();
}

void TestMainWindowTimeLockDownload::failedDownloadLeavesTheWindowAsItWas()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);

    // Extended periods: their raw marks must not stay in the window's buffers undecoded.
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(scenario("corvane-timelock-29.scn", fault + '\n')), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    QVERIFY(showTimeLockTab(window));
    putOwnProgramme(window);
    window.ParseTimeLock();
    window.directAudit = false;
    std::memset(window.keyImage, 0x11, sizeof window.keyImage);
    window.findChild<QTableWidget *>("tableWidget")->setRowCount(3);
    const QByteArray before = timeLockBytes(window);
    const QList<QStringList> tables = allTables(window);

    int cancelledAt = -1;
    QTimer watch;
    const TestSupport::ModalLog log = downloadTimeLock(window, [&](QWidget *dialog) {
        if (!message.isEmpty())
            return;
        // Deciphering the 20 answers: steps 43..62 of 69.
        QPointer<QWidget> progress = dialog;
        QObject::connect(&watch, &QTimer::timeout, [&, progress] {
            if (!progress || cancelledAt >= 0)
                return;
            const int value = progress->findChild<QProgressBar *>("progressBar")->value();
            if (value >= 43 * 100 / 69 + 5) {
                QTest::mouseClick(progress->findChild<QPushButton *>("buttonCancel"), Qt::LeftButton);
                cancelledAt = value;
            }
        });
        watch.start(10);
    });

    QCOMPARE(log.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (message.isEmpty())
        QVERIFY2(cancelledAt >= 0 && cancelledAt < 62 * 100 / 69, qPrintable(QString::number(cancelledAt)));
    QCOMPARE(timeLockBytes(window).toHex(' '), before.toHex(' '));
    QCOMPARE(allTables(window), tables);
    QVERIFY(shown(window, "tableWidgetT3") && !shown(window, "tableWidgetT2"));
    QCOMPARE(window.directAudit, false);
    QVERIFY(std::all_of(std::begin(window.keyImage), std::end(window.keyImage), [](unsigned char b) { return b == 0x11; }));
    QCOMPARE(window.findChild<QTableWidget *>("tableWidget")->rowCount(), 3);
}

// A programme downloaded over a key audit makes it a direct audit: the key's events and image go.
void TestMainWindowTimeLockDownload::keyAuditBecomesDirect()
{
    SimulatorProcess simulator;
    QVERIFY(simulator.start(scenario("corvane-timelock-18.scn")));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    window.directAudit = false;
    std::memset(window.keyImage, 0x11, sizeof window.keyImage);
    window.findChild<QTableWidget *>("tableWidget")->setRowCount(3);
    const EventsTable keyEvent = TestSupport::makeEvent(KeypadAddress, 1000, 5, 1);
    window.keypadEvents << keyEvent;
    window.events << keyEvent;

    QCOMPARE(downloadTimeLock(window).messages, QStringList{"Done"});

    QCOMPARE(window.directAudit, true);
    // The table is a picture of the event lists: they go with it, so nothing later (a save,
    // a redraw) brings the key's events back.
    QVERIFY(window.events.isEmpty() && window.keypadEvents.isEmpty() && window.lockEvents.isEmpty());
    QVERIFY(std::all_of(std::begin(window.keyImage), std::end(window.keyImage), [](unsigned char b) { return b == 0; }));
    QCOMPARE(window.findChild<QTableWidget *>("tableWidget")->rowCount(), 0);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT3"), IncWeekly3);
}

void TestMainWindowTimeLockDownload::withoutInterfaceOnlyTheMessage()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    window.directAudit = false;
    putOwnProgramme(window);
    const QByteArray before = timeLockBytes(window);

    const TestSupport::ModalLog log = downloadTimeLock(window);

    QCOMPARE(log.messages, QStringList{"Unable to find any USB interface"});
    QCOMPARE(log.dialogs, QStringList());
    QCOMPARE(window.directAudit, false);
    QCOMPARE(timeLockBytes(window), before);
}

QTEST_MAIN(TestMainWindowTimeLockDownload)
#include "tst_mainwindowtimelockdownload.moc"
