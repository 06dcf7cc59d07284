#include "audit/EventTexts.h"

#include "app/DisplayFormats.h"
#include "audit/EventDecoding.h"

#include <QCoreApplication>

namespace EventTexts {

namespace {

constexpr quint8 KeypadDevice = KeypadAddress;

// Source texts of the event codes; null for a code without a text of its own.
struct CodeTable
{
    const char *text[256] = {};

    CodeTable()
    {
        text[1] = text[2] = QT_TRANSLATE_NOOP("MainWindow", "Valid code (%1)");
        text[3] = QT_TRANSLATE_NOOP("MainWindow", "Code changed (%1)");
        text[4] = QT_TRANSLATE_NOOP("MainWindow", "Motor in open position (bolt not open) (%1)");
        text[5] = QT_TRANSLATE_NOOP("MainWindow", "Bolt open (%1)");
        text[6] = QT_TRANSLATE_NOOP("MainWindow", "Motor in open position (low battery - bolt not open) (%1)");
        text[7] = QT_TRANSLATE_NOOP("MainWindow", "Bolt open (low battery) (%1)");
        text[8] = QT_TRANSLATE_NOOP("MainWindow", "Time delay started (%1)");
        text[9] = QT_TRANSLATE_NOOP("MainWindow", "Open window started (%1)");
        text[10] = QT_TRANSLATE_NOOP("MainWindow", "Variable time delay started (%1)");
        text[11] = QT_TRANSLATE_NOOP("MainWindow", "Absolute time delay started (%1)");
        text[12] = QT_TRANSLATE_NOOP("MainWindow", "Valid code with silent alarm (%1)");
        text[13] = QT_TRANSLATE_NOOP("MainWindow", "Remote block (%1)");
        text[14] = QT_TRANSLATE_NOOP("MainWindow", "Low battery detected during opening (%1)");
        text[15] = QT_TRANSLATE_NOOP("MainWindow", "Motor timeout (%1)");
        text[16] = QT_TRANSLATE_NOOP("MainWindow", "User enabled (%1)");
        text[17] = QT_TRANSLATE_NOOP("MainWindow", "User installed (%1)");
        text[18] = QT_TRANSLATE_NOOP("MainWindow", "User disabled (%1)");
        text[19] = QT_TRANSLATE_NOOP("MainWindow", "User deleted (%1)");
        text[21] = QT_TRANSLATE_NOOP("MainWindow", "Pre-setup ended (%1)");
        text[41] = QT_TRANSLATE_NOOP("MainWindow", "Time delay and open window changed (%1)");
        text[49] = QT_TRANSLATE_NOOP("MainWindow", "Block function activated (%1)");
        text[50] = QT_TRANSLATE_NOOP("MainWindow", "Unblock function activated (%1)");
        text[51] = text[224] = QT_TRANSLATE_NOOP("MainWindow", "Time and date changed (%1)");
        text[52] = QT_TRANSLATE_NOOP("MainWindow", "Weekly time lock changed (%1)");
        text[53] = QT_TRANSLATE_NOOP("MainWindow", "ORMEL Dallas key installed/changed (%1)");
        text[54] = QT_TRANSLATE_NOOP("MainWindow", "Lock installed (%1)");
        text[55] = QT_TRANSLATE_NOOP("MainWindow", "Lock removed (%1)");
        text[56] = QT_TRANSLATE_NOOP("MainWindow", "DST mode changed (%1)");
        text[58] = QT_TRANSLATE_NOOP("MainWindow", "Menu access (%1)");
        text[59] = QT_TRANSLATE_NOOP("MainWindow", "Access to block/unblock function (%1)");
        text[61] = QT_TRANSLATE_NOOP("MainWindow", "PC-Link enabled (%1)");
        text[62] = QT_TRANSLATE_NOOP("MainWindow", "PC-Link disabled (%1)");
        text[64] = QT_TRANSLATE_NOOP("MainWindow", "Configuration changed (%1)");
        text[68] = QT_TRANSLATE_NOOP("MainWindow", "Closing periods changed (%1)");
        text[71] = QT_TRANSLATE_NOOP("MainWindow", "Opening periods changed (%1)");
        text[73] = QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes activated with software (%1)");
        text[74] = QT_TRANSLATE_NOOP("MainWindow", "Temporary time lock extension changed (%1)");
        for (int code = 96; code <= 127; ++code)
            text[code] = text[5];  // a dynamic user opened
        text[160] = QT_TRANSLATE_NOOP("MainWindow", "Door opened (REED sensor) (%1)");
        text[161] = QT_TRANSLATE_NOOP("MainWindow", "Door closed (REED sensor) (%1)");
        text[225] = QT_TRANSLATE_NOOP("MainWindow", "RTC error (%1)");
        text[240] = text[241] = QT_TRANSLATE_NOOP("MainWindow", "Power re-enabled (%1)");
        text[242] = QT_TRANSLATE_NOOP("MainWindow", "CPU restart (%1)");
        text[245] = QT_TRANSLATE_NOOP("MainWindow", "Wrong try (%1)");
        text[246] = QT_TRANSLATE_NOOP("MainWindow", "Time penalty (%1)");
        text[247] = QT_TRANSLATE_NOOP("MainWindow", "Count stopped (%1)");
        text[249] = QT_TRANSLATE_NOOP("MainWindow", "Bolt closed (%1)");
        text[250] = QT_TRANSLATE_NOOP("MainWindow", "Lock reset (%1)");
        text[255] = QT_TRANSLATE_NOOP("MainWindow", "Memories and RTC initialization (%1)");
    }
};

const char *sourceText(qint32 code, qint32 user)
{
    static const CodeTable table;
    if (code == 3 && user == 100)
        return QT_TRANSLATE_NOOP("MainWindow", "Lock installed/removed (%1)");
    if (code == 17 && user == 93)
        return QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes enabled (%1)");
    const char *text = code >= 0 && code < 256 ? table.text[code] : nullptr;
    return text ? text : QT_TRANSLATE_NOOP("MainWindow", "Unknown (%1)");
}

QString padded(qint32 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

const QString &EventRowTexts::column(int column) const
{
    switch (column) {
    case ColumnNumber:
        return number;
    case ColumnDevice:
        return device;
    case ColumnDate:
        return date;
    case ColumnUser:
        return user;
    default:
        return event;
    }
}

QString deviceText(quint8 device)
{
    return device == KeypadDevice ? QCoreApplication::translate("MainWindow", "Keypad") : QCoreApplication::translate("MainWindow", "Lock");
}

QString dateText(qint64 time, const QString &pattern)
{
    return DisplayFormats::formatEventTime(time, pattern);
}

QString userText(qint32 code, qint32 user)
{
    if (user == 93)
        return code == 17 ? QCoreApplication::translate("MainWindow", "Master") : QCoreApplication::translate("MainWindow", "Dynamic user");
    if (user == 85 || user == 100 || user == 255)
        return QString();
    switch (code) {
    case 52:
    case 54:
    case 55:
    case 61:
    case 62:
    case 68:
    case 71:
    case 73:
        return QString();
    case 64:
        return QCoreApplication::translate("MainWindow", "Option %1").arg(user);
    default:
        break;
    }
    if (user == 0)
        return QCoreApplication::translate("MainWindow", "Master");
    if (user == 1)
        return QCoreApplication::translate("MainWindow", "Manager") + QStringLiteral(" 01");
    if (EventDecoding::isDynamicOpeningCode(code))
        return QCoreApplication::translate("MainWindow", "Dynamic user %1").arg(padded((code % 32) * 256 + user, 4));
    if (user >= 10001)
        return QCoreApplication::translate("MainWindow", "Dynamic user %1").arg(padded(user - 10000, 4));
    return QCoreApplication::translate("MainWindow", "User %1").arg(padded(user, 2));
}

QString eventText(qint32 code, qint32 user)
{
    return QCoreApplication::translate("MainWindow", sourceText(code, user)).arg(code);
}

EventRowTexts rowTexts(const EventsTable &event, const QString &dateTimePattern)
{
    EventRowTexts row;
    row.number = event.number;
    row.device = deviceText(event.device);
    row.date = dateText(event.time, dateTimePattern);
    row.user = userText(event.code, event.user);
    row.event = eventText(event.code, event.user);
    return row;
}

QVector<EventRowTexts> buildRows(EventList &events)
{
    const QString pattern = DisplayFormats::dateTimePattern(true);
    QVector<EventRowTexts> rows;
    rows.reserve(events.size());
    for (int i = 0; i < events.size(); ++i) {
        events[i].number = QString::number(i + 1);
        rows.append(rowTexts(events.at(i), pattern));
    }
    return rows;
}

}  // namespace EventTexts
