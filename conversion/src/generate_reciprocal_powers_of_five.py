#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes reciprocal_powers_of_five.cpp, the 128-bit reciprocals of 5^k that
the number text multiplies large values by. Run from this folder:

    python3 generate_reciprocal_powers_of_five.py > reciprocal_powers_of_five.cpp

With --check FILE it writes nothing and fails unless FILE is what it writes.
"""

import generated_table

# 10^308 is the largest power of ten below a double; its value has 18 or 19
# digits left of the point after dividing by 10^(308 - 17).
LARGEST_EXPONENT = 291

generated_table.begin()
print("""// Written by generate_reciprocal_powers_of_five.py; do not edit.
#include "reciprocal_powers_of_five.h"

namespace kalkulacka {

const std::array<UInt128, kLargestReciprocalExponent + 1> kReciprocalPowersOfFive = {{""")
print("    {0, 0},  // 5^0 is not used")
for k in range(1, LARGEST_EXPONENT + 1):
    power = 5**k
    bits = power.bit_length()
    reciprocal = -(-(2 ** (bits + 127)) // power)  # the ceiling
    assert 2**127 < reciprocal < 2**128
    print(f"    {{0x{reciprocal >> 64:016x}, 0x{reciprocal & (2**64 - 1):016x}}},  // 5^{k}")
print("""}};

}  // namespace kalkulacka""")
generated_table.end()
