#include "testsupport/TmpfsMount.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

TmpfsMount::TmpfsMount(const QString &folder, qint64 sizeBytes) : m_folder(folder)
{
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
    if (::mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0)
        m_mounted = true;
    else
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
}

bool TmpfsMount::remountReadOnly()
{
    return m_mounted
        && ::mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   nullptr)
               == 0;
}
