#pragma once

#include <QSizeF>

class QPaintDevice;
class QPainter;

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
