// Times the chain that follows a full direct download of 5625 events: decoding, merge,
// dynamic-user pass, cell texts, filling the events table and building the filter choices.
// Prints each stage and the peak memory; run it with QT_QPA_PLATFORM=offscreen (the default here).

#include "RealisticAudit.h"
#include "app/AppPaths.h"
#include "audit/AuditState.h"
#include "audit/EventDecoding.h"
#include "audit/EventFilters.h"
#include "audit/EventTexts.h"
#include "audit/QCheckList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

double ms(QElapsedTimer &timer)
{
    // Restarting on every reading makes consecutive calls time consecutive stages.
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
    // Set only when absent, so a platform given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    // Settings are read and written in an empty temporary directory, which is removed on exit.
    AppPaths::setApplicationDir(settingsDir.path());

    auto state = std::make_unique<AuditState>();
    // Only the lock buffer is filled; keypadEvents stays empty, so the merge below has one side.
    RealisticAudit::fillBuffer(state->eventBuffer, EventRecordCount, 2024);

    QTableWidget table(0, EventTexts::ColumnCount);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    table.resize(1100, 700);
    table.show();
    QCheckList dateFilter, userFilter, eventFilter;
    // Showing the table and processing events before the baseline keeps window creation out of
    // both the timings and rssBefore.
    app.processEvents();
    const long rssBefore = peakRssKb();

    QElapsedTimer total;
    total.start();
    QElapsedTimer timer;
    timer.start();

    // Device 1 for the lock, as largestAudit() uses.
    state->lockEvents = EventDecoding::decodeEventBuffer(state->eventBuffer, EventBufferSize, 1);
    const double tDecode = ms(timer);

    state->events = EventDecoding::mergeEvents(state->lockEvents, state->keypadEvents);
    const double tMerge = ms(timer);

    EventDecoding::resolveDynamicUsers(state->events);
    const double tDynamic = ms(timer);

    const QVector<EventTexts::EventRowTexts> rows = EventTexts::buildRows(state->events);
    const double tTexts = ms(timer);

    // With updates off, the thousands of setItem() calls do not trigger repaints.
    table.setUpdatesEnabled(false);
    // Clearing first drops any existing items before the new row count is set.
    table.setRowCount(0);
    table.setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < EventTexts::ColumnCount; ++c)
            table.setItem(r, c, new QTableWidgetItem(rows[r].column(c)));
    table.setUpdatesEnabled(true);
    const double tTable = ms(timer);

    EventFilters::FilterChoices choices;
    // Choices are built from the cell texts the table now holds, so they match what the filters
    // compare against.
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
    // The timer restarts after the check box change, so only building the selection and hiding
    // rows are timed.
    timer.restart();
    const EventFilters::FilterSelection selection(checkedLabels(dateFilter), checkedLabels(userFilter),
                                                  checkedLabels(eventFilter));
    int shown = 0;
    // Every row is matched and hidden or shown; shown counts the rows that stay visible.
    for (int r = 0; r < table.rowCount(); ++r) {
        const bool match = selection.matches(table.item(r, EventTexts::ColumnDate)->text(),
                                             table.item(r, EventTexts::ColumnUser)->text(),
                                             table.item(r, EventTexts::ColumnEvent)->text());
        table.setRowHidden(r, !match);
        shown += match ? 1 : 0;
    }
    const double tSet = ms(timer);
    // repaint() paints at once instead of scheduling an update, so the paint falls inside the
    // timing.
    table.repaint();
    const double tPaint = ms(timer);

    // A key image merge: as many keypad events interleaved with the lock events.
    EventList keypad = state->lockEvents;
    // The copy becomes a keypad trail of equal size, each event moved by 30 in its time field, so
    // the two trails interleave when merged.
    for (EventsTable &e : keypad) {
        e.device = KeypadAddress;
        e.time += 30;
    }
    timer.restart();
    // Timed alone; the result is used only for its size.
    const EventList merged = EventDecoding::mergeEvents(state->lockEvents, keypad);
    const double tMergeBoth = ms(timer);

    // The counts come first, so the timings can be read against the sizes they cover.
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
    // Peak memory after the whole run, next to the baseline taken before the chain.
    std::printf("peak memory               %8ld kB (before the chain %ld kB)\n", peakRssKb(), rssBefore);
    return 0;
}
