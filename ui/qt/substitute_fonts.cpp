// SPDX-License-Identifier: MIT
#include "substitute_fonts.h"

#include <QFontDatabase>
#include <algorithm>

#include "font_faces.h"

namespace kalkulacka {

QString InstalledFaceFor(const QString& storedFace, const QStringList& installedFamilies) {
    const auto isInstalled = [&](std::string_view name) {
        const QString face = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        const QString withFoundry = face + QLatin1String(" [");
        return std::any_of(installedFamilies.begin(), installedFamilies.end(),
                           [&](const QString& family) {
                               return family.compare(face, Qt::CaseInsensitive) == 0 ||
                                      family.startsWith(withFoundry, Qt::CaseInsensitive);
                           });
    };
    const QString face = QString::fromStdString(FaceToAskFor(storedFace.toStdString(), isInstalled));
    if (IsStoredFace(storedFace.toStdString(), face.toStdString())) return face;
    // A stand-in that several foundries supply (Debian's URW fonts come as
    // OpenType and as Type 1, each with its own outlines and hinting) is
    // asked for from one of them, the first by name: left to the database,
    // the choice follows the order the files happen to be listed in, which
    // differs between systems.
    QStringList fromFoundries;
    const QString withFoundry = face + QLatin1String(" [");
    for (const QString& family : installedFamilies)
        if (family.startsWith(withFoundry, Qt::CaseInsensitive)) fromFoundries.append(family);
    if (fromFoundries.isEmpty()) return face;
    fromFoundries.sort(Qt::CaseInsensitive);
    return fromFoundries.front();
}

QFont::Weight StandInBoldWeight(const QString& face) {
    int heaviest = 0;
    for (const QString& style : QFontDatabase::styles(face)) {
        const int weight = QFontDatabase::weight(face, style);
        if (weight <= QFont::Bold && weight > heaviest) heaviest = weight;
    }
    return heaviest > QFont::Medium ? static_cast<QFont::Weight>(heaviest) : QFont::Bold;
}

}  // namespace kalkulacka
