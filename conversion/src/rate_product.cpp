// SPDX-License-Identifier: MIT
#include "rate_product.h"

#include "float_layout.h"

namespace kalkulacka {

// Done in integers so that the bits depend on no floating-point unit, its
// precision and rounding modes included.
double RateProduct(double amount, const Extended& rate) {
    const BinaryValue amountValue = FromDouble(amount);
    const BinaryValue rateValue = FromExtended(rate);
    BinaryValue product;
    product.Negative = amountValue.Negative != rateValue.Negative;
    const auto either = [&](auto property) { return property(amountValue) || property(rateValue); };
    const bool notANumber =
        either([](const BinaryValue& v) { return v.Kind == BinaryValueKind::NotANumber; });
    const bool infinite =
        either([](const BinaryValue& v) { return v.Kind == BinaryValueKind::Infinity; });
    const bool zero = either([](const BinaryValue& v) { return v.IsZero(); });
    if (notANumber || (infinite && zero)) {
        product.Kind = BinaryValueKind::NotANumber;
        return ToDouble(product);
    }
    if (infinite) product.Kind = BinaryValueKind::Infinity;
    if (infinite || zero) return ToDouble(product);

    // The two roundings are the point: the extended result, not the exact
    // product, is what gets rounded to double.
    const UInt128 exact = MultiplyWide(amountValue.Mantissa, rateValue.Mantissa);
    BinaryValue extended =
        RoundToFormat(exact, false, amountValue.Exponent + rateValue.Exponent, kExtendedFormat);
    extended.Negative = product.Negative;
    return ToDouble(RoundToFormat(extended, kDoubleFormat));
}

}  // namespace kalkulacka
