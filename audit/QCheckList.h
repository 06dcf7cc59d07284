#pragma once

#include <QComboBox>
#include <QStringList>
#include <QStyledItemDelegate>

class QStandardItemModel;

// A combo box whose items carry check boxes. Pressing an item toggles it; the box shows the
// checked labels joined by ", " (or one of the three state texts), and its tooltip shows them
// one a line. A click anywhere on the box opens the list as the arrow does: it stays open
// while items are checked and closes on the next click outside it.
class QCheckList : public QComboBox
{
    Q_OBJECT

public:
    // Paints items without the selected-decoration highlight.
    class QCheckListStyledItemDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override;
    };

    explicit QCheckList(QWidget *parent = nullptr);

    QStandardItemModel *model;
    QString noneCheckedText;
    QString allCheckedText;
    QString undeterminedText;

    // Appends an item that can be checked but not selected.
    void appendItem(const QString &label, const QVariant &data, Qt::CheckState state);
    void refreshDisplayText();
    // 0 none checked, 1 some, 2 all, 3 no items or an item neither checked nor unchecked.
    int overallState() const;

    // Opens the list at least as wide as its longest entry.
    void showPopup() override;

signals:
    void globalCheckStateChanged(int state);

public slots:
    void on_modelDataChanged();
    void on_itemPressed(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Labels of the checked items, in item order.
QStringList checkedLabels(const QCheckList &list);
