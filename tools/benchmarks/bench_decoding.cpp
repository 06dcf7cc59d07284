// Times the chain that follows a full direct download of 5625 events: decoding, merge,
// dynamic-user pass, cell texts, filling the events table and building the filter choices.
// Prints each stage and the peak memory; run it with QT_QPA_PLATFORM=offscreen (the default here).

#include "app/AppPaths.h"
#include "audit/AuditState.h"
#include "audit/EventDecoding.h"
#include "audit/EventFilters.h"
#include "audit/EventTexts.h"
#include "audit/QCheckList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// Newest first, minutes to hours apart, with the codes a busy lock logs: valid codes, openings,
// time delays, wrong tries, dynamic users, user changes, battery and door events.
void fillRealisticBuffer(unsigned char *buffer)
{
    QRandomGenerator rng(2024);
    QDateTime when(QDate(2024, 6, 1), QTime(18, 0, 0), Qt::UTC);
    static const int codes[] = {1, 2, 5, 8, 9, 249, 245, 246, 12, 16, 17, 18, 19, 51, 64, 160, 161, 242, 7, 14};
    for (std::size_t r = 0; r < EventRecordCount; ++r) {
        unsigned char *rec = buffer + r * EventRecordSize;
        when = when.addSecs(-qint64(60 + rng.bounded(6 * 3600)));
        const QDate d = when.date();
        const QTime t = when.time();
        int code = codes[rng.bounded(int(sizeof codes / sizeof *codes))];
        int user = rng.bounded(25);
        const int kind = rng.bounded(40);
        if (kind == 0) {  // a dynamic user's opening, logged after the code entry
            code = 96 + rng.bounded(32);
            user = rng.bounded(256);
        } else if (kind == 1) {
            user = 93;
        }
        if (code == 0x21 || code == 0x26)
            code = 1;
        const int fields[8] = {d.year() - 2000, d.month(), d.day(), t.hour(), t.minute(), t.second(), code, user};
        for (int i = 0; i < 8; ++i)
            rec[i] = static_cast<unsigned char>(fields[i]);
    }
}

double ms(QElapsedTimer &timer)
{
    const double value = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return value;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    AppPaths::setApplicationDir(settingsDir.path());

    auto state = std::make_unique<AuditState>();
    fillRealisticBuffer(state->eventBuffer);

    QTableWidget table(0, EventTexts::ColumnCount);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    table.resize(1100, 700);
    table.show();
    QCheckList dateFilter, userFilter, eventFilter;
    app.processEvents();
    const long rssBefore = peakRssKb();

    QElapsedTimer total;
    total.start();
    QElapsedTimer timer;
    timer.start();

    state->lockEvents = EventDecoding::decodeEventBuffer(state->eventBuffer, EventBufferSize, 1);
    const double tDecode = ms(timer);

    state->events = EventDecoding::mergeEvents(state->lockEvents, state->keypadEvents);
    const double tMerge = ms(timer);

    EventDecoding::resolveDynamicUsers(state->events);
    const double tDynamic = ms(timer);

    const QVector<EventTexts::EventRowTexts> rows = EventTexts::buildRows(state->events);
    const double tTexts = ms(timer);

    table.setUpdatesEnabled(false);
    table.setRowCount(0);
    table.setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < EventTexts::ColumnCount; ++c)
            table.setItem(r, c, new QTableWidgetItem(rows[r].column(c)));
    table.setUpdatesEnabled(true);
    const double tTable = ms(timer);

    EventFilters::FilterChoices choices;
    for (int r = 0; r < table.rowCount(); ++r)
        choices.addRow(table.item(r, EventTexts::ColumnDate)->text(), table.item(r, EventTexts::ColumnUser)->text(),
                       table.item(r, EventTexts::ColumnEvent)->text());
    for (QCheckList *list : {&dateFilter, &userFilter, &eventFilter})
        list->clear();
    for (const QString &c : choices.dates())
        dateFilter.appendItem(c, false, Qt::Unchecked);
    for (const QString &c : choices.users())
        userFilter.appendItem(c, false, Qt::Unchecked);
    for (const QString &c : choices.events())
        eventFilter.appendItem(c, false, Qt::Unchecked);
    const double tChoices = ms(timer);
    const double tChain = total.nsecsElapsed() / 1e6;

    // Not part of the download chain: one "Set" over every row and a table repaint.
    userFilter.model->item(1)->setCheckState(Qt::Checked);
    timer.restart();
    const EventFilters::FilterSelection selection(checkedLabels(dateFilter), checkedLabels(userFilter),
                                                  checkedLabels(eventFilter));
    int shown = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        const bool match = selection.matches(table.item(r, EventTexts::ColumnDate)->text(),
                                             table.item(r, EventTexts::ColumnUser)->text(),
                                             table.item(r, EventTexts::ColumnEvent)->text());
        table.setRowHidden(r, !match);
        shown += match ? 1 : 0;
    }
    const double tSet = ms(timer);
    table.repaint();
    const double tPaint = ms(timer);

    // A key image merge: as many keypad events interleaved with the lock events.
    EventList keypad = state->lockEvents;
    for (EventsTable &e : keypad) {
        e.device = KeypadAddress;
        e.time += 30;
    }
    timer.restart();
    const EventList merged = EventDecoding::mergeEvents(state->lockEvents, keypad);
    const double tMergeBoth = ms(timer);

    std::printf("events decoded            %6d\n", int(state->lockEvents.size()));
    std::printf("rows after dynamic pass   %6d\n", int(state->events.size()));
    std::printf("choices date/user/event   %d/%d/%d\n", int(choices.dates().size()), int(choices.users().size()),
                int(choices.events().size()));
    std::printf("decode eventBuffer        %8.2f ms\n", tDecode);
    std::printf("merge                     %8.2f ms\n", tMerge);
    std::printf("dynamic-user pass         %8.2f ms\n", tDynamic);
    std::printf("cell texts                %8.2f ms\n", tTexts);
    std::printf("fill table                %8.2f ms\n", tTable);
    std::printf("filter choices            %8.2f ms\n", tChoices);
    std::printf("whole chain               %8.2f ms (goal: under 150 ms)\n", tChain);
    std::printf("apply a filter (%4d shown) %7.2f ms\n", shown, tSet);
    std::printf("repaint table             %8.2f ms\n", tPaint);
    std::printf("merge 5625+5625 keypad    %8.2f ms (%d events)\n", tMergeBoth, int(merged.size()));
    std::printf("peak memory               %8ld kB (before the chain %ld kB)\n", peakRssKb(), rssBefore);
    return 0;
}
