/*
 * Builds the Debian package once with CPack into a temporary folder and unpacks it with dpkg-deb,
 * then checks it from several sides: the control fields, the Depends groups against what
 * dpkg-query reports as installed, the file list with owners and modes, the verdicts of four
 * Debian checkers, and the executable run straight from the unpacked tree. Every external program
 * goes through run(), which keeps both output streams and gives an exit code only for a normal
 * finish. initTestCase sets deb and root, which every later test reads, so it must succeed first;
 * if it fails, QtTest runs none of the other tests.
 */
#include "documents/AuditFile.h"
#include "testsupport/ExportReaders.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The Debian package as a technician's computer gets it: built by CPack from this build folder,
// its control fields and files, what Debian's checkers say of it, and the program run from the
// installed files. Slow (CPack and lintian): labelled "package", run after the other tests.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlFields_data();
    void controlFields();
    void dependenciesAreComputedInstalledPackages();
    void fileList();
    void checkers_data();
    void checkers();
    void desktopEntryNamesInstalledFiles();
    void installedProgramPrintsItsVersion();
    void installedProgramExportsAFileWithTheUsersSettings();

private:
    QTemporaryDir work;
    QString deb;   // the package file
    QString root;  // its files, unpacked with dpkg -x
};

namespace {

// Must match the file name CPack gives, including its version and architecture, or initTestCase
// fails at the QFile::exists check.
constexpr char PackageFile[] = "brevant-harlen-audit_1.0.4.1_amd64.deb";
// Base name shared by the desktop entry, the metainfo file and the icons under usr/share.
constexpr char AppId[] = "example.brevant_harlen.audit";

struct Run
{
    // Separates a program that could not be launched, such as a missing checker, from one that ran
    // and failed.
    bool started = false;
    int exitCode = -1;  // -1 when the program did not start or did not finish
    QString out;
    QString err;
};

// Waits for the start and then up to timeoutMs, five minutes by default, for the end; output is
// read even after a timeout, so a hung program still shows what it printed.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(), int timeoutMs = 300000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // On a failed launch err holds the program name and Qt's reason, and exitCode stays -1.
    if (!process.waitForStarted()) {
        result.err = program + ": " + process.errorString();
        return result;
    }
    result.started = true;
    const bool finished = process.waitForFinished(timeoutMs);
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    // A crash or a timeout leaves exitCode at -1, so any `exitCode == 0` check fails in both
    // cases.
    if (finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

QString field(const QString &deb, const QString &name)
{
    // Empty when the field is absent or dpkg-deb fails, so the comparison fails instead of
    // erroring.
    return run("dpkg-deb", {"--field", deb, name}).out.trimmed();
}

}  // namespace

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    const QString out = work.filePath("out");
    // -B writes the package under the temporary folder, so runs never share an old package.
    const Run cpack = run(BHA_CPACK, {"-G", "DEB", "--config", BHA_BINARY_DIR "/CPackConfig.cmake", "-B", out});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    deb = out + '/' + PackageFile;
    QVERIFY2(QFile::exists(deb), qPrintable(cpack.out));

    root = work.filePath("root");
    const Run unpack = run("dpkg-deb", {"-x", deb, root});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("Package") << "Package" << "brevant-harlen-audit";
    QTest::newRow("Version") << "Version" << "1.0.4.1";
    // The expected value is whatever dpkg reports for this machine, taken when the rows are built.
    QTest::newRow("Architecture") << "Architecture" << run("dpkg", {"--print-architecture"}).out.trimmed();
    QTest::newRow("Maintainer") << "Maintainer" << "Brevant Harlen Locks Ltd. <support@brevant-harlen.example>";
    QTest::newRow("Section") << "Section" << "utils";
    QTest::newRow("Priority") << "Priority" << "optional";
    QTest::newRow("Homepage") << "Homepage" << "https://www.brevant-harlen.example/audit";
    QTest::newRow("Recommends") << "Recommends" << "fonts-liberation";
}

void TestPackage::controlFields()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(field(deb, name), value);
}

// dpkg-shlibdeps names the packages of the libraries the program links, with their versions;
// each group must name a package that this machine, which linked the program, has installed.
void TestPackage::dependenciesAreComputedInstalledPackages()
{
    // Commas separate groups and '|' separates alternatives; section keeps the text before the
    // first space, so "a (>= v) | b" yields the names a and b.
    const QStringList groups = field(deb, "Depends").split(',', Qt::SkipEmptyParts);
    QStringList packages;
    for (const QString &group : groups) {
        bool installed = false;
        for (const QString &alternative : group.split('|')) {
            const QString name = alternative.trimmed().section(' ', 0, 0);
            packages << name;
            // One installed alternative is enough for its group; the status must be exactly
            // "install ok installed".
            installed = installed || run("dpkg-query", {"-W", "-f=${Status}", name}).out == "install ok installed";
        }
        QVERIFY2(installed, qPrintable("not an installed package: " + group));
    }
    for (const char *linked : {"libc6", "libstdc++6", "libqt5core5a", "libqt5gui5", "libqt5widgets5", "libqt5network5",
                               "libqt5printsupport5", "libqt5serialport5", "qttranslations5-l10n"})
        QVERIFY2(packages.contains(linked), linked);
    // A pattern, because this library's package name ends in its soname number.
    QVERIFY2(!packages.filter(QRegularExpression("^libxlsxwriter[0-9]+$")).isEmpty(), qPrintable(packages.join(' ')));
    // Exactly one group may hold a versioned libqt5widgets5, which shows the version came from the
    // symbols files.
    QVERIFY2(groups.filter("libqt5widgets5 (>= ").size() == 1, "no version from the symbols files");
}

void TestPackage::fileList()
{
    QStringList expected = {
        "-rwxr-xr-x usr/bin/BrevantHarlenAudit",
        "-rw-r--r-- usr/lib/udev/rules.d/70-brevant-harlen-audit.rules",
        "-rw-r--r-- usr/share/applications/example.brevant_harlen.audit.desktop",
        "-rw-r--r-- usr/share/metainfo/example.brevant_harlen.audit.metainfo.xml",
        "-rw-r--r-- usr/share/mime/packages/brevant-harlen-audit.xml",
        "-rw-r--r-- usr/share/icons/hicolor/scalable/apps/example.brevant_harlen.audit.svg",
        "-rw-r--r-- usr/share/doc/brevant-harlen-audit/copyright",
        "-rw-r--r-- usr/share/doc/brevant-harlen-audit/changelog.gz",
        "-rw-r--r-- usr/share/man/man1/BrevantHarlenAudit.1.gz",
    };
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("-rw-r--r-- usr/share/icons/hicolor/%1x%1/apps/example.brevant_harlen.audit.png").arg(size);
    for (const char *language : {"it", "de", "fr", "nl", "es"})
        expected << QStringLiteral("-rw-r--r-- usr/share/brevant-harlen-audit/translations/audit_%1.qm").arg(language);

    const Run contents = run("dpkg-deb", {"--contents", deb});
    QCOMPARE(contents.exitCode, 0);
    QStringList files;
    // A line reads mode, owner/group, size, date, time and a path beginning "./"; parts 0, 1 and 5
    // are used and mid(2) drops the "./".
    for (const QString &line : contents.out.split('\n', Qt::SkipEmptyParts)) {
        // "-rw-r--r-- root/root 399 2026-12-13 06:36 ./usr/share/..."
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(parts.value(1), QStringLiteral("root/root"));
        const QString path = parts.value(5).mid(2);
        // Directories are only checked for their mode and are not listed among the files.
        if (parts.value(0).startsWith('d'))
            QVERIFY2(parts.value(0) == "drwxr-xr-x", qPrintable(line));
        else
            files << parts.value(0) + ' ' + path;
    }
    // Both lists are sorted, because dpkg-deb prints in archive order.
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void TestPackage::checkers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("desktop entry") << "desktop-file-validate"
                                   << QStringList{root + "/usr/share/applications/" + AppId + ".desktop"};
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", root + "/usr/share/metainfo/" + AppId + ".metainfo.xml"};
    // --fail-on error makes lintian exit non-zero only for errors; its warnings reach qInfo below.
    QTest::newRow("lintian") << "lintian" << QStringList{"--fail-on", "error", deb};
    // Builds the MIME database of the unpacked files: the type must map *.aud.
    QTest::newRow("shared-mime-info") << "update-mime-database" << QStringList{root + "/usr/share/mime"};
}

// Errors fail; anything else the checkers say is shown.
void TestPackage::checkers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const Run check = run(program, arguments);
    if (!check.started)
        QFAIL(qPrintable(check.err + " (scripts/install-deps.sh installs the checkers)"));
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
    // Besides the exit code, lines beginning "E: " or containing ": error: " fail the test,
    // whatever the exit status.
    const QStringList errors = (check.out + check.err).split('\n').filter(QRegularExpression("^E: |: error: "));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    if (!check.out.trimmed().isEmpty())
        qInfo("%s", qPrintable(check.out.trimmed()));

    // update-mime-database writes globs2 into the unpacked tree, one weight:type:glob per line,
    // hence the search starting at a colon.
    if (program == "update-mime-database") {
        QFile globs(root + "/usr/share/mime/globs2");
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QVERIFY(globs.readAll().contains(":application/x-brevant-harlen-audit:*.aud"));
    }
}

// What the menu entry starts, shows and opens is what the package installs.
void TestPackage::desktopEntryNamesInstalledFiles()
{
    QFile file(root + "/usr/share/applications/" + AppId + ".desktop");
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    // Each line is cut at its first '=', so a value that itself holds '=' stays whole; a later
    // duplicate key replaces an earlier one.
    for (const QByteArray &line : file.readAll().split('\n'))
        entry.insert(QString::fromUtf8(line).section('=', 0, 0), QString::fromUtf8(line).section('=', 1));

    QCOMPARE(entry.value("Exec"), QStringLiteral("BrevantHarlenAudit %f"));
    QVERIFY(QFileInfo(root + "/usr/bin/BrevantHarlenAudit").isExecutable());
    // Icon holds the name without suffix; the 48x48 size needs a .png and the scalable one an
    // .svg.
    for (const char *size : {"48x48", "scalable"}) {
        const QString suffix = QLatin1String(size) == "scalable" ? ".svg" : ".png";
        QVERIFY2(QFile::exists(root + "/usr/share/icons/hicolor/" + size + "/apps/" + entry.value("Icon") + suffix), size);
    }
    QCOMPARE(entry.value("MimeType"), QStringLiteral("application/x-brevant-harlen-audit;"));
}

void TestPackage::installedProgramPrintsItsVersion()
{
    // The unpacked executable is run in place, with nothing installed system-wide.
    const Run version = run(root + "/usr/bin/BrevantHarlenAudit", {"--version"});
    QVERIFY2(version.exitCode == 0, qPrintable(version.err));
    QCOMPARE(version.out, QStringLiteral("Brevant Harlen Audit 1.0.4.1\n"));
}

// The installed program opens an audit file named on its command line (here without a window,
// to export it) with the settings of the user's folder, writes its settings there and leaves
// nothing beside the executable.
void TestPackage::installedProgramExportsAFileWithTheUsersSettings()
{
    if (!ExportReaders::haveOpenpyxl())
        QSKIP("no /usr/bin/python3 with openpyxl to read the workbook");
    // HOME points here and XDG_CONFIG_HOME is removed below, so Qt's configuration location falls
    // back to home/.config.
    const QString home = work.filePath("home");
    const QString config = home + "/.config/brevant-harlen-audit";
    QDir().mkpath(config);
    // Set before the run; the month-first date expected in the workbook shows the program read
    // this file.
    QSettings(config + "/Settings.ini", QSettings::IniFormat).setValue("DateFormat", 1);  // month first

    AuditFile::Content content;
    content.directAudit = true;
    content.deviceCode = AuditFile::LockDeviceCode;
    content.eventBuffer = QByteArray::fromHex("18031d0e111f0500");  // 2024-03-29 14:17:31, code 5, user 0
    const QString audit = work.filePath("lock.aud");
    QString error;
    QVERIFY2(AuditFile::save(audit, content, &error), qPrintable(error));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY or QT_QPA_PLATFORM the export must work with no display at all.
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
        environment.remove(name);
    environment.insert("HOME", home);
    const QString workbook = work.filePath("lock.xlsx");
    // A shorter one-minute limit, since an export needs no CPack or lintian.
    const Run exported = run(root + "/usr/bin/BrevantHarlenAudit", {"--export", workbook, audit}, environment, 60000);
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));

    const QByteArray cells = QJsonDocument(ExportReaders::readWorkbook(workbook)).toJson();
    QVERIFY2(cells.contains("03/29/2024 14.17.31"), cells.constData());
    // Reading Language back as 1 shows the program wrote its settings into the same file in the
    // user's folder.
    QCOMPARE(QSettings(config + "/Settings.ini", QSettings::IniFormat).value("Language").toInt(), 1);
    // Only the executable may be in usr/bin: the run left no settings or other files beside it.
    QCOMPARE(QDir(root + "/usr/bin").entryList(QDir::Files), QStringList({"BrevantHarlenAudit"}));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
