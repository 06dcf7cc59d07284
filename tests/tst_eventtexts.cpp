/*
 * Checks the texts shown for events: the user-column rules and their priority, the names of event
 * codes, the device name, and rows built from an event list with date and hour formats taken from
 * the settings file. It also checks that each word is looked up in the MainWindow translation
 * context. The data-driven slots pair a code and user with the exact expected string, so the row
 * that wins fixes which rule takes priority. rowsAreNumberedAndDated writes settings before
 * building rows. The translation test installs and removes its translator within the slot, so the
 * other slots see untranslated text.
 */
#include "app/AppPaths.h"
#include "audit/EventTexts.h"
#include "testsupport/TestSupport.h"

#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace EventTexts;

namespace {

// Upper-cases every text of the MainWindow context and remembers the contexts asked for.
class ShoutingTranslator : public QTranslator
{
public:
    // Mutable because translate is const; it records every context asked for, not only MainWindow.
    mutable QSet<QString> contexts;

    // A QTranslator with nothing loaded reports itself empty and can be refused by
    // installTranslator; overriding keeps this one in use.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        contexts.insert(QString::fromLatin1(context));
        // A null result makes QCoreApplication fall back to the source text, so only MainWindow
        // texts change.
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QString::fromUtf8(sourceText).toUpper();
    }
};

}  // namespace

class TestEventTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userRules_data();
    void userRules();
    void eventCodes_data();
    void eventCodes();
    void deviceNames();
    void rowsAreNumberedAndDated();
    void wordsAreTranslatedInMainWindowContext();
};

void TestEventTexts::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestEventTexts::userRules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("expected");

    // Rule order matters: each row names the rule that must win.
    QTest::newRow("93 + code 17: master") << 17 << 93 << "Master";
    QTest::newRow("93 + code 1: dynamic user") << 1 << 93 << "Dynamic user";
    QTest::newRow("93 beats the dynamic opening rule") << 100 << 93 << "Dynamic user";
    QTest::newRow("93 beats the empty-code rule") << 52 << 93 << "Dynamic user";
    // Users 85, 100 and 255 give an empty text, ahead of the code rules below.
    QTest::newRow("user 85 empty") << 1 << 85 << "";
    QTest::newRow("user 100 empty") << 3 << 100 << "";
    QTest::newRow("user 255 empty") << 1 << 255 << "";
    QTest::newRow("user 100 beats option") << 64 << 100 << "";
    QTest::newRow("user 255 beats dynamic opening") << 100 << 255 << "";
    // These codes leave the user column empty, even for master 0.
    QTest::newRow("code 52 with master empty") << 52 << 0 << "";
    QTest::newRow("code 54 empty") << 54 << 5 << "";
    QTest::newRow("code 55 empty") << 55 << 1 << "";
    QTest::newRow("code 61 empty") << 61 << 7 << "";
    QTest::newRow("code 62 empty") << 62 << 7 << "";
    QTest::newRow("code 68 empty") << 68 << 7 << "";
    QTest::newRow("code 71 empty") << 71 << 7 << "";
    QTest::newRow("code 73 empty") << 73 << 7 << "";
    QTest::newRow("code 53 is not an empty-user code") << 53 << 7 << "User 07";
    // Code 64 shows the user as an unpadded option number, ahead of the master and manager rules.
    QTest::newRow("option 0") << 64 << 0 << "Option 0";
    QTest::newRow("option 1, not manager") << 64 << 1 << "Option 1";
    QTest::newRow("option unpadded") << 64 << 7 << "Option 7";
    QTest::newRow("master") << 1 << 0 << "Master";
    QTest::newRow("master beats dynamic opening") << 100 << 0 << "Master";
    QTest::newRow("manager") << 1 << 1 << "Manager 01";
    // Codes 96 to 127 are dynamic openings. The number is padded to four digits and fits (code −
    // 96) × 256 + user, so 127/254 gives 31 × 256 + 254 = 8190.
    QTest::newRow("dynamic opening 100/5") << 100 << 5 << "Dynamic user 1029";
    QTest::newRow("dynamic opening padded") << 96 << 2 << "Dynamic user 0002";
    QTest::newRow("dynamic opening highest") << 127 << 254 << "Dynamic user 8190";
    // Users above 10000 are resolved dynamic numbers and show the part above 10000; 10000 itself
    // falls through to a plain user.
    QTest::newRow("resolved dynamic user 10005") << 1 << 10005 << "Dynamic user 0005";
    QTest::newRow("resolved dynamic user 11029") << 8 << 11029 << "Dynamic user 1029";
    QTest::newRow("10000 is a plain user") << 1 << 10000 << "User 10000";
    // Plain users are padded to two digits; 150 needs three and keeps them.
    QTest::newRow("user 2 padded") << 1 << 2 << "User 02";
    QTest::newRow("user 7 padded") << 1 << 7 << "User 07";
    QTest::newRow("user 150") << 1 << 150 << "User 150";
    QTest::newRow("code 95 is not a dynamic opening") << 95 << 5 << "User 05";
    QTest::newRow("code 128 is not a dynamic opening") << 128 << 5 << "User 05";
}

void TestEventTexts::userRules()
{
    QFETCH(int, code);
    QFETCH(int, user);
    QFETCH(QString, expected);
    QCOMPARE(userText(code, user), expected);
}

void TestEventTexts::eventCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("expected");

    // Each text ends with its code in parentheses, and unknown codes keep the same form.
    QTest::newRow("1") << 1 << 0 << "Valid code (1)";
    QTest::newRow("2") << 2 << 5 << "Valid code (2)";
    // Codes 3 and 17 depend on the user; 17 reads Dynamic codes enabled for user 93, but not for a
    // resolved dynamic number.
    QTest::newRow("3 with user 100") << 3 << 100 << "Lock installed/removed (3)";
    QTest::newRow("3 with another user") << 3 << 5 << "Code changed (3)";
    QTest::newRow("5") << 5 << 1 << "Bolt open (5)";
    QTest::newRow("6") << 6 << 1 << "Motor in open position (low battery - bolt not open) (6)";
    QTest::newRow("17 with user 93") << 17 << 93 << "Dynamic codes enabled (17)";
    QTest::newRow("17 with another user") << 17 << 4 << "User installed (17)";
    QTest::newRow("17 resolved dynamic user") << 17 << 11029 << "User installed (17)";
    QTest::newRow("51") << 51 << 0 << "Time and date changed (51)";
    QTest::newRow("53") << 53 << 0 << "ORMEL Dallas key installed/changed (53)";
    QTest::newRow("74") << 74 << 0 << "Temporary time lock extension changed (74)";
    // Codes 96, 100 and 127 all read Bolt open, matching the dynamic-opening range of the user
    // rules.
    QTest::newRow("96") << 96 << 5 << "Bolt open (96)";
    QTest::newRow("100") << 100 << 5 << "Bolt open (100)";
    QTest::newRow("127") << 127 << 5 << "Bolt open (127)";
    QTest::newRow("160") << 160 << 0 << "Door opened (REED sensor) (160)";
    QTest::newRow("224") << 224 << 0 << "Time and date changed (224)";
    QTest::newRow("241") << 241 << 0 << "Power re-enabled (241)";
    QTest::newRow("255") << 255 << 0 << "Memories and RTC initialization (255)";
    QTest::newRow("unknown 0") << 0 << 0 << "Unknown (0)";
    QTest::newRow("unknown 20") << 20 << 0 << "Unknown (20)";
    QTest::newRow("unknown 95") << 95 << 0 << "Unknown (95)";
    QTest::newRow("unknown 128") << 128 << 0 << "Unknown (128)";
    QTest::newRow("unknown 150") << 150 << 0 << "Unknown (150)";
    QTest::newRow("unknown 254") << 254 << 0 << "Unknown (254)";
}

void TestEventTexts::eventCodes()
{
    QFETCH(int, code);
    QFETCH(int, user);
    QFETCH(QString, expected);
    QCOMPARE(eventText(code, user), expected);
}

void TestEventTexts::deviceNames()
{
    // Only 126 reads Keypad among these; each other tested address reads Lock.
    QCOMPARE(deviceText(126), QStringLiteral("Keypad"));
    QCOMPARE(deviceText(1), QStringLiteral("Lock"));
    QCOMPARE(deviceText(5), QStringLiteral("Lock"));
    QCOMPARE(deviceText(0x7F), QStringLiteral("Lock"));
}

void TestEventTexts::rowsAreNumberedAndDated()
{
    {
        // Written in its own scope, so the QSettings object is destroyed, and its values reach the
        // file, before buildRows reads them.
        QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
        // As the expected dates show, these values select month/day/year and a twelve-hour clock
        // with a dotted time.
        settings.setValue(QStringLiteral("DateFormat"), 1);
        settings.setValue(QStringLiteral("HourFormat"), 1);
    }
    const qint64 t = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                         .secsTo(QDateTime(QDate(2018, 3, 5), QTime(14, 7, 9), Qt::UTC));
    // The second event has time 0 and so an empty date; the third is 86400 seconds, one day,
    // earlier than the first.
    EventList events{TestSupport::makeEvent(126, t, 100, 5), TestSupport::makeEvent(2, 0, 1, 1), TestSupport::makeEvent(3, t - 86400, 64, 3)};
    // A preset number shows that buildRows overwrites it.
    events[0].number = QStringLiteral("7");

    const QVector<EventRowTexts> rows = buildRows(events);
    QCOMPARE(rows.size(), 3);
    const QStringList expected[3] = {
        {"1", "Keypad", "03/05/2018 02.07.09 PM", "Dynamic user 1029", "Bolt open (100)"},
        {"2", "Lock", "", "Manager 01", "Valid code (1)"},
        {"3", "Lock", "03/04/2018 02.07.09 PM", "Option 3", "Configuration changed (64)"},
    };
    for (int r = 0; r < 3; ++r) {
        // buildRows writes 1-based numbers back into the events as well as into the first column.
        QCOMPARE(events[r].number, QString::number(r + 1));
        for (int c = 0; c < ColumnCount; ++c)
            QCOMPARE(rows[r].column(c), expected[r].at(c));
    }

    EventList none;
    QVERIFY(buildRows(none).isEmpty());
}

void TestEventTexts::wordsAreTranslatedInMainWindowContext()
{
    ShoutingTranslator translator;
    // It lives on the stack, so it must be removed before the slot returns.
    QCoreApplication::installTranslator(&translator);

    QCOMPARE(deviceText(126), QStringLiteral("KEYPAD"));
    QCOMPARE(userText(1, 1), QStringLiteral("MANAGER 01"));
    QCOMPARE(userText(1, 7), QStringLiteral("USER 07"));
    QCOMPARE(userText(64, 3), QStringLiteral("OPTION 3"));
    QCOMPARE(userText(100, 5), QStringLiteral("DYNAMIC USER 1029"));
    QCOMPARE(eventText(5, 1), QStringLiteral("BOLT OPEN (5)"));
    QCOMPARE(eventText(3, 100), QStringLiteral("LOCK INSTALLED/REMOVED (3)"));
    // The unknown-code text passes through the same context.
    QCOMPARE(eventText(200, 0), QStringLiteral("UNKNOWN (200)"));

    QCoreApplication::removeTranslator(&translator);
    // Every call above asked for the MainWindow context and no other.
    QCOMPARE(translator.contexts, QSet<QString>{QStringLiteral("MainWindow")});
}

QTEST_GUILESS_MAIN(TestEventTexts)
#include "tst_eventtexts.moc"
