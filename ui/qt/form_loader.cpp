#include "form_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <optional>

#include "stored_pictures.h"

namespace {
// Builds the description's top-level widget as the given window itself.
class IntoWindowLoader : public QUiLoader {
public:
    explicit IntoWindowLoader(QWidget* window) : window_(window) {}

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        if (parent == nullptr && !rootCreated_) {
            rootCreated_ = true;
            window_->setObjectName(name);
            return window_;
        }
        return QUiLoader::createWidget(className, parent, name);
    }

private:
    QWidget* window_;
    bool rootCreated_ = false;
};
// The loader gives a top-level widget only the size of its stored geometry;
// the place is read here. The first rectangle in the description is the
// geometry of its top-level widget.
std::optional<QRect> StoredGeometry(const QByteArray& description) {
    QXmlStreamReader reader(description);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("rect")) continue;
        QRect rect;
        while (reader.readNextStartElement()) {
            const int value = reader.readElementText().toInt();
            if (reader.name() == QLatin1String("x"))
                rect.moveLeft(value);
            else if (reader.name() == QLatin1String("y"))
                rect.moveTop(value);
            else if (reader.name() == QLatin1String("width"))
                rect.setWidth(value);
            else if (reader.name() == QLatin1String("height"))
                rect.setHeight(value);
        }
        return rect;
    }
    return std::nullopt;
}
}  // namespace

void LoadStoredDescription(QIODevice& description, QWidget* window) {
    const QByteArray content = description.readAll();
    QList<StoredPicture> pictures;
    QBuffer buffer;
    buffer.setData(WithoutPictures(content, pictures));
    buffer.open(QIODevice::ReadOnly);
    // The loader would load every Designer widget plugin installed (one of
    // them pulls in the whole of Qt Quick) as it is constructed; the window
    // is made of standard widgets only, so it is constructed with no library
    // path to search.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    IntoWindowLoader loader(window);
    QCoreApplication::setLibraryPaths(libraryPaths);
    loader.clearPluginPaths();
    loader.load(&buffer, nullptr);
    if (const std::optional<QRect> geometry = StoredGeometry(content))
        window->setGeometry(*geometry);
    ShowStoredPictures(window, pictures);
}
