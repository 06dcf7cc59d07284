#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files: Settings.ini and the translation catalogues live
// next to the executable. Tests point the application directory at a folder of their own.
namespace AppPaths {

QString applicationDir();
void setApplicationDir(const QString &dir);  // empty restores the executable's directory
QString settingsPath();                      // applicationDir() + "/Settings.ini"
// Folders holding the translation catalogues, in the order they are searched: applicationDir()
// first.
QStringList catalogueDirs();

}  // namespace AppPaths
