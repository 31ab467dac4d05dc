// SPDX-License-Identifier: MIT
#include "screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "geometry.h"
#include "window_on_screen.h"

namespace kalkulacka {

QPoint LeastMoveOnto(const QPoint& framePosition, const QSize& clientSize, const QMargins& frame,
                     const QRect& available) {
    const Box placed = PlacedInside(
        FrameAround(framePosition.x(), framePosition.y(), {clientSize.width(), clientSize.height()},
                    {frame.left(), frame.top(), frame.right(), frame.bottom()}),
        BoxOf(available));
    return {placed.Left, placed.Top};
}

namespace {
// The frame the window system has reported so far; none before the window
// has a native window.
QMargins KnownFrame(const QWidget* window) {
    const QWindow* native = window->windowHandle();
    return native != nullptr ? native->frameMargins() : QMargins();
}

// Moves the window (whose pos() is its frame's top-left corner) by the least
// amount that brings its frame, as far as it is known, onto the screen.
void PlaceKnownFrame(QWidget* window) {
    const QPoint framePosition = window->pos();
    QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QPoint placed = LeastMoveOnto(framePosition, window->size(), KnownFrame(window),
                                        screen->availableGeometry());
    if (placed != framePosition) window->move(placed);
}

// Places the window again when the window system first tells the size of
// its frame: as it is shown, or (under a window manager that adds the frame
// after showing) when the frame appears. Then it leaves the window where the
// user puts it.
class PlaceWhenFrameKnown : public QObject {
public:
    explicit PlaceWhenFrameKnown(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                if (!KnownFrame(window_).isNull()) {
                    window_->removeEventFilter(this);
                    PlaceKnownFrame(window_);
                    deleteLater();
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    QWidget* window_;
};
}  // namespace

void PlaceOnScreen(QWidget* window) {
    PlaceKnownFrame(window);
    if (KnownFrame(window).isNull()) new PlaceWhenFrameKnown(window);
}

}  // namespace kalkulacka
