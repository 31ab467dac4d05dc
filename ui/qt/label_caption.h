// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QString;

namespace kalkulacka {

// Sets a label's caption; a label with the stored autoSize sizes itself to
// the caption on one line, growing right and down from its place.
void SetLabelCaption(QLabel* label, const QString& caption);

// Sizes the label to its caption on one line, keeping its top-left corner.
void FitToCaption(QLabel* label);

}  // namespace kalkulacka
