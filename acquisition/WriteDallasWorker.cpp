/*
 * Writes the key through the DallasKeyWorker page loop. Each page is sent with its address and 32
 * image bytes, and it counts as written only when the interface's acknowledgement has exactly the
 * expected length.
 */
#include "acquisition/WriteDallasWorker.h"

#include "device/Protocol.h"

WriteDallasWorker::WriteDallasWorker(const QString &portName, const unsigned char *image, int pages)
    : DallasKeyWorker(portName, pages,
                      {tr("Unable to open USB interface"), tr("Waiting for Dallas key..."), tr("Dallas key not valid"),
                       tr("Writing Dallas key..."), tr("Communication error"), tr("Done")}),
      image(image)
{
}

int WriteDallasWorker::WriteRecordsOnDallas()
{
    Frame frame;
    Answer answer;
    for (int page = 0; page < pages; ++page) {
        if (!beginPage(page))
            return Stopped;
        // The address is PageSize × page, sent high byte first. For example, page 9 gives 288,
        // which is 0x01 then 0x20.
        frame.length = Protocol::WriteDallas(frame.bytes, sizeof frame.bytes, pageHigh(page), pageLow(page),
                                             image + pageOffset(page), PageSize);
        exchangeOnce(frame, answer);
        // Any other length, including no answer, fails the page, or stops the transfer when a stop
        // was requested.
        if (answer.result != Protocol::Reply::PageWrittenLength)
            return pageFailure(answer);
    }
    return AllPagesDone;
}
