#include "timelock/DownloadTlDialog.h"

#include "timelock/DownloadTlWorker.h"

DownloadTlDialog::DownloadTlDialog(QWidget *parent, const QString &portName, unsigned char *weekly1,
                                   unsigned char *weekly2, unsigned char *weekly3, unsigned char *closing,
                                   unsigned char *opening, unsigned char *dst, bool *extendedPeriods)
    : DeviceOperationDialog(parent),
      weekly1(weekly1),
      weekly2(weekly2),
      weekly3(weekly3),
      closing(closing),
      opening(opening),
      dst(dst),
      extendedPeriods(extendedPeriods)
{
    setFormTexts(tr("Cancel"), tr("Waiting for Dallas key..."));
    this->portName = portName;
    startWorker();
}

void DownloadTlDialog::startWorker()
{
    DeviceOperationDialog::startWorker(new DownloadTlWorker(portName, weekly1, weekly2, weekly3, closing, opening,
                                                            dst, &success, extendedPeriods));
}
