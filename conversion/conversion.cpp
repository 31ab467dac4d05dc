#include "conversion.h"

#include "float_layout.h"

namespace {

constexpr std::string_view kConnector = " \u20AC su ";
constexpr std::string_view kNoWarning = "Na";

// amount * rate formed with the rate's 64-bit mantissa and rounded to
// extended, then to double, each time to nearest with ties to even.
// Done in integers so that the bits never depend on the x87 precision
// control, which some Windows start-up code sets to 53 bits.
BinaryValue ConvertedValue(const BinaryValue& amount, long double rate) {
    const BinaryValue rateValue = FromLongDouble(rate);
    BinaryValue product;
    product.Negative = amount.Negative != rateValue.Negative;
    if (amount.kind == BinaryValue::Kind::Infinity) {
        product.kind = BinaryValue::Kind::Infinity;  // the rates are finite and non-zero
        return product;
    }
    if (amount.Mantissa == 0) return product;
    BigInteger exact(amount.Mantissa);
    exact.MultiplyBy(rateValue.Mantissa);
    BinaryValue extended =
        RoundToFormat(exact, false, amount.Exponent + rateValue.Exponent, ExtendedFormat);
    extended.Negative = product.Negative;
    return RoundToFormat(extended, DoubleFormat);
}

}  // namespace

void Convert(std::string_view amountText, int checkedRow, const FormatSettings& settings,
             Captions& captions) {
    const BinaryValue parsed = FromLongDouble(StrToFloat(amountText, settings));

    const BinaryValue amount = RoundToFormat(parsed, DoubleFormat);
    if (amount.kind == BinaryValue::Kind::Infinity && parsed.kind == BinaryValue::Kind::Finite) {
        throw EOverflow();
    }
    // A not-a-number amount cannot be compared with zero.
    if (amount.kind == BinaryValue::Kind::NotANumber) throw EInvalidOp();
    const bool belowZero = amount.Negative && !amount.IsZero();
    captions.Label2 = belowZero ? NegativeAmountWarning : kNoWarning;

    for (const RateRow& row : RateTable) {
        if (row.Order != checkedRow) continue;
        const BinaryValue converted = ConvertedValue(amount, row.Rate);
        if (converted.kind == BinaryValue::Kind::Infinity &&
            amount.kind != BinaryValue::Kind::Infinity) {
            throw EOverflow();
        }
        const double amountNumber = ToDouble(amount);
        captions.Label3 = FloatToStr(amountNumber, settings) + std::string(kConnector) +
                          FloatToStr(ToDouble(converted), settings) + std::string(row.Suffix);
    }
}
