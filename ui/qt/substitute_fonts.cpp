#include "substitute_fonts.h"

#include <algorithm>

namespace {
QString FaceWithoutVerticalMark(const QString& face) {
    return face.startsWith(QLatin1Char('@')) ? face.mid(1) : face;
}

QString StandIn(const QString& face) {
    if (face == QLatin1String("Bauhaus 93")) return QStringLiteral("URW Gothic");
    if (face == QLatin1String("Adobe Gothic Std B")) return QStringLiteral("DejaVu Sans");
    return face;  // left to the toolkit's own fallback
}

// A family that several foundries supply is listed as "Family [Foundry]".
bool IsInstalled(const QString& face, const QStringList& installedFamilies) {
    const QString withFoundry = face + QLatin1String(" [");
    return std::any_of(installedFamilies.begin(), installedFamilies.end(),
                       [&](const QString& family) {
                           return family.compare(face, Qt::CaseInsensitive) == 0 ||
                                  family.startsWith(withFoundry, Qt::CaseInsensitive);
                       });
}
}  // namespace

QString InstalledFaceFor(const QString& storedFace, const QStringList& installedFamilies) {
    const QString face = FaceWithoutVerticalMark(storedFace);
    return IsInstalled(face, installedFamilies) ? face : StandIn(face);
}
