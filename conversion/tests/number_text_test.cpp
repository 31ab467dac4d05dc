// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "exact_cases.h"
#include "extended_bits.h"

using namespace kalkulacka;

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
            case ParseResult::NotANumber:
                EXPECT_TRUE(std::isnan(StrToFloat(test.Text, settings)));
                break;
            case ParseResult::Value:
                EXPECT_EQ(BitsOf(StrToFloat(test.Text, settings)),
                          (ExtendedBits{test.SignAndExponent, test.Mantissa}));
                break;
        }
    }
}

struct HandWorkedParse {
    std::string_view Text;
    FormatSettings Settings;
    long double Expected;
};

TEST(StrToFloat, ReadsTheDocumentedExamples) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    const HandWorkedParse cases[] = {
        {"12.5", kPointAndComma, 12.5L},     {" 12 ", kPointAndComma, 12.0L},
        {"+7", kPointAndComma, 7.0L},        {".5", kPointAndComma, 0.5L},
        {"5.", kPointAndComma, 5.0L},        {".", kPointAndComma, 0.0L},
        {"e5", kPointAndComma, 0.0L},        {"1E3", kPointAndComma, 1000.0L},
        {"5e+", kPointAndComma, 5.0L},       {"INF", kPointAndComma, infinity},
        {"inf", kPointAndComma, infinity},   {"Inf", kPointAndComma, infinity},
        {"-inf", kPointAndComma, -infinity}, {"1e5000", kPointAndComma, infinity},
        {"1e-5000", kPointAndComma, 0.0L},   {"1,5", kCommaAndComma, 1.5L},
        {"  2,50 ", kCommaAndComma, 2.5L},   {"1,5", kCommaAndSpace, 1.5L},
        {"0.25e-1", kPointAndComma, 0.025L}, {"-1.5e1", kPointAndComma, -15.0L},
    };
    for (const HandWorkedParse& test : cases) {
        EXPECT_EQ(StrToFloat(test.Text, test.Settings), test.Expected) << test.Text;
    }
    EXPECT_TRUE(std::signbit(StrToFloat("-.", kPointAndComma)));
    EXPECT_TRUE(std::isnan(StrToFloat("nan", kPointAndComma)));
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
    EXPECT_EQ(StrToFloat(std::string(300, ' ') + "1", kPointAndComma), 1.0L);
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
    EXPECT_TRUE(std::isnan(StrToFloat(text, kPointAndComma)));
}

}  // namespace
