#pragma once

#include <QSizeF>

class QPaintDevice;
class QPainter;
class QTextDocument;

// The body of a printed document, cut into pages by the body itself: a rich-text document cut
// into bands of equal height, or a long table that ends its pages between rows.
class PagedBody
{
public:
    virtual ~PagedBody() = default;

    // Lays the body out for pages of `pageSize` (units of `device`, which it paints on) and returns
    // the number of pages: at least 1, or 0 when the body cannot be laid out.
    virtual int paginate(QPaintDevice *device, const QSizeF &pageSize) = 0;

    // Paints page `page` (1 .. the page count) with the page's top-left corner at the painter's
    // origin. Called after paginate(), for the same device.
    virtual void paintPage(QPainter *painter, int page) = 0;
};

// Lays `document` out once for pages of `pageSize` on `device` (a height of -1: one page as tall as
// the text), with the font's design metrics, as printing needs; `bodyMargin` false takes the
// margin around the root frame away, as for a body. Set one by one, each of these settings would
// lay the whole document out again.
void layOutForPrinting(QTextDocument &document, QPaintDevice *device, const QSizeF &pageSize, bool bodyMargin);
