// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kalkulacka {

// The face to ask the font database for, given a face stored in the window's
// description and the installed families (QFontDatabase::families()), by the
// rule of FaceToAskFor. A family matches in any letter case, and also where
// several foundries supply it and it is listed as "Family [Foundry]"; a
// stand-in so listed is asked for with its first foundry by name.
QString InstalledFaceFor(const QString& storedFace, const QStringList& installedFamilies);

// The weight to ask a stand-in face for in place of a bold stored face: the
// heaviest weight up to bold that the installed face offers (URW Gothic's
// heaviest is its Demi). Asked for a bold it lacks, the font engine would
// embolden the face itself, by a rule that changed between Qt releases.
QFont::Weight StandInBoldWeight(const QString& face);

}  // namespace kalkulacka
