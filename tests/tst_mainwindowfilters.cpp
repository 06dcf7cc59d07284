#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "audit/EventTexts.h"
#include "audit/QCheckList.h"
#include "testsupport/TestSupport.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>
#include <QStyle>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

// The filter bar over a filled events table: the choices it offers, "Set" and "Reset", and
// the dynamic-user pass that runs before the table is filled.
class TestMainWindowFilters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choicesInFirstAppearanceOrder();
    void setWithTwoListsChecked();
    void emptyDateChoiceSelectsTheUndatedRows();
    void resetShowsEverythingAndUnchecks();
    void nothingCheckedShowsAllRows();
    void dynamicUsersAreResolvedBeforeTheFill();
    void filterBarFollowsTheColumns();
    void numberColumnFitsTheLargestNumber_data();
    void numberColumnFitsTheLargestNumber();
    void dateColumnFitsItsDates_data();
    void dateColumnFitsItsDates();
    void clickOnTheTextOpensTheListUntilTheNextClick();
    void listIsAsWideAsItsLongestEntry();
    void tooltipListsTheChosenValues();

private:
    static EventsTable event(qint64 time, int code, int user);
    void fill(const EventList &events);
    QCheckList *list(const char *name) const { return window->findChild<QCheckList *>(name); }
    QStringList visibleNumbers() const;
    void check(const char *listName, const QString &label);
    void press(const char *buttonText);
    void fillWithDynamicUsers();
    QAbstractItemView *openByClickOnText(QCheckList *list);

    MainWindow *window = nullptr;
};

// Seconds since 2000-01-01 of the two days used below.
static const qint64 March10 = 574'005'600;  // 2018-03-10 14:00:00
static const qint64 March11 = March10 + 86'400;

EventsTable TestMainWindowFilters::event(qint64 time, int code, int user)
{
    return TestSupport::makeEvent(1, time, code, user);
}

void TestMainWindowFilters::init()
{
    TestSupport::useFreshApplicationDir();
    window = new MainWindow(nullptr, [] { return QStringList(); });
    window->resize(1100, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindowFilters::cleanup()
{
    delete window;
}

void TestMainWindowFilters::fill(const EventList &events)
{
    window->events = events;
    window->FilterEvents();
    window->ParseListView();
}

QStringList TestMainWindowFilters::visibleNumbers() const
{
    const auto *table = window->findChild<QTableWidget *>("tableWidget");
    QStringList numbers;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            numbers << table->item(row, 0)->text();
    return numbers;
}

void TestMainWindowFilters::check(const char *listName, const QString &label)
{
    QStandardItemModel *model = list(listName)->model;
    const QList<QStandardItem *> items = model->findItems(label);
    QVERIFY2(items.size() == 1, qPrintable(label));
    items.first()->setCheckState(Qt::Checked);
}

void TestMainWindowFilters::press(const char *buttonText)
{
    for (QPushButton *button : window->findChild<QWidget *>("widget")->findChildren<QPushButton *>())
        if (button->text() == QLatin1String(buttonText))
            return button->click();
    QFAIL(buttonText);
}

// A click as the window system delivers it, through the window of `widget`: an open popup
// sees it as it sees a user's click (a press and release on the widget itself would not).
static void click(QWidget *widget, const QPoint &pos)
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, pos));
}

// Twelve dynamic users, each opening twice, and the master, newest first: the user choices
// are "Dynamic user 1040" down to "Dynamic user 1029", then "Master".
void TestMainWindowFilters::fillWithDynamicUsers()
{
    EventList events;
    for (int user = 16; user >= 5; --user)
        events << event(March11 + 60 * user, 100, user) << event(March11 + 60 * user - 1, 100, user);
    events << event(March10, 6, 0);
    fill(events);
}

QAbstractItemView *TestMainWindowFilters::openByClickOnText(QCheckList *list)
{
    click(list->lineEdit(), list->lineEdit()->rect().center());
    QCoreApplication::processEvents();
    return list->view();
}

static QStringList labels(const QCheckList *list)
{
    QStringList texts;
    for (int row = 0; row < list->model->rowCount(); ++row)
        texts << list->model->item(row)->text();
    return texts;
}

void TestMainWindowFilters::choicesInFirstAppearanceOrder()
{
    fill({event(March11 + 60, 5, 7), event(March11, 1, 7), event(March10 + 30, 2, 0), event(0, 240, 85),
          event(March10, 1, 3)});

    QCOMPARE(labels(list("dateFilter")), QStringList({"11/03/2018", "10/03/2018", ""}));
    QCOMPARE(labels(list("userFilter")), QStringList({"User 07", "Master", "", "User 03"}));
    QCOMPARE(labels(list("eventFilter")),
             QStringList({"Bolt open (5)", "Valid code (1)", "Valid code (2)", "Power re-enabled (240)"}));
    for (const char *name : {"dateFilter", "userFilter", "eventFilter"})
        QVERIFY(checkedLabels(*list(name)).isEmpty());
}

void TestMainWindowFilters::setWithTwoListsChecked()
{
    fill({event(March11 + 60, 5, 7), event(March11, 1, 7), event(March11 - 60, 1, 3), event(March10 + 30, 1, 7),
          event(March10, 1, 3)});

    check("dateFilter", "11/03/2018");
    check("userFilter", "User 07");
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"1", "2"}));

    // A second day widens the date column's choice; the user restriction stays.
    check("dateFilter", "10/03/2018");
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"1", "2", "4"}));
}

void TestMainWindowFilters::emptyDateChoiceSelectsTheUndatedRows()
{
    fill({event(March11, 1, 7), event(0, 240, 85), event(March10, 1, 3), event(0, 250, 85)});

    check("dateFilter", "");
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"2", "4"}));
}

void TestMainWindowFilters::resetShowsEverythingAndUnchecks()
{
    fill({event(March11, 1, 7), event(March10, 1, 3)});
    check("userFilter", "User 03");
    check("eventFilter", "Valid code (1)");
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"2"}));

    press("Reset");
    QCOMPARE(visibleNumbers(), QStringList({"1", "2"}));
    for (const char *name : {"dateFilter", "userFilter", "eventFilter"})
        QVERIFY(checkedLabels(*list(name)).isEmpty());
}

void TestMainWindowFilters::nothingCheckedShowsAllRows()
{
    fill({event(March11, 1, 7), event(March10, 1, 3)});
    check("userFilter", "User 03");
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"2"}));

    // A new fill clears the choices and shows every row again.
    fill({event(March11, 1, 7), event(March10, 1, 3), event(March10 - 5, 2, 0)});
    QCOMPARE(visibleNumbers(), QStringList({"1", "2", "3"}));
    press("Set");
    QCOMPARE(visibleNumbers(), QStringList({"1", "2", "3"}));
}

void TestMainWindowFilters::dynamicUsersAreResolvedBeforeTheFill()
{
    // Newest first: the dynamic user's opening (code 100, low byte 5) follows its code entry,
    // and the master's valid code after "Dynamic codes enabled" is dropped.
    fill({event(March11 + 10, 100, 5), event(March11, 1, 93), event(March10 + 1, 17, 93), event(March10, 2, 0)});

    const auto *table = window->findChild<QTableWidget *>("tableWidget");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Dynamic user 1029"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("Dynamic user 1029"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Master"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("Dynamic codes enabled (17)"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("3"));
}

void TestMainWindowFilters::filterBarFollowsTheColumns()
{
    fill({event(March11, 1, 7)});
    auto *table = window->findChild<QTableWidget *>("tableWidget");
    QHeaderView *header = table->horizontalHeader();
    QCheckList *users = list("userFilter");
    QCoreApplication::processEvents();

    auto columnLeft = [&](int section) {
        return header->mapToGlobal(QPoint(header->sectionViewportPosition(section), 0)).x();
    };
    QTRY_COMPARE(users->mapToGlobal(QPoint(0, 0)).x(), columnLeft(3) + 15);
    QCOMPARE(users->width(), header->sectionSize(3) - 30);

    header->resizeSection(2, 250);
    QTRY_COMPARE(users->mapToGlobal(QPoint(0, 0)).x(), columnLeft(3) + 15);
    QCOMPARE(list("dateFilter")->width(), 250 - 30);
}

void TestMainWindowFilters::numberColumnFitsTheLargestNumber_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wider");  // than the 40 pixels the column has at least

    QTest::newRow("5 events") << 5 << false;
    QTest::newRow("999 events") << 999 << false;
    QTest::newRow("1000 events") << 1000 << true;
    QTest::newRow("a full download") << int(EventRecordCount) << true;
}

void TestMainWindowFilters::numberColumnFitsTheLargestNumber()
{
    QFETCH(int, count);
    QFETCH(bool, wider);

    // A direct download of `count` valid codes, one a minute, newest first.
    std::memset(window->eventBuffer, 0, sizeof window->eventBuffer);
    const QDateTime first(QDate(2021, 3, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        const QDateTime at = first.addSecs(60 * (count - 1 - i));
        const unsigned char record[8] = {
            static_cast<unsigned char>(at.date().year() - 2000), static_cast<unsigned char>(at.date().month()),
            static_cast<unsigned char>(at.date().day()), static_cast<unsigned char>(at.time().hour()),
            static_cast<unsigned char>(at.time().minute()), 0, 1, 7};
        std::memcpy(window->eventBuffer + 8 * i, record, sizeof record);
    }
    window->ParseEvents(1);
    window->MergeEvents();
    window->FilterEvents();
    window->ParseListView();

    auto *table = window->findChild<QTableWidget *>("tableWidget");
    QCOMPARE(table->rowCount(), count);
    // A cell's text has the cell less its grid line and the style's margin on either side;
    // a number wider than that is cut ("39…").
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    auto textRoom = [&] { return table->columnWidth(0) - (table->showGrid() ? 1 : 0) - 2 * margin; };
    const int needed = table->fontMetrics().horizontalAdvance(QString::number(count));
    QVERIFY2(textRoom() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(textRoom()).arg(needed)));
    if (wider) {
        QVERIFY(table->columnWidth(0) > 40);
        QVERIFY(textRoom() < needed + table->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    } else {
        QCOMPARE(table->columnWidth(0), 40);
    }

    // The filter bar follows the column: the date filter stays over the Date column.
    QHeaderView *header = table->horizontalHeader();
    const int dateColumnLeft = header->mapToGlobal(QPoint(header->sectionViewportPosition(2), 0)).x();
    QTRY_COMPARE(list("dateFilter")->mapToGlobal(QPoint(0, 0)).x(), dateColumnLeft + 15);

    // A smaller audit brings the column back to its own width.
    fill({event(March11, 1, 7), event(March10, 1, 3)});
    QCOMPARE(table->columnWidth(0), 40);
}

void TestMainWindowFilters::dateColumnFitsItsDates_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("hourFormat");
    QTest::newRow("day first, 24 hours") << 0 << 0;
    QTest::newRow("month first, 12 hours") << 1 << 1;
}

// Every date is shown whole, whatever its format: the column is never narrower than 150
// pixels and widens to the widest date.
void TestMainWindowFilters::dateColumnFitsItsDates()
{
    QFETCH(int, dateFormat);
    QFETCH(int, hourFormat);
    QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    settings.setValue("DateFormat", dateFormat);
    settings.setValue("HourFormat", hourFormat);
    settings.sync();
    fill({event(March11 + 3600 * 9 + 59 * 60 + 58, 1, 7), event(March10, 1, 3), event(0, 58, 0)});

    auto *table = window->findChild<QTableWidget *>("tableWidget");
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int room = table->columnWidth(EventTexts::ColumnDate) - (table->showGrid() ? 1 : 0) - 2 * margin;
    QVERIFY(table->columnWidth(EventTexts::ColumnDate) >= 150);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString date = table->item(row, EventTexts::ColumnDate)->text();
        QVERIFY2(table->fontMetrics().horizontalAdvance(date) <= room, qPrintable(date));
    }
}

void TestMainWindowFilters::clickOnTheTextOpensTheListUntilTheNextClick()
{
    fillWithDynamicUsers();
    QCheckList *users = list("userFilter");

    QAbstractItemView *view = openByClickOnText(users);
    QVERIFY(view->isVisible());

    // Entries are checked by clicks on their text or on their check box; the list stays open.
    click(view->viewport(), view->visualRect(users->model->index(0, 0)).center());
    const QRect second = view->visualRect(users->model->index(2, 0));
    click(view->viewport(), QPoint(second.left() + second.height() / 2, second.center().y()));
    QVERIFY(view->isVisible());
    QCOMPARE(checkedLabels(*users), QStringList({"Dynamic user 1040", "Dynamic user 1038"}));
    click(view->viewport(), view->visualRect(users->model->index(0, 0)).center());
    QCOMPARE(checkedLabels(*users), QStringList({"Dynamic user 1038"}));

    // Another click on the text closes it, as one on the arrow does. Where the window system
    // lets Qt grab the mouse for the list (not offscreen, not a bare X server), Qt passes a
    // press that closed a pop-up on to the widget under it, unless the pop-up declines: that
    // press would open the list again.
    click(users->lineEdit(), users->lineEdit()->rect().center());
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(view->parentWidget()->testAttribute(Qt::WA_NoMouseReplay));
    QTest::qWait(50);
    QVERIFY(!view->isVisible());
    QCOMPARE(checkedLabels(*users), QStringList({"Dynamic user 1038"}));
}

void TestMainWindowFilters::listIsAsWideAsItsLongestEntry()
{
    fillWithDynamicUsers();
    QCheckList *users = list("userFilter");
    QAbstractItemView *view = users->view();
    // The box, in line with its column, is narrower than the entries.
    QVERIFY(users->width() < view->sizeHintForIndex(users->model->index(0, 0)).width());

    openByClickOnText(users);
    QVERIFY(view->isVisible());
    QVERIFY(view->verticalScrollBar()->isVisible());  // more entries than the list shows at once
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    for (int row = 0; row < users->model->rowCount(); ++row) {
        const QModelIndex index = users->model->index(row, 0);
        QVERIFY2(view->viewport()->width() >= view->sizeHintForIndex(index).width(),
                 qPrintable(users->model->item(row)->text()));
    }
    users->hidePopup();
}

void TestMainWindowFilters::tooltipListsTheChosenValues()
{
    fillWithDynamicUsers();
    QCheckList *users = list("userFilter");
    QAbstractItemView *view = openByClickOnText(users);
    for (int row : {4, 1})
        click(view->viewport(), view->visualRect(users->model->index(row, 0)).center());
    users->hidePopup();

    auto hover = [&] {
        QLineEdit *text = users->lineEdit();
        QHelpEvent help(QEvent::ToolTip, text->rect().center(), text->mapToGlobal(text->rect().center()));
        QApplication::sendEvent(text, &help);
    };
    hover();
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Dynamic user 1039\nDynamic user 1036"));

    // "Reset" unchecks everything: no tooltip is left.
    press("Reset");
    QToolTip::hideText();
    hover();
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestMainWindowFilters)
#include "tst_mainwindowfilters.moc"
