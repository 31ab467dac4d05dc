// SPDX-License-Identifier: MIT
#include "label_caption.h"

#include <QLabel>

#include "component_layout.h"
#include "geometry.h"

namespace kalkulacka {

void SetLabelCaption(QLabel* label, const ComponentDescription& component, const QString& caption) {
    // QLabel tells screen readers of the new text itself (a name change), as
    // long as no accessible name is pinned on it.
    label->setText(caption);
    label->setGeometry(RectOf(SizedBox(component, BoxOf(label->geometry()), caption.toStdString(),
                                       [label] { return ExtentOf(label->sizeHint()); })));
}

}  // namespace kalkulacka
