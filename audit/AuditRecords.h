#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// Device address of the keypad; locks are 1..5.
constexpr int KeypadAddress = 126;

// One audit event, as decoded from a download, a key image or a file.
struct EventsTable
{
    qint32 prevCode = -1;  // code of the record decoded just before this one (same source), -1 for the first
    qint32 prevUser = -1;  // user byte of that record, -1 for the first
    qint64 time = 0;       // seconds since 2000-01-01 00:00:00 UTC; 0 = no time
    qint32 code = 0;       // event code 0..255
    qint32 user = 0;       // user or parameter byte 0..255 (above 10000 after the dynamic-user pass)
    quint8 device = 0;     // 126 keypad, 1..5 lock
    QString number;        // row number shown in the "#" column

    bool operator==(const EventsTable &o) const
    {
        return prevCode == o.prevCode && prevUser == o.prevUser && time == o.time && code == o.code
            && user == o.user && device == o.device && number == o.number;
    }
};

using EventList = QList<EventsTable>;

// The decoded configuration of the keypad and lock of an audit.
struct Config
{
    QString keypadName;
    QString keypadVersion;
    QString keypadDate;
    QString keypadDescription;
    QString lockName;
    QString lockVersion;
    QString lockSN;
    QString timeDelay;
    QString openWindow;
    QDateTime downloadDate;  // when the audit was collected; invalid by default
};
