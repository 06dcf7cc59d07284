#pragma once

#include "device/DeviceOperationDialog.h"

// Progress dialog of writing a Dallas audit key. The write starts when the dialog is created;
// the dialog is accepted when every page was written and rejected when the write failed or was
// cancelled.
class WriteDallasDialog : public DeviceOperationDialog
{
    Q_OBJECT

public:
    // The image (`pages` × 32 bytes) belongs to the caller and must live until the dialog has
    // closed.
    WriteDallasDialog(QWidget *parent, const QString &portName, const unsigned char *image, int pages);

protected:
    void connectInformation(DeviceWorker *newWorker) override;

private slots:
    void keyWritten(const QString &text);

private:
    void startWorker();

    const unsigned char *image;
    int pages;
};
