// SPDX-License-Identifier: MIT
#include "form.h"

#include <QAbstractButton>
#include <QFile>

#include "application.h"
#include "error_report.h"
#include "form_builder.h"
#include "screen_placement.h"

namespace kalkulacka {

bool RequireDerivedFormResource = false;

TForm::TForm(const FormDeclaration& declaration, QWidget* parent) : QWidget(parent) {
    const QString className = QString::fromUtf8(declaration.ClassName);
    QFile stored(QStringLiteral(":/") + className.toUpper());
    if (!stored.open(QIODevice::ReadOnly)) {
        if (RequireDerivedFormResource)
            throw EResNotFound(FormResourceNotFoundMessage(declaration.ClassName));
        return;
    }
    const QByteArray document = stored.readAll();
    description_ = ReadFormDescription(std::string_view(document.constData(), document.size()),
                                       declaration);
    BuildFromDescription(description_, this);
    PlaceOnScreen(this);
}

void TForm::ConnectStoredEvents(const std::map<std::string, ClickHandler, std::less<>>& handlers) {
    for (const ComponentDescription& component : description_.Components) {
        if (component.OnClick.empty()) continue;
        const std::string where =
            "Invalid description of " + description_.ClassName + ": <widget name=\"" + component.Name + "\">: ";
        const auto handler = handlers.find(component.OnClick);
        if (handler == handlers.end())
            throw EDescriptionError(where + description_.ClassName + " has no handler " +
                                    component.OnClick);
        auto* button = findChild<QAbstractButton*>(QString::fromStdString(component.Name),
                                                   Qt::FindDirectChildrenOnly);
        if (button == nullptr) throw EDescriptionError(where + "only a button is clicked");
        connect(button, &QAbstractButton::clicked, this, [run = handler->second, button] {
            // The error is caught here, where the click is delivered, so that it
            // never unwinds through the toolkit's own code.
            try {
                run(button);
            } catch (...) {
                Application::Instance()->HandleException(std::current_exception());
            }
        });
    }
}

}  // namespace kalkulacka
