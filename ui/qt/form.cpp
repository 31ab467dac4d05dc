// SPDX-License-Identifier: MIT
#include "form.h"

#include <QAbstractButton>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "application.h"
#include "form_builder.h"
#include "label_caption.h"
#include "screen_placement.h"
#include "window_accessibility.h"

namespace kalkulacka {

namespace {
// The resource is named ":/" plus FormResourceName of the class. When it cannot be opened, nullopt
// is passed and StoredFormDescription decides the result. The view of the document lasts only for
// this call, because the byte array is destroyed on return.
FormDescription StoredDescriptionOf(const FormDeclaration& declaration) {
    QFile stored(QStringLiteral(":/") +
                 QString::fromStdString(FormResourceName(declaration.ClassName)));
    if (!stored.open(QIODevice::ReadOnly)) return StoredFormDescription(std::nullopt, declaration);
    const QByteArray document = stored.readAll();
    return StoredFormDescription(std::string_view(document.constData(), document.size()),
                                 declaration);
}

// Num Lock and the keypad are no modifiers.
KeyModifiers ModifiersOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
}

// Only the four arrow keys map. Any other key gives nullopt, so eventFilter passes it on.
std::optional<ArrowKey> ArrowOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up: return ArrowKey::Up;
        case Qt::Key_Down: return ArrowKey::Down;
        case Qt::Key_Left: return ArrowKey::Left;
        case Qt::Key_Right: return ArrowKey::Right;
        default: return std::nullopt;
    }
}
}  // namespace

TForm::TForm(const FormDeclaration& declaration, std::string_view initialFocus, QWidget* parent)
    : QWidget(parent), description_(StoredDescriptionOf(declaration)) {
    // The behaviour is made from the same description before any widget exists. It is given View()
    // and the one application object.
    behaviour_ = std::make_unique<DescribedWindow>(description_, initialFocus, View(),
                                                   Application::Instance());
    // Each child is named after its component, so Named finds it among the direct children.
    BuildFromDescription(description_, this);
    PlaceOnScreen(this);
    PresentFormsAsWindows();
}

TForm::~TForm() = default;

void TForm::Start(DescribedWindow::ClickHandlers handlers) {
    // Handlers are bound before the widgets deliver events, so no click reaches the behaviour
    // without them. Start runs last.
    behaviour_->BindClickHandlers(std::move(handlers));
    DeliverEvents();
    behaviour_->Start();
}

void TForm::DeliverEvents() {
    // Every described component gets this form as its event filter, so its key presses reach
    // eventFilter.
    for (const ComponentDescription& component : description_.Components) {
        QWidget* widget = Named(component.Name);
        widget->installEventFilter(this);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The name is copied into the lambda, so each button reports its own component.
            connect(button, &QAbstractButton::clicked, this,
                    [this, name = component.Name] { behaviour_->Clicked(name); });
            // A radio button also reports toggled, which is emitted both when it is checked and
            // when it is unchecked.
            if (qobject_cast<QRadioButton*>(button))
                connect(button, &QAbstractButton::toggled, this, [this] { behaviour_->CheckChanged(); });
        }
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true withholds the key from the widget. Return and keypad Enter both count as
    // Enter.
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::string name = watched->objectName().toStdString();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return behaviour_->EnterPressed(name, ModifiersOf(key));
    if (const std::optional<ArrowKey> arrow = ArrowOf(key))
        return behaviour_->ArrowPressed(name, *arrow, ModifiersOf(key));
    return false;
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation changes are ignored while behaviour_ is still null.
    if (event->type() != QEvent::ActivationChange || !behaviour_) return;
    if (isActiveWindow()) {
        behaviour_->Activated();
    } else {
        const QWidget* focused = focusWidget();
        // On deactivation the behaviour gets the name of the widget that had the focus, or an
        // empty name when there is none.
        behaviour_->Deactivated(focused != nullptr ? focused->objectName().toStdString() : "");
    }
}

QWidget* TForm::Named(std::string_view name) const {
    // The explicit length is needed because a string_view need not end in a null character.
    return findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                               Qt::FindDirectChildrenOnly);
}

std::string TForm::EditText(std::string_view edit) const {
    // The named component must be a line edit. The casts in Caption, IsChecked and Check likewise
    // require a label or a radio button.
    return static_cast<QLineEdit*>(Named(edit))->text().toStdString();
}

std::string TForm::Caption(std::string_view label) const {
    return static_cast<QLabel*>(Named(label))->text().toStdString();
}

void TForm::SetCaption(std::string_view label, const std::string& caption) {
    // The label's own description entry is passed with the new caption.
    SetLabelCaption(static_cast<QLabel*>(Named(label)), *description_.Find(label),
                    QString::fromStdString(caption));
}

bool TForm::IsChecked(std::string_view radioButton) const {
    return static_cast<QRadioButton*>(Named(radioButton))->isChecked();
}

void TForm::Check(std::string_view radioButton) {
    static_cast<QRadioButton*>(Named(radioButton))->setChecked(true);
}

void TForm::SetTabStop(std::string_view radioButton, bool tabStop) {
    // StrongFocus takes the focus by Tab and by click. ClickFocus takes it only by click, so Tab
    // skips the button.
    Named(radioButton)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

// click() emits clicked, so the behaviour's Clicked runs as for a mouse click.
void TForm::Click(std::string_view button) { static_cast<QAbstractButton*>(Named(button))->click(); }

void TForm::Focus(std::string_view component) {
    QWidget* widget = Named(component);
    // Given back to the window's own focus widget when the window is
    // activated; otherwise moved as by the keyboard.
    widget->setFocus(widget == focusWidget() ? Qt::ActiveWindowFocusReason : Qt::TabFocusReason);
}

}  // namespace kalkulacka
