// SPDX-License-Identifier: MIT
#include "conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "exact_cases.h"
#include "expected_texts.h"
#include "extended_bits.h"
#include "rate_product.h"

using namespace kalkulacka;

namespace {

// The settings every press uses unless a test passes its own.
const FormatSettings kPointAndComma{'.', ','};

// Runs one press and names its outcome.
Outcome Press(std::string_view amount, int row, Captions& captions,
              const FormatSettings& settings = kPointAndComma) {
    // Each of the three exception types maps to its own outcome; any other exception leaves the
    // test. Done means Convert returned.
    try {
        Convert(amount, row, settings, captions);
    } catch (const EConvertError&) {
        return Outcome::ConvertError;
    } catch (const EOverflow&) {
        return Outcome::Overflow;
    } catch (const EInvalidOp&) {
        return Outcome::InvalidOp;
    }
    return Outcome::Done;
}

// Each case starts from default captions, so for a failed press the expected captions are the
// untouched ones.
TEST(Convert, MatchesTheExactModel) {
    for (const ConvertCase& test : kConvertCases) {
        Captions captions;
        const Outcome outcome = Press(test.AmountText, test.CheckedRow, captions);
        SCOPED_TRACE("amount \"" + std::string(test.AmountText) + "\", row " +
                     std::to_string(test.CheckedRow));
        EXPECT_EQ(outcome, test.Result);
        EXPECT_EQ(captions.Label2, test.Label2);
        EXPECT_EQ(captions.Label3, test.Label3);
    }
}

TEST(Convert, WritesTheExpectedResults) {
    for (const ExpectedPress& test : ExpectedPresses) {
        Captions captions;
        SCOPED_TRACE("amount \"" + std::string(test.Amount) + "\", row " + std::to_string(test.Row));
        EXPECT_EQ(Press(test.Amount, test.Row, captions), Outcome::Done);
        EXPECT_EQ(captions.Label2, test.Warning);
        EXPECT_EQ(captions.Label3, test.Result);
    }
}

// One Captions object runs through all presses, so each step checks the state the previous press
// left.
TEST(Convert, WarnsWhileTheLastAmountIsNegative) {
    Captions captions;
    EXPECT_EQ(Press("-5", Zlote, captions), Outcome::Done);
    EXPECT_EQ(captions.Label2, NegativeWarning);
    EXPECT_EQ(captions.Label3, ExpectedResult("-5", Zlote));

    EXPECT_EQ(Press("-inf", Dolar, captions), Outcome::Done);
    EXPECT_EQ(captions.Label2, NegativeWarning);
    EXPECT_EQ(captions.Label3, ExpectedResult("-inf", Dolar));

    // A failed press changes nothing, the warning included.
    EXPECT_EQ(Press("abc", Zlote, captions), Outcome::ConvertError);
    EXPECT_EQ(captions.Label2, NegativeWarning);

    // The warning goes with the next amount that is not below zero.
    EXPECT_EQ(Press("7", Libra, captions), Outcome::Done);
    EXPECT_EQ(captions.Label2, NoWarning);
    EXPECT_EQ(captions.Label3, ExpectedResult("7", Libra));

    // The NoChoice row sets or clears the warning but keeps the earlier Libra result in Label3;
    // "-0" clears the warning, so negative zero does not count as below zero.
    EXPECT_EQ(Press("-1", NoChoice, captions), Outcome::Done);
    EXPECT_EQ(captions.Label2, NegativeWarning);
    EXPECT_EQ(captions.Label3, ExpectedResult("7", Libra));
    EXPECT_EQ(Press("-0", NoChoice, captions), Outcome::Done);
    EXPECT_EQ(captions.Label2, NoWarning);
}

// Captions start with a warning and a result; parse errors, NaN and overflow must each leave both
// as they were.
TEST(Convert, LeavesTheCaptionsOnAFailedPress) {
    struct Case {
        std::string_view Amount;
        int Row;
        Outcome Expected;
    };
    const Case cases[] = {
        {"abc", Zlote, Outcome::ConvertError}, {"", Dolar, Outcome::ConvertError},
        {"nan", Libra, Outcome::InvalidOp},    {"-nan", NoChoice, Outcome::InvalidOp},
        {"1e400", Czk, Outcome::Overflow},     {"-1e400", NoChoice, Outcome::Overflow},
    };
    for (const Case& test : cases) {
        Captions captions{std::string(NegativeWarning), std::string(ExpectedResult("1", Zlote))};
        EXPECT_EQ(Press(test.Amount, test.Row, captions), test.Expected) << test.Amount;
        EXPECT_EQ(captions.Label2, NegativeWarning) << test.Amount;
        EXPECT_EQ(captions.Label3, ExpectedResult("1", Zlote)) << test.Amount;
    }
}

// "-1e308" is a finite double, so the warning is written before the Zlote product overflows, while
// Label3 keeps its earlier text.
TEST(Convert, KeepsTheWarningSetBeforeAProductOverflows) {
    Captions captions{"Na", "earlier"};
    EXPECT_EQ(Press("-1e308", Zlote, captions), Outcome::Overflow);
    EXPECT_EQ(captions.Label2, NegativeWarning);
    EXPECT_EQ(captions.Label3, "earlier");
}

TEST(Convert, ReportsFailuresWithTheirMessages) {
    Captions captions;
    try {
        Convert("abc", Zlote, kPointAndComma, captions);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "\"abc\" is an invalid float");
    }
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
}

// ',' as both separators: "  2,50 " reads as 2.5, and the caption writes the comma back as the
// decimal separator.
TEST(Convert, WritesTheLocaleDecimalSeparator) {
    Captions captions;
    EXPECT_EQ(Press("  2,50 ", Zlote, captions, FormatSettings{',', ','}), Outcome::Done);
    EXPECT_EQ(captions.Label3, "2,5 € su 10,795 Zlote");
}

// The table must match kRateCases entry for entry: same size, same order, same extended bits.
TEST(RateTable, HoldsTheNearestExtendedValuesToTheRates) {
    ASSERT_EQ(std::size(kRateCases), kRateTable.size());
    for (std::size_t i = 0; i < kRateTable.size(); ++i) {
        EXPECT_EQ(kRateTable[i].Order, kRateCases[i].Order);
        EXPECT_EQ(kRateTable[i].Rate,
                  (Extended{kRateCases[i].SignAndExponent, kRateCases[i].Mantissa}))
            << kRateTable[i].Caption;
    }
}

TEST(RateProduct, RoundsToExtendedThenToDouble) {
    for (const ProductCase& test : kProductCases) {
        // Order counts rows from 1, so row k's rate is at index k - 1.
        const Extended& rate = kRateTable[static_cast<std::size_t>(test.Order - 1)].Rate;
        const double product = RateProduct(std::bit_cast<double>(test.AmountBits), rate);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(product), test.ProductBits)
            << "amount bits 0x" << std::hex << test.AmountBits << ", row " << std::dec
            << test.Order;
    }
}

}  // namespace
