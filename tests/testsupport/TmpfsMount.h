#pragma once

#include <QString>

// A small tmpfs mounted on an existing folder for the life of the object, for tests that need a
// disk that fills up or a folder that cannot be written. Root ignores permission bits, so a
// read-only mount is the way to get a read-only folder as root. Mounting needs root (or
// CAP_SYS_ADMIN); isMounted() says whether it worked, so a test can skip cleanly.
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, qint64 sizeBytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }  // why mounting failed
    bool remountReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};
