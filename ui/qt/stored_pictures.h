// SPDX-License-Identifier: MIT
#pragma once
// Pictures of the stored description, decoded only as far as the window
// shows them (the background picture lies mostly left of it and below it).
// What an enlarged window can show besides is decoded when it is first
// enlarged. The first part is decoded on another thread while the window's
// controls are made: of the time to the first frame, decoding it takes about
// a quarter of what the fonts and the controls take.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

class QLabel;
class QWidget;

namespace kalkulacka {

// What the reading of a picture for a label's box in a window gave.
struct DecodedPicture {
    QRect LabelBox;    // the label's box and
    QSize WindowSize;  // the window's size it was decoded for
    QSize Size;        // the whole picture's; invalid when read whole (its reader cannot clip)
    QRect Part;        // the part decoded, in the picture's own pixels
    QImage Image;
};

// Starts decoding, on another thread, the part of the picture at path that a
// window of that size shows in a label with that box.
std::future<DecodedPicture> StartReadingPicture(const QString& path, const QRect& box,
                                                const QSize& window);

struct StoredPicture {
    QLabel* Label;
    QString Path;  // e.g. ":/images/background.jpg"
    // Started for the label's box and the window's size, or none. Taken when
    // the label and the window still have them; otherwise the part is decoded
    // again.
    std::future<DecodedPicture> Reading;
};

// Gives each label its picture, drawn where the whole picture would be drawn.
void ShowStoredPictures(QWidget* window, std::vector<StoredPicture> pictures);

}  // namespace kalkulacka
