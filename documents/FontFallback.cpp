#include "documents/FontFallback.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace FontFallback {

namespace {

// The face the system gives for `family`: the family itself when installed, the system's own
// substitute for it (an alias such as Arial -> Liberation Sans), or empty when it would only
// fall back to its generic face.
QString faceFor(const QString &family)
{
    if (QFontDatabase().hasFamily(family))
        return family;
    const QString genericFace = QFontInfo(QFont(QStringLiteral("no such family, generic face"))).family();
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QString face = QFontInfo(font).family();
    return face.compare(genericFace, Qt::CaseInsensitive) != 0 ? face : QString();
}

}  // namespace

QString preferListedFamilies(const QStringList &families)
{
    QStringList missing;
    for (const QString &family : families) {
        if (QFontDatabase().hasFamily(family) && missing.isEmpty())
            return QString();  // the first choice is installed: Qt finds it
        const QString face = faceFor(family);
        if (face.isEmpty()) {
            missing << family;
            continue;
        }
        for (const QString &name : missing)
            if (!QFont::substitutes(name).contains(face, Qt::CaseInsensitive))
                QFont::insertSubstitution(name, face);
        return missing.isEmpty() ? QString() : face;
    }
    return QString();
}

}  // namespace FontFallback
