#include "audit/ColumnAlignedLayout.h"

#include <QHeaderView>

namespace {
constexpr int SectionInset = 15;
}

ColumnAlignedLayout::ColumnAlignedLayout() = default;

ColumnAlignedLayout::ColumnAlignedLayout(QWidget *parent)
    : QHBoxLayout(parent)
{
}

void ColumnAlignedLayout::setGeometry(const QRect &rect)
{
    QHBoxLayout::setGeometry(rect);

    QWidget *parent = parentWidget();
    if (!headerView || !parent || headerView->count() != count())
        return;

    const int offset =
        SectionInset - parent->mapToGlobal(QPoint(0, 0)).x() + headerView->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        const QRect current = item->geometry();
        const int left = headerView->sectionViewportPosition(i) + offset;
        const int right = left + headerView->sectionSize(i) - 2 * SectionInset - 1;
        item->setGeometry(QRect(QPoint(left, current.top()), QPoint(right, current.bottom())));
    }
}
