#include "audit/EventFilters.h"

#include <QVector>

namespace EventFilters {

namespace {

void addOnce(QStringList &choices, QSet<QString> &seen, const QString &value)
{
    if (seen.contains(value))
        return;
    seen.insert(value);
    choices.append(value);
}

bool allows(const QSet<QString> &checked, const QString &value)
{
    return checked.isEmpty() || checked.contains(value);
}

}  // namespace

QString dayOf(const QString &dateCell)
{
    const QVector<QStringRef> parts = dateCell.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first().toString();
}

void FilterChoices::addRow(const QString &dateCell, const QString &user, const QString &event)
{
    addOnce(m_dates, m_seenDates, dayOf(dateCell));
    addOnce(m_users, m_seenUsers, user);
    addOnce(m_events, m_seenEvents, event);
}

FilterSelection::FilterSelection(const QStringList &dates, const QStringList &users, const QStringList &events)
    : m_dates(dates.cbegin(), dates.cend())
    , m_users(users.cbegin(), users.cend())
    , m_events(events.cbegin(), events.cend())
{
}

bool FilterSelection::isEmpty() const
{
    return m_dates.isEmpty() && m_users.isEmpty() && m_events.isEmpty();
}

bool FilterSelection::matches(const QString &dateCell, const QString &user, const QString &event) const
{
    return allows(m_dates, dayOf(dateCell)) && allows(m_users, user) && allows(m_events, event);
}

}  // namespace EventFilters
