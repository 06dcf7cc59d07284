#include "app/AppPaths.h"
#include "app/UpdateSource.h"
#include "testsupport/TestSupport.h"

#include <QSettings>
#include <QtTest>

// What the update server's files mean: the version comparison and the two URLs made from
// the "UpdateServer" setting.
class TestUpdateSource : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::useFreshApplicationDir(); }

    void serverVersionAgainstOwn_data();
    void serverVersionAgainstOwn();
    void urlsFromTheSetting_data();
    void urlsFromTheSetting();
};

void TestUpdateSource::serverVersionAgainstOwn_data()
{
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("newer");

    const QString own = QStringLiteral("1.0.4.1");
    QTest::newRow("equal") << QByteArray("1.0.4.1") << own << false;
    QTest::newRow("last segment higher") << QByteArray("1.0.4.2") << own << true;
    QTest::newRow("shorter but higher") << QByteArray("1.1") << own << true;
    QTest::newRow("longer") << QByteArray("1.0.4.1.1") << own << true;
    QTest::newRow("longer by a zero") << QByteArray("1.0.4.1.0") << own << true;
    QTest::newRow("shorter") << QByteArray("1.0.4") << own << false;
    QTest::newRow("lower") << QByteArray("1.0.3.9") << own << false;
    QTest::newRow("first segment decides") << QByteArray("2.0.0.0") << QStringLiteral("1.9.9.9") << true;
    QTest::newRow("numbers, not text") << QByteArray("1.0.4.10") << QStringLiteral("1.0.4.9") << true;
    QTest::newRow("leading zeros") << QByteArray("01.0.004.1") << own << false;
    QTest::newRow("beyond 64 bits") << QByteArray("1.0.4.184467440737095516160") << own << true;
    QTest::newRow("beyond 64 bits, lower") << QByteArray("1.0.4.99999999999999999999")
                                           << QStringLiteral("1.0.4.184467440737095516160") << false;
    QTest::newRow("newline after") << QByteArray("1.0.5.0\r\n") << own << true;
    QTest::newRow("words after") << QByteArray("1.0.5.0 (build 17)") << own << true;
    QTest::newRow("suffix does not count") << QByteArray("1.0.4.1-rc2") << own << false;
    QTest::newRow("dot without digit ends it") << QByteArray("1.0.4.1.x") << own << false;
    QTest::newRow("double dot ends it") << QByteArray("1.0.4.1..2") << own << false;
    QTest::newRow("text ends at NUL") << QByteArray("1.0.4.1\0.2", 10) << own << false;
    QTest::newRow("Latin-1 after") << QByteArray("1.0.5\xE9t\xE9") << own << true;
    QTest::newRow("word first") << QByteArray("version 2") << own << false;
    QTest::newRow("space first") << QByteArray(" 1.0.5") << own << false;
    QTest::newRow("sign first") << QByteArray("+1.0.5") << own << false;
    QTest::newRow("byte order mark first") << QByteArray("\xEF\xBB\xBF" "1.0.5") << own << false;
    QTest::newRow("empty file") << QByteArray() << own << false;
    QTest::newRow("NUL first") << QByteArray("\0" "2.0", 4) << own << false;
    QTest::newRow("any version beats none") << QByteArray("0") << QString() << true;
}

void TestUpdateSource::serverVersionAgainstOwn()
{
    QFETCH(QByteArray, server);
    QFETCH(QString, own);
    QFETCH(bool, newer);

    QCOMPARE(UpdateSource::isNewer(server, own), newer);
}

void TestUpdateSource::urlsFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");  // invalid: no "UpdateServer" key; a byte array: the line as written by hand
    QTest::addColumn<QString>("versionUrl");  // empty: no usable URL
    QTest::addColumn<QString>("imageUrl");

    QTest::newRow("user, password and port") << QVariant("ftp://tech:Pw-1@updates.example:2121")
                                             << "ftp://tech:Pw-1@updates.example:2121/updateHarlenAuditMac"
                                             << "ftp://tech:Pw-1@updates.example:2121/BrevantHarlenAudit.dmg";
    QTest::newRow("encoded password") << QVariant("ftp://tech:p%40ss@updates.example")
                                      << "ftp://tech:p%40ss@updates.example/updateHarlenAuditMac"
                                      << "ftp://tech:p%40ss@updates.example/BrevantHarlenAudit.dmg";
    QTest::newRow("comma in the password, by hand") << QVariant(QByteArray("UpdateServer=ftp://tech:a,b@updates.example"))
                                                    << "ftp://tech:a,b@updates.example/updateHarlenAuditMac"
                                                    << "ftp://tech:a,b@updates.example/BrevantHarlenAudit.dmg";
    QTest::newRow("trailing slash") << QVariant("ftp://updates.example/")
                                    << "ftp://updates.example/updateHarlenAuditMac"
                                    << "ftp://updates.example/BrevantHarlenAudit.dmg";
    QTest::newRow("folder") << QVariant("ftp://updates.example/mac/") << "ftp://updates.example/mac/updateHarlenAuditMac"
                            << "ftp://updates.example/mac/BrevantHarlenAudit.dmg";
    QTest::newRow("https") << QVariant(" https://updates.example ") << "https://updates.example/updateHarlenAuditMac"
                           << "https://updates.example/BrevantHarlenAudit.dmg";
    QTest::newRow("local file") << QVariant("file:///etc") << "" << "";
    QTest::newRow("no scheme") << QVariant("updates.example:21") << "" << "";
    QTest::newRow("no host") << QVariant("ftp://") << "" << "";
    QTest::newRow("empty") << QVariant("") << "" << "";
    QTest::newRow("fresh install: nowhere, no credentials")
        << QVariant() << "ftp://updates.brevant-harlen.invalid/updateHarlenAuditMac"
        << "ftp://updates.brevant-harlen.invalid/BrevantHarlenAudit.dmg";
}

void TestUpdateSource::urlsFromTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, versionUrl);
    QFETCH(QString, imageUrl);

    if (setting.type() == QVariant::ByteArray) {
        QFile file(AppPaths::settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + setting.toByteArray() + '\n');
    } else if (setting.isValid()) {
        QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue("UpdateServer", setting);
    }

    const QUrl version = UpdateSource::versionFileUrl();
    const QUrl image = UpdateSource::imageUrl();
    QCOMPARE(version.isValid(), !versionUrl.isEmpty());
    QCOMPARE(version.toString(), versionUrl);
    QCOMPARE(image.toString(), imageUrl);
}

QTEST_GUILESS_MAIN(TestUpdateSource)
#include "tst_updatesource.moc"
