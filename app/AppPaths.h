#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files.
//
// A build folder or a portable copy keeps Settings.ini and the translation catalogues next to
// the executable, as it always has. An installed copy (the executable has the package's data
// folder beside it, see installedDataDir()) or a copy in a folder this account may not write
// keeps Settings.ini in the user's configuration folder instead; an installed copy finds the
// catalogues in its data folder. Tests point the application directory at a folder of their own.
namespace AppPaths {

QString applicationDir();
void setApplicationDir(const QString &dir);  // empty restores the executable's directory

// The package's data folder as installed next to the executable's folder:
// applicationDir() + "/../share/brevant-harlen-audit", made absolute.
QString installedDataDir();

// Whether Settings.ini lives in applicationDir(): true when that folder is writable and is not
// the executable's folder of an installed copy (where even root must not leave files).
bool keepsFilesInApplicationDir();

// The folder of Settings.ini: applicationDir() when keepsFilesInApplicationDir(), otherwise
// "brevant-harlen-audit" in the user's configuration folder (QStandardPaths, normally
// ~/.config), which QSettings creates on the first write.
QString settingsDir();
QString settingsPath();  // settingsDir() + "/Settings.ini"

// Folders holding the translation catalogues, in the order they are searched: applicationDir()
// first, then the installed data folder's "translations", then the toolkit's own folder, where
// the system's Qt keeps its "qt_LL.qm" (an installed copy ships only the program's catalogues).
QStringList catalogueDirs();

}  // namespace AppPaths
