#include "audit/ConfigTexts.h"

#include "app/DisplayFormats.h"
#include "audit/AuditState.h"
#include "audit/EventDecoding.h"

#include <QCoreApplication>

namespace ConfigTexts {

QString userSlotName(int slot)
{
    if (slot == 0)
        return QCoreApplication::translate("MainWindow", "Master");
    if (slot == 1)
        return QCoreApplication::translate("MainWindow", "Manager") + QStringLiteral(" 01");
    return QCoreApplication::translate("MainWindow", "User")
        + QStringLiteral(" %1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString shownText(const QString &field)
{
    QString shown = field;
    shown.remove(QChar(0));
    return shown;
}

QVector<UserRow> userRows(const unsigned char *userStatus)
{
    QVector<UserRow> rows;
    for (int slot = 0; slot < int(UserSlotCount); ++slot) {
        const int shift = EventDecoding::userStatusShift(slot);
        const unsigned char byte = userStatus[slot];
        QString status;
        if (byte == (EventDecoding::StatusInstalled << shift))
            status = QCoreApplication::translate("MainWindow", "Installed");
        else if (byte == (EventDecoding::StatusDisabled << shift))
            status = QCoreApplication::translate("MainWindow", "Disabled");
        else if (byte == (EventDecoding::StatusDeleted << shift))
            status = QCoreApplication::translate("MainWindow", "Deleted");
        else
            continue;
        rows.append(UserRow{slot, userSlotName(slot), status});
    }
    return rows;
}

QString downloadDateCaption(const QDateTime &downloadDate)
{
    return QCoreApplication::translate("MainWindow", "Download time and date: ")
        + DisplayFormats::formatDateTime(downloadDate);
}

}  // namespace ConfigTexts
