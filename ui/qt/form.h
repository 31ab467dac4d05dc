// SPDX-License-Identifier: MIT
#pragma once
// The base of every window: a window creates itself from the stored
// description named after its class (":/TKALKULACKA" for TKalkulacka).

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "form_description.h"

namespace kalkulacka {

// When set, creating a window class without a stored description throws
// EResNotFound instead of giving an empty window. Set once at start-up.
extern bool RequireDerivedFormResource;

class TForm : public QWidget {
    Q_OBJECT
protected:
    // Reads the description of the declared class and builds the window from
    // it, placed on the screen. Throws EResNotFound (see
    // RequireDerivedFormResource) or EDescriptionError.
    explicit TForm(const FormDeclaration& declaration, QWidget* parent = nullptr);

    using ClickHandler = std::function<void(QObject* Sender)>;
    // Wires each button's click to the handler its description names; throws
    // EDescriptionError for a name the class has no handler of.
    void ConnectStoredEvents(const std::map<std::string, ClickHandler, std::less<>>& handlers);

    // The component of that name and kind; the description holds every
    // component the class declares.
    template <class Widget>
    Widget* Component(const char* name) const {
        auto* widget = findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(widget != nullptr);
        return widget;
    }

private:
    FormDescription description_;
};

}  // namespace kalkulacka
