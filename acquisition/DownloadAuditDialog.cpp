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
    this->portName = portName;
    startWorker();
}

void DownloadAuditDialog::startWorker()
{
    success = false;
    DeviceOperationDialog::startWorker(
        new DownloadAuditWorker(portName, eventBuffer, configBuffer, device, count, family, &success));
}

void DownloadAuditDialog::workerFinished()
{
    // The worker has finished: `success` is final and reject() no longer means Cancel.
    if (success)
        accept();
    else
        reject();
    close();
}
