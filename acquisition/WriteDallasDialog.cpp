/*
 * Starts a WriteDallasWorker on the caller's image as soon as the dialog exists. The worker's
 * final information is taken as proof that the key was written.
 */
#include "acquisition/WriteDallasDialog.h"

#include "acquisition/WriteDallasWorker.h"

WriteDallasDialog::WriteDallasDialog(QWidget *parent, const QString &portName, const unsigned char *image, int pages)
    : DeviceOperationDialog(parent), image(image), pages(pages)
{
    setFormTexts(tr("Cancel"), tr("Waiting for Dallas key..."));
    this->portName = portName;
    startWorker();
}

void WriteDallasDialog::startWorker()
{
    DeviceOperationDialog::startWorker(new WriteDallasWorker(portName, image, pages));
}

void WriteDallasDialog::connectInformation(DeviceWorker *newWorker)
{
    // Routes the base signal to keyWritten, which sets success before the message is shown.
    connect(newWorker, &DeviceWorker::ErrorInformation, this, &WriteDallasDialog::keyWritten);
}

void WriteDallasDialog::keyWritten(const QString &text)
{
    // The worker's only information is its final "Done".
    success = true;
    ErrorInformation(text);
}
