// SPDX-License-Identifier: MIT
#include "conversion.h"

#include <cmath>

#include "float_layout.h"
#include "rate_product.h"

namespace kalkulacka {

void Convert(std::string_view amountText, int checkedRow, const FormatSettings& settings,
             Captions& captions) {
    const BinaryValue parsed = FromLongDouble(StrToFloat(amountText, settings));

    // Rounded in software: the bits must not depend on the FPU's modes.
    const BinaryValue rounded = RoundToFormat(parsed, kDoubleFormat);
    if (rounded.Kind == BinaryValueKind::Infinity && parsed.Kind == BinaryValueKind::Finite) {
        throw EOverflow();
    }
    const double amount = ToDouble(rounded);
    // A not-a-number amount cannot be compared with zero.
    if (std::isnan(amount)) throw EInvalidOp();
    captions.Label2 = amount < 0 ? kNegativeAmountWarning : kNoWarning;

    // Only the checked row's product is formed: another row's overflow is
    // no reason to withhold the chosen result.
    for (const RateRow& row : kRateTable) {
        if (row.Order != checkedRow) continue;
        const double converted = RateProduct(amount, row.Rate);
        if (std::isinf(converted) && !std::isinf(amount)) throw EOverflow();
        captions.Label3 = FloatToStr(amount, settings) + std::string(kConnector) +
                          FloatToStr(converted, settings) + std::string(row.Suffix);
    }
}

}  // namespace kalkulacka
