#include "app/MainWindow.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>

// Dallas audit keys as a technician handles them, against the device simulator's key reader:
// "Create Dallas audit key" with its warning, the key collected by the safe's devices, and
// "Read Dallas audit key" ending in the events table and the Configuration tab. The transfers
// themselves are the workers' tests; this is what the main window adds.
class TestMainWindowDallas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TestSupport::useFreshApplicationDir(); }

    void writeCollectRead();
    void createdImageOnTheKey_data();
    void createdImageOnTheKey();
    void warningAnsweredNoWritesNothing();
    void readWithoutAudit_data();
    void readWithoutAudit();
    void withoutInterfaceOnlyTheMessage_data();
    void withoutInterfaceOnlyTheMessage();
};

namespace {

using Code = Protocol::Code;

const QString Warning =
    QStringLiteral("Warning: this operation will delete all data in Dallas key. Do you want to proceed?");

// An Ambrel safe: the keypad with two events, lock 1 with three, and a blank audit key on the
// reader that the keypad and lock 1 collect once it has been written whole.
QByteArray safeScenario(const QString &savedKey)
{
    return "family ambrel\n"
           "keypad name KEYPD\n"
           "keypad firmware 4.02\n"
           "keypad description KPD200\n"
           "keypad date 15/03/21\n"
           "event keypad 2024-03-05 14:00:00 52 1\n"
           "event keypad 2024-03-05 14:20:00 64 3\n"
           "lock 1 serial C21034567\n"
           "lock 1 name CV200\n"
           "lock 1 firmware 3.07\n"
           "lock 1 delay 10\n"
           "lock 1 window 05\n"
           "lock 1 users 0-1 installed 2 disabled 3 deleted\n"
           "event lock 1 2024-03-05 14:07:09 1 7\n"
           "event lock 1 2024-03-05 14:17:10 9 7\n"
           "event lock 1 2024-03-05 14:17:31 5 0\n"
           "key family 0x0C\n"
           "key collect lock 1 at 2024-03-06 09:30:00\n"
           "key save "
        + savedKey.toLocal8Bit() + "\n";
}

const QStringList SafeRows = {
    "1|Keypad|05/03/2024 14.20.00|Option 3|Configuration changed (64)",
    "2|Lock|05/03/2024 14.17.31|Master|Bolt open (5)",
    "3|Lock|05/03/2024 14.17.10|User 07|Open window started (9)",
    "4|Lock|05/03/2024 14.07.09|User 07|Valid code (1)",
    "5|Keypad|05/03/2024 14.00.00||Weekly time lock changed (52)",
};

// Chooses a family in the "Create Dallas audit key" menu and answers the warning with `answer`
// (a click on its button).
TestSupport::ModalLog createKey(MainWindow &window, const QString &family,
                                QMessageBox::StandardButton answer = QMessageBox::Yes,
                                QMessageBox::StandardButton *defaultButton = nullptr)
{
    bool chosen = false;
    TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { chosen = TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("buttonWriteDallas"), family); },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->text() != Warning)
                return false;
            if (defaultButton)
                *defaultButton = box->standardButton(box->defaultButton());
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
            return true;
        });
    if (!chosen)
        log.messages << QStringLiteral("(menu entry not found: %1)").arg(family);
    return log;
}

// Clicks "Read Dallas audit key" and lets the read run.
TestSupport::ModalLog readKey(MainWindow &window)
{
    return TestSupport::driveModals(
        [&] { QTest::mouseClick(window.findChild<QToolButton *>("toolButton_2"), Qt::LeftButton); },
        [](QWidget *) { return false; });
}

QString labelText(const MainWindow &window, const char *name)
{
    return window.findChild<QLabel *>(name)->text();
}

QByteArray keyImageOf(const MainWindow &window, int size = int(KeyImageUsedSize))
{
    return QByteArray(reinterpret_cast<const char *>(window.keyImage), size);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a collected key audit on screen as a key read leaves it.
QByteArray showKeyAudit(MainWindow &window)
{
    QString error;
    const QByteArray image = SimulatorProcess::collectKeyImage(safeScenario(QStringLiteral("/dev/null")), &error);
    window.ResetContent();
    window.directAudit = false;
    std::memcpy(window.keyImage, image.constData(), size_t(image.size()));
    window.ParseEventsBuffer(window.keyImage);
    window.MergeEvents();
    window.FilterEvents();
    window.ParseListView();
    return image;
}

}  // namespace

void TestMainWindowDallas::initTestCase()
{
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    // The simulator writes each answer at once and whole.
    SetQuietGapForTesting(5);
}

// Create a key, let the safe collect it, read it back: the collected audit fills the window.
void TestMainWindowDallas::writeCollectRead()
{
    QTemporaryDir dir;
    const QString savedKey = dir.filePath("key.bin");
    SimulatorProcess simulator;
    QVERIFY2(simulator.start(safeScenario(savedKey)), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    const TestSupport::ModalLog created = createKey(window, QStringLiteral("Ambrel"));
    QCOMPARE(created.messages, QStringList({Warning, "Done"}));
    QCOMPARE(created.dialogs, QStringList{"WriteDallasDialog"});
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), QStringList());

    const TestSupport::ModalLog read = readKey(window);
    QCOMPARE(read.messages, QStringList{"Done"});
    QCOMPARE(read.dialogs, QStringList{"ReadDallasDialog"});
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), SafeRows);
    QVERIFY(!window.directAudit);

    // What the key holds now is the collected audit, and the window kept it as read.
    const QByteArray collected = readFile(savedKey);
    QCOMPARE(collected.size(), int(KeyImageUsedSize));
    QVERIFY(collected.startsWith(QByteArray("AUDT\x21", 5)));
    QCOMPARE(keyImageOf(window), collected);

    QCOMPARE(labelText(window, "labelKeypadName"), QStringLiteral("KEYPD"));
    QCOMPARE(labelText(window, "labelKeypadVersion"), QStringLiteral("4.02"));
    QCOMPARE(labelText(window, "labelLockSN"), QStringLiteral("C21034567"));
    QCOMPARE(labelText(window, "labelLockName"), QStringLiteral("CV200"));
    QCOMPARE(labelText(window, "labelLockVersion"), QStringLiteral("3.07"));
    QCOMPARE(labelText(window, "labelTD"), QStringLiteral("10"));
    QCOMPARE(labelText(window, "labelOW"), QStringLiteral("5"));
    QCOMPARE(labelText(window, "labelDlDate"), QStringLiteral("Download time and date: 06/03/2024 09.30.00"));
    // A key carries slots 0..59; in a window that held no audit before, the others are not in use.
    const QStringList users = TestSupport::tableRows(&window, "tableWidget_2");
    QCOMPARE(users.mid(0, 4),
             QStringList({"Master|Installed", "Manager 01|Installed", "User 02|Disabled", "User 03|Deleted"}));
    QVERIFY2(users.filter(QRegularExpression("^User (6\\d|[78]\\d|90)\\|")).isEmpty(), qPrintable(users.join(", ")));

    // Creating another key leaves the key audit on screen whole, its raw image included: a
    // save must still find what the table shows.
    const TestSupport::ModalLog again = createKey(window, QStringLiteral("Tolvik"));
    QCOMPARE(again.messages, QStringList({Warning, "Done"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), SafeRows);
    QCOMPARE(keyImageOf(window), collected);
    QVERIFY(!window.directAudit);
    QVERIFY(readFile(savedKey).startsWith(QByteArray("AUDT\x01", 5)));
}

void TestMainWindowDallas::createdImageOnTheKey_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("header");  // bytes 0..15 of the key

    QTest::newRow("Tolvik") << "Tolvik" << QByteArray::fromHex("41554454 01010020 7534 01010300 0000");
    QTest::newRow("Ambrel") << "Ambrel" << QByteArray::fromHex("41554454 21010020 5534 01010300 0000");
}

// The key holds the created image byte for byte: the family's header block, whose words sum
// to 0xFFFF so its checksum is 0000, then blank blocks.
void TestMainWindowDallas::createdImageOnTheKey()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, header);

    QTemporaryDir dir;
    const QString savedKey = dir.filePath("key.bin");
    SimulatorProcess simulator;
    QVERIFY2(simulator.start("key family 0x0C fill 00\nkey save " + savedKey.toLocal8Bit() + "\n"),
             qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });

    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    const TestSupport::ModalLog log = createKey(window, entry, QMessageBox::Yes, &defaultButton);
    QCOMPARE(log.messages, QStringList({Warning, "Done"}));
    QCOMPARE(defaultButton, QMessageBox::No);  // Return alone never erases a key

    QByteArray expected = header + QByteArray(128 - header.size(), '\0') + QByteArray(8192 - 128, 0x55);
    QCOMPARE(readFile(savedKey).toHex(' '), expected.toHex(' '));
    QCOMPARE(simulator.frames("rx", "iface").size(), 1 + 256);
}

void TestMainWindowDallas::warningAnsweredNoWritesNothing()
{
    SimulatorProcess simulator;
    QVERIFY2(simulator.start("key family 0x0C\n"), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    const QByteArray shown = showKeyAudit(window);

    const TestSupport::ModalLog log = createKey(window, QStringLiteral("Tolvik"), QMessageBox::No);

    QCOMPARE(log.messages, QStringList{Warning});
    QCOMPARE(log.dialogs, QStringList());
    QCOMPARE(simulator.frames("rx", "iface"), QList<QByteArray>());
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), SafeRows);
    QCOMPARE(keyImageOf(window), shown);
}

void TestMainWindowDallas::readWithoutAudit_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QStringList>("messages");

    // A key never collected reads whole and decodes as empty.
    QTest::newRow("created key") << QByteArray("key family 0x0C image %1\n")
                                 << QStringList({"Done", "The Dallas audit key is empty"});
    // A page answer too short for the page's 32 bytes fails the read: nothing is decoded,
    // and nothing of the key stays in the window to be saved later.
    QTest::newRow("short page read")
        << QByteArray("key family 0x0C image %2\nfault truncate interface ReadDallas length=20 skip=3 count=1\n")
        << QStringList{"Communication error"};
    QTest::newRow("no answer on the fifth page")
        << QByteArray("key family 0x0C image %2\nfault silent interface ReadDallas skip=4 count=1\n")
        << QStringList{"Communication error"};
}

// The window is reset before the key is read; whatever the read brings, no audit shows.
void TestMainWindowDallas::readWithoutAudit()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QStringList, messages);

    QTemporaryDir dir;
    QFile created(dir.filePath("created.bin"));
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.write(QByteArray::fromHex("41554454 21010020 5534 01010300") + QByteArray(128 - 14, '\0')
                  + QByteArray(8192 - 128, 0x55));
    created.close();
    QString error;
    QFile collected(dir.filePath("collected.bin"));
    QVERIFY(collected.open(QIODevice::WriteOnly));
    collected.write(SimulatorProcess::collectKeyImage(safeScenario(QStringLiteral("/dev/null")), &error));
    collected.close();
    QVERIFY2(collected.size() == 8192, qPrintable(error));

    SimulatorProcess simulator;
    scenario.replace("%1", created.fileName().toLocal8Bit()).replace("%2", collected.fileName().toLocal8Bit());
    QVERIFY2(simulator.start(scenario), qPrintable(simulator.errorString()));
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    showKeyAudit(window);
    window.directAudit = true;

    const TestSupport::ModalLog log = readKey(window);

    QCOMPARE(log.messages, messages);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), QStringList());
    QVERIFY(window.events.isEmpty() && window.keypadEvents.isEmpty() && window.lockEvents.isEmpty());
    QVERIFY(!window.directAudit);
    if (messages.first() != QLatin1String("Done"))
        QCOMPARE(keyImageOf(window, int(KeyImageSize)), QByteArray(int(KeyImageSize), '\0'));
}

void TestMainWindowDallas::withoutInterfaceOnlyTheMessage_data()
{
    QTest::addColumn<QString>("entry");  // a "Create" menu entry, or empty for the read button
    QTest::newRow("create a Tolvik key") << "Tolvik";
    QTest::newRow("create an Ambrel key") << "Ambrel";
    QTest::newRow("read a key") << "";
}

void TestMainWindowDallas::withoutInterfaceOnlyTheMessage()
{
    QFETCH(QString, entry);

    MainWindow window(nullptr, [] { return QStringList(); });
    const QByteArray shown = showKeyAudit(window);

    const TestSupport::ModalLog log = entry.isEmpty() ? readKey(window) : createKey(window, entry);

    QCOMPARE(log.messages, QStringList{"Unable to find any USB interface"});
    QCOMPARE(log.dialogs, QStringList());
    QCOMPARE(TestSupport::tableRows(&window, "tableWidget"), SafeRows);
    QCOMPARE(keyImageOf(window), shown);
    QVERIFY(!window.directAudit);
}

QTEST_MAIN(TestMainWindowDallas)
#include "tst_mainwindowdallas.moc"
