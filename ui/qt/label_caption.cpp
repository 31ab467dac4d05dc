// SPDX-License-Identifier: MIT
#include "label_caption.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "component_layout.h"
#include "form.h"
#include "geometry.h"

namespace kalkulacka {

namespace {
// The text as the label paints it in its face at that size: the lines'
// advance, and the ink of a slanted last letter, which may reach past it.
Extent MeasureInLabelFont(const QLabel& label, std::string_view text, int pixelSize) {
    QFont font = label.font();
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QRect advance = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, shown);
    int width = advance.width();
    for (const QString& line : shown.split(QLatin1Char('\n')))
        if (!line.isEmpty()) width = std::max(width, metrics.boundingRect(line).right() + 1);
    return {width, advance.height()};
}

int DesignedPixelSize(const QLabel& label, const ComponentDescription& component) {
    if (component.Font && component.Font->PixelSize() != 0) return component.Font->PixelSize();
    return QFontInfo(label.parentWidget()->font()).pixelSize();
}
}  // namespace

void SetLabelCaption(QLabel* label, const ComponentDescription& component, const QString& caption) {
    // QLabel tells screen readers of the new text itself (a name change), as
    // long as no accessible name is pinned on it.
    label->setText(caption);
    const auto* window = qobject_cast<const TForm*>(label->parentWidget());
    if (!component.AutoSize || caption.isEmpty() || window == nullptr) {
        label->setGeometry(
            RectOf(SizedBox(component, BoxOf(label->geometry()), caption.toStdString(),
                            [label] { return ExtentOf(label->sizeHint()); })));
        return;
    }
    const FormDescription& description = window->Description();
    std::vector<Box> controls;
    for (const ComponentDescription& each : description.Components)
        if (!IsPaintedBeneathControls(each.Kind))
            if (const auto* control = window->findChild<QWidget*>(QString::fromStdString(each.Name),
                                                                  Qt::FindDirectChildrenOnly))
                controls.push_back(BoxOf(control->geometry()));
    const FittedCaption fitted = FitLabelCaption(
        component.Bounds, caption.toStdString(), DesignedPixelSize(*label, component), controls,
        {description.Bounds.Width, description.Bounds.Height},
        [label](std::string_view text, int pixelSize) {
            return MeasureInLabelFont(*label, text, pixelSize);
        });
    QFont font = label->font();
    font.setPixelSize(fitted.PixelSize);
    label->setFont(font);
    // Broken where the lines break: each fits the box's width, the next word would not.
    label->setWordWrap(fitted.Lines.size() > 1);
    label->setGeometry(RectOf(fitted.Bounds));
}

}  // namespace kalkulacka
