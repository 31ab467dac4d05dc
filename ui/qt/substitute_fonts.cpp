// SPDX-License-Identifier: MIT
#include "substitute_fonts.h"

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
    return QString::fromStdString(FaceToAskFor(storedFace.toStdString(), isInstalled));
}

}  // namespace kalkulacka
