#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file with new contents, all or nothing.
namespace FileWriting {

// Writes `contents` to `fileName` through a file beside it that takes the name only once every
// byte is on disk. False when that could not be done (no such folder, no permission, a full
// disk), with the reason in `error`; an existing file is then left as it was.
//
// Qt 5's file writing drops the rest of a write that the system accepted only in part (as it
// does when the disk fills up) without reporting an error, and QSaveFile then commits the
// shortened file. The size on disk is therefore checked before the file takes the name.
bool replaceWith(const QString &fileName, const QByteArray &contents, QString *error);

}  // namespace FileWriting
