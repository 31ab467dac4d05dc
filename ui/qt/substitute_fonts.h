#pragma once

#include <QString>
#include <QStringList>

// The face to ask the font database for, given a face stored in the window's
// description and the installed families (QFontDatabase::families()). A name
// beginning with "@" names the vertical-writing form of a face; the window
// writes horizontally, so the face without the mark is used. Where that face
// is not installed, a face of the same spirit stands in: "Bauhaus 93" by URW
// Gothic (geometric), "Adobe Gothic Std B" by DejaVu Sans (bold sans). The
// stand-in is asked for directly because a request for a face that is not
// installed makes the toolkit rank every installed face as a fallback, which
// costs a tenth of the start-up.
QString InstalledFaceFor(const QString& storedFace, const QStringList& installedFamilies);
