// SPDX-License-Identifier: MIT
#include "stored_pictures.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <utility>

#include "geometry.h"
#include "picture_part.h"

namespace kalkulacka {

namespace {

// The part of a picture, drawn at the top-left corner of a label with that
// box, that falls inside the label and inside a window of the given size (of
// any size when none is given), in the picture's own pixels.
QRect PartShown(const QRect& box, const QSize& picture, std::optional<QSize> window) {
    std::optional<Extent> clientArea;
    if (window) clientArea = Extent{window->width(), window->height()};
    return RectOf(
        PicturePartShown(BoxOf(box), {picture.width(), picture.height()}, clientArea));
}

// The part, decoded; none when it is empty (an empty clip would read as no
// clip at all).
QImage ReadPart(QImageReader& reader, const QRect& part) {
    if (part.isEmpty()) return {};
    reader.setClipRect(part);
    return reader.read();
}

void ShowPart(QLabel* label, const QRect& part, QImage image) {
    label->setContentsMargins(part.x(), part.y(), 0, 0);
    label->setPixmap(QPixmap::fromImage(std::move(image)));  // without a copy
}

DecodedPicture ReadPicture(const QString& path, const QRect& box, const QSize& window) {
    DecodedPicture decoded{box, window, {}, {}, {}};
    QImageReader reader(path);
    if (!reader.supportsOption(QImageIOHandler::ClipRect)) {
        decoded.Image = reader.read();
        return decoded;
    }
    decoded.Size = reader.size();
    decoded.Part = PartShown(box, decoded.Size, window);
    decoded.Image = ReadPart(reader, decoded.Part);
    // The pixmap's format, for an opaque picture on any usual screen: the
    // conversion (from three bytes a pixel) is then done here, not by the
    // GUI thread making the pixmap.
    if (!decoded.Image.hasAlphaChannel()) decoded.Image.convertTo(QImage::Format_RGB32);
    return decoded;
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
        const QRect nowShown = PartShown(label_->geometry(), picture_, label_->parentWidget()->size());
        if (!Covers(BoxOf(shown_), BoxOf(nowShown))) {
            QImageReader reader(path_);
            const QRect all = PartShown(label_->geometry(), picture_, std::nullopt);
            ShowPart(label_, all, ReadPart(reader, all));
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

std::future<DecodedPicture> StartReadingPicture(const QString& path, const QRect& box,
                                                const QSize& window) {
    return std::async(std::launch::async, ReadPicture, path, box, window);
}

void ShowStoredPictures(QWidget* window, std::vector<StoredPicture> pictures) {
    for (StoredPicture& picture : pictures) {
        QLabel* label = picture.Label;
        if (label->alignment() != (Qt::AlignLeft | Qt::AlignTop) || label->hasScaledContents() ||
            label->parentWidget() != window) {  // any of the picture may show
            label->setPixmap(QPixmap::fromImage(QImageReader(picture.Path).read()));
            continue;
        }
        const bool started = picture.Reading.valid();
        DecodedPicture decoded;
        if (started) decoded = picture.Reading.get();
        if (!started || decoded.LabelBox != label->geometry() || decoded.WindowSize != window->size())
            decoded = ReadPicture(picture.Path, label->geometry(), window->size());
        if (!decoded.Size.isValid()) {  // read whole
            label->setPixmap(QPixmap::fromImage(std::move(decoded.Image)));
            continue;
        }
        ShowPart(label, decoded.Part, std::move(decoded.Image));
        new RevealOnEnlargement(label, picture.Path, decoded.Size, decoded.Part);
    }
}

}  // namespace kalkulacka
