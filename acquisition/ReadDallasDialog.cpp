/*
 * Starts a ReadDallasWorker on the caller's image as soon as the dialog exists. The worker's final
 * message carries the outcome, and this dialog passes that outcome on to the caller and to its own
 * success flag.
 */
#include "acquisition/ReadDallasDialog.h"

#include "acquisition/ReadDallasWorker.h"

ReadDallasDialog::ReadDallasDialog(QWidget *parent, const QString &portName, unsigned char *image, int pages,
                                   bool *outcome)
    : DeviceOperationDialog(parent), image(image), pages(pages), outcome(outcome)
{
    setFormTexts(tr("Cancel"), tr("Waiting for Dallas key..."));
    this->portName = portName;
    startWorker();
}

// The caller's outcome is cleared before the worker exists, so any run that never reaches the
// final message leaves it false.
void ReadDallasDialog::startWorker()
{
    *outcome = false;
    DeviceOperationDialog::startWorker(new ReadDallasWorker(portName, image, pages));
}

void ReadDallasDialog::connectInformation(DeviceWorker *newWorker)
{
    // The cast relies on startWorker, which only ever creates a ReadDallasWorker.
    connect(static_cast<ReadDallasWorker *>(newWorker), &ReadDallasWorker::ErrorInformation, this,
            &ReadDallasDialog::ErrorInformation);
}

void ReadDallasDialog::ErrorInformation(const QString &text, bool outcome)
{
    // Stored before the box is shown: the outcome is final whatever runs while the box is open.
    *this->outcome = outcome;
    // Mirrors the outcome, so the dialog is accepted exactly when every page was read.
    success = outcome;
    DeviceOperationDialog::ErrorInformation(text);
}
