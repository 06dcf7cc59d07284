#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "testsupport/TestSupport.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>

// The Time Lock tab of the main window: its six tables filled from the raw buffers, the second
// and third weekly programmes shown only while they have rows, and redraws that follow the
// settings and keep each period on its side.
class TestMainWindowTimeLock : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::useFreshApplicationDir(); }

    void tablesFillAndFollowTheSettings();
    void extendedPeriodsKeepTheirSideOnRedraw();
    void newHidesTheSecondAndThirdProgrammes();
};

namespace {

void put(unsigned char *buffer, int offset, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        buffer[offset++] = static_cast<unsigned char>(b);
}

QStringList headersOf(const MainWindow &window, const char *name)
{
    const auto *table = window.findChild<QTableWidget *>(name);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text() + ':' + QString::number(table->columnWidth(column));
    return headers;
}

void writeFormats(int dateFormat, int hourFormat)
{
    QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    settings.setValue("DateFormat", dateFormat);
    settings.setValue("HourFormat", hourFormat);
}

// Clicks "English" in the Language menu: the language is applied again and every table is
// rebuilt with the current settings.
bool chooseEnglish(MainWindow &window)
{
    return TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnLanguage"), QStringLiteral("English"));
}

// Whether every row of a table is as tall as its texts need at the fixed column widths, so
// that no text is cut off.
bool rowsFitTheirTexts(const MainWindow &window, const char *name)
{
    const auto *table = window.findChild<QTableWidget *>(name);
    const QAbstractItemView *view = table;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->rowHeight(row) < view->sizeHintForRow(row))
            return false;
    return table->rowCount() > 0;
}

bool shown(const MainWindow &window, const char *name)
{
    return window.findChild<QWidget *>(name)->isVisible();
}

}  // namespace

void TestMainWindowTimeLock::tablesFillAndFollowTheSettings()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);

    put(window.timeLockBuffer1, 0, {30, 8, 0, 17});          // Sunday, first window
    put(window.timeLockBuffer1, 16 + 4, {0, 14, 30, 18});    // Monday, second window
    put(window.timeLockBuffer3, 6 * 16, {0, 9, 0, 12});      // Saturday
    put(window.closingBuffer, 0, {25, 0x1C, 0, 18, 26, 0x9C, 30, 7});
    put(window.openingBuffer, 8, {24, 0x0C, 0, 8, 24, 0x0C, 0, 12});
    put(window.dstBuffer, 0, {29, 3, 25, 10, 26});
    window.ParseTimeLock();

    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT1"), QStringList({"Sunday|08.30|17.00", "Monday|14.00|18.30"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT2"), QStringList());
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT3"), QStringList({"Saturday|09.00|12.00"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetCl"), QStringList({"25/12/2025 18.00.00|26/12/2025 07.30.00"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetOp"), QStringList({"24/12 08.00.00|24/12 12.00.00"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetDst"), QStringList({"29/03/2026|25/10/2026"}));
    QVERIFY(!shown(window, "tableWidgetT2") && !shown(window, "label_13"));
    QVERIFY(shown(window, "tableWidgetT3") && shown(window, "label_15"));
    QVERIFY(shown(window, "tableWidgetT1") && shown(window, "label_12"));

    QCOMPARE(headersOf(window, "tableWidgetCl"), QStringList({"Closing time:145", "Opening time:145"}));
    QCOMPARE(headersOf(window, "tableWidgetOp"), QStringList({"Opening time:145", "Closing time:145"}));
    QCOMPARE(headersOf(window, "tableWidgetDst"), QStringList({"Start date:145", "End date:145"}));
    QCOMPARE(headersOf(window, "tableWidgetT3"), QStringList({"Day:100", "Opening time:95", "Closing time:95"}));

    // New settings show only when the tables are rebuilt.
    writeFormats(1, 1);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT1").first(), QStringLiteral("Sunday|08.30|17.00"));
    QVERIFY(chooseEnglish(window));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT1"), QStringList({"Sunday|08.30 AM|05.00 PM", "Monday|02.00 PM|06.30 PM"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT3"), QStringList({"Saturday|09.00 AM|12.00 PM"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetCl"), QStringList({"12/25/2025 06.00.00 PM|12/26/2025 07.30.00 AM"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetOp"), QStringList({"12/24 08.00.00 AM|12/24 12.00.00 PM"}));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetDst"), QStringList({"03/29/2026|10/25/2026"}));
    for (const char *name : {"tableWidgetT1", "tableWidgetCl", "tableWidgetOp", "tableWidgetDst"})
        QVERIFY2(rowsFitTheirTexts(window, name), name);

    // The third programme emptied: its table goes with its title; the second one appears.
    std::memset(window.timeLockBuffer3, 0xFF, sizeof window.timeLockBuffer3);
    put(window.timeLockBuffer2, 2 * 16, {45, 6, 15, 7});
    window.ParseT2();
    window.ParseT3();
    QVERIFY(shown(window, "tableWidgetT2") && shown(window, "label_13"));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetT2"), QStringList({"Tuesday|06.45 AM|07.15 AM"}));
    QVERIFY(!shown(window, "tableWidgetT3") && !shown(window, "label_15"));
}

// Extended periods as downloaded: an opening period among the closing ones and a closing
// period among the opening ones. A redraw shows the same rows on the same side.
void TestMainWindowTimeLock::extendedPeriodsKeepTheirSideOnRedraw()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    put(window.closingBuffer, 0, {25, 0x1C, 0, 18, 26, 0x9C, 30, 7});
    put(window.closingBuffer, 8, {0x80 | 14, 0x16, 0, 9, 14, 0x96, 0, 13});
    put(window.openingBuffer, 0, {0x80 | 24, 0x0C, 0, 8, 24, 0x0C, 0, 12});
    put(window.openingBuffer, 8, {3, 0x14, 0, 19, 7, 0xA4, 0, 8});
    window.ParseExtendedClOp();

    const QStringList closing = {"25/12/2025 18.00.00|26/12/2025 07.30.00", "03/04/2026 19.00.00|07/04/2026 08.00.00"};
    const QStringList opening = {"14/06/2025 09.00.00|14/06/2025 13.00.00", "24/12 08.00.00|24/12 12.00.00"};
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetCl"), closing);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetOp"), opening);

    QVERIFY(chooseEnglish(window));
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetCl"), closing);
    QCOMPARE(TestSupport::tableRows(&window, "tableWidgetOp"), opening);
}

// "New" empties the tables: the second and third weekly programmes go with their titles, as
// at start-up, until a programme with rows is drawn again.
void TestMainWindowTimeLock::newHidesTheSecondAndThirdProgrammes()
{
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);
    put(window.timeLockBuffer2, 0, {0, 7, 30, 7});
    put(window.timeLockBuffer3, 0, {0, 10, 30, 11});
    window.ParseT2();
    window.ParseT3();
    QVERIFY(shown(window, "tableWidgetT2") && shown(window, "label_13"));
    QVERIFY(shown(window, "tableWidgetT3") && shown(window, "label_15"));

    QTest::mouseClick(window.findChild<QToolButton *>("buttonNew"), Qt::LeftButton);
    window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);

    for (const char *name : {"tableWidgetT2", "label_13", "tableWidgetT3", "label_15"})
        QVERIFY2(!shown(window, name), name);
    QVERIFY(shown(window, "tableWidgetT1") && shown(window, "label_12"));
}

QTEST_MAIN(TestMainWindowTimeLock)
#include "tst_mainwindowtimelock.moc"
