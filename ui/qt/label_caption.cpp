// SPDX-License-Identifier: MIT
#include "label_caption.h"

#include <QLabel>

namespace kalkulacka {

void FitToCaption(QLabel* label) { label->resize(label->sizeHint()); }

void SetLabelCaption(QLabel* label, const QString& caption) {
    // QLabel tells screen readers of the new text itself (a name change), as
    // long as no accessible name is pinned on it.
    label->setText(caption);
    if (label->property("autoSize").toBool()) FitToCaption(label);
}

}  // namespace kalkulacka
