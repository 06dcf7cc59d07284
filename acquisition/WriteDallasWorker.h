#pragma once

#include "acquisition/DallasKeyWorker.h"

// Writes an image onto the Dallas key on the interface's reader, page by page (see
// DallasKeyWorker). A page is written when the interface acknowledges it with exactly
// PageWrittenLength bytes; pages are not read back. A failure or a stop in the middle leaves
// the key partly written. Ends with "Done" when every page was acknowledged.
class WriteDallasWorker : public DallasKeyWorker
{
    Q_OBJECT

public:
    // `image`: `pages` × PageSize bytes, read while the worker runs.
    WriteDallasWorker(const QString &portName, const unsigned char *image, int pages);

    // Writes pages 0..pages-1: AllPagesDone, Stopped or PageFailed.
    int WriteRecordsOnDallas();

protected:
    int transferPages() override { return WriteRecordsOnDallas(); }

private:
    const unsigned char *const image;
};
