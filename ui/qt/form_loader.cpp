#include "form_loader.h"

#include <QUiLoader>
#include <QWidget>

namespace {
// Builds the description's top-level widget as the given window itself.
class IntoWindowLoader : public QUiLoader {
public:
    explicit IntoWindowLoader(QWidget* window) : window_(window) { clearPluginPaths(); }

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
}  // namespace

void LoadStoredDescription(QIODevice& description, QWidget* window) {
    IntoWindowLoader loader(window);
    loader.load(&description, nullptr);
}
