// SPDX-License-Identifier: MIT
#pragma once
// Case tables whose expected results come from the exact model
// (exact_model.py), generated into exact_cases.inc by generate_cases.py.

#include <cstdint>
#include <string_view>

enum class ParseResult { Value, NotANumber, Invalid };

struct ParseCase {
    char DecimalSeparator;
    char ThousandSeparator;
    std::string_view Text;
    ParseResult Result;
    std::uint16_t SignAndExponent;  // the extended value's bits when Result is Value
    std::uint64_t Mantissa;
};

struct NumberTextCase {
    std::uint64_t DoubleBits;
    char DecimalSeparator;
    std::string_view Text;
};

enum class Outcome { Done, ConvertError, Overflow, InvalidOp };

// A press on captions {"Na", ""} with "." and "," as separators.
struct ConvertCase {
    std::string_view AmountText;
    int CheckedRow;
    Outcome Result;
    std::string_view Label2;
    std::string_view Label3;
};

struct RateCase {
    int Order;
    std::uint16_t SignAndExponent;
    std::uint64_t Mantissa;
};

// amount * rate of the row with the given order, as double bits.
struct ProductCase {
    std::uint64_t AmountBits;
    int Order;
    std::uint64_t ProductBits;
};

#include "exact_cases.inc"
