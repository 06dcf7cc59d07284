#pragma once

#include "audit/AuditRecords.h"

#include <QString>
#include <QVector>

// The cell texts of the events table. Words are translated in the MainWindow context;
// numbers and the " 01" suffix are not.
namespace EventTexts {

enum Column { ColumnNumber, ColumnDevice, ColumnDate, ColumnUser, ColumnEvent, ColumnCount };

struct EventRowTexts
{
    QString number;
    QString device;
    QString date;
    QString user;
    QString event;

    const QString &column(int column) const;  // by Column
};

QString deviceText(quint8 device);                      // "Keypad" for 126, "Lock" otherwise
QString dateText(qint64 time, const QString &pattern);  // empty for time 0
QString userText(qint32 code, qint32 user);
QString eventText(qint32 code, qint32 user);

// One row; `dateTimePattern` is the date-and-time-with-year pattern of the current settings.
EventRowTexts rowTexts(const EventsTable &event, const QString &dateTimePattern);

// All rows in list order. Reads the date settings once, and writes each element's `number`
// ("1", "2", ... by position) before its row is made.
QVector<EventRowTexts> buildRows(EventList &events);

}  // namespace EventTexts
