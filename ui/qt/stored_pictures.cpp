// SPDX-License-Identifier: MIT
#include "stored_pictures.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <utility>

#include "picture_part.h"

namespace kalkulacka {

namespace {
QRect RectOf(const Box& box) { return {box.Left, box.Top, box.Width, box.Height}; }
Box BoxOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The part of a picture, drawn at the label's top-left corner, that falls
// inside the label and inside a window of the given size (of any size when
// none is given), in the picture's own pixels.
QRect PartShown(const QLabel& label, const QSize& picture, std::optional<QSize> window) {
    std::optional<Extent> clientArea;
    if (window) clientArea = Extent{window->width(), window->height()};
    return RectOf(
        PicturePartShown(BoxOf(label.geometry()), {picture.width(), picture.height()}, clientArea));
}

void ShowPart(QLabel* label, QImageReader& reader, const QRect& part) {
    label->setContentsMargins(part.x(), part.y(), 0, 0);
    if (part.isEmpty()) {  // an empty clip would read as no clip at all
        label->setPixmap(QPixmap());
        return;
    }
    reader.setClipRect(part);
    label->setPixmap(QPixmap::fromImage(reader.read()));
}

// Most windows are never enlarged, so at first only the part of the picture
// inside the window is decoded (about half of what could ever be seen). The
// first time the window grows past that part, the rest that can ever be seen
// is decoded, once.
class RevealOnEnlargement : public QObject {
public:
    RevealOnEnlargement(QLabel* label, QString path, QSize picture, QRect shown)
        : QObject(label), label_(label), path_(std::move(path)), picture_(picture), shown_(shown) {
        label->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize || watched != label_->parentWidget()) return false;
        const QRect nowShown = PartShown(*label_, picture_, label_->parentWidget()->size());
        if (!Covers(BoxOf(shown_), BoxOf(nowShown))) {
            QImageReader reader(path_);
            ShowPart(label_, reader, PartShown(*label_, picture_, std::nullopt));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QLabel* label_;
    QString path_;
    QSize picture_;
    QRect shown_;
};
}  // namespace

void ShowStoredPictures(QWidget* window, const QList<StoredPicture>& pictures) {
    for (const StoredPicture& picture : pictures) {
        QLabel* label = picture.label;
        QImageReader reader(picture.path);
        const bool drawnAtCorner =
            label->alignment() == (Qt::AlignLeft | Qt::AlignTop) && !label->hasScaledContents();
        if (!drawnAtCorner || !reader.supportsOption(QImageIOHandler::ClipRect) ||
            label->parentWidget() != window) {
            label->setPixmap(QPixmap::fromImage(reader.read()));
            continue;
        }
        const QSize size = reader.size();
        const QRect shown = PartShown(*label, size, window->size());
        ShowPart(label, reader, shown);
        new RevealOnEnlargement(label, picture.path, size, shown);
    }
}

}  // namespace kalkulacka
