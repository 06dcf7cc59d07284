#pragma once

#include "device/DeviceOperationDialog.h"

// Progress dialog of an audit download. The download starts when the dialog is created;
// the dialog is accepted when it succeeded and rejected when it failed or was cancelled.
class DownloadAuditDialog : public DeviceOperationDialog
{
    Q_OBJECT

public:
    // The buffers belong to the caller and must live until the dialog has closed.
    DownloadAuditDialog(QWidget *parent, const QString &portName, unsigned char *eventBuffer,
                        unsigned char *configBuffer, int device, int count, int family);

private:
    void startWorker();

    unsigned char *eventBuffer;
    unsigned char *configBuffer;
    int device;
    int count;
    int family;
};
