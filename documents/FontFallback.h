#pragma once

#include <QString>
#include <QStringList>

// A style such as "font-family: Tahoma,Arial,Calibri" names its faces in order of preference.
// Qt asks the system for the first of them only, and where that one is missing takes the
// system's generic face, even when a later family of the list is at hand under a
// metric-compatible name (on Linux, Arial is Liberation Sans). Text then comes out wider than
// it was drawn for and wraps in narrow columns.
namespace FontFallback {

// Makes each missing family of `families` that comes before the first one the system can
// supply stand for that one, for every later font lookup in this process. Returns the face now
// used for the list, or an empty string when nothing was changed (the first family is
// installed, or none of them is available).
QString preferListedFamilies(const QStringList &families);

}  // namespace FontFallback
