#pragma once

#include "device/DeviceWorker.h"

#include <cstddef>

// What the Dallas key writer and reader share: the port in interface mode, the wait until a
// key of the audit-key family lies on the interface's reader, then the page transfer of the
// derived worker, and its outcome.
//
// While waiting, the reader is asked once per pass, with no pause of its own: the pace is that
// of the exchanges. No key: "Waiting for Dallas key..."; a key of another family: "Dallas key
// not valid" as a problem status (the red cross), and waiting goes on; any other answer, or
// none, ends the operation with "Communication error". The Dallas reader is never asked twice
// for one request: nothing is retried, and a page that fails ends the transfer. A stop while
// waiting or transferring ends the operation silently.
//
// The image of a derived worker belongs to the caller and must outlive the worker: it holds
// `pages` pages of PageSize bytes, page p at offset PageSize × p. At most 2048 pages can be
// addressed.
class DallasKeyWorker : public DeviceWorker
{
    Q_OBJECT

public:
    static constexpr int PageSize = 32;

    // Results of a page transfer.
    enum Transfer { AllPagesDone = 1, Stopped = -1, PageFailed = -2 };

    // The progress shown before page `page` of `pages` is sent: page × 100 / (pages − 1), so
    // the first page shows 0 and the last 100. The only page of a one-page transfer is its
    // last, and shows 100.
    static int pageProgress(int page, int pages);
    // The key memory address of a page, high byte first: PageSize × page.
    static unsigned char pageHigh(int page) { return static_cast<unsigned char>((PageSize * page) >> 8); }
    static unsigned char pageLow(int page) { return static_cast<unsigned char>((PageSize * page) & 0xFF); }
    // Where a page lies in the image.
    static std::size_t pageOffset(int page) { return std::size_t(page) * PageSize; }

public slots:
    void doWork() override;

protected:
    // Each derived worker translates its texts in its own context.
    struct Texts
    {
        QString cannotOpen;          // "Unable to open USB interface"
        QString waiting;             // "Waiting for Dallas key..."
        QString notValid;            // "Dallas key not valid"
        QString transferring;        // "Writing Dallas key..." or "Reading Dallas key..."
        QString communicationError;  // "Communication error"
        QString done;                // "Done"
    };

    DallasKeyWorker(const QString &portName, int pages, const Texts &texts);

    // Transfers pages 0..pages-1 in order, each with one exchange; AllPagesDone at once when
    // pages < 1. Does not end the operation.
    virtual int transferPages() = 0;
    // Before page `page`: false when a stop was requested (the transfer returns Stopped);
    // otherwise reports the page's progress and the transfer's status.
    bool beginPage(int page);
    // The result for a page whose exchange went wrong: Stopped when the exchange was not
    // answered because a stop was requested, PageFailed otherwise.
    int pageFailure(const Answer &answer) const;

    const int pages;

private:
    // True once a key of the audit-key family is on the reader; false when the operation ended.
    bool waitForKey();

    const Texts texts;
};
