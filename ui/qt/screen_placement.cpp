#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "window_on_screen.h"

namespace kalkulacka {

QPoint LeastMoveOnto(const QRect& frame, const QRect& available) {
    const Box placed = PlacedInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                    {available.x(), available.y(), available.width(), available.height()});
    return {placed.Left, placed.Top};
}

void PlaceOnScreen(QWidget* window) {
    const QRect stored = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(stored.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // The place is that of the frame; before the window is shown its frame is
    // its client area, and the window system adds its border to that.
    window->move(screen != nullptr ? LeastMoveOnto(stored, screen->availableGeometry())
                                   : stored.topLeft());
}

}  // namespace kalkulacka
