#include "stored_pictures.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QByteArray WithoutPictures(const QByteArray& description, QList<StoredPicture>& pictures) {
    QByteArray result;
    QXmlStreamReader reader(description);
    QXmlStreamWriter writer(&result);
    QStack<QString> widgets;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("property") &&
            reader.attributes().value(QLatin1String("name")) == QLatin1String("pixmap")) {
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("pixmap"))
                    pictures.append(
                        {widgets.isEmpty() ? QString() : widgets.top(), reader.readElementText()});
                else
                    reader.skipCurrentElement();
            }
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("widget"))
            widgets.push(reader.attributes().value(QLatin1String("name")).toString());
        if (reader.isEndElement() && reader.name() == QLatin1String("widget") && !widgets.isEmpty())
            widgets.pop();
        writer.writeCurrentToken(reader);
    }
    return result;
}

namespace {
// The part of a picture drawn at the label's top-left corner that falls
// inside both the label and the window's area right of and below its origin.
QRect VisiblePart(const QLabel& label, const QSize& picture) {
    const QRect insideWindow(-label.x(), -label.y(), picture.width(), picture.height());
    return insideWindow.intersected(label.rect()).intersected(QRect(QPoint(0, 0), picture));
}
}  // namespace

void ShowStoredPictures(QWidget* window, const QList<StoredPicture>& pictures) {
    for (const StoredPicture& picture : pictures) {
        auto* label = window->findChild<QLabel*>(picture.widgetName);
        if (label == nullptr) continue;
        QImageReader reader(picture.path);
        const bool drawnAtCorner =
            label->alignment() == (Qt::AlignLeft | Qt::AlignTop) && !label->hasScaledContents();
        if (drawnAtCorner && reader.supportsOption(QImageIOHandler::ClipRect)) {
            const QRect visible = VisiblePart(*label, reader.size());
            reader.setClipRect(visible);
            label->setContentsMargins(visible.x(), visible.y(), 0, 0);
        }
        label->setPixmap(QPixmap::fromImage(reader.read()));
    }
}
