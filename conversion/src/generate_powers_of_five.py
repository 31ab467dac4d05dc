#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes powers_of_five.cpp, the normalised 128-bit powers 5^q, q a multiple
of 27, that the parse scales a numeral's digits by. Run from this folder:

    python3 generate_powers_of_five.py > powers_of_five.cpp

With --check FILE it writes nothing and fails unless FILE is what it writes.
"""

from fractions import Fraction

import generated_table

STEP = 27  # 5^26 < 2^64: the powers between two entries fit in one word
# The decimal exponents of a numeral reduced to at most 28 digits whose
# leading digit lies within 10^-4952 .. 10^4932: -4952 - 27 .. 4932.
SMALLEST_EXPONENT = -4952 - 27
LARGEST_EXPONENT = 4932
FIRST = SMALLEST_EXPONENT // STEP  # floor division: -185
LAST = LARGEST_EXPONENT // STEP


def floor_log2(x):
    """floor(log2(x)) of a positive Fraction."""
    exponent = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** exponent > x:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= x:
        exponent += 1
    return exponent


generated_table.begin()
print(f"""// Written by generate_powers_of_five.py; do not edit.
#include "powers_of_five.h"

namespace kalkulacka {{

static_assert(kFirstPowerOfFiveIndex == {FIRST} && kLastPowerOfFiveIndex == {LAST});

const std::array<NormalizedPowerOfFive, kLastPowerOfFiveIndex - kFirstPowerOfFiveIndex + 1>
    kPowersOfFive = {{{{""")
for index in range(FIRST, LAST + 1):
    q = index * STEP
    power = Fraction(5) ** q
    binary_exponent = floor_log2(power) - 127
    significand = power / Fraction(2) ** binary_exponent
    floor = significand.numerator // significand.denominator
    assert 2**127 <= floor < 2**128
    print(f"    {{{{0x{floor >> 64:016x}, 0x{floor & (2**64 - 1):016x}}}, {binary_exponent}}},  // 5^{q}")
print("""}};

}  // namespace kalkulacka""")
generated_table.end()
