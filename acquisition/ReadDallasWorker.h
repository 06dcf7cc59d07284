#pragma once

#include "acquisition/DallasKeyWorker.h"

// Reads the Dallas key on the interface's reader into an image, page by page (see
// DallasKeyWorker). The 32 bytes of a page are answer bytes PageDataFirst..PageDataFirst+31;
// an answer that does not carry them all fails the page and leaves its place in the image as
// it was, so no byte of the image comes from outside an answer. A failure or a stop in the
// middle leaves the image partly filled.
//
// The outcome travels with the final message: ErrorInformation("Done", true) once every page
// was read. Otherwise no ErrorInformation comes, and the image must not be used.
class ReadDallasWorker : public DallasKeyWorker
{
    Q_OBJECT

public:
    // `image`: `pages` × PageSize bytes, written while the worker runs.
    ReadDallasWorker(const QString &portName, unsigned char *image, int pages);

    // Reads pages 0..pages-1: AllPagesDone, Stopped or PageFailed.
    int ReadRecordsOnDallas();

signals:
    void ErrorInformation(const QString &text, bool outcome);

protected:
    int transferPages() override { return ReadRecordsOnDallas(); }
    void emitDone(const QString &text) override;

private:
    unsigned char *const image;
};
