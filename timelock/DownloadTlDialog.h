#pragma once

#include "device/DeviceOperationDialog.h"

// Progress dialog of a time-lock download. The download starts when the dialog is created;
// the dialog is accepted when it succeeded and rejected when it failed or was cancelled.
class DownloadTlDialog : public DeviceOperationDialog
{
    Q_OBJECT

public:
    // The buffers (see DownloadTlWorker) and `extendedPeriods` belong to the caller and must
    // live until the dialog has closed; `extendedPeriods` is final once it has.
    DownloadTlDialog(QWidget *parent, const QString &portName, unsigned char *weekly1, unsigned char *weekly2,
                     unsigned char *weekly3, unsigned char *closing, unsigned char *opening, unsigned char *dst,
                     bool *extendedPeriods);

private:
    void startWorker();

    unsigned char *weekly1;
    unsigned char *weekly2;
    unsigned char *weekly3;
    unsigned char *closing;
    unsigned char *opening;
    unsigned char *dst;
    bool *extendedPeriods;
};
