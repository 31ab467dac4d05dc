#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes big_powers_of_five.cpp, the exact powers 5^(256 i) that the parse's
exact comparison starts its powers of five from. Run from this folder:

    python3 generate_big_powers_of_five.py > big_powers_of_five.cpp

With --check FILE it writes nothing and fails unless FILE is what it writes.
"""

import generated_table

STEP = 256
# The parse asks for 5^j up to j = 4995 (a numeral of 28 digits just above
# half the smallest subnormal): 5^(256 * 19) and a rest below 5^256.
COUNT = 4995 // STEP

generated_table.begin()
limbs = []
offsets = [0]
for i in range(1, COUNT + 1):
    power = 5 ** (STEP * i)
    while power:
        limbs.append(power & 0xFFFFFFFF)
        power >>= 32
    offsets.append(len(limbs))

print(f"""// Written by generate_big_powers_of_five.py; do not edit.
#include "big_powers_of_five.h"

namespace kalkulacka {{

static_assert(kBigPowerOfFiveStep == {STEP} && kBigPowersOfFiveCount == {COUNT} &&
              kBigPowersOfFiveLimbCount == {len(limbs)});

// 5^(256 i) occupies limbs [offsets[i - 1], offsets[i]), least significant first.
const std::array<int, kBigPowersOfFiveCount + 1> kBigPowersOfFiveOffsets = {{{{""")
for start in range(0, len(offsets), 10):
    print("    " + " ".join(f"{offset}," for offset in offsets[start:start + 10]))
print(f"""}}}};

const std::array<std::uint32_t, kBigPowersOfFiveLimbCount> kBigPowersOfFiveLimbs = {{{{""")
for start in range(0, len(limbs), 6):
    print("    " + " ".join(f"0x{limb:08x}," for limb in limbs[start:start + 6]))
print("""}};

}  // namespace kalkulacka""")
generated_table.end()
