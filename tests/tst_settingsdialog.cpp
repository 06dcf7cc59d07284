/*
 * Drives the settings dialog end to end as a data-driven Qt test. Each row seeds Settings.ini,
 * opens the dialog through the Settings tool button, records which radio buttons start checked,
 * clicks the listed ones, then presses Ok or Cancel. The modal is handled inside
 * TestSupport::driveModals, whose callback copies the dialog's state into locals that are checked
 * only after it closes. Afterwards the test reads Settings.ini back and compares the events table
 * cell and the download-date label with the expected text.
 */
#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "testsupport/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

// The date and hour formats as the user sets them: the Settings button, the dialog's choices,
// Ok and Cancel, what lands in Settings.ini and how the events table shows a date afterwards.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::useFreshApplicationDir(); }

    void formats_data();
    void formats();
};

namespace {

// "missing" (no Settings.ini), or "DateFormat/HourFormat" as written in the file.
QString storedFormats()
{
    // A missing file is reported apart from an existing one, so a Cancel that wrote nothing can be
    // told from an Ok that wrote the defaults.
    if (!QFile::exists(AppPaths::settingsPath()))
        return QStringLiteral("missing");
    const QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    // A key absent from an existing file reads as "-", e.g. a file holding only DateFormat=1 gives
    // "1/-".
    return settings.value("DateFormat", "-").toString() + '/' + settings.value("HourFormat", "-").toString();
}

// The inverse of storedFormats: "missing" deletes the file, otherwise a string with one slash such
// as "2/0" writes both keys as integers.
void storeFormats(const QString &formats)
{
    if (formats == QLatin1String("missing")) {
        QFile::remove(AppPaths::settingsPath());
        return;
    }
    const QStringList values = formats.split('/');
    QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    settings.setValue("DateFormat", values[0].toInt());
    settings.setValue("HourFormat", values[1].toInt());
}

// A click where a user clicks a radio button: on its indicator.
void clickRadio(QRadioButton *button)
{
    // x = 8 aims at the indicator near the left edge rather than the label text, and half the
    // height centres the press vertically.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

}  // namespace

void TestSettingsDialog::formats_data()
{
    QTest::addColumn<QString>("before");     // Settings.ini when the dialog opens
    QTest::addColumn<QString>("shown");      // checked choices: "Eu"/"Us" and "24"/"12"
    QTest::addColumn<QStringList>("clicks"); // radio buttons the user clicks
    QTest::addColumn<QString>("button");     // btnOk or btnCancel
    QTest::addColumn<QString>("after");      // Settings.ini afterwards
    QTest::addColumn<QString>("date");       // 2026-12-05 15:04:05 in the table afterwards

    // With no file the dialog shows Eu and 24; Ok writes them as 0/0, while Cancel leaves the file
    // absent.
    QTest::newRow("missing file, Ok") << "missing" << "Eu 24" << QStringList() << "btnOk" << "0/0"
                                      << "05/12/2026 15.04.05";
    QTest::newRow("missing file, Cancel") << "missing" << "Eu 24" << QStringList() << "btnCancel" << "missing"
                                          << "05/12/2026 15.04.05";
    QTest::newRow("0/0, month first and 12 hours, Ok")
        << "0/0" << "Eu 24" << QStringList({"radioButtonUs", "radioButton12"}) << "btnOk" << "1/1"
        << "12/05/2026 03.04.05 PM";
    QTest::newRow("0/0, month first, Cancel") << "0/0" << "Eu 24" << QStringList({"radioButtonUs"}) << "btnCancel"
                                              << "0/0" << "05/12/2026 15.04.05";
    QTest::newRow("0/1, Cancel") << "0/1" << "Eu 12" << QStringList() << "btnCancel" << "0/1"
                                 << "05/12/2026 03.04.05 PM";
    QTest::newRow("1/0, Ok") << "1/0" << "Us 24" << QStringList() << "btnOk" << "1/0" << "12/05/2026 15.04.05";
    QTest::newRow("1/1, day first and 24 hours, Ok")
        << "1/1" << "Us 12" << QStringList({"radioButtonEu", "radioButton24"}) << "btnOk" << "0/0"
        << "05/12/2026 15.04.05";
    QTest::newRow("1/1, Cancel") << "1/1" << "Us 12" << QStringList() << "btnCancel" << "1/1"
                                 << "12/05/2026 03.04.05 PM";
    // A hand-written DateFormat of 2 shows as Us and renders month first with 12 hours even though
    // HourFormat is 0; Cancel keeps 2/0, while Ok in the next row rewrites it as 1/0, which then
    // shows 24 hours.
    QTest::newRow("2/0 by hand, Cancel") << "2/0" << "Us 24" << QStringList() << "btnCancel" << "2/0"
                                         << "12/05/2026 03.04.05 PM";
    QTest::newRow("2/0 by hand, Ok") << "2/0" << "Us 24" << QStringList() << "btnOk" << "1/0"
                                     << "12/05/2026 15.04.05";
}

void TestSettingsDialog::formats()
{
    QFETCH(QString, before);
    QFETCH(QString, shown);
    QFETCH(QStringList, clicks);
    QFETCH(QString, button);
    QFETCH(QString, after);
    QFETCH(QString, date);

    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    // Clicks below need the window exposed so that widgets have real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // One event and a download date, shown with the formats in force before the dialog.
    const QDateTime instant(QDate(2026, 12, 5), QTime(15, 4, 5), Qt::UTC);
    EventsTable event;
    // The table reads event times as seconds since 2000-01-01 00:00 UTC, so this difference must
    // display as the instant above.
    event.time = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).secsTo(instant);
    event.code = 5;
    event.user = 7;
    event.device = 1;
    window.events = {event};
    window.config.downloadDate = instant;
    window.ParseListView();
    window.SetConfig();
    auto *table = window.findChild<QTableWidget *>("tableWidget");
    // The table already shows day-first, 24-hour text before Settings.ini is seeded, so any later
    // change must come from the dialog.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("05/12/2026 15.04.05"));

    // Seeded only after the window is built, so the checked choices the dialog shows must come
    // from the file when it opens.
    storeFormats(before);

    QString seen;
    QString title;
    bool okIsDefault = false;
    const TestSupport::ModalLog log = TestSupport::driveModals(
        [&] { QTest::mouseClick(window.findChild<QToolButton *>("btnSettings"), Qt::LeftButton); },
        [&](QWidget *modal) {
            // Returning false leaves other modals to driveModals; only the settings dialog is
            // driven here.
            if (modal->metaObject()->className() != QByteArray("SettingsDialog"))
                return false;
            auto radio = [modal](const char *name) { return modal->findChild<QRadioButton *>(name); };
            // Joins the labels of every checked button in each group, so two checked buttons read
            // "EuUs" and none leaves that half empty.
            seen = QString(radio("radioButtonEu")->isChecked() ? "Eu" : "") + (radio("radioButtonUs")->isChecked() ? "Us" : "")
                   + ' ' + (radio("radioButton24")->isChecked() ? "24" : "") + (radio("radioButton12")->isChecked() ? "12" : "");
            title = modal->windowTitle();
            okIsDefault = modal->findChild<QPushButton *>("btnOk")->isDefault();
            for (const QString &name : clicks)
                clickRadio(radio(name.toLatin1().constData()));
            QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
            return true;
        });

    // Exactly one dialog and no message boxes: neither Ok nor Cancel may raise anything further.
    QCOMPARE(log.dialogs, QStringList({"SettingsDialog"}));
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(seen, shown);
    QCOMPARE(title, QStringLiteral("Brevant Harlen Audit"));
    QVERIFY(okIsDefault);
    QCOMPARE(storedFormats(), after);
    // Column 2 of row 0 holds the event date; it and the download label must follow the formats
    // just saved, or the old ones after Cancel.
    QCOMPARE(table->item(0, 2)->text(), date);
    QCOMPARE(window.findChild<QLabel *>("labelDlDate")->text(), "Download time and date: " + date);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
