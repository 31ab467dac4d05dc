#include "label_caption.h"

#include <QAccessible>
#include <QLabel>

void FitToCaption(QLabel* label) { label->resize(label->sizeHint()); }

void SetLabelCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    if (label->property("autoSize").toBool()) FitToCaption(label);
    // A label's text reaches screen readers as its accessible name.
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
