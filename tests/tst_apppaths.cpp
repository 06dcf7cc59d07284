#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "testsupport/TestSupport.h"
#include "testsupport/TmpfsMount.h"

#include <QAction>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Where Settings.ini and the catalogues are found: next to the executable for a build folder or
// a portable copy, in the user's configuration folder for an installed copy or a folder that
// cannot be written, and the catalogues of an installed copy in its data folder.
class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsFolder_data();
    void settingsFolder();
    void installedCopyKeepsTheUsersChoicesInTheUsersFolder();
    void installedCopyFindsItsCataloguesAndTheToolkits();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString userConfig;  // XDG_CONFIG_HOME of the test

    // An installed copy's folders under dir: usr/bin (returned) and usr/share/brevant-harlen-audit.
    QString makeInstalledCopy();
};

void TestAppPaths::init()
{
    dir = std::make_unique<QTemporaryDir>();
    userConfig = dir->filePath("config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig));
}

void TestAppPaths::cleanup()
{
    AppPaths::setApplicationDir(QString());
}

QString TestAppPaths::makeInstalledCopy()
{
    const QString bin = dir->filePath("usr/bin");
    QDir().mkpath(bin);
    QDir().mkpath(dir->filePath("usr/share/brevant-harlen-audit/translations"));
    return bin;
}

void TestAppPaths::settingsFolder_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("inApplicationDir");

    QTest::newRow("build folder or portable copy") << "plain" << true;
    // Also as root, who could write to usr/bin.
    QTest::newRow("installed copy") << "installed" << false;
    QTest::newRow("folder this account cannot write") << "read-only" << false;
}

void TestAppPaths::settingsFolder()
{
    QFETCH(QString, layout);
    QFETCH(bool, inApplicationDir);

    QString appDir = dir->filePath("app");
    QDir().mkpath(appDir);
    std::unique_ptr<TmpfsMount> mount;
    if (layout == "installed") {
        appDir = makeInstalledCopy();
    } else if (layout == "read-only") {
        mount = std::make_unique<TmpfsMount>(appDir, 64 * 1024);
        if (!mount->isMounted() || !mount->remountReadOnly())
            QSKIP(qPrintable("no read-only folder to be had: " + mount->error()));
    }
    AppPaths::setApplicationDir(appDir);

    const QString expectedDir = inApplicationDir ? appDir : userConfig + "/brevant-harlen-audit";
    QCOMPARE(AppPaths::keepsFilesInApplicationDir(), inApplicationDir);
    QCOMPARE(AppPaths::settingsPath(), expectedDir + "/Settings.ini");

    // The user's folder does not exist yet: the first write makes it.
    {
        QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
        settings.setValue("Language", 4);
    }
    QVERIFY(QFile::exists(expectedDir + "/Settings.ini"));
    QCOMPARE(QFile::exists(appDir + "/Settings.ini"), inApplicationDir);

    QCOMPARE(AppPaths::catalogueDirs().value(0), appDir);
    QCOMPARE(AppPaths::catalogueDirs().value(1), QDir::cleanPath(appDir + "/../share/brevant-harlen-audit/translations"));
}

// What the user sets in an installed program outlives it, in the user's folder only.
void TestAppPaths::installedCopyKeepsTheUsersChoicesInTheUsersFolder()
{
    const QString bin = makeInstalledCopy();
    AppPaths::setApplicationDir(bin);
    const QString userSettings = userConfig + "/brevant-harlen-audit/Settings.ini";
    QRect geometry;
    {
        MainWindow window(nullptr, [] { return QStringList(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnLanguage"), "Dutch"));
        window.setGeometry(40, 50, 1200, 750);
        geometry = window.geometry();
        window.close();
    }
    QCOMPARE(QDir(bin).entryList(QDir::Files), QStringList());
    QSettings stored(userSettings, QSettings::IniFormat);
    QCOMPARE(stored.value("Language").toInt(), 4);
    QVERIFY(stored.contains("mainWindowGeometry"));

    MainWindow again(nullptr, [] { return QStringList(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QStringList checked;
    for (const QAction *action : again.findChild<QToolButton *>("btnLanguage")->menu()->actions())
        if (action->isChecked())
            checked << action->text();
    QCOMPARE(checked, QStringList({"Dutch"}));
    QCOMPARE(again.size(), geometry.size());
}

// The program's catalogue from the installed data folder, the toolkit's from the system's Qt.
void TestAppPaths::installedCopyFindsItsCataloguesAndTheToolkits()
{
    const QString bin = makeInstalledCopy();
    const QString ts = dir->filePath("audit_it.ts");
    QFile source(ts);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"it_IT\">\n"
                 "<context><name>MainWindow</name>\n"
                 "<message><source>Events</source><translation>Eventi</translation></message>\n"
                 "</context></TS>\n");
    source.close();
    const QString qm = dir->filePath("usr/share/brevant-harlen-audit/translations/audit_it.qm");
    QCOMPARE(QProcess::execute("lrelease", {"-silent", ts, "-qm", qm}), 0);

    AppPaths::setApplicationDir(bin);
    QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue("Language", 0);
    MainWindow window(nullptr, [] { return QStringList(); });
    QCOMPARE(window.findChild<QTabWidget *>("tabWidget")->tabText(0), QStringLiteral("Eventi"));
    if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qt_it.qm"))
        QSKIP("the toolkit's catalogues are not installed (qttranslations5-l10n)");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
}

QTEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
