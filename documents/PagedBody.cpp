#include "documents/PagedBody.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>

void layOutForPrinting(QTextDocument &document, QPaintDevice *device, const QSizeF &pageSize, bool bodyMargin)
{
    // A null page size keeps the engine idle until everything is set.
    document.setPageSize(QSizeF(0, 0));
    document.setUseDesignMetrics(true);
    if (!bodyMargin) {
        QTextFrameFormat root = document.rootFrame()->frameFormat();
        root.setMargin(0);
        document.rootFrame()->setFrameFormat(root);
    }
    document.documentLayout()->setPaintDevice(device);
    document.setPageSize(pageSize);
}
