#pragma once
// Pictures of the stored description. The loader would decode each picture
// whole; here they are taken out of the description before loading and
// decoded afterwards only as far as the window shows them (the background
// picture lies mostly left of it and below it). What an enlarged window can
// show besides is decoded when it is first enlarged.

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

struct StoredPicture {
    QString widgetName;
    QString path;
};

// The description without its "pixmap" properties; these go to pictures.
QByteArray WithoutPictures(const QByteArray& description, QList<StoredPicture>& pictures);

// Gives each named label of the window its picture, drawn where the whole
// picture would be drawn.
void ShowStoredPictures(QWidget* window, const QList<StoredPicture>& pictures);
