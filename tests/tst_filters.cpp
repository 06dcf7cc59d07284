/*
 * Tests the filter bar of the events table. This covers reducing date cells to a day, collecting
 * each column's distinct choices and matching rows against the checked ones. It also covers the
 * QCheckList combo box that holds those choices, and ColumnAlignedLayout, which lines the filter
 * widgets up with the table's header sections. A fixed six-row table drives the choice and
 * matching tests. The widget tests build their own lists and windows, show them, and wait for
 * exposure and layout before measuring.
 */
#include "audit/ColumnAlignedLayout.h"
#include "audit/EventFilters.h"
#include "audit/QCheckList.h"
#include "testsupport/TestSupport.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace EventFilters;

namespace {

struct Row
{
    // One table row as the filters see it: the displayed date, user and event texts.
    QString date, user, event;
};

// A small events table: two days, an undated row of each kind, repeated users and events.
const QVector<Row> &fixtureRows()
{
    // Row 3 has a twelve-hour time, rows 2 and 4 are undated, row 4 also has no user, and row 5
    // differs from rows 0 and 3 only in the case of "Master".
    static const QVector<Row> rows = {
        {"05/03/2018 14.07.09", "Master", "Valid code (1)"},
        {"05/03/2018 09.00.00", "User 07", "Bolt open (5)"},
        {"", "User 07", "Valid code (1)"},
        {"04/03/2018 02.07.09 PM", "Master", "Bolt open (5)"},
        {"", "", "Weekly time lock changed (52)"},
        {"04/03/2018 08.00.00", "master", "Bolt open (5)"},
    };
    return rows;
}

QCheckList *makeList(const QStringList &labels, QWidget *parent = nullptr)
{
    // Items start unchecked, with false as their UserRole data; without a parent the caller owns
    // the list.
    auto *list = new QCheckList(parent);
    for (const QString &label : labels)
        list->appendItem(label, false, Qt::Unchecked);
    return list;
}

}  // namespace

class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dayOfDateCell_data();
    void dayOfDateCell();
    void choicesInFirstAppearanceOrder();
    void visibleRows_data();
    void visibleRows();

    void checkListTextAndState();
    void checkListStateTexts();
    void checkListItemsAreCheckableOnly();
    void checkListPressToggles();
    void checkListPressOnLineEditOpensPopup();

    void layoutFollowsHeaderSections();
    void layoutWithOtherItemCountIsPlain();
};

void TestFilters::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestFilters::dayOfDateCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("day");
    // The day is the text before the first space, whatever time format follows it.
    QTest::newRow("24 hours") << "05/03/2018 14.07.09" << "05/03/2018";
    QTest::newRow("12 hours") << "03/05/2018 02.07.09 PM" << "03/05/2018";
    QTest::newRow("empty") << "" << "";
    // Leading spaces are skipped before the search, so a blank cell gives an empty day.
    QTest::newRow("spaces only") << "   " << "";
    QTest::newRow("leading spaces skipped") << "  05/03 14.07.09" << "05/03";
    QTest::newRow("no space") << "05/03/2018" << "05/03/2018";
}

void TestFilters::dayOfDateCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, day);
    QCOMPARE(dayOf(cell), day);
}

void TestFilters::choicesInFirstAppearanceOrder()
{
    FilterChoices choices;
    // Dates are cut to their day before collecting, so both 05/03/2018 rows give one choice.
    for (const Row &r : fixtureRows())
        choices.addRow(r.date, r.user, r.event);
    // Each list keeps first-appearance order, keeps the empty value as a choice, and compares
    // case-sensitively, so "Master" and "master" both appear.
    QCOMPARE(choices.dates(), (QStringList{"05/03/2018", "", "04/03/2018"}));
    QCOMPARE(choices.users(), (QStringList{"Master", "User 07", "", "master"}));
    QCOMPARE(choices.events(), (QStringList{"Valid code (1)", "Bolt open (5)", "Weekly time lock changed (52)"}));

    FilterChoices none;
    QVERIFY(none.dates().isEmpty() && none.users().isEmpty() && none.events().isEmpty());
}

void TestFilters::visibleRows_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVector<int>>("visible");

    // An empty selection matches every row.
    QTest::newRow("nothing checked shows all") << QStringList() << QStringList() << QStringList() << QVector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("one day") << QStringList{"05/03/2018"} << QStringList() << QStringList() << QVector<int>{0, 1};
    // Checked values within a column are alternatives, but all columns must match: row 5 is left
    // out because its user is "master".
    QTest::newRow("one day and one user") << QStringList{"04/03/2018"} << QStringList{"Master"} << QStringList() << QVector<int>{3};
    QTest::newRow("empty day selects the undated rows") << QStringList{""} << QStringList() << QStringList() << QVector<int>{2, 4};
    // The empty day picks rows 2 and 4; 04/03/2018 adds rows 3 and 5 whatever their time format.
    QTest::newRow("empty day and a dated day") << QStringList{"", "04/03/2018"} << QStringList() << QStringList() << QVector<int>{2, 3, 4, 5};
    QTest::newRow("empty user") << QStringList() << QStringList{""} << QStringList() << QVector<int>{4};
    QTest::newRow("user match is case-sensitive") << QStringList() << QStringList{"master"} << QStringList() << QVector<int>{5};
    QTest::newRow("two events") << QStringList() << QStringList() << QStringList{"Valid code (1)", "Weekly time lock changed (52)"} << QVector<int>{0, 2, 4};
    QTest::newRow("all three columns") << QStringList{"05/03/2018", ""} << QStringList{"User 07"} << QStringList{"Valid code (1)"} << QVector<int>{2};
    // Row 4, the only one with an empty user, is undated, so this day and that user never match
    // together.
    QTest::newRow("no row matches") << QStringList{"05/03/2018"} << QStringList{""} << QStringList() << QVector<int>{};
}

void TestFilters::visibleRows()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, users);
    QFETCH(QStringList, events);
    QFETCH(QVector<int>, visible);

    const FilterSelection selection(dates, users, events);
    // isEmpty holds exactly when all three lists are empty.
    QCOMPARE(selection.isEmpty(), dates.isEmpty() && users.isEmpty() && events.isEmpty());
    QVector<int> shown;
    for (int i = 0; i < fixtureRows().size(); ++i) {
        const Row &r = fixtureRows().at(i);
        if (selection.matches(r.date, r.user, r.event))
            shown << i;
    }
    QCOMPARE(shown, visible);
}

void TestFilters::checkListTextAndState()
{
    QScopedPointer<QCheckList> list(makeList({"Master", "User 07", "", "Bolt open (5)"}));
    // Records each emission; the overall state is its first argument.
    QSignalSpy spy(list.data(), &QCheckList::globalCheckStateChanged);

    // State 0 means none checked; with the default texts the line edit is then empty.
    QCOMPARE(list->overallState(), 0);
    QCOMPARE(list->lineEdit()->text(), QString());
    QVERIFY(checkedLabels(*list).isEmpty());

    list->model->item(3)->setCheckState(Qt::Checked);
    list->model->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(list->overallState(), 1);
    QCOMPARE(checkedLabels(*list), (QStringList{"Master", "Bolt open (5)"}));  // item order
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("Master, Bolt open (5)"));
    // The signal fires on each item change, not only when the overall state changes: both changes
    // here left the state at 1.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 1);

    list->model->item(2)->setCheckState(Qt::Checked);  // the empty label counts as a choice
    QCOMPARE(checkedLabels(*list), (QStringList{"Master", "", "Bolt open (5)"}));
    list->model->item(1)->setCheckState(Qt::Checked);
    // State 2 means all checked.
    QCOMPARE(list->overallState(), 2);
    QCOMPARE(list->lineEdit()->text(), QString());  // the all-checked text is empty
    QCOMPARE(spy.last().at(0).toInt(), 2);
}

void TestFilters::checkListStateTexts()
{
    QScopedPointer<QCheckList> list(new QCheckList);
    list->noneCheckedText = QStringLiteral("none");
    list->allCheckedText = QStringLiteral("all");
    list->undeterminedText = QStringLiteral("?");

    // With no items the overall state is 3, the same value as with a partially checked item.
    QCOMPARE(list->overallState(), 3);  // no items
    list->appendItem(QStringLiteral("a"), false, Qt::Unchecked);
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("none"));
    list->appendItem(QStringLiteral("b"), true, Qt::Checked);
    // With some but not all items checked, the checked labels are shown instead of a state text.
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("b"));
    list->model->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("all"));
    list->model->item(1)->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(list->overallState(), 3);
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("?"));
    // The true passed to appendItem is stored as the item's UserRole data.
    QCOMPARE(list->model->item(1)->data(Qt::UserRole), QVariant(true));
}

void TestFilters::checkListItemsAreCheckableOnly()
{
    QScopedPointer<QCheckList> list(makeList({"x"}));
    // No ItemIsSelectable flag: items are toggled by pressing, not selected.
    QCOMPARE(list->model->item(0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(list->model->item(0)->data(Qt::UserRole), QVariant(false));
    // Editable with a read-only line edit, so the combo shows the joined labels but cannot be
    // typed into.
    QVERIFY(list->isEditable());
    QVERIFY(list->lineEdit()->isReadOnly());
}

void TestFilters::checkListPressToggles()
{
    QScopedPointer<QCheckList> list(makeList({"a", "b"}));
    // on_itemPressed checks an unchecked item and unchecks a checked one.
    list->on_itemPressed(list->model->index(1, 0));
    QCOMPARE(checkedLabels(*list), QStringList{"b"});
    list->model->item(0)->setCheckState(Qt::PartiallyChecked);
    list->on_itemPressed(list->model->index(0, 0));  // anything but checked becomes checked
    QCOMPARE(checkedLabels(*list), (QStringList{"a", "b"}));
    list->on_itemPressed(list->model->index(1, 0));
    QCOMPARE(checkedLabels(*list), QStringList{"a"});
}

void TestFilters::checkListPressOnLineEditOpensPopup()
{
    QWidget window;
    // The window owns the list, so no scoped pointer is needed.
    QCheckList *list = makeList({"a", "b", "c"}, &window);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A press on the line edit, not just on the arrow, opens the popup; QTRY waits until it is
    // shown.
    QTest::mousePress(list->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());

    // Pressing an item in the popup toggles it and leaves the popup open.
    QAbstractItemView *view = list->view();
    const QRect item = view->visualRect(list->model->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QCOMPARE(checkedLabels(*list), QStringList{"b"});
    QVERIFY(view->isVisible());
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("b"));
    // Closes the popup left open above.
    list->hidePopup();
}

void TestFilters::layoutFollowsHeaderSections()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *bar = new QWidget;
    // Items added to this layout are matched to header sections by position.
    auto *layout = new ColumnAlignedLayout(bar);
    QVector<QLabel *> items;
    for (int i = 0; i < 3; ++i) {
        items << new QLabel(QStringLiteral("item %1").arg(i));
        layout->addWidget(items.last());
    }
    auto *table = new QTableWidget(4, 3);
    table->horizontalHeader()->resizeSection(0, 100);
    table->horizontalHeader()->resizeSection(1, 150);
    table->horizontalHeader()->resizeSection(2, 200);
    // Without stretching, the sections keep 100, 150 and 200 pixels, 450 in all.
    table->horizontalHeader()->setStretchLastSection(false);
    // Per-pixel scrolling makes the scroll value a pixel offset, so a value of 60 moves the
    // sections by 60 pixels.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    outer->addWidget(bar);
    outer->addWidget(table);
    // The layout places its items against this header.
    layout->headerView = table->horizontalHeader();
    // These connections make the layout recompute when a section is resized or the table scrolls.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, layout, &QLayout::invalidate);
    QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, layout, &QLayout::invalidate);

    window.resize(400, 300);  // narrower than the sections, so the table can scroll
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QHeaderView *header = table->horizontalHeader();
    // Each item spans its section less 15 pixels on either side. A section scrolled partly
    // out on the left keeps its right edge; Qt does not place a child left of its parent.
    auto checkAligned = [&] {
        const int headerX = header->mapTo(&window, QPoint(0, 0)).x();
        const int barX = bar->mapTo(&window, QPoint(0, 0)).x();
        for (int i = 0; i < 3; ++i) {
            const int left = headerX + header->sectionViewportPosition(i) + 15;
            // The right edge is inclusive: a 150-pixel section gives width 150 − 30 = 120, so
            // right = left + 150 − 31.
            const int right = left + header->sectionSize(i) - 31;
            const int itemLeft = items[i]->mapTo(&window, QPoint(0, 0)).x();
            QCOMPARE(itemLeft + items[i]->width() - 1, right);
            if (left >= barX)
                QCOMPARE(itemLeft, left);
        }
    };
    // QTRY waits for the layout to run after the window is shown.
    QTRY_COMPARE(items[1]->width(), 120);
    checkAligned();

    header->resizeSection(1, 250);
    // The new width is 250 − 30 = 220.
    QTRY_COMPARE(items[1]->width(), 220);
    checkAligned();

    const int before = items[2]->mapTo(&window, QPoint(0, 0)).x();
    table->horizontalScrollBar()->setValue(60);
    // Scrolling 60 pixels moves each item 60 pixels left.
    QTRY_COMPARE(items[2]->mapTo(&window, QPoint(0, 0)).x(), before - 60);
    checkAligned();
    // Section 0 now starts 60 pixels left of the bar, so its item loses part of its 70-pixel
    // width.
    QVERIFY(items[0]->width() < 70);  // clipped on the left
}

void TestFilters::layoutWithOtherItemCountIsPlain()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *bar = new QWidget;
    auto *layout = new ColumnAlignedLayout(bar);
    auto *only = new QLabel(QStringLiteral("only"));
    layout->addWidget(only);
    auto *table = new QTableWidget(1, 3);
    outer->addWidget(bar);
    outer->addWidget(table);
    // One item for three sections, so the layout does not align it to a section.
    layout->headerView = table->horizontalHeader();
    window.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // One item for three sections: the box layout gives it the whole bar.
    const QMargins m = layout->contentsMargins();
    QTRY_COMPARE(only->width(), bar->width() - m.left() - m.right());
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
