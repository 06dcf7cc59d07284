#include "audit/QCheckList.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QStandardItemModel>

void QCheckList::QCheckListStyledItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.showDecorationSelected = false;
    QStyledItemDelegate::paint(painter, plain, index);
}

QCheckList::QCheckList(QWidget *parent)
    : QComboBox(parent)
    , model(new QStandardItemModel(this))
{
    setModel(model);
    setEditable(true);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    setItemDelegate(new QCheckListStyledItemDelegate(this));

    connect(lineEdit(), &QLineEdit::selectionChanged, lineEdit(), &QLineEdit::deselect);
    connect(view(), &QAbstractItemView::pressed, this, &QCheckList::on_itemPressed);
    connect(model, &QStandardItemModel::dataChanged, this, &QCheckList::on_modelDataChanged);
}

void QCheckList::appendItem(const QString &label, const QVariant &data, Qt::CheckState state)
{
    auto *item = new QStandardItem(label);
    item->setCheckState(state);
    item->setData(data, Qt::UserRole);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    model->appendRow(item);
    refreshDisplayText();
}

int QCheckList::overallState() const
{
    const int rows = model->rowCount();
    if (rows == 0)
        return 3;
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        const Qt::CheckState state = model->item(row)->checkState();
        if (state == Qt::Checked)
            ++checked;
        else if (state == Qt::Unchecked)
            ++unchecked;
        else
            return 3;
    }
    if (checked == rows)
        return 2;
    if (unchecked == rows)
        return 0;
    return 1;
}

void QCheckList::refreshDisplayText()
{
    QString text;
    switch (overallState()) {
    case 0:
        text = noneCheckedText;
        break;
    case 1:
        text = checkedLabels(*this).join(QStringLiteral(", "));
        break;
    case 2:
        text = allCheckedText;
        break;
    default:
        text = undeterminedText;
        break;
    }
    lineEdit()->setText(text);
}

void QCheckList::on_modelDataChanged()
{
    refreshDisplayText();
    emit globalCheckStateChanged(overallState());
}

void QCheckList::on_itemPressed(const QModelIndex &index)
{
    QStandardItem *item = model->itemFromIndex(index);
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool QCheckList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

QStringList checkedLabels(const QCheckList &list)
{
    QStringList labels;
    for (int row = 0; row < list.model->rowCount(); ++row) {
        const QStandardItem *item = list.model->item(row);
        if (item->checkState() == Qt::Checked)
            labels.append(item->text());
    }
    return labels;
}
