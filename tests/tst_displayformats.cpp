/*
 * These tests check the DisplayFormats text functions against the DateFormat and HourFormat keys
 * of the application's INI settings file. Each test rewrites that file through writeFormats before
 * calling the code under test, so every case starts from a known file. initTestCase must run first
 * so that the settings path points at a fresh application directory. Event times are passed as
 * seconds counted from 2000-01-01 00:00 UTC, as computed by secondsOf.
 */
#include "app/AppPaths.h"
#include "app/DisplayFormats.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

// Sentinel meaning the key is left out of the file; -1 itself is never written.
constexpr int Missing = -1;

void writeFormats(int dateFormat, int hourFormat)
{
    // Removing the file first drops keys left by an earlier row, so a Missing key is truly absent
    // rather than holding a stale value.
    QFile::remove(AppPaths::settingsPath());
    QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    if (dateFormat != Missing)
        settings.setValue(QStringLiteral("DateFormat"), dateFormat);
    if (hourFormat != Missing)
        settings.setValue(QStringLiteral("HourFormat"), hourFormat);
    // The values must be on disk before DisplayFormats reads the file through its own QSettings.
    settings.sync();
}

qint64 secondsOf(const QDateTime &utc)
{
    // Example: 2000-01-01 00:00:01 UTC gives 1, which noTimeGivesEmptyText expects to print as
    // "01/01/2000 12.00.01 AM"; 0 is that start instant itself.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).secsTo(utc);
}

}  // namespace

class TestDisplayFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventTimes_data();
    void eventTimes();
    void timeAndDateOnly_data();
    void timeAndDateOnly();
    void noTimeGivesEmptyText();
    void settingsAreReadOnEveryCall();
    void dateTimeKeepsItsOwnFields();
};

void TestDisplayFormats::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestDisplayFormats::eventTimes_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("withYear");
    QTest::addColumn<QString>("withoutYear");

    const QDateTime afternoon(QDate(2018, 3, 5), QTime(14, 7, 9), Qt::UTC);
    // With no file, the output matches the "0,0" row: day first, 24 hours and dots between the
    // time fields.
    QTest::newRow("no settings file") << Missing << Missing << afternoon << "05/03/2018 14.07.09" << "05/03 14.07.09";
    QTest::newRow("0,0") << 0 << 0 << afternoon << "05/03/2018 14.07.09" << "05/03 14.07.09";
    QTest::newRow("0,1") << 0 << 1 << afternoon << "05/03/2018 02.07.09 PM" << "05/03 02.07.09 PM";
    QTest::newRow("1,0") << 1 << 0 << afternoon << "03/05/2018 14.07.09" << "03/05 14.07.09";
    QTest::newRow("1,1") << 1 << 1 << afternoon << "03/05/2018 02.07.09 PM" << "03/05 02.07.09 PM";
    // An out-of-range value on either key gives the same text as the "1,1" row: month first and 12
    // hours.
    QTest::newRow("2,0 takes the last row") << 2 << 0 << afternoon << "03/05/2018 02.07.09 PM" << "03/05 02.07.09 PM";
    QTest::newRow("0,2 takes the last row") << 0 << 2 << afternoon << "03/05/2018 02.07.09 PM" << "03/05 02.07.09 PM";
    QTest::newRow("only HourFormat 1") << Missing << 1 << afternoon << "05/03/2018 02.07.09 PM" << "05/03 02.07.09 PM";
    // In 12-hour form, 00:30 reads 12.30.00 AM and noon reads 12.00.00 PM.
    QTest::newRow("after midnight, 12 hours")
        << 0 << 1 << QDateTime(QDate(2026, 12, 5), QTime(0, 30, 0), Qt::UTC) << "05/12/2026 12.30.00 AM" << "05/12 12.30.00 AM";
    QTest::newRow("noon, 12 hours")
        << 1 << 1 << QDateTime(QDate(2026, 12, 5), QTime(12, 0, 0), Qt::UTC) << "12/05/2026 12.00.00 PM" << "12/05 12.00.00 PM";
}

void TestDisplayFormats::eventTimes()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QDateTime, instant);
    QFETCH(QString, withYear);
    QFETCH(QString, withoutYear);

    writeFormats(dateFormat, hourFormat);
    // The seconds-based and QDateTime-based formatters must agree on the same instant;
    // dateTimePattern(false) gives the pattern without the year.
    QCOMPARE(DisplayFormats::formatEventTime(secondsOf(instant)), withYear);
    QCOMPARE(DisplayFormats::formatDateTime(instant), withYear);
    QCOMPARE(DisplayFormats::displayLocale().toString(instant, DisplayFormats::dateTimePattern(false)), withoutYear);
}

void TestDisplayFormats::timeAndDateOnly_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    QTest::newRow("no settings file") << Missing << Missing << "14.07" << "05/03/2018";
    QTest::newRow("1,1") << 1 << 1 << "02.07 PM" << "03/05/2018";
    QTest::newRow("2,0: 24 hours, month first") << 2 << 0 << "14.07" << "03/05/2018";
    QTest::newRow("0,5: 12 hours, day first") << 0 << 5 << "02.07 PM" << "05/03/2018";
}

void TestDisplayFormats::timeAndDateOnly()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QFETCH(QString, time);
    QFETCH(QString, date);

    writeFormats(dateFormat, hourFormat);
    const QLocale locale = DisplayFormats::displayLocale();
    QCOMPARE(locale.toString(QTime(14, 7), DisplayFormats::timePattern()), time);
    QCOMPARE(locale.toString(QDate(2018, 3, 5), DisplayFormats::datePattern()), date);
}

void TestDisplayFormats::noTimeGivesEmptyText()
{
    writeFormats(1, 1);
    // Both zero seconds and an invalid QDateTime give empty text, while one second later prints a
    // full time.
    QVERIFY(DisplayFormats::formatEventTime(0).isEmpty());
    QVERIFY(DisplayFormats::formatDateTime(QDateTime()).isEmpty());
    QCOMPARE(DisplayFormats::formatEventTime(1), QStringLiteral("01/01/2000 12.00.01 AM"));
}

void TestDisplayFormats::settingsAreReadOnEveryCall()
{
    const qint64 t = secondsOf(QDateTime(QDate(2018, 3, 5), QTime(14, 7, 9), Qt::UTC));
    writeFormats(0, 0);
    QCOMPARE(DisplayFormats::formatEventTime(t), QStringLiteral("05/03/2018 14.07.09"));
    // Rewriting the file between two calls changes the second result, so the formats are read
    // again on each call and not cached.
    writeFormats(1, 1);
    QCOMPARE(DisplayFormats::formatEventTime(t), QStringLiteral("03/05/2018 02.07.09 PM"));
}

void TestDisplayFormats::dateTimeKeepsItsOwnFields()
{
    // Local and UTC date-times with the same fields print the same: no conversion.
    writeFormats(0, 0);
    const QDate d(2021, 3, 28);
    const QTime t(14, 30, 0);
    QCOMPARE(DisplayFormats::formatDateTime(QDateTime(d, t, Qt::LocalTime)), QStringLiteral("28/03/2021 14.30.00"));
    QCOMPARE(DisplayFormats::formatDateTime(QDateTime(d, t, Qt::UTC)), QStringLiteral("28/03/2021 14.30.00"));
}

// No widgets are created, so the tests run under a GUI-less application object.
QTEST_GUILESS_MAIN(TestDisplayFormats)
#include "tst_displayformats.moc"
