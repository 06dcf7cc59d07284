/*
 * Reads the key page by page through the DallasKeyWorker loop. Each page takes one exchange whose
 * answer must carry all 32 data bytes. Success is reported through this class's own
 * ErrorInformation signal, which carries true.
 */
#include "acquisition/ReadDallasWorker.h"

#include "device/Protocol.h"

ReadDallasWorker::ReadDallasWorker(const QString &portName, unsigned char *image, int pages)
    : DallasKeyWorker(portName, pages,
                      {tr("Unable to open USB interface"), tr("Waiting for Dallas key..."), tr("Dallas key not valid"),
                       tr("Reading Dallas key..."), tr("Communication error"), tr("Done")}),
      image(image)
{
}

int ReadDallasWorker::ReadRecordsOnDallas()
{
    Frame frame;
    Answer answer;
    for (int page = 0; page < pages; ++page) {
        if (!beginPage(page))
            return Stopped;
        frame.length = Protocol::ReadDallas(frame.bytes, sizeof frame.bytes, pageHigh(page), pageLow(page));
        exchangeOnce(frame, answer);
        // A short answer copies nothing, so this page's part of the image keeps its earlier bytes.
        if (!answer.copy(Protocol::Reply::PageDataFirst, PageSize, image + pageOffset(page)))
            return pageFailure(answer);
    }
    return AllPagesDone;
}

void ReadDallasWorker::emitDone(const QString &text)
{
    // Replaces the plain final message with one that also carries the outcome the dialog passes
    // on.
    emit ErrorInformation(text, true);
}
