/*
 * Lets the user pick the keypad or one lock of a family and enter an event count. The family
 * decides how many lock buttons are enabled. On Ok, the choice and count are written through the
 * caller's pointers before the dialog is accepted.
 */
#include "acquisition/SelectLockDialog.h"
#include "ui_SelectLockDialog.h"

#include "audit/AuditRecords.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// How many locks a family has behind its keypad.
int lockCountOfFamily(int family)
{
    // The result is how many of the five lock buttons stay enabled.
    switch (family) {
    case 0:  // Corvane
        return 5;
    case 1:  // Tolvik
        return 2;
    default:  // Ambrel, Ambrel (2 users)
        return 1;
    }
}

}  // namespace

SelectLockDialog::SelectLockDialog(QWidget *parent, int *count, int *device, int family)
    : QDialog(parent), ui(new Ui::SelectLockDialog), count(count), device(device)
{
    ui->setupUi(this);
    // Accepts at most three digits, so the count stays within 0..999. A value of 0 (all) is
    // widened by the download's BoundedCount.
    ui->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{3}")), ui->lineEdit));

    QRadioButton *const locks[] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                         ui->radioButtonL4, ui->radioButtonL5};
    const int offered = lockCountOfFamily(family);
    // For example, family 1 enables L1 and L2 and disables L3..L5.
    for (int i = 0; i < 5; ++i)
        locks[i]->setEnabled(i < offered);
    ui->radioButtonKeypad->setEnabled(true);
    // L1 is enabled for every family, because each family offers at least one lock.
    ui->radioButtonL1->setChecked(true);
}

SelectLockDialog::~SelectLockDialog()
{
    delete ui;
}

void SelectLockDialog::on_pushButtonOk_clicked()
{
    *count = ui->lineEdit->text().toInt();  // 0 when empty

    // When no other button is checked, the choice falls back to lock 1, the default.
    if (ui->radioButtonKeypad->isChecked())
        *device = KeypadAddress;
    else if (ui->radioButtonL2->isChecked())
        *device = 2;
    else if (ui->radioButtonL3->isChecked())
        *device = 3;
    else if (ui->radioButtonL4->isChecked())
        *device = 4;
    else if (ui->radioButtonL5->isChecked())
        *device = 5;
    else
        *device = 1;

    accept();
    close();
}

void SelectLockDialog::on_pushButtonCancel_clicked()
{
    reject();
    close();
}
