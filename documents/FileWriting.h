#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Replacing a file with new contents, all or nothing.
namespace FileWriting {

// Writes all of `contents` to `device`, which is open for writing, taking partial writes as they
// come. False when the device takes less than all of it; its errorString() then tells why.
bool writeAll(QIODevice *device, const QByteArray &contents);

// Writes `contents` to `fileName` through a file beside it that takes the name only once every
// byte is on disk. False when that could not be done (no such folder, no permission, a full
// disk), with the reason in `error`; an existing file is then left as it was.
//
// Qt 5's buffered file writing drops the rest of a write that the system accepted only in part
// (as it does when the disk fills up) without reporting an error, and QSaveFile then commits the
// shortened file. The file is therefore written unbuffered, so that every partial write comes
// back to writeAll() and the next one reports the system's error, and its size is checked before
// it takes the name.
bool replaceWith(const QString &fileName, const QByteArray &contents, QString *error);

}  // namespace FileWriting
