// SPDX-License-Identifier: MIT
#include "form_builder.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "component_layout.h"
#include "described_window.h"
#include "font_faces.h"
#include "geometry.h"
#include "stored_pictures.h"
#include "substitute_fonts.h"

namespace kalkulacka {

namespace {
// Keyed by the component's name.
using PictureReadings = std::map<std::string, std::future<DecodedPicture>, std::less<>>;

QColor ColourOf(NamedColour colour) {
    const RgbColour value = DesignedValueOf(colour);
    return {value.Red, value.Green, value.Blue};
}

// The window's own palette, whatever the desktop's (see DesignedValueOf): the
// style's light one with the designed window colour where controls fill
// (the window itself and the radio buttons are filled with it as stored)
// and the designed text colour. Set on the
// window, not on the application, so that a report box follows the desktop
// as any dialog does.
QPalette DesignedPalette(const QWidget& window) {
    QPalette palette = window.style()->standardPalette();
    // A style whose own palette follows a dark desktop: the light one made
    // from the light grey of a button's face.
    if (palette.color(QPalette::Window).lightness() < 128)
        palette = QPalette(QColor(239, 239, 239));
    const QColor windowColour = ColourOf(NamedColour::clWindow);
    const QColor text = ColourOf(NamedColour::clDefault);
    palette.setColor(QPalette::Base, windowColour);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

void FillWith(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetFont(QWidget* widget, const FontDescription& stored, const QStringList& installedFamilies) {
    QFont font = widget->font();
    const QString face = InstalledFaceFor(QString::fromStdString(stored.Face), installedFamilies);
    font.setFamilies({face});
    if (stored.PixelSize() != 0) font.setPixelSize(stored.PixelSize());
    font.setBold(stored.Bold);
    if (stored.Bold && !IsStoredFace(stored.Face, face.toStdString())) font.setWeight(StandInBoldWeight(face));
    font.setItalic(stored.Italic);
    widget->setFont(font);
}

QWidget* Create(const ComponentDescription& component, QWidget* window) {
    const QString text = QString::fromStdString(component.Text);
    switch (component.Kind) {
        case ComponentKind::RadioButton:
            return new QRadioButton(text, window);
        case ComponentKind::Edit:
            return new QLineEdit(text, window);
        case ComponentKind::Button:
            return new QPushButton(text, window);
        case ComponentKind::Picture:
        case ComponentKind::Label:
            break;
    }
    auto* label = new QLabel(text, window);
    label->setWordWrap(false);
    return label;
}

// The room a push button's caption needs: its text with the style's margin
// and frame on each side. Not its size hint, which adds the style's own
// least width.
Extent ButtonCaptionNeeds(const QPushButton& button) {
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const QStyle& style = *button.style();
    const int around = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                       2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return {text.width() + around, text.height() + around};
}

Extent NaturalSize(const QWidget& widget, ComponentKind kind) {
    if (kind == ComponentKind::Button)
        return ButtonCaptionNeeds(static_cast<const QPushButton&>(widget));
    return ExtentOf(widget.sizeHint());
}

// The fill and size each kind takes (see component_layout.h), and the
// picture the picture shows.
void ApplyKindProperties(QWidget* widget, const ComponentDescription& component,
                         const QColor& windowColour, PictureReadings& readings,
                         std::vector<StoredPicture>& pictures) {
    if (FillOf(component) == ComponentFill::WindowColour) FillWith(widget, windowColour);
    widget->setGeometry(RectOf(SizedBox(component, component.Bounds, component.Text,
                                        [&] { return NaturalSize(*widget, component.Kind); })));
    if (component.Kind == ComponentKind::Picture) {
        auto* label = static_cast<QLabel*>(widget);
        // At its natural size from the box's top-left corner.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const auto reading = readings.find(component.Name);
        pictures.push_back({label, QString::fromStdString(component.Picture),
                            reading != readings.end() ? std::move(reading->second)
                                                      : std::future<DecodedPicture>()});
    }
}

QWidget* CreateComponent(const ComponentDescription& component, QWidget* window,
                         const QStringList& installedFamilies) {
    QWidget* widget = Create(component, window);
    widget->setObjectName(QString::fromStdString(component.Name));
    const Box& box = component.Bounds;
    widget->setGeometry(box.Left, box.Top, box.Width, box.Height);
    if (!component.AccessibleName.empty())
        widget->setAccessibleName(QString::fromStdString(component.AccessibleName));
    if (!component.AccessibleDescription.empty())
        widget->setAccessibleDescription(QString::fromStdString(component.AccessibleDescription));
    if (component.Font) SetFont(widget, *component.Font, installedFamilies);
    if (component.Colour) SetTextColour(widget, ColourOf(*component.Colour));
    return widget;
}

// Each picture's decoding, started before the controls are made, for its
// stored box in a window of the stored size.
PictureReadings StartReadingPictures(const FormDescription& description) {
    PictureReadings readings;
    const QSize window(description.Bounds.Width, description.Bounds.Height);
    for (const ComponentDescription& component : description.Components) {
        if (component.Kind != ComponentKind::Picture) continue;
        const Box& box = component.Bounds;
        readings.emplace(component.Name,
                         StartReadingPicture(QString::fromStdString(component.Picture),
                                             QRect(box.Left, box.Top, box.Width, box.Height),
                                             window));
    }
    return readings;
}

void ApplyTabOrder(const FormDescription& description, QWidget* window) {
    QWidget* previous = nullptr;
    for (const std::string& name : description.TabOrder()) {
        auto* next = window->findChild<QWidget*>(QString::fromStdString(name),
                                                 Qt::FindDirectChildrenOnly);
        if (previous != nullptr) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}
}  // namespace

void BuildFromDescription(const FormDescription& description, QWidget* window) {
    window->setObjectName(QString::fromStdString(description.Name));
    window->setWindowTitle(QString::fromStdString(description.Caption));
    const Box& place = description.Bounds;
    window->setGeometry(place.Left, place.Top, place.Width, place.Height);
    window->setPalette(DesignedPalette(*window));
    const QColor windowColour = ColourOf(NamedColour::clWindow);
    if (description.Colour) FillWith(window, ColourOf(*description.Colour));

    PictureReadings readings = StartReadingPictures(description);
    // Asked once: the first question reads the whole font configuration.
    const QStringList installedFamilies = QFontDatabase::families();
    std::vector<StoredPicture> pictures;
    QList<QWidget*> controls;
    for (const ComponentDescription& component : description.Components) {
        QWidget* widget = CreateComponent(component, window, installedFamilies);
        ApplyKindProperties(widget, component, windowColour, readings, pictures);
        // The picture and the labels paint in stored order beneath the controls.
        if (IsPaintedBeneathControls(component.Kind))
            widget->raise();
        else
            controls.append(widget);
    }
    for (QWidget* control : controls) control->raise();
    ApplyTabOrder(description, window);
    ShowStoredPictures(window, std::move(pictures));
}

}  // namespace kalkulacka
