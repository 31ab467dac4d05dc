// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QString;

namespace kalkulacka {

struct ComponentDescription;

// Shows a label's caption; the label's box follows the caption as its
// description says (see SizedBox).
void SetLabelCaption(QLabel* label, const ComponentDescription& component, const QString& caption);

}  // namespace kalkulacka
