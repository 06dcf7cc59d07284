// Makes the README's screenshots of the real main window: against the device simulator it
// downloads a lock's audit and the keypad's time-lock programme through the Download menu as a
// technician does, saves the window on each tab as a PNG and exports the events as a PDF (the
// script renders its first page).
//
//   screenshots OUTDIR PDF SCENARIO FAMILY-ENTRY [EVENTS [LANGUAGE]]
//
// FAMILY-ENTRY is the Download menu's entry for the scenario's family ("Tolvik Audit"); lock 1's
// last EVENTS events (default 300) are downloaded. Writes events.png, configuration.png and
// timelock.png into OUTDIR and the export to PDF, whose path its page footers show. With
// LANGUAGE (the Language menu's entry in English, "Italian"), that language is chosen once the
// audit is on screen, and the settings dialog is saved too (settings.png). Exits 1 when a step
// fails, saying which.

#include "app/MainWindow.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

namespace {

bool done(const QStringList &messages)
{
    return messages.size() == 1 && messages.first().startsWith(QLatin1String("Done"));
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &what)
{
    err() << "screenshots: " << what << Qt::endl;
    return 1;
}

// Picks `entry` in the Download menu; the device choice, when asked, is lock 1 with `events`.
QStringList download(MainWindow &window, const QString &entry, const QString &events)
{
    bool chosen = false;
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { chosen = TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnDownlad"), entry); },
        [&](QWidget *modal) {
            if (modal->inherits("SelectLockDialog")) {
                modal->findChild<QLineEdit *>("lineEdit")->setText(events);
                modal->findChild<QRadioButton *>("radioButtonL1")->setChecked(true);
                modal->findChild<QPushButton *>("pushButtonOk")->click();
            }
            return false;
        });
    return chosen ? log.messages : QStringList{"no menu entry " + entry};
}

bool saveTab(MainWindow &window, const char *tab, const QString &file)
{
    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    tabs->setCurrentWidget(tabs->findChild<QWidget *>(tab));
    QTest::qWait(200);  // let the tab lay out and paint
    return window.grab().save(file, "PNG", 0);  // 0: the strongest compression
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5)
        return fail("usage: screenshots OUTDIR PDF SCENARIO FAMILY-ENTRY [EVENTS]");
    const QDir out(arguments.at(1));
    const QString pdf = arguments.at(2);
    const QString entry = arguments.at(4);
    const QString events = arguments.value(5, QStringLiteral("300"));
    const QString language = arguments.value(6);

    QFile scenario(arguments.at(3));
    if (!scenario.open(QIODevice::ReadOnly))
        return fail(scenario.fileName() + ": " + scenario.errorString());
    SimulatorProcess simulator;
    if (!simulator.start(scenario.readAll()))
        return fail(simulator.errorString());
    // The simulator answers every request at once, in one write: a short quiet gap is enough.
    SetQuietGapForTesting(5);

    // Fresh settings: English, the default formats, the window at its first-start size; the
    // catalogues the build made, for another language.
    TestSupport::useFreshApplicationDir();
    if (!language.isEmpty() && !TestSupport::installCatalogues())
        return fail("no translation catalogues in the build folder");
    MainWindow window(nullptr, [&simulator] { return QStringList{simulator.slavePath()}; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail("the window was not shown");

    const QStringList auditMessages = download(window, entry, events);
    if (!done(auditMessages) || window.findChild<QTableWidget *>("tableWidget")->rowCount() == 0)
        return fail("the audit download said: " + auditMessages.join(" / "));
    const QStringList timeLockMessages = download(window, QStringLiteral("Time Lock - DST"), events);
    if (!done(timeLockMessages))
        return fail("the time-lock download said: " + timeLockMessages.join(" / "));

    if (!language.isEmpty()) {
        if (!TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnLanguage"), language))
            return fail("no language " + language);
        bool saved = false;
        TestSupport::driveModals([&] { QTest::mouseClick(window.findChild<QToolButton *>("btnSettings"), Qt::LeftButton); },
                                 [&](QWidget *modal) {
                                     QTest::qWait(200);
                                     saved = modal->grab().save(out.filePath("settings.png"), "PNG", 0);
                                     modal->close();
                                     return true;
                                 });
        if (!saved)
            return fail("cannot write settings.png");
    }

    for (const auto &[tab, name] : {std::pair{"tab_2", "configuration"}, {"tab_3", "timelock"}, {"tab", "events"}}) {
        if (!saveTab(window, tab, out.filePath(QString::fromLatin1(name) + ".png")))
            return fail(QStringLiteral("cannot write %1.png").arg(name));
    }
    QString reason;
    if (!window.ExportTo(pdf, &reason))
        return fail("the PDF export failed: " + reason);
    return 0;
}
