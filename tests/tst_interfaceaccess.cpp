#include "app/MainWindow.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

// A technician whose account may not open the interface's port (not in "dialout", no access
// from the package's udev rule) is told so and what to do, in the box of the failed download.
class TestInterfaceAccess : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::useFreshApplicationDir(); }
    void accountWithoutAccessIsToldWhatToDo();
};

void TestInterfaceAccess::accountWithoutAccessIsToldWhatToDo()
{
    // Root opens any port: the download runs with the effective identity of "nobody" instead,
    // for which the simulator's pseudo-terminal (root's, mode 0620) is closed.
    const passwd *nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        QSKIP("needs root, to act as an account without access to the port");
    SimulatorProcess sim;
    QVERIFY2(sim.start("family corvane\nkeypad version 24\nlock 1 serial C21034567\n"), qPrintable(sim.errorString()));
    MainWindow window(nullptr, [&sim] { return QStringList{sim.slavePath()}; });

    QVERIFY(::seteuid(nobody->pw_uid) == 0);
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnDownlad"), "Corvane Audit"); },
        [](QWidget *modal) {
            if (modal->inherits("SelectLockDialog")) {
                modal->findChild<QRadioButton *>("radioButtonL1")->setChecked(true);
                modal->findChild<QLineEdit *>("lineEdit")->setText("10");
                modal->findChild<QPushButton *>("pushButtonOk")->click();
            }
            return false;
        });
    QVERIFY(::seteuid(0) == 0);

    QCOMPARE(log.messages,
             QStringList{"Unable to open USB interface\n" + sim.slavePath()
                         + ": this account may not use the port. Add it to the group that owns the port (\"dialout\" on "
                           "most systems) and log in again; the installed package lets the logged-in user use the "
                           "interface."});
}

QTEST_MAIN(TestInterfaceAccess)
#include "tst_interfaceaccess.moc"
