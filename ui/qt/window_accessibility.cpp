// SPDX-License-Identifier: MIT
#include "window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "form.h"

namespace kalkulacka {

namespace {
QAccessibleInterface* FormAsWindow(const QString& className, QObject* object) {
    auto* form = qobject_cast<TForm*>(object);
    // Asked first with the object's own class name; other widgets and the
    // base classes' names are left to Qt.
    if (form == nullptr || !form->isWindow() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}
}  // namespace

void PresentFormsAsWindows() {
    static const bool installed = [] {
        QAccessible::installFactory(&FormAsWindow);
        return true;
    }();
    (void)installed;
}

}  // namespace kalkulacka
