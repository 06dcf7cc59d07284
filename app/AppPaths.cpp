/*
 * Works out where the program finds its data and keeps its settings. The application directory can
 * be overridden, and everything else is derived from it. When that directory is writable and has
 * no installed data directory beside it, settings stay next to the executable. Otherwise they go
 * to the user's configuration location.
 */
#include "app/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

// Must match the install rules (packaging/CMakeLists.txt): the executable in <prefix>/bin, the
// data in <prefix>/share/brevant-harlen-audit.
constexpr char DataDirFromApplicationDir[] = "../share/brevant-harlen-audit";
constexpr char UserConfigFolder[] = "brevant-harlen-audit";

QString &overrideDir()
{
    // Empty until setApplicationDir is called, and an empty value means the executable's own
    // directory is used.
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

QString installedDataDir()
{
    // The relative path is resolved against the application directory and cleaned, so the result
    // has no ".." left in it.
    return QDir::cleanPath(QDir(applicationDir()).absoluteFilePath(QLatin1String(DataDirFromApplicationDir)));
}

bool keepsFilesInApplicationDir()
{
    return QFileInfo(applicationDir()).isWritable() && !QFileInfo(installedDataDir()).isDir();
}

QString settingsDir()
{
    if (keepsFilesInApplicationDir())
        return applicationDir();
    // Without the portable layout, settings go into a folder under the platform's generic
    // configuration location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(UserConfigFolder);
}

QString settingsPath()
{
    return settingsDir() + QStringLiteral("/Settings.ini");
}

QStringList catalogueDirs()
{
    // The order is the application directory, then the installed translations, then Qt's own
    // translations.
    return {applicationDir(), installedDataDir() + QStringLiteral("/translations"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}

}  // namespace AppPaths
