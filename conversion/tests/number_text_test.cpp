// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "big_integer.h"
#include "exact_cases.h"
#include "extended_bits.h"
#include "reciprocal_powers_of_five.h"
#include "support/exact_integer.h"
#include "wide_integer.h"

using namespace kalkulacka;
using kalkulacka::testing::ExactInteger;

namespace {

const FormatSettings kPointAndComma{'.', ','};
const FormatSettings kCommaAndComma{',', ','};
const FormatSettings kCommaAndSpace{',', ' '};

std::string InvalidMessage(std::string_view text) {
    std::string message = "\"";
    message += text;
    message += "\" is an invalid float";
    return message;
}

// The message of the conversion error StrToFloat raises, or "" without one.
std::string ParseError(std::string_view text, const FormatSettings& settings) {
    try {
        StrToFloat(text, settings);
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return "";
}

TEST(StrToFloat, MatchesTheExactModelBitForBit) {
    for (const ParseCase& test : kParseCases) {
        const FormatSettings settings{test.DecimalSeparator, test.ThousandSeparator};
        SCOPED_TRACE("text \"" + std::string(test.Text) + "\", decimal '" +
                     std::string(1, test.DecimalSeparator) + "', thousands '" +
                     std::string(1, test.ThousandSeparator) + "'");
        switch (test.Result) {
            case ParseResult::Invalid:
                EXPECT_EQ(ParseError(test.Text, settings), InvalidMessage(test.Text));
                break;
            case ParseResult::NotANumber: {
                // A quiet NaN of the extended format, its payload free: the
                // exponent field all ones, the integer bit and the quiet bit
                // set. With the integer bit clear it would be a pseudo-NaN,
                // which the x87 rejects as an operand.
                const Extended value = StrToFloat(test.Text, settings);
                EXPECT_EQ(value.SignAndExponent & 0x7FFF, 0x7FFF);
                EXPECT_EQ(value.Mantissa >> 62, 3u) << value;
                break;
            }
            case ParseResult::Value:
                EXPECT_EQ(StrToFloat(test.Text, settings),
                          (Extended{test.SignAndExponent, test.Mantissa}));
                break;
        }
    }
}

struct HandWorkedParse {
    std::string_view Text;
    FormatSettings Settings;
    Extended Expected;
};

TEST(StrToFloat, ReadsTheDocumentedExamples) {
    // 0.025 = 1.6 * 2^-5 lies between two extended values; the nearest has
    // the mantissa 0xCCCC...CCCD (the binary 1.1001 1001 ... rounded up).
    const Extended nearestTo0025{0x3FF9, 0xCCCCCCCCCCCCCCCD};
    const HandWorkedParse cases[] = {
        {"12.5", kPointAndComma, NormalExtended(25, -1)},
        {" 12 ", kPointAndComma, NormalExtended(12, 0)},
        {"+7", kPointAndComma, NormalExtended(7, 0)},
        {".5", kPointAndComma, NormalExtended(1, -1)},
        {"5.", kPointAndComma, NormalExtended(5, 0)},
        {".", kPointAndComma, kPositiveZero},
        {"-.", kPointAndComma, kNegativeZero},
        {"e5", kPointAndComma, kPositiveZero},
        {"1E3", kPointAndComma, NormalExtended(1000, 0)},
        {"5e+", kPointAndComma, NormalExtended(5, 0)},
        {"INF", kPointAndComma, kPositiveInfinity},
        {"inf", kPointAndComma, kPositiveInfinity},
        {"Inf", kPointAndComma, kPositiveInfinity},
        {"-inf", kPointAndComma, kNegativeInfinity},
        {"1e5000", kPointAndComma, kPositiveInfinity},
        {"1e-5000", kPointAndComma, kPositiveZero},
        {"1,5", kCommaAndComma, NormalExtended(3, -1)},
        {"  2,50 ", kCommaAndComma, NormalExtended(5, -1)},
        {"1,5", kCommaAndSpace, NormalExtended(3, -1)},
        {"0.25e-1", kPointAndComma, nearestTo0025},
        {"-1.5e1", kPointAndComma, NormalExtended(15, 0, true)},
    };
    for (const HandWorkedParse& test : cases) {
        EXPECT_EQ(StrToFloat(test.Text, test.Settings), test.Expected) << test.Text;
    }
    EXPECT_TRUE(IsNotANumber(StrToFloat("nan", kPointAndComma)));
}

TEST(StrToFloat, RejectsTheDocumentedInvalidTexts) {
    const std::pair<std::string_view, FormatSettings> cases[] = {
        {"1,5", kPointAndComma},  {"1,000.5", kPointAndComma},  {"5e", kPointAndComma},
        {"0x10", kPointAndComma}, {"1 000", kPointAndComma},    {"--7", kPointAndComma},
        {"- 5", kPointAndComma},  {"Infinity", kPointAndComma}, {"", kPointAndComma},
        {"1.5", kCommaAndComma},  {" 1,5", kCommaAndSpace},     {"1,5 ", kCommaAndSpace},
    };
    for (const auto& [text, settings] : cases) {
        EXPECT_EQ(ParseError(text, settings), InvalidMessage(text)) << text;
    }
}

TEST(StrToFloat, LimitsTheLengthAfterTrimming) {
    EXPECT_EQ(StrToFloat(std::string(300, ' ') + "1", kPointAndComma), NormalExtended(1, 0));
    EXPECT_EQ(StrToFloat(std::string(255, '1').insert(0, 40, '\t'), kPointAndComma),
              StrToFloat(std::string(255, '1'), kPointAndComma));
    const std::string tooLong(256, '1');
    EXPECT_EQ(ParseError(tooLong, kPointAndComma), InvalidMessage(tooLong));
}

TEST(StrToFloat, ReportsAnyBadTextWhole) {
    const std::string withNul(
        "1\0"
        "5",
        3);
    const std::string invalidUtf8 =
        "\xff\xfe"
        "12";
    const std::string controls =
        "\x01"
        "5\x7f";
    const std::string megabytes(4'000'000, '7');
    for (const std::string& text : {withNul, invalidUtf8, controls, megabytes}) {
        const std::string message = ParseError(text, kPointAndComma);
        EXPECT_EQ(message.size(), text.size() + 22);
        EXPECT_EQ(message, InvalidMessage(text));
    }
}

TEST(FloatToStr, MatchesTheExactModel) {
    for (const NumberTextCase& test : kNumberTextCases) {
        const double value = std::bit_cast<double>(test.DoubleBits);
        EXPECT_EQ(FloatToStr(value, FormatSettings{test.DecimalSeparator, ','}), test.Text)
            << "bits 0x" << std::hex << test.DoubleBits;
    }
}

TEST(FloatToStr, WritesTheDocumentedExamples) {
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {431.8, "431.8"},
        {-1234.5, "-1234.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e15, "1E15"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {123456789012344.5, "123456789012345"},   // a tie at the 15th digit goes up
        {1326964085703.365, "1326964085703.37"},  // just below a half at the 16th digit
        {std::numeric_limits<double>::infinity(), "+Inf"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value, kPointAndComma), text);
    EXPECT_EQ(FloatToStr(431.8, kCommaAndSpace), "431,8");
    EXPECT_EQ(FloatToStr(1.5e-7, kCommaAndSpace), "1,5E-7");
}

TEST(FloatToStr, WritesNotANumberAsTheParseReadsIt) {
    const std::string text = FloatToStr(std::numeric_limits<double>::quiet_NaN(), kPointAndComma);
    EXPECT_EQ(text, "Nan");
    EXPECT_TRUE(IsNotANumber(StrToFloat(text, kPointAndComma)));
}

// The big integers of the exact paths at the edges of a limb (32 bits), of
// a decimal chunk (9 digits) and of the power-of-five step (5^13, the
// largest power in a limb). Decimal expectations are exact integer
// arithmetic.
TEST(BigInteger, ShiftsAtLimbEdges) {
    // 2^64 - 1 shifted by s has ones at bits s..s+63 and nothing below.
    for (const int shift : {0, 1, 31, 32, 33, 63, 64, 65}) {
        SCOPED_TRACE(shift);
        BigInteger ones(~std::uint64_t{0});
        ones.ShiftLeft(shift);
        EXPECT_EQ(ones.BitLength(), 64 + shift);
        EXPECT_EQ(ones.BitsAt(shift, 64), ~std::uint64_t{0});
        if (shift > 0) {
            EXPECT_EQ(ones.BitsAt(shift - 1, 1), 0u);
        }
        EXPECT_EQ(ones.BitsAt(shift, 1), 1u);
        EXPECT_EQ(ones.BitsAt(shift + 63, 2), 1u);  // the top bit, nothing above
        EXPECT_FALSE(ones.AnyBitBelow(shift));
        EXPECT_TRUE(ones.AnyBitBelow(shift + 1));
    }
    const std::pair<int, std::string_view> shiftedOnes[] = {
        {31, "39614081257132168794624491520"},
        {32, "79228162514264337589248983040"},
        {33, "158456325028528675178497966080"},
    };
    for (const auto& [shift, digits] : shiftedOnes) {
        BigInteger ones(~std::uint64_t{0});
        ones.ShiftLeft(shift);
        EXPECT_EQ(ones.ToDecimalDigits(), digits) << "shift " << shift;
    }
}

TEST(BigInteger, MultipliesAndReadsAtLimbAndChunkEdges) {
    const std::pair<int, std::string_view> powersOfFive[] = {
        {0, "1"},
        {1, "5"},
        {12, "244140625"},
        {13, "1220703125"},
        {14, "6103515625"},
        {26, "1490116119384765625"},
        {27, "7450580596923828125"},
        {40, "9094947017729282379150390625"},
    };
    for (const auto& [exponent, digits] : powersOfFive) {
        BigInteger power(1);
        power.MultiplyByPowerOfFive(exponent);
        EXPECT_EQ(power.ToDecimalDigits(), digits) << "5^" << exponent;
    }

    // 0x0123456789ABCDEF_FEDCBA9876543210: windows read a nibble at a time.
    const BigInteger pattern = BigInteger::FromDecimalDigits("1512366075204170947332355369683137040");
    EXPECT_EQ(pattern.BitsAt(0, 64), 0xFEDCBA9876543210u);
    EXPECT_EQ(pattern.BitsAt(4, 64), 0xFFEDCBA987654321u);
    EXPECT_EQ(pattern.BitsAt(32, 32), 0xFEDCBA98u);
    EXPECT_EQ(pattern.BitsAt(36, 64), 0x789ABCDEFFEDCBA9u);
    EXPECT_EQ(pattern.BitsAt(60, 8), 0xFFu);
    EXPECT_EQ(pattern.BitsAt(64, 64), 0x0123456789ABCDEFu);
    EXPECT_EQ(pattern.BitsAt(120, 64), 0x01u);
    EXPECT_EQ(pattern.BitLength(), 121);

    // Digit runs on both sides of a 9-digit chunk, zeros inside a chunk.
    for (const std::string_view digits :
         {"0", "7", "123456789", "1234567890", "999999999999999999", "1000000000000000000",
          "1000000000000000001", "4294967296", "18446744073709551616"}) {
        EXPECT_EQ(BigInteger::FromDecimalDigits(digits).ToDecimalDigits(), digits);
    }
}

// The capacity holds what it claims; beyond it an error, never a write past
// the limbs. A shift asks for one limb more than its result.
TEST(BigInteger, HoldsItsCapacityAndNoMore) {
    BigInteger largest(1);
    largest.ShiftLeft(BigInteger::kCapacityBits - 33);
    EXPECT_EQ(largest.BitLength(), BigInteger::kCapacityBits - 32);
    BigInteger beyond(1);
    EXPECT_THROW(beyond.ShiftLeft(BigInteger::kCapacityBits), std::length_error);
    // A carry out of the top limb in use takes the one limb left: 2^16608 - 1
    // (every bit of all limbs but the last set) plus one is 2^16608.
    BigInteger allOnes(0xFFFFFFFFu);
    for (int limb = 1; limb < BigInteger::kCapacityBits / 32 - 1; ++limb) {
        allOnes.ShiftLeft(32);
        allOnes.Add(0xFFFFFFFFu);
    }
    ASSERT_EQ(allOnes.BitLength(), BigInteger::kCapacityBits - 32);
    allOnes.Add(1);
    EXPECT_EQ(allOnes.BitLength(), BigInteger::kCapacityBits - 31);
    EXPECT_FALSE(allOnes.AnyBitBelow(BigInteger::kCapacityBits - 32));
}

// Each stored reciprocal is ceil(2^(b + 127) / 5^k), b the bit length of 5^k:
// R * 5^k reaches 2^(b + 127) and (R - 1) * 5^k stays below it, in exact
// big-integer arithmetic.
TEST(ReciprocalPowersOfFive, AreTheCeilingsOfTheirQuotients) {
    for (int k = 1; k <= kLargestReciprocalExponent; ++k) {
        SCOPED_TRACE(k);
        const int bits = PowerOfFiveBitLength(k);
        const ExactInteger power = ExactInteger::PowerOfFive(k);
        EXPECT_EQ(power.BitLength(), bits);
        const UInt128& reciprocal = kReciprocalPowersOfFive[k];
        ExactInteger product(reciprocal.High);
        product.ShiftLeft(64).Add(ExactInteger(reciprocal.Low));
        EXPECT_EQ(product.BitLength(), 128);
        product.MultiplyBy(power);
        const ExactInteger bound = ExactInteger::PowerOfTwo(bits + 127);
        EXPECT_GE(Compare(product, bound), 0);
        product.Subtract(power);
        EXPECT_LT(Compare(product, bound), 0);
    }
}

}  // namespace
