// SPDX-License-Identifier: MIT
// The amount reader at its edges: the two ends of the text, the length once
// trimmed, digit runs longer than one 64-bit word, and separators that are
// also characters of the grammar, where only the first one's place makes it
// the point. Each expected value is worked by hand from the grammar.
#include "amount_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

using namespace kalkulacka;
using namespace std::string_literals;

namespace {

// Significand × 2^Exponent with its sign; the check normalises it to the
// extended format's 64-bit mantissa.
struct Expected {
    // The default kind is Finite, so kZero, which sets nothing, expects a positive finite zero;
    // kInfinity sets only the kind.
    BinaryValueKind Kind = BinaryValueKind::Finite;
    bool Negative = false;
    // Need not be normalised: ExpectRead shifts it until its top bit is bit 63 and lowers the
    // exponent by the same count, so Value(5, 0) expects mantissa 5 << 61 and exponent -61.
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

// A positive finite expectation; Minus flips only the sign, so Minus(kZero) expects a negative
// zero and Minus(kInfinity) a negative infinity.
constexpr Expected Value(std::uint64_t significand, int exponent) {
    return {BinaryValueKind::Finite, false, significand, exponent};
}
constexpr Expected Minus(Expected value) {
    value.Negative = true;
    return value;
}
// For a zero, ExpectRead compares only the sign and the mantissa; the exponent of a zero is left
// open.
constexpr Expected kZero{};
constexpr Expected kInfinity{BinaryValueKind::Infinity};
// The empty optional: the case expects ReadAmount to reject the text, and nothing else is
// compared.
constexpr std::optional<Expected> kInvalid = std::nullopt;

// One text, the separators it is read with, and the expected value, or none for a rejection.
struct ReaderCase {
    std::string Text;
    FormatSettings Settings;
    std::optional<Expected> Result;
};

// Point as decimal separator and comma as thousands separator, in the same order as ExpectRead's
// trace prints them.
const FormatSettings kUsual{'.', ','};

// Bytes below 32 or above 126 become \x and two upper-case hex digits, so NULs, tabs and high
// bytes stay visible in failure traces; a tab becomes \x09 (kHex[0], kHex[9]).
std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string printable;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 32 || byte > 126) {
            printable += "\\x";
            printable += kHex[byte >> 4];
            printable += kHex[byte & 15];
        } else {
            printable += character;
        }
    }
    return printable;
}

void ExpectRead(const ReaderCase& test) {
    SCOPED_TRACE("text \"" + Printable(test.Text) + "\" (" + std::to_string(test.Text.size()) +
                 " bytes), decimal '" + Printable({&test.Settings.DecimalSeparator, 1}) +
                 "', thousands '" + Printable({&test.Settings.ThousandSeparator, 1}) + "'");
    const std::optional<BinaryValue> read = ReadAmount(test.Text, test.Settings);
    if (!test.Result) {
        EXPECT_FALSE(read.has_value()) << "read, not rejected";
        return;
    }
    // ASSERT inside a helper returns only from ExpectRead, so a rejected text ends this case
    // without dereferencing an empty read, and the caller's loop still runs the remaining cases.
    ASSERT_TRUE(read.has_value()) << "rejected";
    const Expected& expected = *test.Result;
    EXPECT_EQ(static_cast<int>(read->Kind), static_cast<int>(expected.Kind));
    EXPECT_EQ(read->Negative, expected.Negative);
    // The sign is checked for every kind, infinity and zero included; mantissa and exponent only
    // for finite values.
    if (expected.Kind != BinaryValueKind::Finite) return;
    if (expected.Significand == 0) {
        EXPECT_EQ(read->Mantissa, 0u);
        return;
    }
    // Normalises as the extended format does: 1.5 is Value(3, -1), countl_zero(3) is 62, so the
    // mantissa is 3 << 62 and the exponent -1 - 62 = -63.
    const int shift = std::countl_zero(expected.Significand);
    EXPECT_EQ(read->Mantissa, expected.Significand << shift) << std::hex << read->Mantissa;
    EXPECT_EQ(read->Exponent, expected.Exponent - shift);
}

std::string Repeated(std::size_t count, char character) { return std::string(count, character); }

// Appended in place: GCC 12 wrongly warns of overlapping copies in
// "literal" + std::string.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined += part;
    return joined;
}

TEST(AmountReader, ReadsBothEndsOfTheText) {
    // Per these cases, a sign with no digits is rejected, but a sign or an empty point with "e"
    // and one more character reads as zero; "5e1 " is 50 = 25 × 2^1.
    const ReaderCase cases[] = {
        {"", kUsual, kInvalid},
        {" \t\r\n", kUsual, kInvalid},
        {"\0"s, kUsual, kInvalid},
        {"\t-\t", kUsual, kInvalid},
        {"+-", kUsual, kInvalid},
        {"-+", kUsual, kInvalid},
        {"-\t5", kUsual, kInvalid},
        {" .5 ", kUsual, Value(1, -1)},
        {"\t-5.\n", kUsual, Minus(Value(5, 0))},
        // An exponent is "e" and at least one more character.
        {"e", kUsual, kInvalid},
        {".e", kUsual, kInvalid},
        {"5E ", kUsual, kInvalid},
        {"e+", kUsual, kZero},
        {"-e-", kUsual, Minus(kZero)},
        {" 5e- ", kUsual, Value(5, 0)},
        {"5e+ 1", kUsual, kInvalid},
        {"5e1 ", kUsual, Value(25, 1)},
        // Every byte of code 32 or below goes from the ends, NUL too; 127 does not.
        {"5\t\n\v\f\r \x01\x1f", kUsual, Value(5, 0)},
        {"\0\0 5 \0"s, kUsual, Value(5, 0)},
        {"5 \x7f", kUsual, kInvalid},
        {"1\0"
         "5"s,
         kUsual, kInvalid},
        {"in", kUsual, kInvalid},
        {"inf\0"s, kUsual, kInfinity},
    };
    for (const ReaderCase& test : cases) ExpectRead(test);
}

TEST(AmountReader, LimitsTheLengthOnceTrimmed) {
    const FormatSettings blankPoint{' ', ','};
    // 255 bytes after trimming are read, 256 are not, with the sign counted: "5", 249 zeros and
    // "e-249" make 1 + 249 + 5 = 255.
    const ReaderCase cases[] = {
        {Repeated(255, '0'), kUsual, kZero},
        {Repeated(256, '0'), kUsual, kInvalid},
        {Joined({Repeated(40, ' '), Repeated(255, '0'), Repeated(40, '\n')}), kUsual, kZero},
        {Joined({"-", Repeated(254, '0')}), kUsual, Minus(kZero)},
        {Joined({"-", Repeated(255, '0')}), kUsual, kInvalid},
        // 255 and 256 bytes whose exponent undoes the digit run.
        {Joined({"5", Repeated(249, '0'), "e-249"}), kUsual, Value(5, 0)},
        {Joined({"5", Repeated(250, '0'), "e-250"}), kUsual, kInvalid},
        {Joined({".", Repeated(249, '0'), "5e250"}), kUsual, Value(5, 0)},
        // A blank that is the point is not trimmed and counts.
        {Joined({Repeated(254, '0'), "    "}), blankPoint, kZero},
        {Joined({Repeated(255, '0'), " "}), blankPoint, kInvalid},
        {Joined({" ", Repeated(255, '0')}), blankPoint, kInvalid},
    };
    for (const ReaderCase& test : cases) ExpectRead(test);
}

// 2^64 = 18446744073709551616 and 2^65 = 36893488147419103232 are 20 digits
// that wrap to 0 in one 64-bit word; 10^n = 5^n × 2^n.
TEST(AmountReader, ReadsDigitRunsLongerThanOneWord) {
    // 10^19 = 5^19 × 2^19 with 5^19 = 19073486328125, and 10^22 gives 5^22 = 2384185791015625;
    // "1e00010" is 10^10 = 9765625 × 2^10.
    const ReaderCase cases[] = {
        {"18446744073709551616", kUsual, Value(1, 64)},
        {"36893488147419103232", kUsual, Value(1, 65)},
        {"1844674407370955161.6e1", kUsual, Value(1, 64)},
        {".18446744073709551616e20", kUsual, Value(1, 64)},
        {Joined({Repeated(40, '0'), "36893488147419103232"}), kUsual, Value(1, 65)},
        {Joined({"36893488147419103232.", Repeated(40, '0')}), kUsual, Value(1, 65)},
        {Joined({"36893488147419103232", Repeated(20, '0'), "e-20"}), kUsual, Value(1, 65)},
        {Joined({Repeated(19, '0'), ".5"}), kUsual, Value(1, -1)},
        {Joined({"1.5", Repeated(60, '0')}), kUsual, Value(3, -1)},
        {Joined({"10000000000000000000.", Repeated(21, '0')}), kUsual, Value(19073486328125, 19)},
        {"10000000000000000000000", kUsual, Value(2384185791015625, 22)},
        {Joined({"-0.", Repeated(99, '0'), "25e100"}), kUsual, Minus(Value(5, -1))},
        {Joined({Repeated(150, '0'), ".", Repeated(50, '0'), "e999999999"}), kUsual, kZero},
        {Joined({"-", Repeated(30, '0'), "e-999999999"}), kUsual, Minus(kZero)},
        // The exponent's own run: leading zeros, and far beyond the range.
        {Joined({"5e-", Repeated(40, '0'), "1"}), kUsual, Value(1, -1)},
        {"1e00010", kUsual, Value(9765625, 10)},
        {"1e999999999999999999999", kUsual, kInfinity},
        {"-1e-999999999999999999999", kUsual, Minus(kZero)},
        {"0e999999999999999999999", kUsual, kZero},
    };
    for (const ReaderCase& test : cases) ExpectRead(test);
}

// The first decimal separator is the point; later ones, and a separator
// that is a grammar character, are read as themselves.
TEST(AmountReader, TakesTheFirstDecimalSeparatorForThePoint) {
    // With 'e' as the point, the first e is the point and a later e or E starts the exponent:
    // "1ee1" is 1.0e1 = 5 × 2^1, "2e5E1" is 2.5e1 = 25, and "1.5" fails because '.' is no longer
    // the point.
    const FormatSettings letterE{'e', ','};
    // With '-' as the point, a leading minus is the point, not a sign: "-5" is 0.5, "2-5e-1" is
    // 0.25 = 2^-2, and "-inf" is rejected.
    const FormatSettings minus{'-', ','};
    // With '0' as the point, only the first zero is the point: "105" is 1.5 = 3 × 2^-1, "100" is
    // 1, "20e1" is 20 = 5 × 2^2.
    const FormatSettings digitZero{'0', ','};
    const FormatSettings blank{' ', ','};
    // When both separators are the blank, " 5 " still reads as 0.5, so the decimal role wins over
    // the thousands one.
    const FormatSettings blankBoth{' ', ' '};
    const FormatSettings nul{'\0', ','};
    // The letter i as point rejects "inf" but not "Inf": only the exact byte is taken for the
    // point, and "1i5" is 1.5.
    const FormatSettings letterI{'i', ','};
    const FormatSettings highByte{'\xA0', ','};
    const ReaderCase cases[] = {
        {"ee", letterE, kInvalid},
        {"ee5", letterE, kZero},
        {"1ee1", letterE, Value(5, 1)},
        {"5e", letterE, Value(5, 0)},
        {"e5", letterE, Value(1, -1)},
        {"2e5E1", letterE, Value(25, 0)},
        {"1e5e", letterE, kInvalid},
        {"1e5e-", letterE, Value(3, -1)},
        {"E5", letterE, kZero},
        {"-e", letterE, Minus(kZero)},
        {"1.5", letterE, kInvalid},

        {"-", minus, kZero},
        {"-5", minus, Value(1, -1)},
        {"+-5", minus, Value(1, -1)},
        {"5-", minus, Value(5, 0)},
        {"2-5e-1", minus, Value(1, -2)},
        {"-inf", minus, kInvalid},
        {"1e5-", minus, kInvalid},

        {"0", digitZero, kZero},
        {"05", digitZero, Value(1, -1)},
        {"105", digitZero, Value(3, -1)},
        {"100", digitZero, Value(1, 0)},
        {"20e1", digitZero, Value(5, 2)},
        {"10e10", digitZero, Value(9765625, 10)},
        {"1e10", digitZero, kInvalid},

        {" ", blank, kZero},
        {"  ", blank, kZero},
        {"- ", blank, Minus(kZero)},
        {"\t 5", blank, Value(1, -1)},
        {"5 5 ", blank, Value(11, -1)},
        {"5 e1", blank, Value(25, 1)},
        {"5e1 ", blank, kInvalid},
        {"1  5", blank, kInvalid},
        {"   1", blank, kInvalid},
        {" 5 ", blankBoth, Value(1, -1)},

        {"\0"s, nul, kZero},
        {"5\0\0"s, nul, Value(5, 0)},
        {"\0\0"
         "5"s,
         nul, kInvalid},

        {"Inf", letterI, kInfinity},
        {"inf", letterI, kInvalid},
        {"1i5", letterI, Value(3, -1)},
        {"-i", letterI, Minus(kZero)},

        {"1\xA0"
         "5",
         highByte, Value(3, -1)},
        {"\xA0", highByte, kZero},
        {"1.5", highByte, kInvalid},
    };
    for (const ReaderCase& test : cases) ExpectRead(test);
}

// A thousands separator anywhere makes the text invalid, at a trimmed end too.
TEST(AmountReader, RejectsAThousandsSeparatorAnywhere) {
    // A thousands separator rejects the text even where it sits, such as 0xA0 after "1,5" or a
    // blank at an end that would otherwise be trimmed; "\t1\t" still reads, so other blanks trim
    // as usual.
    const FormatSettings commaAndHighByte{',', '\xA0'};
    const FormatSettings pointAndMinus{'.', '-'};
    const FormatSettings pointAndZero{'.', '0'};
    const FormatSettings pointAndLetterN{'.', 'n'};
    const FormatSettings pointAndBlank{'.', ' '};
    const ReaderCase cases[] = {
        {"1\xA0"
         "000,5",
         commaAndHighByte, kInvalid},
        {"1,5\xA0", commaAndHighByte, kInvalid},
        {"-1,5", commaAndHighByte, Minus(Value(3, -1))},
        {"-5", pointAndMinus, kInvalid},
        {"5e-", pointAndMinus, kInvalid},
        {"1e+5", pointAndMinus, Value(3125, 5)},
        {"10", pointAndZero, kInvalid},
        {"1.5", pointAndZero, Value(3, -1)},
        {"inf", pointAndLetterN, kInvalid},
        {"INF", pointAndLetterN, kInfinity},
        {"1 ", pointAndBlank, kInvalid},
        {" 1", pointAndBlank, kInvalid},
        {"\t1\t", pointAndBlank, Value(1, 0)},
    };
    for (const ReaderCase& test : cases) ExpectRead(test);
}

}  // namespace
