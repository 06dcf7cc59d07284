#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Widget-free part of the filter bar: the choices offered for the Date, User and Event
// columns and the rule deciding which table rows stay visible.
namespace EventFilters {

// The day part of a Date cell: its first space-separated word; empty for an empty cell.
QString dayOf(const QString &dateCell);

// Distinct values of the three filterable columns, in order of first appearance.
class FilterChoices
{
public:
    void addRow(const QString &dateCell, const QString &user, const QString &event);

    const QStringList &dates() const { return m_dates; }
    const QStringList &users() const { return m_users; }
    const QStringList &events() const { return m_events; }

private:
    QStringList m_dates, m_users, m_events;
    QSet<QString> m_seenDates, m_seenUsers, m_seenEvents;
};

// The checked labels of the three check-lists. An empty list puts no restriction on its column.
class FilterSelection
{
public:
    FilterSelection(const QStringList &dates, const QStringList &users, const QStringList &events);

    bool isEmpty() const;
    // The row stays visible when each column's value is among that column's checked labels.
    bool matches(const QString &dateCell, const QString &user, const QString &event) const;

private:
    QSet<QString> m_dates, m_users, m_events;
};

}  // namespace EventFilters
