// SPDX-License-Identifier: MIT
#pragma once
// The press of "Prepocitaj": the amount in euros, the rate table and the
// result text.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "extended.h"
#include "number_text.h"

namespace kalkulacka {

class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

class EInvalidOp : public std::runtime_error {
public:
    EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

struct RateRow {
    int Order;
    std::string_view ChoiceControl;
    std::string_view Caption;
    Extended Rate;  // target currency units per euro
    std::string_view Suffix;
};

// Each rate is the extended value nearest to the decimal rate in its
// comment, worked out in exact rational arithmetic.
inline constexpr std::array<RateRow, 4> kRateTable{{
    {1, "RadioButton5", "Zlote", {0x4001, 0x8A2D0E5604189375}, " Zlote"},     // 4.318
    {2, "RadioButton6", "Dolar", {0x3FFF, 0x8B6E2EB1C432CA58}, " Dolarov"},   // 1.0893
    {3, "RadioButton7", "Libra", {0x3FFE, 0xE3D70A3D70A3D70A}, " Libry"},     // 0.89
    {4, "RadioButton8", "CZK", {0x4003, 0xD82B020C49BA5E35}, " CZK"},        // 27.021
}};

// The Order of the row whose choice control is checked, or 0 when none is;
// isChecked(name) tells whether the choice control of that name is checked.
template <class IsChecked>
int CheckedRow(IsChecked isChecked) {
    for (const RateRow& row : kRateTable)
        if (isChecked(row.ChoiceControl)) return row.Order;
    return 0;
}

// Between the amount and the converted value in the result text.
inline constexpr std::string_view kConnector = " \u20AC su ";

inline constexpr std::string_view kNegativeAmountWarning = "Zadaj kladne";
// Label2's caption as designed, which a non-negative amount shows again.
inline constexpr std::string_view kNoWarning = "Na";

// The two captions the press can change.
struct Captions {
    std::string Label2{kNoWarning};
    std::string Label3;
};

// Runs one press. checkedRow is 0 when no choice is checked, otherwise the
// Order of the checked row. Throws EConvertError, EOverflow or EInvalidOp;
// captions set before the failure stay set.
void Convert(std::string_view amountText, int checkedRow, const FormatSettings& settings,
             Captions& captions);

}  // namespace kalkulacka
