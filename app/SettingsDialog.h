#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class SettingsDialog; }

// Edits the date and hour formats ("DateFormat", "HourFormat" in Settings.ini). Ok writes
// both, Cancel writes nothing; the views read the file again when they are next filled.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::SettingsDialog *ui;
    QString settingsPath;
};
