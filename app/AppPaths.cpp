#include "app/AppPaths.h"

#include <QCoreApplication>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
}  // namespace

namespace AppPaths {

QString applicationDir()
{
    const QString &dir = overrideDir();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void setApplicationDir(const QString &dir)
{
    overrideDir() = dir;
}

QString settingsPath()
{
    return applicationDir() + QStringLiteral("/Settings.ini");
}

QStringList catalogueDirs()
{
    return {applicationDir()};
}

}  // namespace AppPaths
