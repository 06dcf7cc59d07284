#pragma once

#include <QDialog>

namespace Ui { class SelectLockDialog; }

// Asks which device of a lock family to download (the keypad or one of locks 1..5) and
// how many events. On Ok the choice is written through the caller's pointers.
class SelectLockDialog : public QDialog
{
    Q_OBJECT

public:
    // `family`: 0 Corvane, 1 Tolvik, 2 Ambrel, 3 Ambrel (2 users); it decides which
    // devices can be chosen.
    SelectLockDialog(QWidget *parent, int *count, int *device, int family);
    ~SelectLockDialog() override;

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::SelectLockDialog *ui;
    int *count;
    int *device;
};
