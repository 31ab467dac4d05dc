// SPDX-License-Identifier: MIT
#pragma once
// A number of the extended format (64-bit mantissa), held as the format's
// two fields in integers: its bits are the same on every processor and in
// either byte order, whatever the machine's own floating-point types are.

#include <cstdint>

namespace kalkulacka {

// The extended format: a sign bit and a 15-bit exponent with bias 16383,
// then a 64-bit mantissa whose top bit is the integer bit. An exponent field
// of all ones with the mantissa 2^63 is infinity; with more bits below the
// integer bit, not-a-number.
struct Extended {
    std::uint16_t SignAndExponent = 0;
    std::uint64_t Mantissa = 0;

    friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

}  // namespace kalkulacka
