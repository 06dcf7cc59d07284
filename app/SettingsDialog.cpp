/*
 * Shows and stores the date and hour formats kept in the settings file. The constructor reads both
 * keys once and checks the matching radio buttons. Ok writes both keys back as 0 or 1 and then
 * accepts, while Cancel closes without writing anything.
 */
#include "app/SettingsDialog.h"
#include "ui_SettingsDialog.h"

#include "app/AppPaths.h"
#include "app/Application.h"

#include <QSettings>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::SettingsDialog), settingsPath(AppPaths::settingsPath())
{
    ui->setupUi(this);

    // Any non-zero value, including one written into the file by hand, shows as the second choice.
    const QSettings settings(settingsPath, QSettings::IniFormat);
    const bool monthFirst = settings.value(QStringLiteral("DateFormat"), 0).toInt() != 0;
    const bool twelveHours = settings.value(QStringLiteral("HourFormat"), 0).toInt() != 0;
    (monthFirst ? ui->radioButtonUs : ui->radioButtonEu)->setChecked(true);
    (twelveHours ? ui->radioButton12 : ui->radioButton24)->setChecked(true);

    setWindowTitle(QString::fromLatin1(Application::Title));
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::on_btnOk_clicked()
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    // The European and 24-hour choices are stored as 0 and the others as 1, so a hand-written
    // value such as 2 is saved back as 1 after Ok.
    settings.setValue(QStringLiteral("DateFormat"), ui->radioButtonEu->isChecked() ? 0 : 1);
    settings.setValue(QStringLiteral("HourFormat"), ui->radioButton24->isChecked() ? 0 : 1);
    accept();
}

void SettingsDialog::on_btnCancel_clicked()
{
    reject();
}
