#include "audit/QCheckList.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>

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
    view()->parentWidget()->installEventFilter(this);  // the list's pop-up frame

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
    const int state = overallState();
    switch (state) {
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
    // The box is as narrow as its column and cuts a long text: the tooltip shows it whole.
    setToolTip(state == 1 ? checkedLabels(*this).join(QLatin1Char('\n')) : text);
}

void QCheckList::showPopup()
{
    QAbstractItemView *list = view();
    int width = qMax(0, list->sizeHintForColumn(0)) + 2 * list->frameWidth();  // -1 without items
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    // The pop-up takes the list's minimum width when it is wider than the box.
    list->setMinimumWidth(width);
    QComboBox::showPopup();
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
    if (event->type() != QEvent::MouseButtonPress)
        return QComboBox::eventFilter(watched, event);
    auto *press = static_cast<QMouseEvent *>(event);

    if (watched == lineEdit()) {
        // A press on the text is handled as one on the arrow. Opened from a press, the list
        // ignores the release that follows; opened any other way, that release closes it.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QPoint arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
        QMouseEvent arrowPress(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), press->button(),
                               press->buttons(), press->modifiers());
        mousePressEvent(&arrowPress);
        return true;
    }

    if (watched == view()->parentWidget() && rect().contains(mapFromGlobal(press->globalPos()))) {
        // A press on the box while the list is open closes the list and ends there, as on
        // the arrow: passed on to the text, it would open the list again.
        view()->parentWidget()->setAttribute(Qt::WA_NoMouseReplay);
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
