/*
 * Checks the lock-selection dialog only through child widgets found by object name: which radio
 * buttons each family number enables, the default button and count, and how the chosen button and
 * typed count reach the caller's two ints when OK is clicked. Every test builds the dialog with
 * count and device set to -1, so any value seen afterwards was written by the dialog. Cancel must
 * leave those ints untouched, and the count field must keep at most three digits.
 */
#include "acquisition/SelectLockDialog.h"
#include "testsupport/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The order matters: character i of the "offered" column belongs to the i-th name here, L1 to L5
// and then the keypad.
const char *const radioNames[] = {"radioButtonL1", "radioButtonL2", "radioButtonL3",
                                  "radioButtonL4", "radioButtonL5", "radioButtonKeypad"};

// Aborts the whole run with qFatal instead of returning null, so callers can dereference the
// result directly; a missing name means the form no longer matches these tests.
QRadioButton *radio(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QRadioButton *>(QLatin1String(name));
    if (!button)
        qFatal("no radio button %s", name);
    return button;
}

}  // namespace

class TestSelectLockDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::useFreshApplicationDir(); }

    void devicesOfFamily_data();
    void devicesOfFamily();
    void choice_data();
    void choice();
    void cancelLeavesTheCallersValues();
    void countAcceptsAtMostThreeDigits();
};

void TestSelectLockDialog::devicesOfFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("offered");  // L1..L5 then K, '1' = enabled

    // For example, "110001" for family 1 means only L1, L2 and the keypad button are enabled.
    QTest::newRow("Corvane") << 0 << "111111";
    QTest::newRow("Tolvik") << 1 << "110001";
    QTest::newRow("Ambrel") << 2 << "100001";
    QTest::newRow("Ambrel (2 users)") << 3 << "100001";
}

void TestSelectLockDialog::devicesOfFamily()
{
    QFETCH(int, family);
    QFETCH(QString, offered);

    // Neither value is checked here; the constructor only needs somewhere to write.
    int count = -1, device = -1;
    SelectLockDialog dialog(nullptr, &count, &device, family);

    QString enabled;
    for (const char *name : radioNames)
        enabled += radio(dialog, name)->isEnabled() ? '1' : '0';
    QCOMPARE(enabled, offered);
    // Lock 1 is checked on opening whatever the family, and the count field starts at 500.
    QVERIFY(radio(dialog, "radioButtonL1")->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brevant Harlen Audit"));
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit")->text(), QStringLiteral("500"));
}

void TestSelectLockDialog::choice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("countText");  // "-" keeps the initial text
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("expectedDevice");

    // With no click and "-", OK returns the defaults: count 500 from the field and device 1 from
    // the preselected L1.
    QTest::newRow("initial choice") << "" << "-" << 500 << 1;
    QTest::newRow("Lock 2") << "radioButtonL2" << "12" << 12 << 2;
    QTest::newRow("Lock 3") << "radioButtonL3" << "250" << 250 << 3;
    QTest::newRow("Lock 4") << "radioButtonL4" << "999" << 999 << 4;
    // "007" gives 7, so leading zeros are read as a decimal number.
    QTest::newRow("Lock 5") << "radioButtonL5" << "007" << 7 << 5;
    // The keypad maps to device 126, not to 6 as its position would suggest.
    QTest::newRow("Keypad, all events") << "radioButtonKeypad" << "0" << 0 << 126;
    // An empty count field is accepted and reads as 0.
    QTest::newRow("Keypad, empty count") << "radioButtonKeypad" << "" << 0 << 126;
    QTest::newRow("back to Lock 1") << "radioButtonL1" << "1" << 1 << 1;
}

void TestSelectLockDialog::choice()
{
    QFETCH(QString, button);
    QFETCH(QString, countText);
    QFETCH(int, expectedCount);
    QFETCH(int, expectedDevice);

    int count = -1, device = -1;
    SelectLockDialog dialog(nullptr, &count, &device, 0);
    if (!button.isEmpty()) {
        // Start from another button so that the click under test really changes the choice.
        radio(dialog, button == "radioButtonKeypad" ? "radioButtonL3" : "radioButtonKeypad")->click();
        // radio() takes a C string, so the QString row value is converted first.
        radio(dialog, button.toLatin1().constData())->click();
    }
    if (countText != "-") {
        auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
        edit->clear();
        QTest::keyClicks(edit, countText);
        // Confirms the field accepted every typed character, so a rejected input fails here and
        // not later as a wrong count.
        QCOMPARE(edit->text(), countText);
    }

    // No exec() is needed: clicking OK accepts the dialog and result() reports it.
    dialog.findChild<QPushButton *>("pushButtonOk")->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(count, expectedCount);
    QCOMPARE(device, expectedDevice);
}

void TestSelectLockDialog::cancelLeavesTheCallersValues()
{
    int count = -1, device = -1;
    SelectLockDialog dialog(nullptr, &count, &device, 0);
    radio(dialog, "radioButtonKeypad")->click();
    // The dialog is shown and exposed first so that isVisible() after Cancel proves Cancel hid it.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    dialog.findChild<QPushButton *>("pushButtonCancel")->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(count, -1);
    QCOMPARE(device, -1);
}

void TestSelectLockDialog::countAcceptsAtMostThreeDigits()
{
    int count = -1, device = -1;
    SelectLockDialog dialog(nullptr, &count, &device, 1);
    auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
    edit->clear();
    // Only digits survive: '-', 'x' and '.' are refused, then '4' is refused because "123" already
    // holds three digits.
    QTest::keyClicks(edit, "-1x2.34");
    QCOMPARE(edit->text(), QStringLiteral("123"));

    dialog.findChild<QPushButton *>("pushButtonOk")->click();
    QCOMPARE(count, 123);
    QCOMPARE(device, 1);
}

QTEST_MAIN(TestSelectLockDialog)
#include "tst_selectlockdialog.moc"
