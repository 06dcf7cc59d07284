#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "app/UpdateRequest.h"
#include "testsupport/FtpServerProcess.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

// The about box, opened with the main window's About button: what it shows, Qt's about box,
// and "Check for updates" against a real FTP server, a silent server and a refused port.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentAndButtons();
    void checkForUpdates_data();
    void checkForUpdates();

private:
    struct Run
    {
        TestSupport::ModalLog log;
        QStringList shownBy;  // the window each message box belongs to
        QString title;
        QString text;         // the about text as plain text
        QSize logoSize;
        bool logoShown = false;
        QStringList buttons;  // texts of the about box's buttons, left to right
    };
    // Clicks the About button; in the about box clicks the buttons named in `presses`, answers
    // a question with `answer`, and closes the box with its closing button once `messages`
    // message boxes have come and gone.
    Run runAboutBox(const QStringList &presses, QMessageBox::StandardButton answer, int messages);

    MainWindow *window = nullptr;
    QString downloads;
    int defaultConnectMs = 0;
    int defaultStallMs = 0;
};

namespace {

const char Question[] = "An update is available. Do you want to download and install it?";
// The watchdog's time-outs against a silent server: short enough for the test, long enough
// for a local server.
const int WatchdogMs = 1500;

void setUpdateServer(const QString &url)
{
    QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue("UpdateServer", url);
}

}  // namespace

void TestAboutDialog::initTestCase()
{
    qRegisterMetaType<QNetworkReply *>();
    defaultConnectMs = UpdateRequest::connectTimeout();
    defaultStallMs = UpdateRequest::stallTimeout();
}

void TestAboutDialog::init()
{
    TestSupport::useFreshApplicationDir();
    downloads = TestSupport::useFreshDownloadsFolder();

    // A main window whose own check at start-up has ended, so that every answer below comes
    // from the about box.
    setUpdateServer(QStringLiteral("ftp://127.0.0.1:%1").arg(TestSupport::refusedPort()));
    window = new MainWindow(nullptr, [] { return QStringList(); });
    window->show();
    QSignalSpy finished(window->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    QVERIFY(finished.wait(10000));
}

void TestAboutDialog::cleanup()
{
    delete window;
    window = nullptr;
    UpdateRequest::setTimeouts(defaultConnectMs, defaultStallMs);
}

TestAboutDialog::Run TestAboutDialog::runAboutBox(const QStringList &presses, QMessageBox::StandardButton answer,
                                                  int messages)
{
    Run run;
    QPointer<QWidget> about;
    int answered = 0;

    // Closes the about box once every expected message is answered and it is on top again.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, [&] {
        if (about && answered >= messages && QApplication::activeModalWidget() == about) {
            closer.stop();
            QTest::mouseClick(about->findChild<QPushButton *>("pushButtonOk"), Qt::LeftButton);
        }
    });
    QTimer::singleShot(30000, &closer, [&] {
        if (about)
            about->close();  // the test fails on the missing messages
    });

    run.log = TestSupport::driveModals(
        [&] { QTest::mouseClick(window->findChild<QToolButton *>("buttonAbout"), Qt::LeftButton); },
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                QWidget *parent = box->parentWidget();
                run.shownBy << QString::fromLatin1(parent ? parent->metaObject()->className() : "none");
                ++answered;
                if (box->text() != QLatin1String(Question))
                    return false;
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
                return true;
            }
            if (modal->metaObject()->className() != QByteArray("AboutDialog"))
                return true;  // the download runs by itself

            about = modal;
            run.title = modal->windowTitle();
            auto *logo = modal->findChild<QLabel *>("label");
            run.logoShown = !logo->pixmap(Qt::ReturnByValue).isNull();
            run.logoSize = logo->size();
            QTextDocument document;
            document.setHtml(modal->findChild<QLabel *>("labelVersion")->text());
            run.text = document.toPlainText();
            for (const char *name : {"pushButtonCheckUpdates", "pushButtonOk", "pushButtonAbout"})
                run.buttons << modal->findChild<QPushButton *>(name)->text();

            // Presses one after another, each after the previous click has returned: a press that
            // opens a box of its own must not hold up the handling of that box.
            QTimer::singleShot(0, modal, [modal, presses] {
                for (const QString &name : presses)
                    QTest::mouseClick(modal->findChild<QPushButton *>(name), Qt::LeftButton);
            });
            closer.start();
            return true;
        });
    return run;
}

void TestAboutDialog::contentAndButtons()
{
    const Run run = runAboutBox({"pushButtonAbout"}, QMessageBox::Ok, 1);

    QCOMPARE(run.log.dialogs, QStringList({"AboutDialog"}));
    QCOMPARE(run.title, QStringLiteral("Info"));
    QVERIFY(run.logoShown);
    QCOMPARE(run.logoSize, QSize(200, 26));
    QVERIFY2(run.text.startsWith("Brevant Harlen Audit 1.0.4.1\n"), qPrintable(run.text));
    for (const char *part : {"All rights reserved.", "Brevant Harlen Locks Ltd.", "Telephone:", "Fax:",
                             "support@brevant-harlen.example", "www.brevant-harlen.example"})
        QVERIFY2(run.text.contains(QLatin1String(part)), part);
    QCOMPARE(run.buttons, QStringList({"Check for updates", "Cancel", "About Qt"}));

    // "About Qt" shows Qt's own box over the about box.
    QCOMPARE(run.log.messages.size(), 1);
    QVERIFY(run.log.messages.first().contains("Qt"));
    QCOMPARE(run.shownBy, QStringList({"AboutDialog"}));
}

void TestAboutDialog::checkForUpdates_data()
{
    QTest::addColumn<QString>("server");          // "ftp", "silent" or "refused"
    QTest::addColumn<QByteArray>("versionFile");  // null: no such file on the server
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("yes");                // the answer to the question
    QTest::addColumn<QStringList>("messages");

    const QString none = "No update available";
    QTest::newRow("newer, No") << "ftp" << QByteArray("1.0.5.0") << 1 << false << QStringList({Question});
    QTest::newRow("newer, Yes") << "ftp" << QByteArray("1.0.5.0") << 1 << true
                                << QStringList({Question, "Update file has been copied to Downloads folder"});
    QTest::newRow("equal") << "ftp" << QByteArray("1.0.4.1") << 1 << false << QStringList({none});
    QTest::newRow("not a number") << "ftp" << QByteArray("version 2") << 1 << false << QStringList({none});
    QTest::newRow("no version file") << "ftp" << QByteArray() << 1 << false << QStringList({none});
    QTest::newRow("silent server") << "silent" << QByteArray() << 1 << false << QStringList({none});
    QTest::newRow("refused") << "refused" << QByteArray() << 1 << false << QStringList({none});
    QTest::newRow("two presses, two answers") << "ftp" << QByteArray("1.0.4.1") << 2 << false
                                              << QStringList({none, none});
    QTest::newRow("two presses, silent server") << "silent" << QByteArray() << 2 << false
                                                << QStringList({none, none});
}

void TestAboutDialog::checkForUpdates()
{
    QFETCH(QString, server);
    QFETCH(QByteArray, versionFile);
    QFETCH(int, presses);
    QFETCH(bool, yes);
    QFETCH(QStringList, messages);

    const QByteArray image(300000, 'i');
    FtpServerProcess ftp;
    QTcpServer silent;
    if (server == QLatin1String("ftp")) {
        if (!FtpServerProcess::available())
            QSKIP("/usr/bin/python3 cannot import pyftpdlib (python3-pyftpdlib)");
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        if (!versionFile.isNull())
            QVERIFY(ftp.putFile("updateHarlenAuditMac", versionFile));
        QVERIFY(ftp.putFile("BrevantHarlenAudit.dmg", image));
        setUpdateServer(ftp.baseUrl());
    } else if (server == QLatin1String("silent")) {
        UpdateRequest::setTimeouts(WatchdogMs, WatchdogMs);
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        setUpdateServer(QStringLiteral("ftp://technician:Sesame-4711@127.0.0.1:%1").arg(silent.serverPort()));
    } else {
        setUpdateServer(QStringLiteral("ftp://technician:Sesame-4711@127.0.0.1:%1").arg(TestSupport::refusedPort()));
    }

    QStringList clicks;
    for (int i = 0; i < presses; ++i)
        clicks << "pushButtonCheckUpdates";
    const Run run = runAboutBox(clicks, yes ? QMessageBox::Yes : QMessageBox::No, messages.size());

    QCOMPARE(run.log.messages, messages);
    for (int i = 0; i < messages.size(); ++i)
        QCOMPARE(run.shownBy.value(i), QString(messages[i].startsWith("Update file") ? "UpdateDialog" : "AboutDialog"));
    const QStringList files = QDir(downloads).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    QCOMPARE(files, yes ? QStringList({"BrevantHarlenAudit.dmg"}) : QStringList());
    if (yes) {
        QFile copy(downloads + "/BrevantHarlenAudit.dmg");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(copy.readAll() == image);
    }
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
