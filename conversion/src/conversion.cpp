// SPDX-License-Identifier: MIT
#include "conversion.h"

#include "float_layout.h"
#include "rate_product.h"

namespace kalkulacka {

void Convert(std::string_view amountText, int checkedRow, const FormatSettings& settings,
             Captions& captions) {
    const BinaryValue parsed = FromExtended(StrToFloat(amountText, settings));

    // Rounded in software: the bits must not depend on the FPU's modes.
    const BinaryValue rounded = RoundToFormat(parsed, kDoubleFormat);
    if (rounded.Kind == BinaryValueKind::Infinity && parsed.Kind == BinaryValueKind::Finite) {
        throw EOverflow();
    }
    // A not-a-number amount cannot be compared with zero.
    if (rounded.Kind == BinaryValueKind::NotANumber) throw EInvalidOp();
    // Minus infinity is below zero; negative zero is not.
    const bool belowZero = rounded.Negative && !rounded.IsZero();
    captions.Label2 = belowZero ? kNegativeAmountWarning : kNoWarning;
    const double amount = ToDouble(rounded);

    // Only the checked row's product is formed: another row's overflow is
    // no reason to withhold the chosen result.
    for (const RateRow& row : kRateTable) {
        if (row.Order != checkedRow) continue;
        const double converted = RateProduct(amount, row.Rate);
        const bool infinite = FromDouble(converted).Kind == BinaryValueKind::Infinity;
        if (infinite && rounded.Kind != BinaryValueKind::Infinity) throw EOverflow();
        captions.Label3 = FloatToStr(amount, settings) + std::string(kConnector) +
                          FloatToStr(converted, settings) + std::string(row.Suffix);
    }
}

}  // namespace kalkulacka
