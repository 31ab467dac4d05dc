#include "form.h"

#include <QAbstractButton>
#include <QFile>
#include <QMetaMethod>

#include "application.h"
#include "error_report.h"
#include "form_loader.h"
#include "screen_placement.h"
#include "stored_properties.h"

bool RequireDerivedFormResource = false;

TForm::TForm(const QMetaObject& formClass, QWidget* parent) : QWidget(parent) {
    const QString className = QString::fromLatin1(formClass.className());
    QFile description(QStringLiteral(":/") + className.toUpper());
    if (!description.open(QIODevice::ReadOnly)) {
        if (RequireDerivedFormResource)
            throw EResNotFound(FormResourceNotFoundMessage(className.toStdString()));
        return;
    }
    LoadStoredDescription(description, this);
    ApplyStoredProperties(this);
    ConnectStoredEvents(formClass);
    PlaceOnScreen(this);
}

void TForm::ConnectStoredEvents(const QMetaObject& formClass) {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QByteArray handlerName = button->property("onClick").toByteArray();
        if (handlerName.isEmpty()) continue;
        const int index = formClass.indexOfMethod(handlerName + "(QObject*)");
        if (index < 0) continue;
        const QMetaMethod handler = formClass.method(index);
        connect(button, &QAbstractButton::clicked, this, [this, handler, button] {
            // The error is caught here, where the click is delivered, so that it
            // never unwinds through the toolkit's own code.
            try {
                handler.invoke(this, Qt::DirectConnection, Q_ARG(QObject*, button));
            } catch (...) {
                Application::Instance()->HandleException(std::current_exception());
            }
        });
    }
}
