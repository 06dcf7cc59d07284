#include "app/UpdateSource.h"

#include "app/AppPaths.h"
#include "documents/FileWriting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace UpdateSource {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

QString serverSetting()
{
    const QSettings settings(AppPaths::settingsPath(), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("UpdateServer"), QString::fromLatin1(DefaultServer));
    // An unquoted value with commas (a password may hold one) reads as a list of strings.
    return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}

QUrl fileUrl(const QString &base, const QString &path)
{
    QUrl url(base.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("ftp") && scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path);
    return url;
}

QUrl versionFileUrl()
{
    return fileUrl(serverSetting(), QStringLiteral("/updateHarlenAuditMac"));
}

QUrl imageUrl()
{
    return fileUrl(serverSetting(), QStringLiteral("/BrevantHarlenAudit.dmg"));
}

QStringList leadingVersion(const QByteArray &content)
{
    // Latin-1 up to the first NUL: only ASCII digits and dots matter below, so the bytes are
    // read as they are.
    const int end = content.indexOf('\0') < 0 ? content.size() : content.indexOf('\0');
    QStringList segments;
    int i = 0;
    while (i < end && isDigit(content[i])) {
        const int start = i;
        while (i < end && isDigit(content[i]))
            ++i;
        int first = start;
        while (first < i - 1 && content[first] == '0')  // keep one digit of an all-zero segment
            ++first;
        segments << QString::fromLatin1(content.constData() + first, i - first);
        if (i + 1 < end && content[i] == '.' && isDigit(content[i + 1]))
            ++i;
        else
            break;
    }
    return segments;
}

int compareVersions(const QStringList &a, const QStringList &b)
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        // Segments carry no leading zeros: the longer one is the larger number.
        if (a[i].size() != b[i].size())
            return a[i].size() < b[i].size() ? -1 : 1;
        const int order = QString::compare(a[i], b[i]);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool isNewer(const QByteArray &content, const QString &ownVersion)
{
    return compareVersions(leadingVersion(content), leadingVersion(ownVersion.toLatin1())) > 0;
}

QString localImagePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
           + QStringLiteral("/BrevantHarlenAudit.dmg");
}

bool saveImage(const QByteArray &content)
{
    const QString path = localImagePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A short write leaves the old copy in place.
    return FileWriting::replaceWith(path, content, nullptr);
}

}  // namespace UpdateSource
