// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kalkulacka {

// The face to ask the font database for, given a face stored in the window's
// description and the installed families (QFontDatabase::families()), by the
// rule of FaceToAskFor. A family matches in any letter case, and also where
// several foundries supply it and it is listed as "Family [Foundry]".
QString InstalledFaceFor(const QString& storedFace, const QStringList& installedFamilies);

}  // namespace kalkulacka
