/*
 * Drives a MainWindow through its first start, a restart, the New button, the Refresh button, the
 * tool-button menus and the tool-button row. It checks widgets found by object name, along with
 * the raw buffers and event lists the window exposes as public members. init gives each test a
 * fresh application directory, so the settings file starts absent and geometry or language stored
 * by one test never reaches the next. The lambda passed as the constructor's second argument
 * supplies the interface names the window lists; tests that capture a QStringList by reference
 * change it between refreshes to make names appear and disappear. Menus are rebuilt by SetupMenu
 * and by choosing a language, and the tests check that the replaced menus are deleted without
 * breaking the click that caused the rebuild.
 */
#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "testsupport/TestSupport.h"

#include <QAction>
#include <QLayout>
#include <QPushButton>
#include <cstring>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

// The main window as a technician first meets it: start-up, geometry, "New", the interface
// list and the menus.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts with no settings file; the first check
    // of firstStartWithoutSettings depends on this.
    void init() { TestSupport::useFreshApplicationDir(); }

    void firstStartWithoutSettings();
    void restartRestoresGeometry();
    void newClearsTheAuditButKeepsUserStatus();
    void refreshRebuildsTheInterfaceList();
    void menusAreBuiltWithTheirEntries();
    void menuRebuildReplacesTheOldMenus();
    void languageChosenByClickingItsMenuEntry();
    void refreshKeepsTheChosenInterface();
    void toolButtonsInOrder();
};

// Object names of every table New must empty; newClearsTheAuditButKeepsUserStatus gives each three
// rows first, so zero rows afterwards shows the clearing happened.
static QStringList tableNames()
{
    return {"tableWidget", "tableWidget_2", "tableWidgetT1", "tableWidgetT2", "tableWidgetT3",
            "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"};
}

// Object names of the configuration labels New must blank; each gets placeholder text before New
// and must be empty after it.
static QStringList configLabelNames()
{
    return {"labelKeypadName", "labelKeypadVersion", "labelKeypadDate", "labelKeypadDescription", "labelLockName",
            "labelLockVersion", "labelLockSN", "labelTD", "labelOW", "labelDlDate"};
}

// Checks the defaults of a first start: the title, a 1100x700 size that is also the minimum, the
// first tab selected, English texts, and language 1 written to settings even though no settings
// file existed.
void TestMainWindow::firstStartWithoutSettings()
{
    // This holds only because init gave a fresh directory; if it fails, the remaining checks would
    // test restored settings rather than defaults.
    QVERIFY(!QFile::exists(AppPaths::settingsPath()));
    // An empty interface list, so the window finds no device.
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    // Waits until the window is mapped, so size and visibility reflect what the window system
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Brevant Harlen Audit 1.0.4.1"));
    // The size equals the minimum: with no stored geometry the window opens at its smallest
    // allowed size.
    QCOMPARE(window.size(), QSize(1100, 700));
    QCOMPARE(window.minimumSize(), QSize(1100, 700));

    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tab"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Events"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Configuration"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Time Lock"));

    // English texts, and English stored as the language.
    QCOMPARE(window.findChild<QToolButton *>("buttonWriteDallas")->text(), QStringLiteral("Create Dallas\naudit key"));
    // The value is read back from the INI file on disk, so the constructor must already have
    // written the language, not only a later close.
    QCOMPARE(QSettings(AppPaths::settingsPath(), QSettings::IniFormat).value("Language").toInt(), 1);

    // The second and third time-lock tables and their labels start hidden; the name is passed as
    // the failure message so a report shows which widget failed.
    for (const char *name : {"tableWidgetT2", "label_13", "tableWidgetT3", "label_15"})
        QVERIFY2(window.findChild<QWidget *>(name)->isHidden(), name);
    // The four tables that are shown start visible, each at 310x400.
    for (const char *name : {"tableWidgetT1", "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"}) {
        auto *table = window.findChild<QTableWidget *>(name);
        QVERIFY2(!table->isHidden(), name);
        QCOMPARE(table->size(), QSize(310, 400));
    }

    auto *events = window.findChild<QTableWidget *>("tableWidget");
    // The events table is read-only and selects one whole row at a time.
    QCOMPARE(events->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(events->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(events->selectionBehavior(), QAbstractItemView::SelectRows);
    // Only a lower bound on the second table's width is checked, so the layout may make it wider.
    QVERIFY(window.findChild<QTableWidget *>("tableWidget_2")->minimumWidth() >= 270);

    // Reset values of the raw buffers.
    QVERIFY(std::all_of(std::begin(window.timeLockBuffer1), std::end(window.timeLockBuffer1), [](unsigned char b) { return b == 0xFF; }));
    QVERIFY(std::all_of(std::begin(window.dstBuffer), std::end(window.dstBuffer), [](unsigned char b) { return b == 0; }));
}

// Geometry and state are written when the window closes and applied by the next window built in
// the same application directory.
void TestMainWindow::restartRestoresGeometry()
{
    QRect saved;
    {
        // The inner scope destroys the first window before the settings are read, so whatever it
        // writes on close or destruction is already on disk.
        MainWindow window(nullptr, [] { return QStringList(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A size different from the 1100x700 default, so a restored size can be told apart from
        // the first-start size.
        window.setGeometry(60, 70, 1234, 777);
        // The geometry is read back rather than taken from the request, because the window system
        // may adjust it.
        saved = window.geometry();
        window.close();
    }
    QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    QVERIFY(settings.contains("mainWindowGeometry"));
    QVERIFY(settings.contains("mainWindowState"));

    MainWindow again(nullptr, [] { return QStringList(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.size(), saved.size());
    QCOMPARE(again.geometry().topLeft(), saved.topLeft());
}

// Fills every buffer with a byte that differs from its reset value, then presses New. Buffers,
// lists, tables, labels, tab and title must return to their reset values, while userStatus,
// directAudit and config.keypadName keep what was set.
void TestMainWindow::newClearsTheAuditButKeepsUserStatus()
{
    MainWindow window(nullptr, [] { return QStringList(); });

    // Fill every part of the state and every view a later "New" must clear.
    window.setWindowTitle("Brevant Harlen Audit 1.0.4.1 - audit.aud");
    // Each buffer gets a distinct byte that is neither 0 nor 0xFF, so any buffer New leaves
    // untouched fails its check.
    std::memset(window.keyImage, 0x11, sizeof window.keyImage);
    std::memset(window.eventBuffer, 0x22, sizeof window.eventBuffer);
    std::memset(window.configBuffer, 0x33, sizeof window.configBuffer);
    std::memset(window.timeLockBuffer2, 0x01, sizeof window.timeLockBuffer2);
    std::memset(window.closingBuffer, 0x44, sizeof window.closingBuffer);
    std::memset(window.openingBuffer, 0x55, sizeof window.openingBuffer);
    std::memset(window.dstBuffer, 0x66, sizeof window.dstBuffer);
    // userStatus is filled as well; the later check that it still holds 0x04 shows that New does
    // not touch it.
    std::memset(window.userStatus, 0x04, sizeof window.userStatus);
    // directAudit false and a set keypad name are values New is expected to keep.
    window.directAudit = false;
    window.config.keypadName = "Corvane";
    // One event appended to keypadEvents and events and twice to lockEvents, so every list is
    // non-empty before New.
    EventsTable event;
    event.code = 5;
    window.keypadEvents << event;
    window.lockEvents << event << event;
    window.events << event;
    for (const QString &name : tableNames())
        window.findChild<QTableWidget *>(name)->setRowCount(3);
    for (const QString &name : configLabelNames())
        window.findChild<QLabel *>(name)->setText("text");
    // Tab index 2 is selected, so the later check for index 0 shows that New returns to the first
    // tab.
    window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);

    // click is invoked through the meta-object system, so New runs from the button's click without
    // showing the window or sending a mouse event.
    QMetaObject::invokeMethod(window.findChild<QToolButton *>("buttonNew"), "click");

    QCOMPARE(window.windowTitle(), QStringLiteral("Brevant Harlen Audit 1.0.4.1"));
    for (const QString &name : tableNames())
        QVERIFY2(window.findChild<QTableWidget *>(name)->rowCount() == 0, qPrintable(name));
    for (const QString &name : configLabelNames())
        QVERIFY2(window.findChild<QLabel *>(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(window.findChild<QTabWidget *>("tabWidget")->currentIndex(), 0);
    QVERIFY(window.keypadEvents.isEmpty() && window.lockEvents.isEmpty() && window.events.isEmpty());

    // Helper for the checks below: true when every byte in [begin, begin + size) equals value; a
    // size of zero gives true.
    auto allAre = [](const unsigned char *begin, std::size_t size, unsigned char value) {
        return std::all_of(begin, begin + size, [value](unsigned char b) { return b == value; });
    };
    QVERIFY(allAre(window.keyImage, sizeof window.keyImage, 0));
    QVERIFY(allAre(window.eventBuffer, sizeof window.eventBuffer, 0));
    QVERIFY(allAre(window.configBuffer, sizeof window.configBuffer, 0));
    // timeLockBuffer2 resets to 0xFF, not zero, the same value timeLockBuffer1 has after
    // construction.
    QVERIFY(allAre(window.timeLockBuffer2, sizeof window.timeLockBuffer2, 0xFF));
    QVERIFY(allAre(window.closingBuffer, sizeof window.closingBuffer, 0));
    QVERIFY(allAre(window.openingBuffer, sizeof window.openingBuffer, 0));
    QVERIFY(allAre(window.dstBuffer, sizeof window.dstBuffer, 0));

    // What "New" leaves alone.
    QVERIFY(allAre(window.userStatus, sizeof window.userStatus, 0x04));
    QCOMPARE(window.directAudit, false);
    QCOMPARE(window.config.keypadName, QStringLiteral("Corvane"));
}

// The interface list is read once at construction and again on each Refresh click, through the
// lambda that captures present by reference.
void TestMainWindow::refreshRebuildsTheInterfaceList()
{
    QStringList present = {"ttyUSB0"};
    // The lambda reads present when it is called, so later assignments to present change what the
    // next refresh sees.
    MainWindow window(nullptr, [&present] { return present; });
    auto *combo = window.findChild<QComboBox *>("comboBox");
    // The list is already filled straight after construction, so the constructor called the lister
    // once.
    QCOMPARE(window.interfaceList(), QStringList({"ttyUSB0"}));
    QCOMPARE(combo->count(), 1);

    present = QStringList({"ttyUSB0", "ttyUSB1", "ttyACM0"});
    // Index 0 is chosen before the refresh; ttyUSB0 is still first in the new list, so index 0
    // stays selected.
    combo->setCurrentIndex(0);
    QMetaObject::invokeMethod(window.findChild<QPushButton *>("buttonRefresh"), "click");
    QCOMPARE(window.interfaceList(), present);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, present);
    QCOMPARE(combo->currentIndex(), 0);

    // An empty list leaves the combo box empty rather than keeping stale entries.
    present.clear();
    QMetaObject::invokeMethod(window.findChild<QPushButton *>("buttonRefresh"), "click");
    QCOMPARE(combo->count(), 0);
}

// Texts of the actions in a tool button's menu, in menu order; the button must have a menu.
static QStringList actionTexts(const QToolButton *button)
{
    QStringList texts;
    for (const QAction *action : button->menu()->actions())
        texts << action->text();
    return texts;
}

// Checks each menu's entries and their order, and that every menu opens on press (InstantPopup).
// Only the language entries are checkable, English is the only checked one, and the first export
// and language entries carry icons.
void TestMainWindow::menusAreBuiltWithTheirEntries()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    // Looks up a tool button by object name.
    auto button = [&window](const char *name) { return window.findChild<QToolButton *>(name); };

    QCOMPARE(actionTexts(button("buttonExport")), QStringList({"Export to Pdf", "Export to Excel"}));
    QCOMPARE(actionTexts(button("buttonWriteDallas")), QStringList({"Tolvik", "Ambrel"}));
    QCOMPARE(actionTexts(button("btnDownlad")),
             QStringList({"Ambrel (2 users) Audit", "Ambrel Audit", "Tolvik Audit", "Corvane Audit", "Time Lock - DST"}));
    QCOMPARE(actionTexts(button("btnLanguage")), QStringList({"Italian", "English", "German", "French", "Dutch", "Spanish"}));
    for (const char *name : {"buttonExport", "buttonWriteDallas", "btnDownlad", "btnLanguage"})
        QCOMPARE(button(name)->popupMode(), QToolButton::InstantPopup);

    // Only the language entries are checkable, and English is the one checked.
    for (const char *name : {"buttonExport", "buttonWriteDallas", "btnDownlad"})
        for (const QAction *action : button(name)->menu()->actions())
            QVERIFY(!action->isCheckable());
    // Collects every checked entry, so the test requires exactly one checked language and not
    // merely that English is among them.
    QStringList checked;
    for (const QAction *action : button("btnLanguage")->menu()->actions()) {
        QVERIFY(action->isCheckable());
        if (action->isChecked())
            checked << action->text();
    }
    QCOMPARE(checked, QStringList({"English"}));
    QVERIFY(!button("buttonExport")->menu()->actions().first()->icon().isNull());
    QVERIFY(!button("btnLanguage")->menu()->actions().first()->icon().isNull());
}

// SetupMenu can run again after construction; each run must delete the menus and actions it
// replaces, so repeated rebuilds neither add QAction children nor leave the old menus alive.
void TestMainWindow::menuRebuildReplacesTheOldMenus()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    auto *download = window.findChild<QToolButton *>("btnDownlad");
    // Counts every QAction child of the window, so an action left over from a replaced menu would
    // raise the count.
    const int actionsBefore = window.findChildren<QAction *>().size();
    // A QPointer becomes null when the object it watches is destroyed; this is how the test sees
    // the deletion.
    QPointer<QMenu> oldMenu = download->menu();
    QPointer<QAction> oldAction = oldMenu->actions().first();

    // Called twice: the second call must also dispose of what the first one created, so the count
    // stays the same however many rebuilds run.
    window.SetupMenu();
    window.SetupMenu();

    QVERIFY(oldMenu.isNull());
    QVERIFY(oldAction.isNull());
    QCOMPARE(window.findChildren<QAction *>().size(), actionsBefore);
    // The rebuilt Download menu has five entries, as at the start.
    QCOMPARE(actionTexts(download).size(), 5);

    // The rebuilt entries still reach their slots: "Corvane Audit" without an interface says so.
    const QStringList messages = TestSupport::answerMessageBoxes([download] { download->menu()->actions().at(3)->trigger(); });
    QCOMPARE(messages, QStringList({"Unable to find any USB interface"}));
}

// Walks the first item of the layout that holds buttonNew's parent: ten tool buttons in a fixed
// order, each 75x80 with a 40x40 icon and text under it, then a spacer at index 10, and the
// interface label, combo box and Refresh button at 11 to 13.
void TestMainWindow::toolButtonsInOrder()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    const QList<QPair<QString, QString>> expected = {
        {"buttonNew", "New"}, {"buttonSave", "Save..."}, {"buttonOpen", "Open..."}, {"buttonExport", "Export Audit"},
        {"buttonWriteDallas", "Create Dallas\naudit key"}, {"toolButton_2", "Read Dallas\naudit key"},
        {"btnDownlad", "Download"}, {"btnSettings", "Settings"}, {"btnLanguage", "Language"}, {"buttonAbout", "About"}};
    // itemAt(0)->layout() is null unless the first item is a nested layout, and the next check
    // requires one.
    auto *row = window.findChild<QToolButton *>("buttonNew")->parentWidget()->layout()->itemAt(0)->layout();
    QVERIFY(row);
    for (int i = 0; i < expected.size(); ++i) {
        // qobject_cast gives null for anything that is not a tool button, which fails the next
        // check instead of crashing.
        auto *button = qobject_cast<QToolButton *>(row->itemAt(i)->widget());
        QVERIFY(button);
        QCOMPARE(button->objectName(), expected[i].first);
        QCOMPARE(button->text(), expected[i].second);
        QCOMPARE(button->size(), QSize(75, 80));
        QCOMPARE(button->iconSize(), QSize(40, 40));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(row->itemAt(10)->spacerItem());
    QCOMPARE(row->itemAt(11)->widget()->objectName(), QStringLiteral("label"));
    QCOMPARE(row->itemAt(12)->widget()->objectName(), QStringLiteral("comboBox"));
    QCOMPARE(row->itemAt(13)->widget()->objectName(), QStringLiteral("buttonRefresh"));
}

// Texts of the checked language entries, used to require exactly one checked language after each
// choice.
static QStringList checkedLanguages(const MainWindow &window)
{
    QStringList checked;
    for (const QAction *action : window.findChild<QToolButton *>("btnLanguage")->menu()->actions())
        if (action->isChecked())
            checked << action->text();
    return checked;
}

// The language entry's own menu is still handling the click while the menus are rebuilt: it
// must outlive the click. (Qt's own code writes into the menu after the entry's slot returns;
// Debian's Qt is not instrumented, so AddressSanitizer cannot see that write and the test
// asks directly whether the menu survived.)
void TestMainWindow::languageChosenByClickingItsMenuEntry()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.findChild<QToolButton *>("btnLanguage");
    // Watches the menu that will handle the first click, to see whether it survives that click and
    // when it is finally deleted.
    QPointer<QMenu> firstMenu = button->menu();

    QVERIFY(TestSupport::chooseMenuEntry(button, "Dutch"));
    QVERIFY2(!firstMenu.isNull(), "the menu that handled the click was deleted under it");
    // The Language setting stores Dutch as 4 and English as 1.
    QCOMPARE(QSettings(AppPaths::settingsPath(), QSettings::IniFormat).value("Language").toInt(), 4);
    QCOMPARE(checkedLanguages(window), QStringList({"Dutch"}));
    // The menus were rebuilt: the button now holds a new menu, while the old one must still exist.
    QVERIFY(button->menu() != firstMenu);

    // A second choice causes another rebuild, after which the first menu, no longer handling a
    // click, may be deleted.
    QVERIFY(TestSupport::chooseMenuEntry(button, "English"));
    QCOMPARE(QSettings(AppPaths::settingsPath(), QSettings::IniFormat).value("Language").toInt(), 1);
    QCOMPARE(checkedLanguages(window), QStringList({"English"}));
    QVERIFY(firstMenu.isNull());  // disposed of by a later rebuild
    // The rebuilt menus work: the Download menu's entry still reaches its slot.
    const QStringList messages = TestSupport::answerMessageBoxes([&window] {
        TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnDownlad"), "Corvane Audit");
    });
    QCOMPARE(messages, QStringList({"Unable to find any USB interface"}));
}

// The interface the user picked stays picked while it is listed; a refresh (by the button or
// before an operation) falls back to the first entry only when it is gone.
void TestMainWindow::refreshKeepsTheChosenInterface()
{
    // The second entry is picked; a later list with an extra name in front of it must keep the
    // selection on the name, not on the index.
    QStringList present = {"ttyUSB0", "/tmp/bh-sim"};
    MainWindow window(nullptr, [&present] { return present; });
    auto *combo = window.findChild<QComboBox *>("comboBox");
    combo->setCurrentIndex(1);

    // ttyUSB1 inserted at index 1 moves /tmp/bh-sim to index 2; keeping index 1 would select
    // ttyUSB1, so comparing the text shows that the choice followed the name.
    present = QStringList({"ttyUSB0", "ttyUSB1", "/tmp/bh-sim"});
    // A real mouse click on Refresh, which goes through the button's own event handling.
    QTest::mouseClick(window.findChild<QPushButton *>("buttonRefresh"), Qt::LeftButton);
    QCOMPARE(combo->currentText(), QStringLiteral("/tmp/bh-sim"));

    // The chosen name is no longer listed, so the selection falls back to index 0, which is now
    // ttyUSB1.
    present = QStringList({"ttyUSB1"});
    QTest::mouseClick(window.findChild<QPushButton *>("buttonRefresh"), Qt::LeftButton);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("ttyUSB1"));
}

// Generates main(), which creates the application object and runs every private slot as a test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
