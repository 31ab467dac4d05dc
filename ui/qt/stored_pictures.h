// SPDX-License-Identifier: MIT
#pragma once
// Pictures of the stored description, decoded only as far as the window
// shows them (the background picture lies mostly left of it and below it).
// What an enlarged window can show besides is decoded when it is first
// enlarged.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace kalkulacka {

struct StoredPicture {
    QLabel* label;
    QString path;  // e.g. ":/images/background.jpg"
};

// Gives each label its picture, drawn where the whole picture would be drawn.
void ShowStoredPictures(QWidget* window, const QList<StoredPicture>& pictures);

}  // namespace kalkulacka
