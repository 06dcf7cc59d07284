#include "audit/EventDecoding.h"

#include "audit/AuditState.h"

#include <QDate>
#include <QTime>

namespace EventDecoding {

namespace {

constexpr int DynamicUserByte = 93;
constexpr qint32 DynamicUserBase = 10000;
constexpr unsigned char EndCodeBang = 0x21;       // '!'
constexpr unsigned char EndCodeAmpersand = 0x26;  // '&'

// Character positions in the identification text that starts at configBuffer byte 6.
constexpr int ConfigTextOffset = 6;
constexpr int ConfigTextLength = 250;
constexpr int LockSnPos = 32, LockSnLen = 9;
constexpr int LockNamePos = 43, LockNameLen = 5;
constexpr int LockVersionPos = 51, LockVersionLen = 4;
constexpr int TimeDelayPos = 57, TimeDelayLen = 2;
constexpr int OpenWindowPos = 60, OpenWindowLen = 2;
constexpr int UserStatusPos = 79;

const qint64 julianDay2000 = QDate(2000, 1, 1).toJulianDay();

qint32 dynamicUserOf(const EventsTable &opening)
{
    return (opening.code % 32) * 256 + opening.user + DynamicUserBase;
}

}  // namespace

int userStatusShift(int slot)
{
    return slot >= 88 ? 6 : 2 * (slot % 4);
}

UserStatus statusFromReportChar(QChar c)
{
    switch (c.unicode()) {
    case '5':
    case '7':
        return StatusInstalled;
    case '4':
    case '6':
        return StatusDisabled;
    case 'C':
    case 'D':
    case 'E':
    case 'F':
        return StatusDeleted;
    default:
        return StatusUnused;
    }
}

qint64 secondsSince2000(int year, int month, int day, int hour, int minute, int second)
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return 0;
    const qint64 days = QDate(year, month, day).toJulianDay() - julianDay2000;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

void decodeConfigBuffer(const unsigned char *configBuffer, Config &config, unsigned char *userStatus)
{
    const unsigned char *b = configBuffer;
    const QDate date(b[0] + 2000, b[1], b[2]);
    const QTime time(b[3], b[4], b[5]);
    config.downloadDate = QDateTime(date, time, Qt::UTC);

    // NUL bytes stay in the text as characters, so the positions below hold.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(b + ConfigTextOffset), ConfigTextLength);

    const int space = text.indexOf(QLatin1Char(' '));
    config.keypadName = space < 0 ? text : text.left(space);
    const int v = text.indexOf(QLatin1Char('v'));
    config.keypadVersion = text.mid(v + 1, 4);
    config.keypadDescription = text.mid(v + 5, 8);
    config.keypadDate = text.mid(v + 13, 8);

    config.lockSN = text.mid(LockSnPos, LockSnLen);
    config.lockName = text.mid(LockNamePos, LockNameLen);
    config.lockVersion = text.mid(LockVersionPos, LockVersionLen);
    config.timeDelay = text.mid(TimeDelayPos, TimeDelayLen);
    config.openWindow = text.mid(OpenWindowPos, OpenWindowLen);

    for (int slot = 0; slot < int(UserSlotCount); ++slot) {
        const int pos = UserStatusPos + slot;
        const UserStatus s = pos < text.size() ? statusFromReportChar(text.at(pos)) : StatusUnused;
        userStatus[slot] = static_cast<unsigned char>(s << userStatusShift(slot));
    }
}

EventList decodeEventBuffer(const unsigned char *eventBuffer, std::size_t size, quint8 device)
{
    EventList events;
    const std::size_t count = size / EventRecordSize;
    events.reserve(int(count));
    qint32 prevCode = -1;
    qint32 prevUser = -1;
    for (std::size_t r = 0; r < count; ++r) {
        const unsigned char *rec = eventBuffer + r * EventRecordSize;
        if (rec[6] == EndCodeBang || rec[6] == EndCodeAmpersand)
            break;
        bool allZero = true;
        for (std::size_t i = 0; i < EventRecordSize; ++i)
            allZero = allZero && rec[i] == 0;
        if (allZero)
            break;

        EventsTable e;
        e.prevCode = prevCode;
        e.prevUser = prevUser;
        e.time = secondsSince2000(rec[0] + 2000, rec[1], rec[2], rec[3], rec[4], rec[5]);
        e.code = rec[6];
        e.user = rec[7];
        e.device = device;
        events.append(e);
        prevCode = e.code;
        prevUser = e.user;
    }
    return events;
}

EventList mergeEvents(const EventList &lockEvents, const EventList &keypadEvents)
{
    EventList events = lockEvents;
    events.reserve(lockEvents.size() + keypadEvents.size());
    int cursor = 0;
    for (const EventsTable &k : keypadEvents) {
        if (k.time == 0) {
            events.insert(cursor, k);
            ++cursor;
            continue;
        }
        int i = cursor;
        while (i < events.size() && (events.at(i).time == 0 || events.at(i).time >= k.time))
            ++i;
        // Older than (or as old as) every event left: it belongs at the end, and so does
        // every later keypad event, which is older still.
        events.insert(i, k);
        cursor = i + 1;
    }
    return events;
}

void resolveDynamicUsers(EventList &events)
{
    for (int i = 0; i < events.size(); ++i) {
        if (events.at(i).user == DynamicUserByte && i + 1 < events.size()) {
            qint32 user = DynamicUserByte;
            if (isDynamicOpeningCode(events.at(i + 1).code))
                user = dynamicUserOf(events.at(i + 1));
            else if (i > 0 && isDynamicOpeningCode(events.at(i - 1).code))
                user = dynamicUserOf(events.at(i - 1));
            if (user != DynamicUserByte)
                events[i].user = user;
        }
        if (events.at(i).user == DynamicUserByte && events.at(i).code == 17 && i + 1 < events.size()
            && events.at(i + 1).user == 0 && events.at(i + 1).code == 2)
            events.removeAt(i + 1);
    }
    for (int i = 0; i < events.size(); ++i)
        events[i].number = QString::number(i + 1);
}

}  // namespace EventDecoding
