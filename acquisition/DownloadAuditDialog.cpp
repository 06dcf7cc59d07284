/*
 * Builds a DownloadAuditWorker from the constructor's arguments as soon as the dialog exists. The
 * worker writes into the caller's buffers and sets the dialog's success flag, which decides
 * whether the dialog is accepted or rejected.
 */
#include "acquisition/DownloadAuditDialog.h"

#include "acquisition/DownloadAuditWorker.h"

DownloadAuditDialog::DownloadAuditDialog(QWidget *parent, const QString &portName, unsigned char *eventBuffer,
                                         unsigned char *configBuffer, int device, int count, int family)
    : DeviceOperationDialog(parent),
      eventBuffer(eventBuffer),
      configBuffer(configBuffer),
      device(device),
      count(count),
      family(family)
{
    setFormTexts(tr("Cancel"), tr("Waiting for Dallas key..."));
    this->portName = portName;
    startWorker();
}

void DownloadAuditDialog::startWorker()
{
    DeviceOperationDialog::startWorker(
        new DownloadAuditWorker(portName, eventBuffer, configBuffer, device, count, family, &success));
}
