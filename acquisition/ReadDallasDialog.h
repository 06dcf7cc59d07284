#pragma once

#include "device/DeviceOperationDialog.h"

// Progress dialog of reading a Dallas audit key. The read starts when the dialog is created.
// The caller's `outcome` is cleared at once and set when every page was read; only then may
// the image be used. The dialog is accepted in the same case.
class ReadDallasDialog : public DeviceOperationDialog
{
    Q_OBJECT

public:
    // The image (`pages` × 32 bytes) and `outcome` belong to the caller and must live until the
    // dialog has closed.
    ReadDallasDialog(QWidget *parent, const QString &portName, unsigned char *image, int pages, bool *outcome);

public slots:
    // Shows the final message and hands the worker's outcome to the caller.
    void ErrorInformation(const QString &text, bool outcome);

protected:
    void connectInformation(DeviceWorker *newWorker) override;

private:
    void startWorker();

    unsigned char *image;
    int pages;
    bool *outcome;
};
