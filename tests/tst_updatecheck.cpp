#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "app/UpdateRequest.h"
#include "testsupport/FtpServerProcess.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

// The update check at start-up and the download it offers, against a real FTP server on
// 127.0.0.1, a server that accepts and never answers, and a refused port.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpCheck_data();
    void startUpCheck();
    void download_data();
    void download();

private:
    QString downloads;
    int defaultConnectMs = 0;
    int defaultStallMs = 0;
};

namespace {

const char Question[] = "An update is available. Do you want to download and install it?";
const char ImageName[] = "BrevantHarlenAudit.dmg";

// The watchdog's time-outs where it is under test: short enough for the tests that wait on
// it, long enough for a local server. Other tests keep the program's own.
const int WatchdogMs = 1500;

void setUpdateServer(const QString &url)
{
    QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue("UpdateServer", url);
}

// A different byte at every position, so that a shifted or cut copy shows.
QByteArray imageOfSize(int size)
{
    QByteArray image(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char &byte : image) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return image;
}

// The server URL for a kind of server: "ftp" (the running FTP server), "silent" (accepts and
// never answers) or "refused".
QString serverUrl(const QString &kind, const FtpServerProcess &ftp, const QTcpServer &silent)
{
    if (kind == QLatin1String("silent"))
        return QStringLiteral("ftp://technician:Sesame-4711@127.0.0.1:%1").arg(silent.serverPort());
    if (kind == QLatin1String("refused"))
        return QStringLiteral("ftp://technician:Sesame-4711@127.0.0.1:%1").arg(TestSupport::refusedPort());
    return ftp.baseUrl();
}

}  // namespace

void TestUpdateCheck::initTestCase()
{
    qRegisterMetaType<QNetworkReply *>();
    defaultConnectMs = UpdateRequest::connectTimeout();
    defaultStallMs = UpdateRequest::stallTimeout();
}

void TestUpdateCheck::init()
{
    TestSupport::useFreshApplicationDir();
    downloads = TestSupport::useFreshDownloadsFolder();
}

void TestUpdateCheck::cleanup()
{
    UpdateRequest::setTimeouts(defaultConnectMs, defaultStallMs);
}

void TestUpdateCheck::startUpCheck_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QByteArray>("versionFile");  // null: no such file on the server
    QTest::addColumn<bool>("question");

    QTest::newRow("equal") << "ftp" << QByteArray("1.0.4.1\n") << false;
    QTest::newRow("higher") << "ftp" << QByteArray("1.0.4.2\n") << true;
    QTest::newRow("higher and shorter") << "ftp" << QByteArray("1.1") << true;
    QTest::newRow("longer") << "ftp" << QByteArray("1.0.4.1.1") << true;
    QTest::newRow("shorter") << "ftp" << QByteArray("1.0.4") << false;
    QTest::newRow("not a number") << "ftp" << QByteArray("version 2") << false;
    QTest::newRow("no version file") << "ftp" << QByteArray() << false;
    QTest::newRow("silent server") << "silent" << QByteArray() << false;
    QTest::newRow("refused") << "refused" << QByteArray() << false;
}

void TestUpdateCheck::startUpCheck()
{
    QFETCH(QString, server);
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, question);

    FtpServerProcess ftp;
    if (server == QLatin1String("ftp")) {
        if (!FtpServerProcess::available())
            QSKIP("/usr/bin/python3 cannot import pyftpdlib (python3-pyftpdlib)");
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        if (!versionFile.isNull())
            QVERIFY(ftp.putFile("updateHarlenAuditMac", versionFile));
        QVERIFY(ftp.putFile(ImageName, imageOfSize(1000)));
    }
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    setUpdateServer(serverUrl(server, ftp, silent));
    if (server == QLatin1String("silent"))
        UpdateRequest::setTimeouts(WatchdogMs, WatchdogMs);

    bool checkEnded = false;
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] {
            MainWindow window(nullptr, [] { return QStringList(); });
            window.show();
            // Connected after the window's own slot: fires once the window has dealt with the answer.
            QSignalSpy finished(window.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
            checkEnded = finished.wait(20000);
        },
        [](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->button(QMessageBox::No))
                return false;
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            return true;
        });

    QVERIFY(checkEnded);
    QCOMPARE(log.messages, question ? QStringList({Question}) : QStringList());
    QVERIFY(log.dialogs.isEmpty());
    QCOMPARE(QDir(downloads).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

void TestUpdateCheck::download_data()
{
    QTest::addColumn<QString>("imageServer");  // where the image is fetched from, after the check
    QTest::addColumn<QString>("folder");       // Downloads: "empty", "old copy", "missing", "a file", "full"
    QTest::addColumn<QString>("action");       // during the download: "wait", "Cancel", "Escape", "server stops"
    QTest::addColumn<QStringList>("messages"); // after the question
    QTest::addColumn<QString>("result");       // the copy afterwards: "new", "old" or "none"

    const QStringList copied = {"Update file has been copied to Downloads folder"};
    const QStringList downloadFailed = {"Unable to download update"};
    const QStringList installFailed = {"Unable to install update"};
    const QStringList none;

    QTest::newRow("overwrites the old copy") << "ftp" << "old copy" << "wait" << copied << "new";
    QTest::newRow("into an empty folder") << "ftp" << "empty" << "wait" << copied << "new";
    QTest::newRow("folder not there yet") << "ftp" << "missing" << "wait" << copied << "new";
    QTest::newRow("Cancel") << "ftp" << "empty" << "Cancel" << none << "none";
    QTest::newRow("Cancel keeps the old copy") << "ftp" << "old copy" << "Cancel" << none << "old";
    QTest::newRow("Escape") << "ftp" << "empty" << "Escape" << none << "none";
    QTest::newRow("server stops mid-transfer") << "ftp" << "old copy" << "server stops" << downloadFailed << "old";
    QTest::newRow("silent server") << "silent" << "empty" << "wait" << downloadFailed << "none";
    QTest::newRow("refused") << "refused" << "empty" << "wait" << downloadFailed << "none";
    QTest::newRow("Downloads is a file") << "ftp" << "a file" << "wait" << installFailed << "none";
    QTest::newRow("disk full") << "ftp" << "full" << "wait" << installFailed << "old";
}

void TestUpdateCheck::download()
{
    QFETCH(QString, imageServer);
    QFETCH(QString, folder);
    QFETCH(QString, action);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);

    if (!FtpServerProcess::available())
        QSKIP("/usr/bin/python3 cannot import pyftpdlib (python3-pyftpdlib)");

    // A paced transfer when the test acts during it: 2 s for the whole image.
    const bool slow = action != QLatin1String("wait");
    const int pacedMs = 2000;
    const QByteArray image = imageOfSize(slow ? 1 << 20 : 3 << 20);
    FtpServerProcess ftp;
    QVERIFY2(ftp.start(slow ? image.size() * 1000 / pacedMs : 0), qPrintable(ftp.errorString()));
    QVERIFY(ftp.putFile("updateHarlenAuditMac", "1.0.5.0\n"));
    QVERIFY(ftp.putFile(ImageName, image));
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    setUpdateServer(ftp.baseUrl());
    if (imageServer == QLatin1String("silent") || action == QLatin1String("server stops"))
        UpdateRequest::setTimeouts(WatchdogMs, WatchdogMs);

    const QString copy = downloads + '/' + ImageName;
    const QByteArray oldImage("an older update image");
    if (folder == QLatin1String("old copy") || folder == QLatin1String("full")) {
        QFile old(copy);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldImage) == oldImage.size());
    } else if (folder == QLatin1String("missing")) {
        QVERIFY(QDir(downloads).removeRecursively());
    } else if (folder == QLatin1String("a file")) {
        QVERIFY(QDir(downloads).removeRecursively());
        QFile file(downloads);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<TestSupport::FileSizeLimit> diskFull;
    if (folder == QLatin1String("full"))
        diskFull = std::make_unique<TestSupport::FileSizeLimit>(256 * 1024);

    // The user acts once the progress bar has moved; the handler itself never waits.
    bool acted = false;
    QStringList shownBy;          // the window of each message after the question
    int progressAtMessage = -1;
    bool checkEnded = false;
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] {
            MainWindow window(nullptr, [] { return QStringList(); });
            window.show();
            // Connected after the window's own slot: fires once the window has dealt with the answer.
            QSignalSpy finished(window.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
            checkEnded = finished.wait(30000);
            // A cancelled download must not go on behind the closed dialog: give it the time it
            // would need to finish, with the window still there.
            if (action == QLatin1String("Cancel") || action == QLatin1String("Escape"))
                QTest::qWait(pacedMs + 500);
        },
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (box->text() == QLatin1String(Question)) {
                    // The image comes from wherever the setting points when the user says Yes.
                    setUpdateServer(serverUrl(imageServer, ftp, silent));
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                    return true;
                }
                QWidget *parent = box->parentWidget();
                shownBy << QString::fromLatin1(parent ? parent->metaObject()->className() : "none");
                if (auto *bar = parent ? parent->findChild<QProgressBar *>("progressBar") : nullptr)
                    progressAtMessage = bar->value();
                return false;
            }
            auto *bar = modal->findChild<QProgressBar *>("progressBar");
            if (!bar || action == QLatin1String("wait"))
                return false;
            connect(bar, &QProgressBar::valueChanged, modal, [&, modal](int value) {
                if (value == 0 || acted)
                    return;
                acted = true;
                QTimer::singleShot(0, modal, [&, modal] {
                    if (action == QLatin1String("Cancel"))
                        QTest::mouseClick(modal->findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
                    else if (action == QLatin1String("Escape"))
                        QTest::keyClick(modal, Qt::Key_Escape);
                    else
                        ftp.pause();
                });
            });
            return true;
        });
    diskFull.reset();

    QVERIFY(checkEnded);
    QCOMPARE(log.messages, QStringList({Question}) + messages);
    QCOMPARE(shownBy.size(), messages.size());
    for (const QString &window : shownBy)
        QCOMPARE(window, QStringLiteral("UpdateDialog"));
    QCOMPARE(acted, slow);
    if (imageServer == QLatin1String("ftp") && !slow)
        QCOMPARE(progressAtMessage, 100);
    if (action == QLatin1String("server stops"))
        QVERIFY2(progressAtMessage > 0 && progressAtMessage < 100, qPrintable(QString::number(progressAtMessage)));

    // Nothing but the copy is ever left in the folder: no partial file, no temporary file.
    QStringList expectedEntries;
    QByteArray expectedContent;
    if (result == QLatin1String("new")) {
        expectedEntries << ImageName;
        expectedContent = image;
    } else if (result == QLatin1String("old")) {
        expectedEntries << ImageName;
        expectedContent = oldImage;
    }
    if (folder == QLatin1String("a file")) {
        QVERIFY(QFileInfo(downloads).isFile());
        return;
    }
    QCOMPARE(QDir(downloads).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), expectedEntries);
    if (!expectedEntries.isEmpty()) {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == expectedContent);
    }
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
