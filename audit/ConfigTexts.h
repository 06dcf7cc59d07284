#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// Texts of the Configuration tab: the users table and the download-date caption.
namespace ConfigTexts {

struct UserRow
{
    int slot = 0;
    QString name;    // "Master", "Manager 01", "User 02" .. "User 90"
    QString status;  // "Installed", "Disabled" or "Deleted"
};

QString userSlotName(int slot);

// An identification field as a label shows it: without its NUL characters (a keypad download
// has a zeroed lock report, a short text zero bytes after it). The decoded fields keep them,
// since their positions count them.
QString shownText(const QString &field);

// One row per slot in use, in slot order, from the UserSlotCount bytes of `userStatus`. A byte
// counts only when it equals a status shifted for the slot's position; anything else is no row.
QVector<UserRow> userRows(const unsigned char *userStatus);

// "Download time and date: " followed by the date in the current settings' format;
// the caption alone for an invalid date.
QString downloadDateCaption(const QDateTime &downloadDate);

}  // namespace ConfigTexts
