#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
int LeastMove(int start, int length, int areaStart, int areaLength) {
    const int highestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, highestStart));
}
}  // namespace

QPoint LeastMoveOnto(const QRect& frame, const QRect& available) {
    return {LeastMove(frame.x(), frame.width(), available.x(), available.width()),
            LeastMove(frame.y(), frame.height(), available.y(), available.height())};
}

void PlaceOnScreen(QWidget* window) {
    const QRect stored = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(stored.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // The place is that of the frame; before the window is shown its frame is
    // its client area, and the window system adds its border to that.
    window->resize(stored.size());
    window->move(screen != nullptr ? LeastMoveOnto(stored, screen->availableGeometry())
                                   : stored.topLeft());
}
