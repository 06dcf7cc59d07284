#pragma once

#include <QHBoxLayout>
#include <QPointer>

class QHeaderView;

// A horizontal layout whose items line up with the sections of a table header: item i sits
// under section i, 15 pixels in from either side, and follows resizing and scrolling.
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget *parent);

    void setGeometry(const QRect &rect) override;

    QPointer<QHeaderView> headerView;  // the header followed; none by default
};
