#pragma once

#include <QPoint>
#include <QRect>
class QWidget;

namespace kalkulacka {

// Where a window of the given frame goes so that it lies wholly in the
// available area, moved by the least amount; a window larger than the area
// keeps its top-left corner in it.
QPoint LeastMoveOnto(const QRect& frame, const QRect& available);

// Moves the window onto the available area of the screen at its stored place
// (or of the primary screen when no screen is there).
void PlaceOnScreen(QWidget* window);

}  // namespace kalkulacka
