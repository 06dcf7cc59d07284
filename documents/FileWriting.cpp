/*
 * writeAll() repeats device writes until every byte is taken, and replaceWith() uses it on an
 * unbuffered QSaveFile, checks the size and error state, and commits only a whole file, cancelling
 * otherwise.
 */
#include "documents/FileWriting.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace FileWriting {

bool writeAll(QIODevice *device, const QByteArray &contents)
{
    qint64 done = 0;
    while (done < contents.size()) {
        const qint64 written = device->write(contents.constData() + done, contents.size() - done);
        // Both 0 and -1 stop the loop; no text is set here, so the device's errorString() tells
        // why.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool replaceWith(const QString &fileName, const QByteArray &contents, QString *error)
{
    QSaveFile file(fileName);
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        // After cancelWriting() the commit does nothing, so the existing file stays as it was.
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // The size check catches a write that reported success but stored fewer bytes.
    const bool whole = writeAll(&file, contents) && file.size() == contents.size();
    if (!whole || file.error() != QFileDevice::NoError) {
        return fail(file.error() != QFileDevice::NoError
                        ? file.errorString()
                        : QCoreApplication::translate("MainWindow", "The disk is full: only part of the file could be written."));
    }
    // The reason for a failed commit comes from the file itself.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace FileWriting
