/*
 * Checks two kinds of configuration text: the user rows built from one status byte per slot, and
 * the download date caption, whose form follows the DateFormat and HourFormat settings.
 * allInstalled and slotStatus pass a status array to userRows; all bytes are zero except, in
 * slotStatus, the one byte under test. downloadCaption first writes both settings and then formats
 * a fixed moment. initTestCase runs first, so the only settings present are the ones these tests
 * write.
 */
#include "app/AppPaths.h"
#include "audit/AuditState.h"
#include "audit/ConfigTexts.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <cstring>

using namespace ConfigTexts;

class TestConfigTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allInstalled();
    void slotStatus_data();
    void slotStatus();
    void downloadCaption_data();
    void downloadCaption();
};

void TestConfigTexts::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestConfigTexts::allInstalled()
{
    unsigned char status[UserSlotCount];
    std::memset(status, 0, sizeof status);
    const QVector<UserRow> rows = userRows(status);
    // With every byte zero, no slot loses its row, so all 91 rows are present.
    QCOMPARE(rows.size(), 91);
    QCOMPARE(rows[0].name, QStringLiteral("Master"));
    QCOMPARE(rows[1].name, QStringLiteral("Manager 01"));
    for (int k = 2; k <= 90; ++k)
        QCOMPARE(rows[k].name, QStringLiteral("User %1").arg(k, 2, 10, QLatin1Char('0')));
    // The two-digit, zero-padded field gives "User 09", not "User 9".
    QCOMPARE(rows[9].name, QStringLiteral("User 09"));
    for (const UserRow &row : rows)
        QCOMPARE(row.status, QStringLiteral("Installed"));
}

void TestConfigTexts::slotStatus_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("status");  // empty: no row for the slot

    // The same byte means different things in different slots. For example, 2 removes the row of
    // slot 5 and of slot 3, while 1 disables slot 0 but removes the row of slot 88.
    QTest::newRow("slot 5 byte 8 deleted") << 5 << 8 << "Deleted";
    QTest::newRow("slot 5 byte 2 unshifted: no row") << 5 << 2 << "";
    QTest::newRow("slot 5 byte 4 disabled") << 5 << 4 << "Disabled";
    QTest::newRow("slot 5 byte 12 unused: no row") << 5 << 12 << "";
    QTest::newRow("slot 0 byte 1 disabled") << 0 << 1 << "Disabled";
    QTest::newRow("slot 3 byte 128 deleted") << 3 << 128 << "Deleted";
    QTest::newRow("slot 3 byte 2: no row") << 3 << 2 << "";
    QTest::newRow("slot 87 byte 64 disabled") << 87 << 64 << "Disabled";
    QTest::newRow("slot 88 byte 64 disabled") << 88 << 64 << "Disabled";
    QTest::newRow("slot 88 byte 1: no row") << 88 << 1 << "";
    QTest::newRow("slot 88 byte 128 deleted") << 88 << 128 << "Deleted";
    QTest::newRow("slot 89 byte 4: no row") << 89 << 4 << "";
    QTest::newRow("slot 90 byte 192 unused: no row") << 90 << 192 << "";
    QTest::newRow("slot 90 byte 0 installed") << 90 << 0 << "Installed";
}

void TestConfigTexts::slotStatus()
{
    QFETCH(int, slot);
    QFETCH(int, byte);
    QFETCH(QString, status);

    unsigned char bytes[UserSlotCount];
    std::memset(bytes, 0, sizeof bytes);
    bytes[slot] = static_cast<unsigned char>(byte);
    const QVector<UserRow> rows = userRows(bytes);

    // Slot 0 is named Master and every other slot here is named "User NN"; no data row uses slot
    // 1, whose row is named Manager 01.
    const QString name = slot == 0 ? QStringLiteral("Master") : QStringLiteral("User %1").arg(slot, 2, 10, QLatin1Char('0'));
    auto found = std::find_if(rows.cbegin(), rows.cend(), [slot](const UserRow &r) { return r.slot == slot; });
    if (status.isEmpty()) {
        QVERIFY(found == rows.cend());
        // Losing exactly the tested row leaves 90 of the 91 rows, so a second row lost or a row
        // added would fail here.
        QCOMPARE(rows.size(), 90);
    } else {
        QVERIFY(found != rows.cend());
        QCOMPARE(found->name, name);
        QCOMPARE(found->status, status);
        QCOMPARE(rows.size(), 91);
    }
}

void TestConfigTexts::downloadCaption_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("expected");

    // 14:05:09 UTC on 7 March gives "03/07/2024 02.05.09 PM" under formats 1,1 (month first,
    // 12-hour clock) and "07/03/2024 14.05.09" under 0,0 (day first, 24-hour clock).
    const QDateTime collected(QDate(2024, 3, 7), QTime(14, 5, 9), Qt::UTC);
    QTest::newRow("1,1") << 1 << 1 << collected << "Download time and date: 03/07/2024 02.05.09 PM";
    QTest::newRow("0,0") << 0 << 0 << collected << "Download time and date: 07/03/2024 14.05.09";
    QTest::newRow("invalid date: caption alone") << 0 << 0 << QDateTime() << "Download time and date: ";
}

void TestConfigTexts::downloadCaption()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QDateTime, date);
    QFETCH(QString, expected);
    {
        // The inner scope destroys this QSettings, which writes both values to the file before the
        // caption is built.
        QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("DateFormat"), dateFormat);
        settings.setValue(QStringLiteral("HourFormat"), hourFormat);
    }
    QCOMPARE(downloadDateCaption(date), expected);
}

QTEST_GUILESS_MAIN(TestConfigTexts)
#include "tst_configtexts.moc"
