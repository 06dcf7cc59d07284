#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// Where updates come from and what they are worth: the update server's two files, the
// version comparison and the local copy of the update image. No network and no widgets here.
namespace UpdateSource {

// The server used while Settings.ini names none. The host cannot resolve, so a fresh
// installation checks nothing and stays silent.
inline constexpr char DefaultServer[] = "ftp://updates.brevant-harlen.invalid";

// Base URL of the update server from the "UpdateServer" setting, for example
// "ftp://user:password@host:port"; read afresh on every call. The credentials live only in
// the settings file: the URLs below carry them and must never be shown or logged.
QString serverSetting();

// The base URL with `path` appended ("/updateHarlenAuditMac", "/BrevantHarlenAudit.dmg").
// A base that is not an absolute ftp, http or https URL gives an invalid URL, which a
// request reports as an error like any unreachable server.
QUrl fileUrl(const QString &base, const QString &path);
QUrl versionFileUrl();  // of the current setting
QUrl imageUrl();        // of the current setting

// The leading version number of a version file as its decimal segments, leading zeros
// dropped ("01" is "1"). The content is Latin-1 up to its first NUL byte; the number ends at
// the first character that is neither a digit nor a dot followed by a digit. A text that does
// not start with a digit gives an empty list.
QStringList leadingVersion(const QByteArray &content);

// Segment by segment as unsigned decimals of any length, the first difference decides; when
// one is a prefix of the other the longer is higher; the empty version is lower than any
// other. Returns -1, 0 or 1.
int compareVersions(const QStringList &a, const QStringList &b);

// Whether the version file's content names a version strictly higher than `ownVersion`.
bool isNewer(const QByteArray &content, const QString &ownVersion);

// The update image's place in the user's Downloads folder.
QString localImagePath();

// Writes `content` to localImagePath() through a temporary file that replaces the old copy
// only when every byte is on disk. False when the folder cannot be made or written, or the
// write falls short; the old copy is then untouched and nothing else is left behind.
bool saveImage(const QByteArray &content);

}  // namespace UpdateSource
