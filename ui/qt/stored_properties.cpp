/*
 * Applies the dynamic properties of a loaded window's description to the window and its direct
 * children. The window's color sets its background. Each child gets a font and a text colour, and
 * then kind-specific adjustments for labels, radio buttons and line edits. Finally the children
 * are restacked. The installed font families are read once and shared by every child's font
 * lookup.
 */
#include "stored_properties.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "label_caption.h"
#include "substitute_fonts.h"

namespace {
// A nullopt result means the caller leaves the palette as it is. clWindow follows the given
// palette's Base colour, so it changes with the desktop; the other names are fixed RGB colours.
std::optional<QColor> NamedColour(const QString& name, const QPalette& palette) {
    if (name == QLatin1String("clWindow")) return palette.color(QPalette::Base);
    if (name == QLatin1String("clRed")) return QColor(255, 0, 0);
    if (name == QLatin1String("clLime")) return QColor(0, 255, 0);
    if (name == QLatin1String("clBlue")) return QColor(0, 0, 255);
    return std::nullopt;  // clDefault and anything unknown: the system's colour
}

// Without setAutoFillBackground a child widget does not paint its palette's background, and the
// colour set here would not show.
void FillWith(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Widgets without a fontHeight property keep their font. The sign is dropped, so -29 gives a 29 px
// font. The first family of the current font is replaced by the face InstalledFaceFor picks.
void ApplyFont(QWidget* widget, const QStringList& installedFamilies) {
    const QVariant height = widget->property("fontHeight");
    if (!height.isValid()) return;
    QFont font = widget->font();
    font.setFamilies({InstalledFaceFor(font.families().value(0), installedFamilies)});
    font.setPixelSize(qAbs(height.toInt()));
    widget->setFont(font);
}

// Both roles are set because labels draw their text in WindowText and buttons draw it in
// ButtonText.
void ApplyTextColour(QWidget* widget) {
    const std::optional<QColor> colour =
        NamedColour(widget->property("color").toString(), widget->palette());
    if (!colour) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, *colour);
    palette.setColor(QPalette::ButtonText, *colour);
    widget->setPalette(palette);
}

bool IsOnBackground(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr;
}
// The components that sit on the window's background (the picture and the
// labels) go beneath the controls, keeping their stored order among themselves.
void StackControlsAboveLabels(QWidget* window) {
    // Each raise() puts one widget on top. Raising every label in list order, and then every other
    // widget, leaves all labels beneath the controls, with each group keeping its order.
    const QList<QWidget*> components = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : components)
        if (IsOnBackground(widget)) widget->raise();
    for (QWidget* widget : components)
        if (!IsOnBackground(widget)) widget->raise();
}
}  // namespace

void ApplyStoredProperties(QWidget* window) {
    const QStringList installedFamilies = QFontDatabase::families();
    const QColor windowColour = window->palette().color(QPalette::Base);
    if (const std::optional<QColor> background =
            NamedColour(window->property("color").toString(), window->palette()))
        FillWith(window, *background);

    // Only direct children are visited; widgets nested deeper keep their stored look.
    for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ApplyFont(widget, installedFamilies);
        ApplyTextColour(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setWordWrap(false);
            label->setAutoFillBackground(!label->property("transparent").toBool());
            // A label with an empty caption keeps its stored box even when autoSize is set.
            if (label->property("autoSize").toBool() && !label->text().isEmpty())
                FitToCaption(label);
        } else if (auto* radioButton = qobject_cast<QRadioButton*>(widget)) {
            // Radio buttons and edits are filled with the Base colour taken above, which is the
            // same colour clWindow names.
            FillWith(radioButton, windowColour);
            radioButton->adjustSize();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            FillWith(edit, windowColour);
            // The edit keeps its stored width and takes only the height its font needs.
            edit->resize(edit->width(), edit->sizeHint().height());
        }
    }
    // Runs after the loop, once every child exists with its final size.
    StackControlsAboveLabels(window);
}
