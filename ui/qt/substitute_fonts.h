#pragma once

#include <QString>

// Registers, once, the faces that stand in for the window's faces where
// these are not installed: "Bauhaus 93" by URW Gothic (a geometric face of
// the same spirit), "Adobe Gothic Std B" by DejaVu Sans.
void SubstituteMissingFaces();

// A face name beginning with "@" names the vertical-writing form of a face;
// the window writes horizontally, so the face without the mark is used.
QString FaceWithoutVerticalMark(const QString& face);
